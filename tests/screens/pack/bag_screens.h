// The bag's real screens over recorded prompts, and a few items to fill it with.
#pragma once

#include "framework/view.h"
#include "model/pack/pack_events.h"
#include "model/pack/pack_routes.h"
#include "protocol/p14.pb.h"
#include "screens/screens.h"
#include "support/model/bag_test.h"

namespace test {

struct BagScreens : BagTest {
    // In the order in which the bag shows them.
    static constexpr int GIFT = 410001;    // used directly, and not for sale
    static constexpr int POTION = 302001;  // sells for 10 gold
    static constexpr int LEVEL_60_SWORD = 101004;
    static constexpr int SWORD = 101002;

    BagScreens() {
        gm::registerScreens();
        push<p14::sc_14011>("total_num: 12 free_open_num: 1 next_need_level: 11");
    }

    /// The visible texts, joined by "|".
    std::string screenText() const {
        std::string all;
        for (const std::string& text : texts()) all += text + "|";
        return all;
    }
};

}  // namespace test
