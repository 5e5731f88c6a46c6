/*
 * Offers one download interface over two ways of fetching. A plain http request whose body stays
 * in memory, with no proxy in the way, becomes a PlainGet on a shared network; the rest go to a
 * curl multi handle. A PlainGet that hands its request back is started afresh through curl with
 * the same callback. Both kinds advance only in poll, and each takes its entry out of its
 * container before calling back, so a callback may start or cancel downloads.
 */
#include "platform/io/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/shared_library.h"
#include "platform/io/plain_http.h"
#include "platform/io/tcp.h"

namespace pf {
namespace {

constexpr long CONNECT_SECONDS = 10;
constexpr long SILENT_SECONDS = 15;
/// Hosts that are reached directly, whatever proxy the environment names.
constexpr const char* NO_PROXY[] = {"localhost", "127.0.0.1", "::1"};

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
    // The check comes before anything is stored: with a bound of 100 and 90 received, a chunk of
    // 20 is refused whole. Curl then ends the transfer with CURLE_WRITE_ERROR, which finish puts
    // into words.
    if (transfer.received + count > transfer.target.mostBytes) return 0;
    transfer.received += count;
    if (!transfer.file) {
        transfer.body.append(bytes, count);
        return count;
    }
    return std::fwrite(bytes, 1, count, transfer.file.get());
}

/// The transfer library's functions, loaded when first needed rather than at launch.
struct CurlLibrary {
    // Must stay the first member: the pointers below are initialised from it in order of
    // declaration. Their types come from curl's own header through decltype.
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
        // Easy handles have to leave the multi handle before it is cleaned up. The call is
        // qualified because a destructor does not dispatch to a derived class.
        CurlHttp::cancelAll();
        if (_multi) _curl.curl_multi_cleanup(_multi);
    }

    void get(const std::string& url, HttpTarget target, Callback done) override {
        // Opening the file first means an unwritable path throws before any handle exists. An
        // existing file is emptied at this point, not when the first bytes come.
        File file(target.file.empty() ? nullptr : std::fopen(target.file.c_str(), "wb"), &std::fclose);
        if (!target.file.empty() && !file) throw Error("cannot write " + target.file);
        CURL* handle = _curl.curl_easy_init();
        if (!_multi) _multi = _curl.curl_multi_init();
        if (!handle || !_multi) throw Error("cannot start a download");
        // Curl keeps this entry's address as the context for takeBytes. That holds because a map
        // never moves its elements when others come or go.
        Transfer& transfer = _transfers[handle] = {.target = std::move(target), .done = std::move(done)};
        transfer.file = std::move(file);
        _curl.curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        _curl.curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        _curl.curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        // Statuses of 400 and above end as errors, so an error page is not delivered as the body.
        _curl.curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        _curl.curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        _curl.curl_easy_setopt(handle, CURLOPT_NOPROXY, fmt::format("{}", fmt::join(NO_PROXY, ",")).c_str());
        _curl.curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        // Fewer than one byte a second for SILENT_SECONDS ends the transfer. There is no limit on
        // the total time, so a slow but steady download may go on.
        _curl.curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        _curl.curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, SILENT_SECONDS);
        // This catches only a length known in advance; takeBytes holds the bound for bodies that
        // come without one.
        _curl.curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.target.mostBytes));
        _curl.curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, takeBytes);
        _curl.curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        _curl.curl_multi_add_handle(_multi, handle);
    }

    void cancelAll() override {
        while (!_transfers.empty()) drop(_transfers.begin()->first);
    }

    void poll() override {
        // Before the first get there is no multi handle to perform on, and this return covers that
        // case.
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
        // Closing writes out what is still buffered, so a full disk may show only here, after curl
        // has reported success. The pointer is released so that it is not closed twice.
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
        // Curl wants a handle out of the multi handle before it is cleaned up. The extracted node
        // keeps the transfer alive through both calls, while curl may still hold its address.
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

/// Whether the transfer library would go through a proxy that the environment names to reach the host.
bool isProxied(const std::string& host) {
    if (std::ranges::find(NO_PROXY, host) != std::end(NO_PROXY)) return false;
    // Curl ignores HTTP_PROXY in capitals for http addresses, so it is not listed. A variable that
    // is set but empty names no proxy.
    constexpr const char* PROXY_VARIABLES[] = {"http_proxy", "all_proxy", "ALL_PROXY"};
    return std::ranges::any_of(PROXY_VARIABLES, [](const char* name) {
        const char* proxy = std::getenv(name);
        return proxy && *proxy;
    });
}

/// Fetches small bodies from plain http addresses over sockets of its own, and everything else through the transfer
/// library, which is opened only then: a launch that finds nothing to update never opens it.
class MixedHttp : public Http {
public:
    void get(const std::string& url, HttpTarget target, Callback done) override {
        // A PlainGet gathers its body in memory, so a fetch into a file is never tried that way.
        const auto address = target.file.empty() ? parsePlainAddress(url) : std::nullopt;
        if (!address || isProxied(address->host)) return library().get(url, std::move(target), std::move(done));
        auto request =
            std::make_unique<PlainGet>(*_network, *address, target.mostBytes, std::chrono::seconds(SILENT_SECONDS));
        _plain.push_back({std::move(request), url, std::move(target), std::move(done)});
    }

    void cancelAll() override {
        _plain.clear();
        if (_library) _library->cancelAll();
    }

    void poll() override {
        // Curl is polled last, so a request handed back in finishPlain already gets its first step
        // in this same call.
        if (!_plain.empty()) {
            _network->poll();
            finishPlain();
        }
        if (_library) _library->poll();
    }

private:
    struct Plain {
        std::unique_ptr<PlainGet> request;
        std::string url;
        HttpTarget target;
        Callback done;
    };

    /// One at a time, since a callback may start or drop others.
    void finishPlain() {
        // One time serves the whole round. A request that a callback starts has a later start
        // time, so its silence comes out negative and cannot run out here.
        const auto now = std::chrono::steady_clock::now();
        while (true) {
            const auto settled = std::ranges::find_if(
                _plain, [&](const Plain& plain) { return plain.request->state(now) != PlainGet::State::Waiting; });
            if (settled == _plain.end()) return;
            // Moved out and erased before the callback, which may grow or clear _plain and so
            // invalidate the iterator. The search then starts again from the front.
            Plain plain = std::move(*settled);
            _plain.erase(settled);
            if (plain.request->state(now) == PlainGet::State::HandedBack) {
                handToLibrary(std::move(plain));
                continue;
            }
            HttpResponse response = std::move(plain.request->response());
            plain.request.reset();
            guarded("download", [&] { plain.done(std::move(response)); });
        }
    }

    void handToLibrary(Plain plain) {
        try {
            // The callback is copied, not moved, because the handler below still needs it when get
            // throws. By now the original caller has long returned, so the failure can reach it
            // only through the callback.
            library().get(plain.url, std::move(plain.target), plain.done);
        } catch (const Error& failure) {
            guarded("download", [&] { plain.done({.failure = failure.what()}); });
        }
    }

    Http& library() {
        if (!_library) _library = std::make_unique<CurlHttp>();
        return *_library;
    }

    // Declared before _plain, so it is destroyed after the requests whose connections it made.
    std::unique_ptr<Network> _network = makeTcpNetwork();
    std::vector<Plain> _plain;
    std::unique_ptr<CurlHttp> _library;
};

}  // namespace

std::unique_ptr<Http> makeHttp() {
    return std::make_unique<MixedHttp>();
}

std::string escapeUrlPath(std::string_view path) {
    std::string escaped;
    for (const unsigned char byte : path) {
        // The range check keeps a locale from passing bytes of a UTF-8 sequence as letters: "a
        // b/é" becomes "a%20b/%C3%A9". A percent sign is encoded as well, so escaping twice turns
        // "%20" into "%2520".
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("/._-~").find(byte) != path.npos;
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace pf
