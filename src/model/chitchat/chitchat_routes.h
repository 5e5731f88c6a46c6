// The chat window.
#pragma once

#include "model/chitchat/chat_line.h"
#include "model/core/route.h"

namespace gm {

// Carries what the chat window opens with. Both fields may stay empty, and fromOptions can fill
// only the tab, from option 1.
struct ChitchatArgs {
    std::optional<int> tabIndex{};  ///< a `ChitchatConst::CHANNEL_*`
    std::optional<Chitchat::ChaterInfo> chaterInfo{};

    static ChitchatArgs fromOptions(const ViewOptions& options) { return {options.number(1)}; }
};
inline constexpr Route<ChitchatArgs> CHITCHAT_VIEW{"Chitchat.ChitchatView"};

}  // namespace gm
