// The state events of the line-up screen.
#pragma once

#include "framework/events/event.h"
#include "protocol/id64.h"

namespace gm {

struct MatrixMove {
    Id64 id{};      ///< zero is the player
    int place = 0;  ///< as the server counts; 0 takes the fighter off
    int style = 0;  ///< the line-up's race; 0 is the default one
};

struct StarEvents : fw::EventTable {
    constexpr StarEvents() : EventTable("STAR_STATE_EVENT") {}

    Key<> UPDATE_MATRIX{this, "UPDATE_MATRIX"};  ///< the line-ups changed, or a move was refused
    Key<MatrixMove> MOVE_MATRIX{this, "MOVE_MATRIX"};
    Key<int> ERROR_INFO{this, "ERROR_INFO"};  ///< the result of a move; 0 is success

    // Reserved: nothing sends these.
    Key<> GET_MATRIX_INFO{this, "GET_MATRIX_INFO"};
    Key<> SWITCH_HERO{this, "SWITCH_HERO"};
    Key<> CLOSE_STAR_GUIDE{this, "CLOSE_STAR_GUIDE"};
};

inline const StarEvents STAR_EVENT;

}  // namespace gm
