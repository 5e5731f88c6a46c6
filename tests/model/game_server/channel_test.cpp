/*
 * Checks that a game server channel takes a running number when it is made, and that its socket
 * callbacks come out as global events. The callbacks are called directly, and a listening command
 * writes down which events arrived and in what order.
 */
#include "model/game_server/channel.h"

#include "framework/command.h"
#include "framework/net/net_plugin.h"
#include "model/core/global_events.h"
#include "support/runtime_test.h"

namespace gm::GameServer {
namespace {

using testing::ElementsAre;

/// Notes the connection events that reach the global commands.
struct ListeningCommand : fw::Command {
    ListeningCommand() : Command("Listening") {}
    void initialize() override {
        const std::pair<const fw::Key<>*, const char*> events[] = {
            {&GLOBAL_EVENT.SERVER_CONNECTING, "connecting"},   {&GLOBAL_EVENT.SERVER_RECONNECTING, "reconnecting"},
            {&GLOBAL_EVENT.SERVER_CONNECT_SUCCESS, "success"}, {&GLOBAL_EVENT.SERVER_CONNECT_FAILURE, "failure"},
            {&GLOBAL_EVENT.SERVER_CONNECT_CLOSED, "closed"},   {&GLOBAL_EVENT.SERVER_CONNECT_ERROR, "error"}};
        // The name is captured by value because the table is local to initialize() and gone when
        // an event arrives; the string literal it points to lives on.
        for (const auto& [key, name] : events) addEventHandler(*key, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

/// Calls each of the socket's callbacks, as the socket would.
struct CallingChannel : Channel {
    using Channel::Channel;
    void callEach() {
        // The braced list compiles because the six callbacks have the same signature. Its order is
        // the order the test expects to hear.
        for (const auto callback :
             {&CallingChannel::connecting, &CallingChannel::reconnecting, &CallingChannel::connectSuccess,
              &CallingChannel::connectFailure, &CallingChannel::closed, &CallingChannel::error}) {
            (this->*callback)("by hand");
        }
    }
};

using ChannelTest = test::RuntimeTest;

TEST_F(ChannelTest, GameServerChannelsAreNumberedInTheOrderTheyAreMade) {
    auto& net = fw::NetPlugin::getInstance();
    std::vector<int> numbers;
    for (int i = 0; i < 3; ++i) {
        const auto channel = std::make_shared<Channel>("127.0.0.1", 1);
        // The number is read before registration, so it must come from the constructor.
        numbers.push_back(channel->instCnt);
        // The channels share one id, so the previous one is taken out before the next goes in;
        // removing it does not give its number back.
        net.unregisterChannel(fw::CHANNEL_ID::GAME_SERVER);
        net.registerChannel(channel);
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
}

TEST_F(ChannelTest, EachCallbackOfTheGameServerChannelReachesTheGlobalCommandsAtOnce) {
    // The command must exist before the callbacks run, or nothing would listen. No step() follows
    // them, so an event put off to a later frame would be missing from the list.
    const auto& command = fw::globalCommand<ListeningCommand>();
    CallingChannel("127.0.0.1", 1).callEach();
    EXPECT_THAT(command.heard, ElementsAre("connecting", "reconnecting", "success", "failure", "closed", "error"));
}

}  // namespace
}  // namespace gm::GameServer
