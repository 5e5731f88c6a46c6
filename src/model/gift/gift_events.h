// The state events of the gifts.
#pragma once

#include "framework/events/event.h"

namespace gm {

struct GiftEvents : fw::EventTable {
    constexpr GiftEvents() : EventTable("GIFT_EVENT") {}

    Key<> CHANGE_APPLY_STATE{this, "CHANGE_APPLY_STATE"};
    Key<> GET_GIFT_SUCESS{this, "GET_GIFT_SUCESS"};  ///< a code was redeemed
};

inline const GiftEvents GIFT_EVENT;

}  // namespace gm
