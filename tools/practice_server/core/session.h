// One client's conversation with the practice server: its packets, and the log-in exchange that leads to a player.
#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace p10 {
class cs_10004;
class cs_10006;
}  // namespace p10

namespace practice {

struct Player;
class World;

/// Knows nothing of sockets: bytes go in through `receive` and wait in `output`.
class Session {
public:
    explicit Session(World& world) : _world(world) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    void receive(std::string_view bytes);
    void send(const google::protobuf::Message& message);
    std::string& output() { return _output; }

    /// Signs the player out; the connection is to be closed.
    void end();
    bool hasEnded() const { return _hasEnded; }

private:
    void handlePacket(int id, std::string_view body);
    /// The log-in exchange and the heartbeat, which need no player.
    bool handleOwn(int id, const google::protobuf::Message& request);
    void describeRole();
    void createRole(const p10::cs_10004& request);
    void enterGame(const p10::cs_10006& request);
    void refuse();

    World& _world;
    std::string _input;
    std::string _output;
    std::string _account;
    Player* _player = nullptr;
    bool _hasEnded = false;
};

}  // namespace practice
