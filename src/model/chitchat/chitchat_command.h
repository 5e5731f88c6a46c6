// Carries chat lines, broadcasts, voice files and head pictures. Other features inject lines and broadcasts here.
#pragma once

#include <set>
#include <string>

#include "framework/command.h"
#include "model/chitchat/chat_line.h"
#include "model/chitchat/chitchat_events.h"
#include "model/core/main_state_events.h"

namespace p18 {
class sc_18001;
class sc_18004;
class sc_18005;
}  // namespace p18

namespace gm::Chitchat {

namespace BROADCAST {
inline constexpr int SCROLL = 3;
inline constexpr int TIP = 4;
inline constexpr int FLOATING_TEXT = 8;
}  // namespace BROADCAST

class ChitchatCommand : public fw::Command {
public:
    ChitchatCommand();
    void initialize() override;

    /// Puts a system line into a WIRE_CHANNEL, without the server. Its links work, so escape any player's words in it.
    void sendLocalSystemMessage(int channelId, const std::string& markup);
    /// Takes a broadcast of the server or of a feature: `{BROADCAST::SCROLL, uniqueTextId, params}`.
    void handle18002(const SystemBroadcast& broadcast);

    /// Asks for a voice file, which plays when it arrives.
    void send18004(const ChitchatConst::VoiceRequest& voice);
    /// Uploads the player's own head picture.
    void sendProto18005(std::string bytes);
    /// Asks for a player's head picture.
    void sendProto18006(Id64 userid) const;
    /// Reports a player's head picture.
    void sendProto18007(Id64 userid) const;

private:
    void onGetOfflineMsg();
    void handle18001(const p18::sc_18001& push);
    void handle18004(const p18::sc_18004& answer);
    void handle18005(const p18::sc_18005& answer);
    void receive(const ChatLinePtr& line) const;
    bool playsVoicesOf(int channel) const;

    /// Set once the lines kept while the player was away have had time to arrive; those are neither spoken nor played.
    bool _isLive = false;
    std::string _uploadedHead;
    /// The voice files asked for and not yet answered: a voice that nobody asked for is not written.
    std::set<std::string> _askedVoices;
};

}  // namespace gm::Chitchat
