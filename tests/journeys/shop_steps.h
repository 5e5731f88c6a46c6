// Steps that the journeys of the shops share.
#pragma once

#include "pilot/driver/hand.h"
#include "support/app/journey.h"

namespace test {

/// On the open recharge screen: scrolls to the ￥6 offer, taps it and says yes. The pilot's cashier settles the order.
inline void payForSixtyCrystals(Journey& journey) {
    pilot::drag({568, 150}, {568, 560});
    journey.step(1);
    journey.tap("offer_7");
    journey.awaitText("你想以￥6购买60水晶吗？");
    journey.tap("btn_ok");
}

}  // namespace test
