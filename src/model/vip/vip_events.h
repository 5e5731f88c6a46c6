// The event of the player's VIP standing.
#pragma once

#include "framework/events/event.h"

namespace gm::VipConst {

struct StateEvents : fw::EventTable {
    constexpr StateEvents() : EventTable("VIP_STATE_EVENT") {}

    Key<> UPDATE_VIP_INFO{this, "UPDATE_VIP_INFO"};
};

inline const StateEvents STATE_EVENT;

}  // namespace gm::VipConst
