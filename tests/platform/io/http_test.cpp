/*
 * Tests HTTP fetching against a small server on the loopback address, which runs in a thread of
 * its own and sends fixed bytes. A request goes out through Http, or through PlainGet directly,
 * and moves on as the test polls, until an answer or a failure is there. The server records what
 * it received, so the request's text can be checked as well.
 */
#include "platform/io/http.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "platform/io/plain_http.h"
#include "platform/io/tcp.h"

namespace pf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A server on a free loopback port that answers each path with the bytes given for it, then hangs up; a path that
/// it has no answer for gets none, and the connection stays open until the server stops.
class CannedServer {
public:
    explicit CannedServer(std::map<std::string, std::string> answers) : _answers(std::move(answers)) {
        // The port is left at zero, so the system picks a free one and getsockname() tells which.
        // Listening starts before the thread does, so a client may connect as soon as the
        // constructor returns.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        listen(_socket, 8);
        port = ntohs(address.sin_port);
        _thread = std::thread([this] { serve(); });
    }

    ~CannedServer() {
        // The order matters: the flag is set first, then the shutdown wakes a waiting accept(),
        // and the thread is joined before its descriptors are closed. Closing earlier could hand a
        // number still in use to another connection.
        _stopping = true;
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
        for (const int held : _held) close(held);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    std::vector<std::string> requests() const {
        // The server's thread may be adding a request at the same moment, so the list is copied
        // under the lock.
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    std::uint16_t port = 0;

private:
    // Serves one client after another until accept() fails, which the destructor brings about.
    void serve() {
        while (!_stopping) {
            const int client = accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char block[4096];
            // A request may arrive in several pieces; the blank line marks the end of its head. A
            // client that hangs up ends the reading early.
            while (request.find("\r\n\r\n") == request.npos) {
                const ssize_t count = read(client, block, sizeof block);
                if (count <= 0) break;
                request.append(block, count);
            }
            // Skips the four characters of "GET " and takes what comes before the next space, so
            // "GET /sized HTTP/1.1" gives "/sized".
            const std::string path = request.substr(4, request.find(' ', 4) - 4);
            {
                const std::scoped_lock lock(_mutex);
                _requests.push_back(request.substr(0, request.find("\r\n\r\n")));
            }
            const auto answer = _answers.find(path);
            if (answer == _answers.end()) {
                // Kept open on purpose: closing would tell the client that the answer is over, and
                // silence could not be tested.
                _held.push_back(client);
                continue;
            }
            (void)write(client, answer->second.data(), answer->second.size());
            close(client);
        }
    }

    std::map<std::string, std::string> _answers;
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    // Written by the destructor while the server's thread reads it, hence atomic.
    std::atomic<bool> _stopping = false;
    std::vector<int> _held;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

// Turns the callback into a return value by polling up to 5000 times with a millisecond's pause.
// If nothing has come by then, the result is a failure with its own text, so a hanging request
// fails the test instead of blocking it.
HttpResponse fetch(Http& http, const std::string& url, std::uint64_t mostBytes) {
    std::optional<HttpResponse> response;
    http.get(url, {mostBytes}, [&](HttpResponse answer) { response = std::move(answer); });
    for (int tries = 0; tries < 5000 && !response; ++tries) {
        http.poll();
        usleep(1000);
    }
    return response.value_or(HttpResponse{.failure = "no answer within five seconds"});
}

TEST(PlainHttp, AnswersOfEveryShapeGiveTheBodyOrAFailure) {
    const std::string ok = "HTTP/1.0 200 OK\r\n";
    // The sizes are chosen for the limit of 8 bytes used below. A claimed length of 9 is refused
    // from the header alone, while nine bytes without a length are noticed as they come. In the
    // first answer, what follows the five announced bytes is dropped; without a length, the closed
    // connection ends the body.
    const CannedServer server({
        {"/sized", ok + "Content-Length: 5\r\n\r\nhelloTRAILING"},
        {"/unsized", ok + "Content-Type: text/plain\r\n\r\nhello"},
        {"/empty", ok + "content-length: 0\r\n\r\n"},
        {"/short", ok + "Content-Length: 7\r\n\r\nhello"},
        {"/claims-too-much", ok + "Content-Length: 9\r\n\r\n"},
        {"/sends-too-much", ok + "\r\n" + std::string(9, 'x')},
        {"/missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nno!"},
        {"/garbled", "<html>hello</html>"},
        {"/moved", "HTTP/1.1 302 Found\r\nLocation: /sized\r\nContent-Length: 0\r\n\r\n"},
        {"/chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"},
    });
    const struct {
        std::string path;
        std::string body;  ///< empty when it fails
        std::string failure;
    } cases[] = {
        {"/sized", "hello", ""},
        {"/unsized", "hello", ""},
        {"/empty", "", ""},
        {"/short", "", "ended before its length"},
        {"/claims-too-much", "", "longer than it may be"},
        {"/sends-too-much", "", "longer than it may be"},
        {"/missing", "", "returned error: 404"},
        {"/garbled", "", ""},
        // Redirects and chunked bodies go to the transfer library, which follows and decodes them.
        {"/moved", "hello", ""},
        {"/chunked", "hello", ""},
    };
    const auto http = makeHttp();
    for (const auto& expected : cases) {
        const HttpResponse response = fetch(*http, server.url(expected.path), 8);
        // An empty expected body stands for failure, except for the path whose answer really is
        // empty.
        const bool fails = expected.body.empty() && expected.path != "/empty";
        EXPECT_EQ(response.ok, !fails) << expected.path << ": " << response.failure;
        EXPECT_EQ(response.body, expected.body) << expected.path;
        // Every text contains the empty one, so the rows without a failure text, the garbled
        // answer among them, leave the wording open.
        EXPECT_THAT(response.failure, HasSubstr(expected.failure)) << expected.path;
    }
}

TEST(PlainHttp, TheRequestNamesItsPathAndHostAndNothingInTheAddressCanAddAHeader) {
    const CannedServer server({{"/a%20b?c=1", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nab"}});
    const auto http = makeHttp();
    // The part after # stays with the client, while the query and the escaped space are sent as
    // they are.
    EXPECT_EQ(fetch(*http, server.url("/a%20b?c=1#part"), 8).body, "ab");
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port);
    EXPECT_THAT(server.requests(),
                ElementsAre("GET /a%20b?c=1 HTTP/1.1\r\n" + host + "\r\nAccept: */*\r\nConnection: close"));

    // A line break inside the address would start a new header line, so the address is refused as
    // a whole. So are a user name, another scheme and a port above 65535.
    EXPECT_EQ(parsePlainAddress("http://127.0.0.1:80/a\r\nEvil: yes"), std::nullopt);
    EXPECT_EQ(parsePlainAddress("http://user@host/"), std::nullopt);
    EXPECT_EQ(parsePlainAddress("https://host/"), std::nullopt);
    EXPECT_EQ(parsePlainAddress("http://host:99999/"), std::nullopt);
    // The scheme may be in capitals. The brackets are dropped from the host, which is used to
    // connect, but stay in the authority; a missing path becomes a slash before the query.
    const auto v6 = parsePlainAddress("HTTP://[::1]:8080?x");
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->host, "::1");
    EXPECT_EQ(v6->port, 8080);
    EXPECT_EQ(v6->authority, "[::1]:8080");
    EXPECT_EQ(v6->target, "/?x");
    EXPECT_EQ(parsePlainAddress("http://name")->port, 80);
}

TEST(PlainHttp, AServerThatSaysNothingForTooLongFailsTheRequest) {
    const CannedServer server({});
    const auto network = makeTcpNetwork();
    // The server has no answer for this path and keeps the connection open, so nothing but the
    // limit of 50 milliseconds can end the wait.
    PlainGet request(*network, *parsePlainAddress(server.url("/silent")), 8, std::chrono::milliseconds(50));
    // The request judges its silence by the time handed to state(), so it has to be asked again
    // and again between polls.
    for (int tries = 0; tries < 5000 && request.state(std::chrono::steady_clock::now()) == PlainGet::State::Waiting;
         ++tries) {
        network->poll();
        usleep(1000);
    }
    EXPECT_FALSE(request.response().ok);
    EXPECT_THAT(request.response().failure, HasSubstr("too long"));
}

TEST(PlainHttp, AHostThatRefusesIsAFailure) {
    std::uint16_t port = 0;
    {
        // Starting and ending a server yields a port that was just free and where nobody listens
        // any more.
        const CannedServer closed({});
        port = closed.port;
    }
    const auto http = makeHttp();
    const HttpResponse response = fetch(*http, "http://127.0.0.1:" + std::to_string(port) + "/a", 8);
    EXPECT_FALSE(response.ok);
    EXPECT_THAT(response.failure, HasSubstr("cannot connect"));
}

}  // namespace
}  // namespace pf
