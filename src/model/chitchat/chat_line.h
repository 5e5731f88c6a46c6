// One line of chat, and the two numberings of the channels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/id64.h"

namespace p18 {
class sc_18001_chatMessage;
}

/// The tabs of the chat window. Team and private are numbered the other way round on the wire.
namespace gm::ChitchatConst {
inline constexpr int CHANNEL_WORLD = 1;
inline constexpr int CHANNEL_UNION = 2;
inline constexpr int CHANNEL_TEAM = 3;
inline constexpr int CHANNEL_CHAT = 4;
inline constexpr int CHANNEL_APPLE = 5;
}  // namespace gm::ChitchatConst

namespace gm::Chitchat {

/// The channels as messages and lines number them.
namespace WIRE_CHANNEL {
inline constexpr int WORLD = 1;
inline constexpr int UNION = 2;
inline constexpr int PRIVATE = 3;
inline constexpr int TEAM = 4;
inline constexpr int APPLE = 5;
}  // namespace WIRE_CHANNEL

constexpr int wireChannelOfTab(int tabIndex) {
    if (tabIndex == ChitchatConst::CHANNEL_TEAM) return WIRE_CHANNEL::TEAM;
    return tabIndex == ChitchatConst::CHANNEL_CHAT ? WIRE_CHANNEL::PRIVATE : tabIndex;
}

struct ChatLine {
    static ChatLine from(int channel, const p18::sc_18001_chatMessage& record);

    int type = 0;            ///< a WIRE_CHANNEL
    Id64 roleId{};           ///< the sender; zero for the system
    std::string nickName{};  ///< plain text: it enters markup through `escapeMarkup`
    std::optional<int> level{};
    std::optional<std::string> unionShortName{};
    std::optional<int> unionIconId{};
    std::string unionJob{};      ///< the guild title; empty for an ordinary member
    std::optional<int> score{};  ///< arena cups
    int sendTime = 0;
    int msgId = 0;
    std::string content{};  ///< rich-text markup, in which a player's words are literal but for their faces
    std::optional<int> voiceId{};
    std::optional<int> para{};         ///< the sender's identity in the apple garden
    std::optional<int> voiceLength{};  ///< seconds
    std::optional<int> gmLv{};         ///< 1 a novice guide, 999 a game master
    std::optional<bool> read{};        ///< write it with the proxy's `setRead`

    bool isSystem() const { return roleId.isZero(); }
    bool isVoice() const { return voiceId.value_or(0) > 0; }
};

using ChatLinePtr = std::shared_ptr<ChatLine>;
using ChatLines = std::vector<ChatLinePtr>;

/// The other side of a private chat.
struct ChaterInfo {
    Id64 roleId{};
    std::string nickName{};
};

/// An entry of the private partner list.
struct PrivatePartner {
    Id64 roleid{};
    int count = 0;  ///< unread lines
    std::string name{};
};

/// A player's name as it enters markup: its faces, breaks and the colours that pair up show, as in a player's words;
/// anything else that looks like markup, a link too, stays words.
std::string nameMarkup(std::string_view nickName);

/// The count, or "99+".
std::string unreadCountText(int count);

/// The name under which the speech service keeps a voice message: the sender's id and the voice id, in digits only.
std::string voiceFileName(Id64 sender, int voiceId);

}  // namespace gm::Chitchat
