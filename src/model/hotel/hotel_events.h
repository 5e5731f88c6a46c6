// The state events between the summoning screens.
#pragma once

#include "framework/events/event.h"

namespace gm {

struct HotelEvents : fw::EventTable {
    constexpr HotelEvents() : EventTable("HOTEL_STATE_EVENT") {}

    Key<> ADD_LUCK_POINT{this, "ADD_LUCK_POINT"};  ///< the draw result screen has closed
    Key<> CHANGE_ALTAR_TAB{this, "CHANGE_ALTAR_TAB"};
    Key<int> CHANGE_STAR_LEVEL{this, "CHANGE_STAR_LEVEL"};    ///< the new star
    Key<int> CONTINUE_SHOW_ITEM{this, "CONTINUE_SHOW_ITEM"};  ///< the next result to show
    Key<> TOUCH_ON_MODEL{this, "TOUCH_ON_MODEL"};             ///< reserved
};

inline const HotelEvents HOTEL_EVENT;

}  // namespace gm
