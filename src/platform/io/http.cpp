#include "platform/io/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/base/error.h"

namespace pf {
namespace {

constexpr long CONNECT_SECONDS = 10;
constexpr long SILENT_SECONDS = 15;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

struct Transfer {
    HttpTarget target;
    Http::Callback done;
    std::string body;
    File file{nullptr, &std::fclose};
    std::uint64_t received = 0;
};

/// Stops the transfer, by taking fewer bytes than given, once the body would pass its bound or cannot be written.
size_t takeBytes(char* bytes, size_t, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (transfer.received + count > transfer.target.mostBytes) return 0;
    transfer.received += count;
    if (!transfer.file) {
        transfer.body.append(bytes, count);
        return count;
    }
    return std::fwrite(bytes, 1, count, transfer.file.get());
}

class CurlHttp : public Http {
public:
    ~CurlHttp() override {
        CurlHttp::cancelAll();
        if (_multi) curl_multi_cleanup(_multi);
    }

    void get(const std::string& url, HttpTarget target, Callback done) override {
        File file(target.file.empty() ? nullptr : std::fopen(target.file.c_str(), "wb"), &std::fclose);
        if (!target.file.empty() && !file) throw Error("cannot write " + target.file);
        CURL* handle = curl_easy_init();
        if (!_multi) _multi = curl_multi_init();
        if (!handle || !_multi) throw Error("cannot start a download");
        Transfer& transfer = _transfers[handle] = {.target = std::move(target), .done = std::move(done)};
        transfer.file = std::move(file);
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, SILENT_SECONDS);
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.target.mostBytes));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, takeBytes);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_multi_add_handle(_multi, handle);
    }

    void cancelAll() override {
        while (!_transfers.empty()) drop(_transfers.begin()->first);
    }

    void poll() override {
        if (_transfers.empty()) return;
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
    }

private:
    void finish(CURL* handle, CURLcode result) {
        Transfer transfer = take(handle);
        HttpResponse response{.ok = result == CURLE_OK};
        if (transfer.file && std::fclose(transfer.file.release()) != 0) response.ok = false;
        if (response.ok) {
            response.body = std::move(transfer.body);
        } else {
            response.failure =
                result == CURLE_WRITE_ERROR ? "longer than it may be, or not written" : curl_easy_strerror(result);
            if (!transfer.target.file.empty()) std::remove(transfer.target.file.c_str());
        }
        guarded("download", [&] { transfer.done(std::move(response)); });
    }

    Transfer take(CURL* handle) {
        auto entry = _transfers.extract(handle);
        curl_multi_remove_handle(_multi, handle);
        curl_easy_cleanup(handle);
        return std::move(entry.mapped());
    }

    /// A transfer that is dropped unfinished leaves no file behind.
    void drop(CURL* handle) {
        Transfer transfer = take(handle);
        transfer.file.reset();
        if (!transfer.target.file.empty()) std::remove(transfer.target.file.c_str());
    }

    CURLM* _multi = nullptr;
    std::map<CURL*, Transfer> _transfers;
};

}  // namespace

std::unique_ptr<Http> makeHttp() {
    return std::make_unique<CurlHttp>();
}

std::string escapeUrlPath(std::string_view path) {
    std::string escaped;
    for (const unsigned char byte : path) {
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("/._-~").find(byte) != path.npos;
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace pf
