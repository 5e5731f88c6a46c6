// The state events with which compounding answers reach the compound screen.
#pragma once

#include "framework/events/event.h"

namespace gm {

struct CompoundedHero {
    int result = 0;  ///< 0 is success
    int templateId = 0;
    int quality = 0;
};

struct CompoundEvents : fw::EventTable {
    constexpr CompoundEvents() : EventTable("COMPOUND_EVENT") {}

    Key<CompoundedHero> RESPONSE_COMPOUND_HERO{this, "RESPONSE_COMPOUND_HERO"};
    Key<int> RES_COMPOUND_GEMSTONE{this, "RES_COMPOUND_GEMSTONE"};  ///< 0 is success

    // Reserved: the requests are calls of the command.
    Key<> REQUEST_COMPOUND_HERO{this, "REQUEST_COMPOUND_HERO"};
    Key<> ASK_COMPOUND_GEMSTONE{this, "ASK_COMPOUND_GEMSTONE"};
};

inline const CompoundEvents COMPOUND_EVENT;

}  // namespace gm
