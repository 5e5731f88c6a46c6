// HTTP downloads that run beside the game. Nothing blocks, and callbacks are called only from Http::poll.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pf {

struct HttpResponse {
    /// Whether the whole body came with a success status; `failure` says why not.
    bool ok = false;
    /// Empty when the body went to a file.
    std::string body;
    std::string failure;
};

/// Where a body goes, and how large it may be: a longer one is refused, up front when the server says its length.
struct HttpTarget {
    std::uint64_t mostBytes = 0;
    /// The full path of a file that the body is written to as it comes; left out, it is kept in memory. The file is
    /// removed when the fetch fails.
    std::string file;
};

class Http {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    /// Fetches an http or https address.
    virtual void get(const std::string& url, HttpTarget target, Callback done) = 0;
    /// Drops the fetches in progress together with their callbacks.
    virtual void cancelAll() = 0;
    /// Moves bytes and calls callbacks. Call it between frames.
    virtual void poll() = 0;
};

std::unique_ptr<Http> makeHttp();

/// Percent-encodes a file path for use in an address, keeping its slashes.
std::string escapeUrlPath(std::string_view path);

}  // namespace pf
