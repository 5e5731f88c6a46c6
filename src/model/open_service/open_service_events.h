// The state events of the server-opening contest. Each carries the day that it is about.
#pragma once

#include "framework/events/event.h"

namespace gm {

struct OpenServiceEvents : fw::EventTable {
    constexpr OpenServiceEvents() : EventTable("OPEN_SERVICE_EVENT") {}

    Key<int> UPDATE_RANK_INFO{this, "UPDATE_RANK_INFO"};
    Key<int> UPDATE_AWARD_INFO{this, "UPDATE_AWARD_INFO"};
    Key<int> UPDATE_DEAD_TIME{this, "UPDATE_DEAD_TIME"};
    Key<int> GET_AWARD_SUCC{this, "GET_AWARD_SUCC"};
};
inline const OpenServiceEvents OPEN_SERVICE_EVENT;

}  // namespace gm
