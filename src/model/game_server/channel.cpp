/*
 * Reports the life of the game server connection: each change of state is first logged with the
 * channel's number and endpoint, then sent on as a global event. The content text goes only to the
 * log; listeners learn just which state was reached.
 */
#include "model/game_server/channel.h"

#include <fmt/format.h>

#include "framework/net/message.h"
#include "framework/runtime.h"
#include "model/core/global_events.h"
#include "platform/base/log.h"

namespace gm::GameServer {
namespace {

// The runtime holds the count, as no static may: a restart counts from 1 again, which only the console sees.
struct ChannelCount {
    // Incremented before it is read, so the first channel is number 1.
    int made = 0;
};

}  // namespace

Channel::Channel(std::string ip, int port)
    : SocketChannel(fw::CHANNEL_ID::GAME_SERVER, std::move(ip), port),
      instCnt(++fw::Runtime::current().get<ChannelCount>().made) {
    // The number and endpoint are already set here, as the initializers run before the body.
    print("made", "");
}

void Channel::connecting(const std::string& content) {
    print("connecting", content);
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECTING);
}

void Channel::reconnecting(const std::string& content) {
    print("reconnecting", content);
    sendGlobalEvent(GLOBAL_EVENT.SERVER_RECONNECTING);
}

void Channel::connectSuccess(const std::string& content) {
    print("connectSuccess", content);
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECT_SUCCESS);
}

void Channel::connectFailure(const std::string& content) {
    print("connectFailure", content);
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECT_FAILURE);
}

void Channel::closed(const std::string& content) {
    print("closed", content);
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECT_CLOSED);
}

void Channel::error(const std::string& content) {
    print("error", content);
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECT_ERROR);
}

// The leading number tells apart the lines of successive channels to the same endpoint.
void Channel::print(std::string_view step, std::string_view content) const {
    pf::log("channel", fmt::format("#{} {}:{} {} {}", instCnt, ip(), port(), step, content));
}

}  // namespace gm::GameServer
