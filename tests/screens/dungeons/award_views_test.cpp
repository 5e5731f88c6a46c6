/*
 * Covers the windows that follow a dungeon run: the sweep in progress, the sweep's awards with
 * their doubling offer and experience bar, the award panel, and the crusade's cooldown. The
 * sweeping view notes the player's level and experience in the dungeon proxy before the run
 * counts, and the award view starts its bar from that note. Most tests fill the proxy by hand,
 * open a view and follow its animation in small steps.
 */
#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p16.pb.h"
#include "protocol/p28.pb.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;
using Dungeons::Experience;

struct AwardViews : test::TownTest {
    AwardViews() { player().level = 45; }

    /// Opens the sweep award view of a chapter on three runs, the last of which ends at `reached`.
    void openSweepAwards(int chapterId, Experience before, Experience reached) {
        // The proxy has to be filled before the view opens and the event is sent, as the view
        // reads the starting point and the runs from it. The first two runs stay at the old level,
        // and the third carries the level and experience where the bar must stop.
        dungeons.beforeSweep = before;
        dungeons.hunterSweep.awardItems = {
            {1, {before.level, 10}}, {2, {before.level, 20}}, {3, {reached.level, static_cast<int>(reached.exp)}}};
        HUNTER_SWEEP_AWARD_VIEW.open({chapterId});
        sendStateEvent(DungeonsConst::STATE_EVENT.RESPONSE_HUNTER_SWEEP_INFO_UPDATE);
    }

    static std::string labelText(std::string_view what) {
        // Casts to a reference, so a node that is found but isn't a label throws instead of being
        // read as one.
        return dynamic_cast<const pf::Label&>(*pilot::findOnScreen(what)).text();
    }
    static double expFill() {
        return dynamic_cast<const pf::LoadingBar&>(*pilot::findOnScreen("ProgressBar_gainExp")).percent();
    }

    // A reference to the shared proxy, so that what a test writes here is what the views read.
    Dungeons::DungeonsDataProxy& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
};

TEST_F(AwardViews, TheFirstThreeChaptersOfferNoDoubling) {
    for (const int chapterId : {2002, 2904, 2004}) {
        openSweepAwards(chapterId, {45, 0}, {45, 0});
        step(0.1);
        EXPECT_TRUE(showsText("第三次")) << chapterId;
        EXPECT_FALSE(pilot::findOnScreen("Button_double")) << chapterId;
        EXPECT_FALSE(pilot::findOnScreen("Label_double")) << chapterId;
        EXPECT_FALSE(pilot::findOnScreen("CheckBox_double")) << chapterId;
        HUNTER_SWEEP_AWARD_VIEW.close();
        step(0.1);
    }
    openSweepAwards(2005, {45, 0}, {45, 0});
    step(0.1);
    EXPECT_TRUE(pilot::findOnScreen("Button_double"));
}

TEST_F(AwardViews, TheDoubleCostsTwentyCrystalsATickedRunAtTheDiscountOfTheLevel) {
    // Three ticked runs at 20 cost 60. Levels 41 and 45 pay half, and 40 and 46 just outside pay
    // in full, which pins both edges of the discount.
    for (const auto& [level, cost] :
         {std::pair(45, "30"), std::pair(41, "30"), std::pair(46, "60"), std::pair(40, "60")}) {
        player().level = level;
        openSweepAwards(2005, {level, 0}, {level, 0});
        step(0.1);
        EXPECT_EQ(labelText("Label_num"), cost) << level;
        HUNTER_SWEEP_AWARD_VIEW.close();
        step(0.1);
    }

    openSweepAwards(2005, {45, 0}, {45, 0});
    step(0.1);
    for (const char* row : {"第一次", "第二次", "第三次"}) {
        // The runs start ticked, so one tap on each row takes the tick away and brings the cost
        // from 30 down to 0. The box is found through the row's label, since the rows share its
        // name.
        pilot::tap(*pilot::findOnScreen(row)->parent()->child("Panel_checkbox"));
    }
    EXPECT_EQ(labelText("Label_num"), "0");
    tap("Button_double");
    step(0.5);
    EXPECT_FALSE(isBoxOpen()) << "a double of nothing is not offered";
}

TEST_F(AwardViews, TheExperienceBarFillsToItsTargetAndWrapsAtEachLevelGained) {
    // A level-43 player needs 87128 experience for the next level, a level-45 one 110385.
    openSweepAwards(2005, {43, 0}, {43, 43564});
    // 43564 of 87128 is exactly half. After 0.05 seconds the bar must still be on its way there.
    step(0.05);
    EXPECT_LT(expFill(), 50);
    step(5);
    EXPECT_THAT(expFill(), AllOf(Gt(50), Le(52)));
    EXPECT_EQ(labelText("Label_lv"), "LV.43");
    HUNTER_SWEEP_AWARD_VIEW.close();
    step(0.1);

    // A fill of 50 in the last level stops the bar: it ends at most one step past the target.
    openSweepAwards(2005, {43, 8713}, {45, 55192});
    std::set<std::string> levels;
    // Reads the label at each of 300 frames, ten seconds in all, because level 44 is only passed
    // through. The set drops repeats and sorts the names.
    for (int frame = 0; frame < 300; ++frame) {
        step(1.0 / 30);
        levels.insert(labelText("Label_lv"));
    }
    EXPECT_THAT(levels, ElementsAre("LV.43", "LV.44", "LV.45"));
    // 55192 of 110385 is a hair under one half, so the lower bound is 49.99 and not 50.
    EXPECT_THAT(expFill(), AllOf(Gt(49.99), Le(52)));
}

TEST_F(AwardViews, ASweepingViewAsksAtOnceNotesThePlayerAndClosesByItself) {
    player().level = 44;
    player().exp = 1234;
    HUNTER_SWEEPING_VIEW.open({30001, 2});
    EXPECT_THAT(sentTexts<p16::cs_16004>(), ElementsAre("dup_id: 30001 count: 2")) << "before the animation plays";
    ASSERT_TRUE(dungeons.beforeSweep);
    EXPECT_EQ(dungeons.beforeSweep->level, 44);
    EXPECT_EQ(dungeons.beforeSweep->exp, 1234);
    // Opened with no step in between, so the first view is still there to be replaced.
    HUNTER_SWEEPING_VIEW.open({30002, 1});
    step(0.1);
    EXPECT_THAT(viewNames(), Contains("HunterSweepingView").Times(1)) << "the second replaces the first";
    // With the 0.1 before, 1.6 seconds have passed and nothing was tapped; the view has ended by
    // itself.
    step(1.5);
    EXPECT_FALSE(HUNTER_SWEEPING_VIEW.isOpen());
}

TEST_F(AwardViews, TheAwardPanelRunsItsCallbackOnOkAndLeadsOnToAGuideDuringTheFifthTask) {
    std::vector<std::string> order;
    AWARD_CONFIRM_PANEL.open({.awards = {{2, 20}}, .callback = [&] {
                                  // Notes whether the panel is still open at the moment of the
                                  // call, which pins the order: callback first, closing after.
                                  order.push_back(AWARD_CONFIRM_PANEL.isOpen() ? "callback while open" : "late");
                              }});
    step(0.1);
    EXPECT_FALSE(pilot::findOnScreen("LabelDesc")) << "no description, no words";
    pilot::tapAt({20, 20});
    step(0.1);
    EXPECT_TRUE(AWARD_CONFIRM_PANEL.isOpen()) << "only its button closes it";
    tap("ButtonOk");
    step(0.1);
    EXPECT_THAT(order, ElementsAre("callback while open"));
    EXPECT_FALSE(GUIDE_VIEW.isOpen());

    // Replaces the link that tells the current main task. It has to be in place before OK is
    // tapped, as the guide opens from there. This panel has no callback and no awards, so neither
    // is needed for that.
    featureLinks().mainTaskId = [] { return 5; };
    HUNTERS_HALL_VIEW.open({.chapterUID = 2002});
    AWARD_CONFIRM_PANEL.open({.awards = {}, .desc = "恭喜获得宝箱奖励"});
    step(0.1);
    EXPECT_TRUE(showsText("恭喜获得宝箱奖励"));
    tap("ButtonOk");
    step(0.5);
    EXPECT_TRUE(GUIDE_VIEW.isOpen());
    EXPECT_TRUE(showsText("下一关")) << "the guide that follows points at the stage of the task";
}

TEST_F(AwardViews, TheCrusadesCooldownCountsDownOnlyBelowLevelSixty) {
    player().level = 59;
    BURNING_CRUSADE_VIEW.open();
    // 125 seconds ahead is 2 * 60 + 5, so the countdown starts from 02:05.
    push<p28::sc_28000>("times: 1 cd_time: " + std::to_string(Util::getServerTime() + 125));
    step(0.5);
    EXPECT_TRUE(pilot::findOnScreen("cdTime"));
    step(0.6);
    EXPECT_TRUE(showsText("02:05")) << "the first tick comes a second late";
    step(1);
    EXPECT_TRUE(showsText("02:04"));

    player().level = 60;
    // The same 125 seconds are pushed again, so the level is what keeps the countdown away.
    push<p28::sc_28000>("times: 1 cd_time: " + std::to_string(Util::getServerTime() + 125));
    step(1.5);
    EXPECT_FALSE(pilot::findOnScreen("cdTime"));
}

}  // namespace
}  // namespace gm
