// The state events through which the item detail view, the forge, the hero screens and the hero pickers talk.
#pragma once

#include <variant>

#include "framework/events/event.h"
#include "protocol/id64.h"

namespace gm {

/// A roster index, of which 1 is the player, or a hero's id.
using HeroRef = std::variant<int, Id64>;

struct HeroInfoEvents : fw::EventTable {
    constexpr HeroInfoEvents() : EventTable("HERO_INFO_EVENT") {}

    Key<int> PUT_ON_EQUIPMENT_RESULT{this, "PUT_ON_EQUIPMENT_RESULT"};  ///< 1 is success
    Key<> GET_HERO{this, "GET_HERO"};                                   ///< an open hero screen answers with SEND_HERO
    Key<HeroRef> SEND_HERO{this, "SEND_HERO"};
    Key<Id64> SEND_OTHERS_HERO{this, "SEND_OTHERS_HERO"};
    Key<int> SELECT_HERO_LIST_ITEM{this, "SELECT_HERO_LIST_ITEM"};  ///< roster index
    Key<Id64> SELECT_CONTRACT_HERO_LIST_ITEM{this, "SELECT_CONTRACT_HERO_LIST_ITEM"};

    // Reserved: nothing sends or hears these.
    Key<> PUT_ON_EQUIPMENT{this, "PUT_ON_EQUIPMENT"};
    Key<> PUT_OFF_EQUIPMENT{this, "PUT_OFF_EQUIPMENT"};
    Key<> PUT_OFF_EQUIPMENT_RESULT{this, "PUT_OFF_EQUIPMENT_RESULT"};
    Key<> SELECT_HERO{this, "SELECT_HERO"};
    Key<> SWITCH_HERO{this, "SWITCH_HERO"};
    Key<> OPEN_HERO_VIEW{this, "OPEN_HERO_VIEW"};
    Key<> SWITCH_DISMISS_BTN{this, "SWITCH_DISMISS_BTN"};
};

inline const HeroInfoEvents HERO_INFO_EVENT;

}  // namespace gm
