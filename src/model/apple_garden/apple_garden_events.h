// The state event of the apple garden. Its screens learn of answers from the record's properties.
#pragma once

#include "framework/events/event.h"

namespace gm {

struct AppleGardenEvents : fw::EventTable {
    constexpr AppleGardenEvents() : EventTable("APPLE_GARDEN") {}

    Key<> PLAY_APPLE_ACTION{this, "PLAY_APPLE_ACTION"};
};

inline const AppleGardenEvents APPLE_GARDEN;

}  // namespace gm
