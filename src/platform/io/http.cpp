#include "platform/io/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/base/error.h"
#include "platform/base/shared_library.h"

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

/// The transfer library's functions, loaded with the first client rather than at launch.
struct CurlLibrary {
    SharedLibrary library{"libcurl.so.4"};
#define CURL_FUNCTION(name) decltype(::name)* name = library.function<decltype(::name)>(#name)
    CURL_FUNCTION(curl_easy_init);
    CURL_FUNCTION(curl_easy_setopt);
    CURL_FUNCTION(curl_easy_strerror);
    CURL_FUNCTION(curl_easy_cleanup);
    CURL_FUNCTION(curl_multi_init);
    CURL_FUNCTION(curl_multi_add_handle);
    CURL_FUNCTION(curl_multi_perform);
    CURL_FUNCTION(curl_multi_info_read);
    CURL_FUNCTION(curl_multi_remove_handle);
    CURL_FUNCTION(curl_multi_cleanup);
#undef CURL_FUNCTION
};

class CurlHttp : public Http {
public:
    ~CurlHttp() override {
        CurlHttp::cancelAll();
        if (_multi) _curl.curl_multi_cleanup(_multi);
    }

    void get(const std::string& url, HttpTarget target, Callback done) override {
        File file(target.file.empty() ? nullptr : std::fopen(target.file.c_str(), "wb"), &std::fclose);
        if (!target.file.empty() && !file) throw Error("cannot write " + target.file);
        CURL* handle = _curl.curl_easy_init();
        if (!_multi) _multi = _curl.curl_multi_init();
        if (!handle || !_multi) throw Error("cannot start a download");
        Transfer& transfer = _transfers[handle] = {.target = std::move(target), .done = std::move(done)};
        transfer.file = std::move(file);
        _curl.curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        _curl.curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        _curl.curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        _curl.curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        _curl.curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        _curl.curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        _curl.curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        _curl.curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        _curl.curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, SILENT_SECONDS);
        _curl.curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.target.mostBytes));
        _curl.curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, takeBytes);
        _curl.curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        _curl.curl_multi_add_handle(_multi, handle);
    }

    void cancelAll() override {
        while (!_transfers.empty()) drop(_transfers.begin()->first);
    }

    void poll() override {
        if (_transfers.empty()) return;
        int count = 0;
        _curl.curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = _curl.curl_multi_info_read(_multi, &count)) {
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
            response.failure = result == CURLE_WRITE_ERROR ? "longer than it may be, or not written"
                                                           : _curl.curl_easy_strerror(result);
            if (!transfer.target.file.empty()) std::remove(transfer.target.file.c_str());
        }
        guarded("download", [&] { transfer.done(std::move(response)); });
    }

    Transfer take(CURL* handle) {
        auto entry = _transfers.extract(handle);
        _curl.curl_multi_remove_handle(_multi, handle);
        _curl.curl_easy_cleanup(handle);
        return std::move(entry.mapped());
    }

    /// A transfer that is dropped unfinished leaves no file behind.
    void drop(CURL* handle) {
        Transfer transfer = take(handle);
        transfer.file.reset();
        if (!transfer.target.file.empty()) std::remove(transfer.target.file.c_str());
    }

    CurlLibrary _curl;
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
