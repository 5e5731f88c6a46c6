// The events of the chat's own screens. Sending a line and fetching the offline ones are in GLOBAL_EVENT.
#pragma once

#include <string>

#include "framework/events/event.h"
#include "protocol/id64.h"

namespace gm::ChitchatConst {

struct VoiceRequest {
    int channelid = 0;
    Id64 userid{};
    int voiceid = 0;
};

struct StateEvents : fw::EventTable {
    constexpr StateEvents() : EventTable("CHITCHAT_STATE_EVENT") {}

    // Global.
    Key<std::string> RECORD_INPUT_STRING{this, "RECORD_INPUT_STRING"};  ///< the text left in the input
    Key<VoiceRequest> REQ_VOICE_INFO{this, "REQ_VOICE_INFO"};

    // State.
    Key<bool> HIDE_MAIN_VIEW{this, "HIDE_MAIN_VIEW"};  ///< true while the chat window is open
    Key<std::string> ADD_ITEMS{this, "ADD_ITEMS"};     ///< a face code to append to the input
};

inline const StateEvents STATE_EVENT;

}  // namespace gm::ChitchatConst
