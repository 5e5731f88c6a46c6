// HTTP downloads that run beside the game. Nothing blocks, and callbacks are called only from Http::poll.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pf {

struct HttpResponse {
    /// Whether the whole body came with a success status; `failure` says why not.
    bool ok = false;
    std::string body;
    std::string failure;
};

class Http {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    /// Fetches an http or https address.
    virtual void get(const std::string& url, Callback done) = 0;
    /// Drops the fetches in progress together with their callbacks.
    virtual void cancelAll() = 0;
    /// Moves bytes and calls callbacks. Call it between frames.
    virtual void poll() = 0;
};

std::unique_ptr<Http> makeHttp();

/// Percent-encodes a file path for use in an address, keeping its slashes.
std::string escapeUrlPath(std::string_view path);

}  // namespace pf
