#include "platform/io/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>
#include <map>

#include "platform/base/error.h"

namespace pf {
namespace {

constexpr size_t MOST_BODY_BYTES = size_t{256} << 20;
constexpr long CONNECT_SECONDS = 10;
constexpr long SILENT_SECONDS = 15;

struct Transfer {
    std::string body;
    Http::Callback done;
};

size_t appendToBody(char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body;
    if (body.size() + count > MOST_BODY_BYTES) return 0;
    body.append(bytes, count);
    return count;
}

class CurlHttp : public Http {
public:
    ~CurlHttp() override {
        CurlHttp::cancelAll();
        if (_multi) curl_multi_cleanup(_multi);
    }

    void get(const std::string& url, Callback done) override {
        CURL* handle = curl_easy_init();
        if (!_multi) _multi = curl_multi_init();
        if (!handle || !_multi) throw Error("cannot start a download");
        Transfer& transfer = _transfers[handle] = {.done = std::move(done)};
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
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_multi_add_handle(_multi, handle);
    }

    void cancelAll() override {
        while (!_transfers.empty()) take(_transfers.begin()->first);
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
        if (response.ok) {
            response.body = std::move(transfer.body);
        } else {
            response.failure = curl_easy_strerror(result);
        }
        guarded("download", [&] { transfer.done(std::move(response)); });
    }

    Transfer take(CURL* handle) {
        auto entry = _transfers.extract(handle);
        curl_multi_remove_handle(_multi, handle);
        curl_easy_cleanup(handle);
        return std::move(entry.mapped());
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
