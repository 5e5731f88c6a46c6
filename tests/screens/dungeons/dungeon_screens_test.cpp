/*
 * Walks through the dungeon screens: the world map, stages and their popup, the sweep's awards,
 * and the crusade with its rewards, auto battle and hired partners. The fixture gives a level 45
 * player one open chapter. Tests then push server messages or write straight into the data proxy,
 * tap by node name, and compare the requests sent, the events raised and the words shown. Event
 * counts and sent messages add up over a whole test, so later expectations include what earlier
 * steps caused.
 */
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/guide_pauses.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/friend/friend_data_proxy.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "protocol/p16.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p28.pb.h"
#include "protocol/p41.pb.h"
#include "support/app/town_test.h"
#include "tables/t_daily_activity_table.h"
#include "tables/t_system_open_template_table.h"
#include "tables/t_task_risk_table.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

using namespace testing;

struct DungeonScreens : test::TownTest {
    // Stage 20106 is the open one and the three before it are passed. Stage 20107 is not
    // mentioned, which the tests use as a locked stage.
    DungeonScreens() {
        player().level = 45;
        push<p16::sc_16001>(R"(
            chapter_list { chapter_id: 2002 state: 1
                dup_list { dup_id: 20001 state: 2 stars: 3 } dup_list { dup_id: 20101 state: 2 stars: 3 }
                dup_list { dup_id: 20103 state: 2 stars: 3 } dup_list { dup_id: 20106 state: 1 } })");
    }

    bool toasts(std::string_view words) {
        step(0.5);
        return showsText(words);
    }

    Dungeons::DungeonsDataProxy& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
};

TEST_F(DungeonScreens, TheWorldMapOpensOnlyAChapterThePlayerIsOldEnoughFor) {
    player().level = 20;
    push<p16::sc_16001>("chapter_list { chapter_id: 2005 state: 1 }");
    HUNTERS_HALL_MAP.open();
    step(1);
    EXPECT_TRUE(showsText("40级开启"));
    // At level 20 chapter 2005 refuses with the level it needs, 30, and the map stays. The tap on
    // 2002 afterwards closes the map and shows that chapter.
    tap("chapter_2005");
    EXPECT_TRUE(toasts("30级可进入下一章节"));
    EXPECT_TRUE(HUNTERS_HALL_MAP.isOpen());
    tap("chapter_2002");
    step(0.5);
    EXPECT_FALSE(HUNTERS_HALL_MAP.isOpen());
    EXPECT_TRUE(showsText("1 狼影初现"));
}

TEST_F(DungeonScreens, OnlyOpenStagesAnswerWithTheirPopup) {
    // No stage has the id 99999 in the pushed list, and the screen still opens on chapter 2002,
    // whose stages are tapped next.
    HUNTERS_HALL_VIEW.open({.levelUID = 99999});
    // After taps on 20101, already passed, and on the locked 20107 the popup must be closed. The
    // open stage 20106 is the one that brings it up.
    tap("level_20101/area");
    tap("level_20107/area");
    EXPECT_TRUE(toasts("副本未开启，请先通关前面副本"));
    EXPECT_FALSE(HUNTERS_HALL_FIGHT_VIEW.isOpen());
    tap("level_20106/area");
    EXPECT_TRUE(showsText("神秘旅人"));
    EXPECT_FALSE(showsText("托管"));

    push<p41::sc_41000>("team_info { team_id: 1 user_list { id { high: 0 low: 5 } is_leader: 1 } }");
    tap("fightBtn");
    EXPECT_TRUE(toasts("组队状态下，无法挑战"));
    EXPECT_TRUE(HUNTERS_HALL_VIEW.isOpen());
}

TEST_F(DungeonScreens, DailyLimitsAskAndThenRefuse) {
    // Returns the number of challenges raised so far in the test, not whether this tap raised one.
    const auto challengeAt = [this](int count) {
        dungeons.challengeCount = count;
        HUNTERS_HALL_FIGHT_VIEW.open({20106});
        tap("fightBtn");
        return eventCount(HuntersHallConst::STATE_EVENT.ON_CHALLENGE);
    };
    // At 49 the fight starts and the count is 1. At 50 a question comes first, so it stays 1 until
    // answer 1 makes it 2. With the warning off, 149 goes straight through to 3, and 150 opens a
    // box in spite of that.
    EXPECT_EQ(challengeAt(49), 1);
    EXPECT_EQ(challengeAt(50), 1);
    answerBox(1);
    dungeons.challengeWarn = false;
    EXPECT_EQ(challengeAt(149), 3);
    EXPECT_EQ(challengeAt(150), 3);
    EXPECT_TRUE(isBoxOpen());
}

// A stage's chest previews its box with the preview's pointer on that chest, not beside it on the next stage's arrow.
TEST_F(DungeonScreens, AChestsPreviewPointsAtTheChestTapped) {
    // The list is pushed again with 20101 merely open, so its chest is not yet earned and a tap
    // previews it instead of asking for it.
    push<p16::sc_16001>(
        "chapter_list { chapter_id: 2002 state: 1 dup_list { dup_id: 20001 state: 2 stars: 3 } "
        "dup_list { dup_id: 20101 state: 1 } }");
    HUNTERS_HALL_VIEW.open();
    step(1);
    const auto chest = pilot::findOnScreen("chest_20101/box");
    ASSERT_NE(chest, nullptr);
    pilot::tap(*chest);
    step(0.1);
    const auto pointer = pilot::findOnScreen("award_preview/pointer");
    ASSERT_NE(pointer, nullptr);
    // The point tested lies in the middle of the pointer's width, 3 units from its own origin, and
    // is turned into world coordinates to be compared with the chest's box.
    EXPECT_TRUE(chest->worldBox().contains(pointer->toWorld({pointer->width() / 2, 3})));
}

TEST_F(DungeonScreens, OnlyReadyBoxesAreAskedFor) {
    HUNTERS_HALL_VIEW.open();
    EXPECT_TRUE(showsText("6/9"));
    tap("chest_20101/box");
    tap("star2/box");
    tap("star3/box");
    EXPECT_TRUE(toasts("达到星级要求可获得："));
    // Three boxes are tapped but one request of each kind is sent. The box at 9 stars is out of
    // reach with 6, so it just tells what it holds.
    EXPECT_THAT(sentTexts<p16::cs_16022>(), ElementsAre("dup_id: 20101"));
    EXPECT_THAT(sentTexts<p16::cs_16010>(), ElementsAre("id: 2002 stars: 6"));

    pilot::tapAt({20, 500});
    push<p16::sc_16010>("id: 2002 stars: 6 reason: 0");
    // The award panel holds the guide's task scripts back while it is open. The count must return
    // to 0 when it is confirmed, or the guide would stay paused.
    EXPECT_EQ(guidePauses().taskScriptCount(), 1);
    tap("ButtonOk");
    EXPECT_EQ(guidePauses().taskScriptCount(), 0);
}

TEST_F(DungeonScreens, ThePaidDoubleIsBoughtOnceForTheTickedRuns) {
    player().boundDiamond = 100;
    dungeons.beforeSweep = {43, 0};
    // The data is written before the view opens, and the event below tells the open view that the
    // sweep's results are there.
    dungeons.hunterSweep.awardItems = {{1, {44, 10}}, {2, {44, 20}}, {3, {45, 30}}};
    HUNTER_SWEEP_AWARD_VIEW.open({2005});
    sendStateEvent(DungeonsConst::STATE_EVENT.RESPONSE_HUNTER_SWEEP_INFO_UPDATE);
    step(4);
    EXPECT_TRUE(showsText("LV.45"));
    // Runs start out ticked. Clearing the second leaves 1 and 3, which is what the request below
    // must list.
    pilot::tap(*pilot::findOnScreen("第二次")->parent()->child("Panel_checkbox"));
    tap("Button_double");
    answerBox(1);
    // While the first purchase is unanswered a second tap neither asks nor sends.
    tap("Button_double");
    EXPECT_FALSE(isBoxOpen());
    EXPECT_THAT(sentTexts<p16::cs_16019>(), ElementsAre("seq { seq: 1 } seq { seq: 3 }"));

    // Result 1 is a refusal: the view stays open and the button asks again. Result 0 completes the
    // purchase and closes the view.
    push<p16::sc_16019>("result: 1");
    tap("Button_double");
    answerBox(1);
    push<p16::sc_16019>("result: 0");
    EXPECT_FALSE(HUNTER_SWEEP_AWARD_VIEW.isOpen());
}

// One activity, one name: its screen, its store button, its handbook row and its daily card say what its plate and its
// system say, and the button the name of the store tab it opens.
TEST_F(DungeonScreens, TheCrusadeGoesByItsSystemsNameOnEveryScreenOfOurs) {
    const auto* system = tables::find(&tables::SystemOpenTemplate::systemId, int{SYSTEM_ID::BURNINGCRUSADE});
    ASSERT_TRUE(system);
    // The handbook's row is found by its action and the daily card by the system's id. Both are
    // checked for null before their names are read.
    const auto* row = tables::find(&tables::TaskRisk::cfg_action, std::string("mx_battle_rszt"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->cfg_name, system->systemName) << "the handbook";
    const auto* card = tables::find(&tables::DailyActivity::systemId, int{SYSTEM_ID::BURNINGCRUSADE});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, system->systemName) << "the daily card";
    BURNING_CRUSADE_VIEW.open();
    step(1);
    EXPECT_TRUE(pilot::findOnScreen(system->systemName)) << "the title";
    EXPECT_FALSE(showsText("远征"));
    EXPECT_TRUE(pilot::findOnScreen("燃烧商店")) << "the store button, named as the store's tab";
}

TEST_F(DungeonScreens, TheCrusadeChallengesTheCopyOnScreen) {
    BURNING_CRUSADE_VIEW.open();
    // The screen starts on the second copy, the last one, hence no right arrow. Its wave 7 is
    // shown as having fought up to wave 8.
    push<p28::sc_28000>("times: 2 info { id: 1 wave: 15 star: 2 } info { id: 2 wave: 7 star: 0 }");
    step(1);
    EXPECT_TRUE(showsText("最佳进度：战至第8波"));
    EXPECT_FALSE(pilot::findOnScreen("right_btn"));
    tap("challenge_btn");
    tap("left_btn");
    step(0.5);
    tap("challenge_btn");
    // With no attempts left the third tap sends nothing, so the list ends with the two requests
    // for copies 2 and 1.
    push<p28::sc_28000>("times: 0");
    tap("challenge_btn");
    EXPECT_THAT(sentTexts<p28::cs_28001>(), ElementsAre("id: 2", "id: 1"));
}

TEST_F(DungeonScreens, TheCrusadesRewardsFillRowByRowAndItsAutoBattleAsksTheServer) {
    // The list is looked up anew on each call, because the view is closed and opened again between
    // the counts.
    const auto rows = [] { return dynamic_cast<pf::ListView&>(*pilot::findOnScreen("ListView_reward")).itemCount(); };
    BURNING_CRUSADE_REWARD_VIEW.open({3});
    // After 0.12 seconds the list is still filling. Closing it now checks that an unfinished fill
    // neither keeps the view open nor spoils the full 17 rows of the next opening.
    step(0.12);
    EXPECT_LT(rows(), 17);
    tap("button_close");
    step(1);
    EXPECT_FALSE(BURNING_CRUSADE_REWARD_VIEW.isOpen());
    BURNING_CRUSADE_REWARD_VIEW.open({3});
    step(1.5);
    EXPECT_EQ(rows(), 17);
    EXPECT_TRUE(showsText("到达第2波"));
    tap("button_close");

    dungeons.getBurningCrusadeInfo().copyInfoList = {{{1, {1, 15, 3}}}};
    BURNING_CRUSADE_AUTO_BATTLE_BOX.open({1});
    step(0.5);
    EXPECT_TRUE(showsText("8500"));
    tap("okBtn");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.DUNGEONS_REQUEST_AUTO_BATTLE), 1);
    EXPECT_FALSE(BURNING_CRUSADE_AUTO_BATTLE_BOX.isOpen());
}

TEST_F(DungeonScreens, OnlyAColouredHeroOfAFriendCanBeHired) {
    // The friend's id has 71 in its low half, and opening the view must ask the server for the
    // partners of exactly that friend.
    fw::getDataProxy<Friend::FriendDataProxy>().addFriend({{Id64{0, 71}, "清风", 30}});
    BURNING_CRUSADE_PARTNER_VIEW.open();
    step(1);
    EXPECT_EQ(lastSent<p17::cs_17022>().friend_id().low(), 71u);
    const auto style = Common::UIStyle::fromID(1);
    for (const char* text : {"清风", "Lv.30"}) {
        const auto label = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen(text));
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->textColor(), style.fontColor) << text;
        EXPECT_EQ(label->fontSize(), style.fontSize) << text;
    }
    // The two heroes differ in quality, 1 and 2. Tapping the first leaves the view open, and
    // tapping the second raises the hire event and closes it.
    push<p17::sc_17022>(
        "fpinfo { template_id: 601001 lv: 8 quality: 1 } fpinfo { template_id: 601002 lv: 9 quality: 2 }");
    step(0.1);
    tap("Lv.8");
    EXPECT_TRUE(BURNING_CRUSADE_PARTNER_VIEW.isOpen());
    tap("Lv.9");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.DUNGEONS_REQUEST_BURNING_CRUSADE_PARTNER), 1);
    EXPECT_FALSE(BURNING_CRUSADE_PARTNER_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
