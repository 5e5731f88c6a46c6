// The least that a game adds to the framework: a state that opens with nothing, and a channel that raises no events.
#pragma once

#include "framework/game/state.h"
#include "framework/net/channel.h"
#include "framework/net/message.h"

namespace test {

class PlainState : public fw::State {
protected:
    Views listViews() override { return {}; }
    Commands listCommands() override { return {}; }
};

class PlainChannel : public fw::SocketChannel {
public:
    PlainChannel(std::string ip, int port) : SocketChannel(fw::CHANNEL_ID::GAME_SERVER, std::move(ip), port) {}

    /// The callbacks so far, by name.
    std::vector<std::string> history;

protected:
    void connecting(const std::string&) override { history.push_back("connecting"); }
    void reconnecting(const std::string&) override { history.push_back("reconnecting"); }
    void connectSuccess(const std::string&) override { history.push_back("connectSuccess"); }
    void connectFailure(const std::string&) override { history.push_back("connectFailure"); }
    void closed(const std::string&) override { history.push_back("closed"); }
    void error(const std::string&) override { history.push_back("error"); }
};

}  // namespace test
