#include <fmt/core.h>

#include <limits>

#include "battle/flow/fight_manager.h"
#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/constants.h"
#include "model/core/guide_pauses.h"
#include "model/core/prompts.h"
#include "model/guide/guide_routes.h"
#include "model/hero/hero_routes.h"
#include "model/unlock/unlock_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "protocol/p10.pb.h"
#include "protocol/p12.pb.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"
#include "tables/t_skill_template_table.h"
#include "ui/dialogs/floating_text.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

struct UnlockScreens : test::TownTest {
    static void tapAnywhere() { pilot::tapAt({200, 200}); }
    static bool scriptsWait() { return guidePauses().taskScriptCount() > 0; }

    void riseTo(int level) {
        push<p10::sc_10008>("info {type: 5 value {high: 0 low: " + std::to_string(level) + "}}");
        step(1);
    }
};

TEST_F(UnlockScreens, LevelsGainedInAStoryShowAsOneDialogAfterIt) {
    player().level = 9;
    world().inStory = true;
    riseTo(10);
    riseTo(12);
    EXPECT_FALSE(LEVELUP_DIALOG_VIEW.isOpen());

    world().endStory();
    step(1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"9", "→", "12", "获得技能点", "5"}));
    EXPECT_TRUE(scriptsWait());
    tapAnywhere();
    step(1);
    EXPECT_FALSE(LEVELUP_DIALOG_VIEW.isOpen());
    EXPECT_FALSE(scriptsWait());
}

// A server's level at the lowest int has no level before it: the dialog opens on it all the same.
TEST_F(UnlockScreens, TheLevelUpDialogOfTheLowestLevelOpens) {
    player().level = std::numeric_limits<int>::min();
    LEVELUP_DIALOG_VIEW.open();
    step(1);
    EXPECT_TRUE(LEVELUP_DIALOG_VIEW.isOpen());
}

// A second announcement replaces what still waits of the first: the fly-in on the screen stays, and the next is the
// second's.
TEST_F(UnlockScreens, ASecondPushReplacesTheFeaturesStillWaitingOfTheFirst) {
    push<p20::sc_12004>("open_list: [502, 7000, 501]");
    push<p20::sc_12004>("open_list: 503");
    EXPECT_TRUE(showsText("争夺奖杯"));
    tapAnywhere();
    EXPECT_FALSE(showsText("加入公会"));
    EXPECT_TRUE(showsText("经营果园"));

    tapAnywhere();
    step(0.2);
    tapAnywhere();  // in flight
    EXPECT_FALSE(showsText("新功能开启"));
    step(2);
    EXPECT_FALSE(showsText("加入公会"));
    EXPECT_FALSE(showsText("新功能开启"));
}

// The gold that comes with an opening floats as the bag sends it, one after another: clear of the ceremony's title,
// and of the town's counters and player panel, which a player still reads through its dim.
TEST_F(UnlockScreens, GainsFloatClearOfTheOpeningAndOfTheCountersUnderItsDim) {
    push<p20::sc_12004>("open_list: 502");
    ASSERT_TRUE(showsText("新功能开启"));
    const fw::View& town = *fw::getViewByName("MainView");
    test::Boxes seen{{"title", pilot::findOnScreen("新功能开启")->worldBox()}};
    for (const char* path : {"town/purse", "town/purse/recharge", "town/player"}) {
        seen.emplace_back(path, town.child(path)->worldBox());
    }
    push<p10::sc_10008>("info {type: 1 value {low: 100}}");
    // A task's reward: three sums of gold, which float 0.8 seconds apart, each while the one before still shows.
    for (int gain = 1; gain <= 3; ++gain) {
        push<p10::sc_10008>(fmt::format("info {{type: 1 value {{low: {}}}}}", 100 + 3000 * gain));
    }
    EXPECT_THAT(test::expectGainsClearOf(
                    *this, [&] { return seen; }, 4),
                testing::ElementsAre("获得金币x3000"));
}

// A task that raises the level raises the power too: the tip waits for the level-up dialog, as the gains do, and rises
// once it has closed.
TEST_F(UnlockScreens, ThePowerTipWaitsForTheLevelUpDialog) {
    const auto tipParts = [] {
        std::vector<pf::NodePtr> parts;
        for (const auto& display : fw::currentState().getLayer(fw::Layer::Float)->children()) {
            if (!display->isVisible()) continue;
            // Without the room it keeps clear of gains.
            std::ranges::copy_if(display->children(), std::back_inserter(parts), [](const pf::NodePtr& part) {
                return part->tag() != Common::FloatingText::KEEP_CLEAR_TAG;
            });
        }
        return parts;
    };
    player().level = 1;  // too low for a tip
    push<p20::sc_12002>("estimate: 294");
    player().level = 5;
    riseTo(6);
    push<p20::sc_12002>("estimate: 312");
    step(0.9);
    ASSERT_TRUE(LEVELUP_DIALOG_VIEW.isOpen());
    EXPECT_THAT(tipParts(), testing::IsEmpty());
    tap("button_ok");
    step(0.9);
    EXPECT_FALSE(LEVELUP_DIALOG_VIEW.isOpen());
    EXPECT_THAT(tipParts(), testing::SizeIs(4));  // the caption, the total, the change and its arrow
}

TEST_F(UnlockScreens, NewSkillsQueue) {
    const std::array skillIds{10000201, 10000301};
    for (const int skillId : skillIds) NEW_CHARACTER_SKILL_VIEW.open({skillId});
    for (const int skillId : skillIds) {
        EXPECT_TRUE(showsText(tables::get(&tables::SkillTemplate::id, skillId).name + " Lv.1"));
        EXPECT_TRUE(scriptsWait());
        tapAnywhere();
    }
    EXPECT_FALSE(scriptsWait());
}

TEST_F(UnlockScreens, ASkillAnnouncementHoldsTheBattleUntilItLands) {
    const auto& lock = FightManager::getInstance().fightGuideLock;
    NEW_SKILL_OPEN_VIEW.open({.level = 5, .functionId = 3});
    EXPECT_FALSE(NEW_SKILL_OPEN_VIEW.isOpen() || lock());

    NEW_SKILL_OPEN_VIEW.open({.level = 6, .functionId = 3});
    tap("点击继续");
    step(0.8);  // without a skill bar it flies the 551 points to the corner
    EXPECT_TRUE(lock());
    step(0.3);
    EXPECT_FALSE(NEW_SKILL_OPEN_VIEW.isOpen() || lock());
}

// The card holds ten characters a line: the normal attack's second sentence starts a line of its own.
TEST_F(UnlockScreens, ASkillsDescriptionBreaksBetweenItsSentences) {
    NEW_SKILL_OPEN_VIEW.open({.level = 1, .functionId = 1});
    step(0.3);
    const auto name = pilot::findOnScreen("挥斩  Lv1");
    ASSERT_TRUE(name);
    std::vector<std::string> pieces;
    for (const auto& node : name->parent()->children()) {
        if (!std::dynamic_pointer_cast<RichTextField>(node)) continue;
        for (const auto& child : node->children()) {
            if (const auto label = std::dynamic_pointer_cast<pf::Label>(child)) pieces.push_back(label->text());
        }
    }
    EXPECT_THAT(pieces, testing::Contains("获得6点怒气。"));
}

// Every line of each card's description stands inside the plate's frame, the normal attack's three lines included.
TEST_F(UnlockScreens, ASkillsDescriptionStaysOnItsPlate) {
    constexpr double FRAME = 6;  // the plate's border, which a line must not touch
    for (const auto& [functionId, name] : {std::pair{1, "挥斩  Lv1"}, {2, "双连击  Lv1"}, {3, "疾风乱舞  Lv1"}}) {
        NEW_SKILL_OPEN_VIEW.open({.level = 6, .functionId = functionId});
        step(0.3);
        const auto shownName = pilot::findOnScreen(name);
        ASSERT_TRUE(shownName) << name;
        const pf::Rect plate = shownName->parent()->worldBox();
        for (const auto& node : shownName->parent()->children()) {
            if (!std::dynamic_pointer_cast<RichTextField>(node)) continue;
            for (const auto& piece : node->children()) EXPECT_GE(piece->worldBox().y, plate.y + FRAME) << name;
        }
        NEW_SKILL_OPEN_VIEW.close();
        step(0.1);
    }
}

TEST_F(UnlockScreens, AnUnlockTipShowsOnceAndPassesItsTapOn) {
    player().level = 25;
    push<p20::sc_12004>("open_list: [" + std::to_string(SYSTEM_ID::EQUIPMENT) + ", 3011]");
    int forgeTaps = 0;
    pilot::findOnScreen("slot/forge")->shared<pf::Widget>()->setOnTap([&] { ++forgeTaps; });
    step(1.1);
    EXPECT_TRUE(showsText("装备镶嵌开启了哦~"));

    pilot::tapAt(pilot::findOnScreen("slot/forge")->worldPosition());
    EXPECT_EQ(forgeTaps, 1);
    push<p20::sc_12004>("open_list: 3011");
    step(2);
    EXPECT_FALSE(showsText("装备镶嵌开启了哦~"));
}

}  // namespace
}  // namespace gm
