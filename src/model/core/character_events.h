// The hero and shop events that the character command hears or sends. Those features' tables refer to these keys:
// `const Key<bool>& HERO_NOTE = CHARACTER_EVENT.HERO_NOTE;`.
#pragma once

#include <vector>

#include "framework/events/event.h"
#include "protocol/id64.h"

namespace p14 {
class sc_14041;
}
namespace p17 {
class sc_17031;
}

namespace gm {

struct CharacterEvents : fw::EventTable {
    constexpr CharacterEvents() : EventTable("CHARACTER_EVENT") {}

    // Requests (global).
    Key<> ADD_HERO_NUM_LIMIT{this, "ADD_HERO_NUM_LIMIT"};
    Key<std::vector<Id64>> HEROS_GROUP_DISMISS{this, "HEROS_GROUP_DISMISS"};

    // Notices (state).
    Key<bool> HERO_NOTE{this, "HERO_NOTE"};  ///< whether the hero button shows its red dot
    Key<p17::sc_17031> HEROS_GROUP_DISMISS_RESPOND{this, "HEROS_GROUP_DISMISS_RESPOND"};
    Key<p14::sc_14041> COMMAND_BUY_RESULT{this, "COMMAND_BUY_RESULT"};
};

inline const CharacterEvents CHARACTER_EVENT;

}  // namespace gm
