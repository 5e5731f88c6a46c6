// A practice server on a stepped clock, and bare clients that talk to it over real sockets.
#pragma once

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/io/tcp.h"
#include "practice_server/core/world.h"
#include "practice_server/server.h"

namespace practice {

class TestClient {
public:
    using Message = google::protobuf::Message;

    TestClient(Server& server, pf::Network& network);
    ~TestClient();

    /// Plays the log-in exchange, making a role named like the account if need be.
    Player& signIn(const std::string& account);

    /// Sends a request whose fields are in protobuf text format, and waits until all that it caused has arrived.
    void send(int id, const std::string& fields = "");
    void sendBytes(std::string_view bytes);
    /// Waits until all that the server has sent so far has arrived, or the connection is closed.
    void settle();

    /// Forgets what has arrived, sends the request, and answers the last `Answer` that came of it.
    template <class Answer>
    const Answer& ask(int id, const std::string& fields = "") {
        forget();
        send(id, fields);
        return last<Answer>();
    }

    template <class Push>
    std::vector<const Push*> all() const {
        std::vector<const Push*> found;
        for (const auto& message : _inbox) {
            if (const auto* push = dynamic_cast<const Push*>(message.get())) found.push_back(push);
        }
        return found;
    }

    /// Throws when none has arrived.
    template <class Push>
    const Push& last() const {
        const auto found = all<Push>();
        if (found.empty()) throw std::runtime_error("no " + Push::descriptor()->name() + " has arrived");
        return *found.back();
    }

    std::vector<int> arrivedIds() const;
    void forget();
    bool isClosed() const { return _isClosed; }

private:
    void receive(std::string_view bytes);
    void pollUntil(const std::function<bool()>& isDone);

    Server& _server;
    pf::Network& _network;
    std::unique_ptr<pf::Connection> _connection;
    std::string _input;
    std::vector<std::unique_ptr<Message>> _inbox;
    int _unansweredBeats = 0;
    bool _isClosed = false;
};

/// An id as a field's value in text format.
std::string text(Id64 id);

class PracticeTest : public testing::Test {
protected:
    PracticeTest() : PracticeTest(ServerOptions{}) {}
    explicit PracticeTest(const ServerOptions& options) : server(clock, options) {}

    TestClient& connect() { return _clients.emplace_back(server, *_network); }
    /// Fails the test on any problem that the server noted, unless `expectsProblems` is set.
    void TearDown() override;

    pf::SteppedClock clock{EVENING_START};
    Server server;
    World& world = server.world();
    bool expectsProblems = false;

private:
    std::unique_ptr<pf::Network> _network = pf::makeTcpNetwork();
    std::list<TestClient> _clients;

protected:
    TestClient& client = connect();
};

}  // namespace practice
