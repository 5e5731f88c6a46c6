// The state events of the dark abyss.
#pragma once

#include "framework/events/event.h"

namespace gm::HeroRoadConst {

namespace MOVE_TYPE {
inline constexpr int TO_MONSTER = 1;
inline constexpr int THROUGH_DOOR = 2;
}  // namespace MOVE_TYPE

struct HeroRoadEvents : fw::EventTable {
    constexpr HeroRoadEvents() : EventTable("HEROROAD_STATE_EVENT") {}

    Key<int> ON_SELECT_CHAPTER{this, "ON_SELECT_CHAPTER"};  ///< a chapter id
    Key<> UPDATE_LEVEL_LIST{this, "UPDATE_LEVEL_LIST"};
    Key<> ENTER_STORY{this, "ENTER_STORY"};           ///< a run's first walk has started
    Key<int> GOTO_CHALLENGE{this, "GOTO_CHALLENGE"};  ///< a MOVE_TYPE
    Key<> CHALLENGE_FAIL{this, "CHALLENGE_FAIL"};
};
inline const HeroRoadEvents STATE_EVENT;

}  // namespace gm::HeroRoadConst
