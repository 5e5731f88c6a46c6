// The totems' events. Their screens follow the model's properties instead.
#pragma once

#include "framework/events/event.h"

namespace gm {

struct TotemEvents : fw::EventTable {
    constexpr TotemEvents() : EventTable("TOTEM_EVENT") {}

    Key<> CHANGE_APPLY_STATE{this, "CHANGE_APPLY_STATE"};  ///< reserved
};

inline const TotemEvents TOTEM_EVENT;

}  // namespace gm
