// The state event of the team.
#pragma once

#include "framework/events/event.h"

namespace gm {

struct TeamEvents : fw::EventTable {
    constexpr TeamEvents() : EventTable("TEAM2_EVENT") {}

    Key<> CHEER_INFO_UPDATE{this, "CHEER_INFO_UPDATE"};
};
inline const TeamEvents TEAM2_EVENT;

}  // namespace gm
