#include <fmt/core.h>

#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/character_vo.h"
#include "model/gift/gift_routes.h"
#include "model/mall/mall_routes.h"
#include "model/pack/pack_global_command.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"

namespace gm {
namespace {

/// A gift bought in the mall, whose popup opens as its gain floats, and then used: what it brings floats too.
struct GiftGains : test::TownTest {
    static constexpr int GROWTH_PACK = 800052;

    GiftGains() {
        fw::globalCommand<Pack::PackGlobalCommand>();
        player().level = 10;
        push<p14::sc_14011>("total_num: 40 free_open_num: 1 next_need_level: 11");
        push<p14::sc_14000>("");  // the bag at sign-in, which floats nothing
        push<p10::sc_10008>("info {type: 1 value {low: 1000}} info {type: 3 value {low: 110}}");
    }

    /// Buys one growth pack in the mall by taps, with the server's answer, the purse and the bag it brings, and lets
    /// the gift's popup open.
    void buyAGrowthPack() {
        UNIVERSAL_SHOP_PANEL.open();
        push<p14::sc_14040>("");
        step(1);
        pilot::tap(*pilot::findOnScreen("成长礼包")->parent()->findDescendant("button_get"));
        step(0.5);
        pilot::tap(*pilot::findOnScreen("btn_ok"));
        push<p14::sc_14041>("result: 1 mall_item_id: 10054");
        push<p10::sc_10008>("info {type: 3 value {low: 60}}");
        push<p14::sc_14000>(fmt::format(
            "item_lists {{ id {{ high: 0 low: 7 }} template_id: {} amount: 1 bag_type: 1 is_exist: 1 }}", GROWTH_PACK));
        step(0.1);
    }
};

TEST_F(GiftGains, BuyingAndUsingAGiftFloatsWhatItBringsClearOfThePopupAndTheMallsRows) {
    buyAGrowthPack();
    ASSERT_THAT(sentTexts<p14::cs_14041>(), testing::ElementsAre("mall_item_id: 10054 buy_num: 1"));
    step(0.7);
    ASSERT_TRUE(USE_GIFT_VIEW.isOpen());
    const test::Boxes popup = test::wordsAndButtons(*USE_GIFT_VIEW.find()->getLayer());
    EXPECT_THAT(test::expectGainsClearOf(
                    *this, [&] { return popup; }, 1.5),
                testing::ElementsAre("获得成长礼包x1"));

    pilot::tap(*pilot::findOnScreen("使用"));
    ASSERT_THAT(sent<p14::cs_14004>(), testing::SizeIs(1));
    push<p14::sc_14000>(fmt::format(
        "item_lists {{ id {{ high: 0 low: 7 }} template_id: {} amount: 0 bag_type: 1 is_exist: 0 }}", GROWTH_PACK));
    push<p10::sc_10008>("info {type: 1 value {low: 21000}} info {type: 3 value {low: 100}}");
    step(0.1);
    const test::Boxes mall = test::wordsAndButtons(*UNIVERSAL_SHOP_PANEL.find()->getLayer());
    EXPECT_THAT(test::expectGainsClearOf(
                    *this, [&] { return mall; }, 3),
                testing::ElementsAre("获得绑定水晶x40", "获得金币x20000"));
}

// The mall's answer "购买成功" rises beside the bought row as the gift's popup opens over it: it glides off the popup's
// gift, its name and its buttons.
TEST_F(GiftGains, ThePurchasesToastLeavesTheGiftsPopupClear) {
    buyAGrowthPack();
    ASSERT_TRUE(USE_GIFT_VIEW.isOpen());
    const fw::View& popup = *USE_GIFT_VIEW.find();
    test::Boxes seen = test::wordsAndButtons(*popup.getLayer());
    seen.emplace_back("the gift", popup.child("Panel/slot")->worldBox());
    int moments = 0;
    // A look and a glide after the popup opens, until the toast has faded.
    step(0.4);
    for (double time = 0; time < 1; time += 0.1) {
        step(0.1);
        for (const auto& toast : fw::currentState().getLayer(fw::Layer::Float)->children()) {
            const auto words = std::dynamic_pointer_cast<pf::Label>(toast);
            if (!words || words->text() != "购买成功" || words->opacity() < 64) continue;
            ++moments;
            for (const auto& [what, box] : seen) EXPECT_FALSE(test::meet(words->worldBox(), box)) << "over " << what;
        }
    }
    EXPECT_GT(moments, 0);
}

}  // namespace
}  // namespace gm
