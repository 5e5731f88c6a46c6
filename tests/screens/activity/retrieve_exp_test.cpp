#include <algorithm>

#include "framework/game/state.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/image.h"
#include "platform/widgets/widget.h"
#include "protocol/p40.pb.h"
#include "screens/activity/retrieve_exp_view.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"
#include "ui/dialogs/floating_text.h"

namespace gm {
namespace {

struct Retrieval : test::TownTest {
    Retrieval() {
        openSystems({SYSTEM_ID::RETRIEVE_EXP});
        RETRIEVE_EXP_VIEW.open();
        step(0.5);
    }
};

TEST_F(Retrieval, EachKindReturnsItsShareRoundedUp) {
    push<p40::sc_40100>("store_exp: 7 spend_diamond { type: 1 spend: 0 } spend_diamond { type: 3 spend: 50 }");
    step();
    EXPECT_TRUE(showsText("4(50%)"));
    EXPECT_TRUE(showsText("5(70%)"));
    EXPECT_TRUE(showsText("7(100%)"));
    tap("panel/panel_green/btnGet");
    ASSERT_EQ(sent<p40::cs_40101>().size(), 1U) << "a kind without a price is free and asks nothing";
    EXPECT_EQ(sent<p40::cs_40101>()[0].type(), 2U);
    tap("panel/panel_puple/btnGet");
    step(0.5);
    EXPECT_TRUE(showsText("确定花费50水晶找回7点经验？"));
    answerBox(1);
    step(0.5);
    EXPECT_EQ(sent<p40::cs_40101>().size(), 2U);
}

// A price is taken from the bound crystals first, so it bears their picture, as the HUD's bound row does.
TEST_F(Retrieval, APriceBearsThePictureOfTheBoundCrystalsThatPayFirst) {
    push<p40::sc_40100>("store_exp: 7 spend_diamond { type: 3 spend: 50 }");
    step();
    const auto price = std::dynamic_pointer_cast<pf::Image>(pilot::findOnScreen("panel_puple/ImgCrystal"));
    ASSERT_TRUE(price);
    const auto& coin = pilot::findOnScreen("purse/bound_crystal")->children();
    EXPECT_TRUE(std::ranges::any_of(coin, [&](const pf::NodePtr& part) {
        const auto image = std::dynamic_pointer_cast<pf::Image>(part);
        return image && image->picture() == price->picture();
    }));
}

TEST_F(Retrieval, NothingStoredDisablesEveryKind) {
    push<p40::sc_40100>("store_exp: 0");
    step();
    tap("panel/panel_white/btnGet");
    EXPECT_TRUE(sent<p40::cs_40101>().empty());
    EXPECT_TRUE(showsText("您当前为VIP0，经验+0%。"));
}

// The experience a retrieval brought floats over the window on its dim: within the window's frame, not across it, and
// clear of every word, though the three spent buttons have no room to spare.
TEST_F(Retrieval, TheRetrievedExperienceFloatsWithinTheWindowClearOfItsWords) {
    push<p40::sc_40100>("store_exp: 120000 spend_diamond { type: 2 spend: 20 } spend_diamond { type: 3 spend: 50 }");
    step();
    tap("panel/panel_white/btnGet");
    push<p40::sc_40100>("store_exp: 0");
    prompts().gainedItem(RESOURCE::EXP, 67200);
    const auto& view = *RETRIEVE_EXP_VIEW.find();
    test::Boxes seen = test::wordsAndButtons(*view.getLayer());
    std::erase_if(seen, [](const auto& thing) { return thing.first == "btnGet"; });
    const pf::Rect frame = view.child("panel")->worldBox();
    constexpr double BAND = 16;
    seen.emplace_back("the frame's left", pf::Rect{frame.x, frame.y, BAND, frame.height});
    seen.emplace_back("the frame's right", pf::Rect{frame.right() - BAND, frame.y, BAND, frame.height});
    EXPECT_THAT(test::expectGainsClearOf(
                    *this, [&] { return seen; }, 1.4),
                testing::ElementsAre("获得经验x67200"));
}

// A retrieval that brings a level floats its experience and then the level's skill points 0.8 s later, while the first
// still stands in the one clear lane between the buttons and the VIP line, and a townsman stands beside the window
// under its dim: the second takes the lane beside the first rather than the VIP line.
TEST_F(Retrieval, TheSkillPointsOfTheLevelItBringsFloatClearOfTheWindowsWordsBesideTheExperience) {
    const auto townsman = fw::currentState().getLayer(fw::Layer::Game)->add<pf::Widget>();
    townsman->setAnchor(pf::anchor::BottomLeft);
    townsman->setPosition({110, 150});
    townsman->setSize({90, 170});
    townsman->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    push<p40::sc_40100>("store_exp: 84000 spend_diamond { type: 2 spend: 20 } spend_diamond { type: 3 spend: 50 }");
    step();
    tap("panel/panel_white/btnGet");
    push<p40::sc_40100>("store_exp: 0");
    step();
    test::Boxes words = test::wordsAndButtons(*RETRIEVE_EXP_VIEW.find()->getLayer());
    std::erase_if(words, [](const auto& thing) { return thing.first == "btnGet"; });
    prompts().gainedItem(RESOURCE::EXP, 94080);
    std::set<std::string> gains = test::expectGainsClearOf(
        *this, [&] { return words; }, 0.8);
    prompts().gainedItem(RESOURCE::SKILL_POINT, 8);
    gains.merge(test::expectGainsClearOf(
        *this, [&] { return words; }, 1.4));
    EXPECT_THAT(gains, testing::ElementsAre("获得技能点x8", "获得经验x94080"));
}
}  // namespace
}  // namespace gm
