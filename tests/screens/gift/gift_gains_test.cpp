#include <fmt/core.h>

#include <set>

#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/character_vo.h"
#include "model/gift/gift_routes.h"
#include "model/mall/mall_routes.h"
#include "model/pack/pack_global_command.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "support/app/town_test.h"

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

    /// The boxes of the words and buttons shown under the view's layer.
    static std::vector<std::pair<std::string, pf::Rect>> wordsAndButtons(const fw::View& view) {
        std::vector<std::pair<std::string, pf::Rect>> found;
        const auto visit = [&](const auto& self, const pf::Node& node) -> void {
            if (!node.isVisible() || node.opacity() == 0) return;
            if (const auto* label = dynamic_cast<const pf::Label*>(&node); label && !label->text().empty()) {
                found.emplace_back(label->text(), pilot::visibleBox(node));
            } else if (dynamic_cast<const pf::Button*>(&node)) {
                found.emplace_back(node.name(), pilot::visibleBox(node));
            }
            for (const auto& child : node.children()) self(self, *child);
        };
        visit(visit, *view.getLayer());
        return found;
    }

    /// Watches the gains for that long: none of their plates may lie on any of the boxes. Answers how many it saw.
    int expectGainsClearOf(const std::vector<std::pair<std::string, pf::Rect>>& seen, double seconds) {
        std::set<std::string> gains;
        for (double time = 0; time < seconds; time += 0.1) {
            step(0.1);
            for (const auto& notice : fw::currentState().getLayer(fw::Layer::Float)->children()) {
                const auto label = notice->findDescendant("gain_label");
                if (!label || notice->opacity() == 0) continue;
                gains.insert(std::dynamic_pointer_cast<pf::Label>(label)->text());
                const pf::Rect plate = notice->findDescendant("gain_plate")->worldBox();
                for (const auto& [what, box] : seen) {
                    const pf::Rect common = plate.intersection(box);
                    EXPECT_TRUE(common.width <= 0 || common.height <= 0)
                        << std::dynamic_pointer_cast<pf::Label>(label)->text() << " over " << what << " at " << time;
                }
            }
        }
        return static_cast<int>(gains.size());
    }
};

TEST_F(GiftGains, BuyingAndUsingAGiftFloatsWhatItBringsClearOfThePopupAndTheMallsRows) {
    UNIVERSAL_SHOP_PANEL.open();
    push<p14::sc_14040>("");
    step(1);
    pilot::tap(*pilot::findOnScreen("成长礼包")->parent()->findDescendant("button_get"));
    step(0.5);
    pilot::tap(*pilot::findOnScreen("btn_ok"));
    ASSERT_THAT(sentTexts<p14::cs_14041>(), testing::ElementsAre("mall_item_id: 10054 buy_num: 1"));
    push<p14::sc_14041>("result: 1 mall_item_id: 10054");
    push<p10::sc_10008>("info {type: 3 value {low: 60}}");
    push<p14::sc_14000>(fmt::format(
        "item_lists {{ id {{ high: 0 low: 7 }} template_id: {} amount: 1 bag_type: 1 is_exist: 1 }}", GROWTH_PACK));
    step(0.8);
    ASSERT_TRUE(USE_GIFT_VIEW.isOpen());
    EXPECT_EQ(expectGainsClearOf(wordsAndButtons(*USE_GIFT_VIEW.find()), 1.5), 1);

    pilot::tap(*pilot::findOnScreen("使用"));
    ASSERT_THAT(sent<p14::cs_14004>(), testing::SizeIs(1));
    push<p14::sc_14000>(fmt::format(
        "item_lists {{ id {{ high: 0 low: 7 }} template_id: {} amount: 0 bag_type: 1 is_exist: 0 }}", GROWTH_PACK));
    push<p10::sc_10008>("info {type: 1 value {low: 21000}} info {type: 3 value {low: 100}}");
    step(0.1);
    EXPECT_EQ(expectGainsClearOf(wordsAndButtons(*UNIVERSAL_SHOP_PANEL.find()), 3), 2);
}

}  // namespace
}  // namespace gm
