// Fills the routes of the chat, and the chat strip of the battle's skill bar.
#include "model/battle/battle_routes.h"
#include "model/core/screen_registry.h"
#include "screens/chitchat/chitchat_view.h"
#include "ui/chat/chat_bar.h"

namespace gm {

void registerChitchatScreens() {
    screens().add<Chitchat::ChitchatView>(CHITCHAT_VIEW);
    battleLinks().addChatStrip = [](pf::Node& layer, bool onTeamChannel) {
        layer.add<ChatPlugin>(
            ChatPlugin::Options{.tabIndex = onTeamChannel ? std::optional(ChitchatConst::CHANNEL_TEAM) : std::nullopt});
    };
}

}  // namespace gm
