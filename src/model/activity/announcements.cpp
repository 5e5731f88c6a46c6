/*
 * Feeds the client's own announcements into the chat command: broadcasts enter through its handler
 * for 18002, and lines are added as local system messages, with the channel chosen by the function
 * called.
 */
#include "model/activity/announcements.h"

#include "model/chitchat/chitchat_command.h"

namespace gm::Activity {
namespace {

Chitchat::ChitchatCommand& chat() {
    return fw::globalCommand<Chitchat::ChitchatCommand>();
}

}  // namespace

void queueBroadcast(int textId, const std::vector<std::string>& params) {
    chat().handle18002({Chitchat::BROADCAST::SCROLL, textId, params});
}

void postWorldLine(const std::string& markup) {
    chat().sendLocalSystemMessage(Chitchat::WIRE_CHANNEL::WORLD, markup);
}

void postTeamLine(const std::string& markup) {
    chat().sendLocalSystemMessage(Chitchat::WIRE_CHANNEL::TEAM, markup);
}

}  // namespace gm::Activity
