/*
 * Runs the TCP network against a real loopback socket in one thread and compares its callbacks,
 * joined into one string, with the story that a test expects. The fixture binds a port but does
 * not listen, so a test that wants a connection calls listen() before connect(), and one that
 * wants a refusal leaves it out. pollUntil() then drives the network until the awaited change has
 * come.
 */
#include "platform/io/tcp.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pf {
namespace {

/// A listening socket on a free loopback port, and a connection to it that writes down what happens.
struct TcpTest : testing::Test {
    TcpTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // The address names no port, which lets the kernel choose a free one; getsockname() reads
        // the choice back.
        EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~TcpTest() override { close(server); }

    void connect() {
        // A second call destroys the earlier connection once the new one is made. The closed
        // handler resets the pointer too, so a null connection is how a test sees the close.
        connection = network->connect("127.0.0.1", port,
                                      {.connected = [this] { story += "connected;"; },
                                       .connectFailed = [this](auto&) { story += "refused;"; },
                                       .received = [this](std::string_view bytes) { story += bytes; },
                                       .closed = [this] { story += ";closed", connection.reset(); }});
    }

    void pollUntil(const std::function<bool()>& done) {
        // Gives up after 10000 sleeps of a millisecond without reporting it, so the tests check
        // the outcome themselves.
        for (int tries = 0; tries < 10000 && !done(); ++tries) {
            network->poll();
            usleep(1000);
        }
    }

    int server = socket(AF_INET, SOCK_STREAM, 0);
    uint16_t port = 0;
    std::unique_ptr<Network> network = makeTcpNetwork();
    std::unique_ptr<Connection> connection;
    std::string story;
};

TEST_F(TcpTest, CarriesMoreThanTheSocketHoldsInOrderAndNoticesTheClose) {
    listen(server, 1);
    connect();
    pollUntil([&] { return connection->isConnected(); });
    const int peer = accept(server, nullptr, nullptr);

    const std::string large(8 << 20, 'x');
    connection->send(large);
    connection->send("end");
    std::string arrived;
    pollUntil([&] {
        char block[65536];
        // MSG_DONTWAIT keeps this thread free to poll: the peer's reading is what makes room for
        // the rest of the 8 MiB.
        for (ssize_t count; (count = recv(peer, block, sizeof block, MSG_DONTWAIT)) > 0;) arrived.append(block, count);
        return arrived.ends_with("end");
    });
    EXPECT_TRUE(arrived == large + "end");

    send(peer, "hello", 5, 0);
    close(peer);
    pollUntil([&] { return !connection; });
    EXPECT_EQ(story, "connected;hello;closed");
}

TEST_F(TcpTest, ARefusalIsToldOnceAndADroppedAttemptNever) {
    connect();
    connect();
    pollUntil([&] { return !story.empty(); });
    network->poll();
    EXPECT_EQ(story, "refused;");
    EXPECT_FALSE(connection->isConnected());
}

// A listener whose queue is full drops every request to connect, so the attempt is never answered: only the network's
// own limit ends it, and the game hears of it as of any failure.
TEST_F(TcpTest, AnAttemptThatIsNeverAnsweredFailsAtTheLimit) {
    // On Linux a backlog of 0 still takes one connection, and first, never accepted, fills it.
    listen(server, 0);
    const int first = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::connect(first, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    network = makeTcpNetwork(std::chrono::milliseconds(300));
    connect();
    pollUntil([&] { return !story.empty(); });
    EXPECT_EQ(story, "refused;");
    EXPECT_FALSE(connection->isConnected());
    close(first);
}

}  // namespace
}  // namespace pf
