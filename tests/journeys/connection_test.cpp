// Bad connections: a server that refuses, falls silent or sends a packet too short to read. Each is told or dropped,
// and the restart comes back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "model/core/world_status.h"
#include "practice_server/server.h"
#include "support/app/journey.h"

namespace gm {
namespace {

using namespace testing;

/// A loopback listener that the test serves by hand. Closed, it stands for a port where nobody listens.
class RawServer {
public:
    /// A `queue` of 0 holds one connection that nobody takes: `fillQueue` leaves every later one unanswered.
    explicit RawServer(int queue = 4) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_socket, queue) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw pf::Error("no listening socket");
        }
        _port = ntohs(address.sin_port);
    }
    ~RawServer() {
        for (const int client : _clients) ::close(client);
        close();
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(_port); }
    void close() {
        if (_socket >= 0) ::close(std::exchange(_socket, -1));
    }
    void fillQueue() {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(_port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw pf::Error("the queue takes no connection");
        }
        _clients.push_back(client);
    }

    /// Takes the waiting connections, and sends the bytes to each as soon as it has sent anything.
    void answerWith(std::string_view bytes) {
        for (int client; _socket >= 0 && (client = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
            _clients.push_back(client);
        }
        char request[4096];
        for (const int client : _clients) {
            if (recv(client, request, sizeof request, 0) > 0) send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

private:
    int _socket;
    int _port = 0;
    std::vector<int> _clients;
};

struct OwnServer : test::Journey {};

/// The journey's client talks to the raw server, which outlives it.
struct RawServerJourney : RawServer, test::Journey {
    explicit RawServerJourney(int queue = 4) : RawServer(queue), Journey({.server = address()}) {}

    void enterGame() {
        awaitLoginScreen();
        pilot::tap("account");
        pilot::type("迷路的人");
        pilot::tap("enter");
    }
    void awaitPrompt(std::string_view words, double seconds = 15) {
        await(
            words,
            [&] {
                answerWith(answer);
                return pilot::showsText(words);
            },
            seconds);
    }

    std::string answer;  ///< what the server says to anything
};

TEST_F(RawServerJourney, ARefusedConnectionIsToldAndTheWayInStaysOpen) {
    close();
    enterGame();
    awaitPrompt("连接服务器失败(#2)");
    tap("btn_ok");
    EXPECT_TRUE(isOpen("Login.LoginView"));
}

struct DeafServerJourney : RawServerJourney {
    DeafServerJourney() : RawServerJourney(0) { fillQueue(); }
};

// The socket keeps trying long after the player has been told, and the way in opens again at once.
TEST_F(DeafServerJourney, AConnectionNeverAnsweredIsToldAfterTheBusyLayersWait) {
    enterGame();
    await(
        "the first prompt", [] { return pilot::showsText("连接服务器失败(#1)"); }, 12);
    EXPECT_FALSE(pilot::showsText("连接服务器失败(#2)"));
    tap("btn_ok");
    EXPECT_TRUE(isOpen("Login.LoginView"));
    tap("enter");
    await(
        "a second attempt", [] { return pilot::showsText("连接服务器失败(#1)"); }, 12);
}

TEST_F(RawServerJourney, APacketTooShortForAHeaderIsDroppedAndTheConnectionStays) {
    // A length below the header's own size: the packet is its length field and one byte more.
    answer = std::string("\0\1\xff", 3);
    enterGame();
    std::vector<std::string> reports;
    await("the dropped packet", [&] {
        answerWith(answer);
        for (std::string& report : takeReports()) reports.push_back(std::move(report));
        return !reports.empty();
    });
    for (int frame = 0; frame < 60; ++frame) {
        answerWith(answer);
        step(0.05);
    }
    for (std::string& report : takeReports()) reports.push_back(std::move(report));
    EXPECT_THAT(reports, Each(HasSubstr("shorter than a header")));
    EXPECT_FALSE(pilot::showsText("网络异常，连接已经断开(#4)"));
}

TEST_F(OwnServer, ASilentServerIsDeclaredLostAndTheRestartSignsInAgain) {
    signIn("demo");
    holdServer(true);
    await(
        "the prompt", [] { return pilot::showsText("网络异常，连接已经断开(#4)"); }, 130);
    holdServer(false);
    server().dropConnections();
    tap("btn_ok");
    await(
        "the town again", [this] { return isOpen("MainView") && worldStatus().mapId() != 0; }, 30);
}

}  // namespace
}  // namespace gm
