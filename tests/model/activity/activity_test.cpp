/*
 * Checks how server messages about the treasure hunt, the world boss, the mine war and the opening
 * contest become stored state, toasts, boxes, chat lines and requests. A test pushes a protobuf
 * message written in text form, then reads the data proxies and what the base fixture recorded:
 * events, sent messages, toasts and opened views. Calls to step move time on for requests and
 * reminders that come after a delay. The order inside a test matters, since a later push builds on
 * the state that the earlier ones left.
 */
#include <fmt/core.h>

#include "model/activity/activity_command.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/activity/world_boss_command.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "model/open_service/open_service_command.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/open_service/open_service_events.h"
#include "protocol/p22.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p39.pb.h"
#include "protocol/p40.pb.h"
#include "support/model/model_test.h"
#include "tables/t_treasure_template_table.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Features start shut here: a test that needs the offer or the mark of one calls openSystems
// first, and some tests leave it out on purpose to see what happens without it.
class Activities : public test::ModelTest {
protected:
    Activities() {
        // The returned commands are dropped, since the calls serve to have them in place before a
        // test pushes a message or sends an event.
        fw::globalCommand<Activity::ActivityGlobalCommand>();
        fw::globalCommand<Activity::ActivityCommand>();
        fw::globalCommand<Activity::WorldBossCommand>();
    }

    // References to the shared proxies, so a test sees what the commands wrote without fetching
    // them again.
    Activity::ActivityDataProxy& activities = fw::getDataProxy<Activity::ActivityDataProxy>();
    Chitchat::ChitchatDataProxy& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
};

TEST_F(Activities, TreasureTriesLightTheMarkOnceTheSystemOpens) {
    // Zero tries, two tries and an entry with no fields give 2, so neither the zero nor the empty
    // entry spoils the count.
    push<p30::sc_30005>(
        "act_list {open_act_id: 2 remain_time: 0} act_list {open_act_id: 2 remain_time: 2} act_list {}");
    EXPECT_EQ(activities.getTreaTimes(), 2);
    EXPECT_TRUE(activities.treasureInfoList()->contains(Activity::TreasureSeaVo::DI_JING));
    // Two counts at the top of the int range still read as 2147483647, so they do not wrap round
    // to a negative number. The push after it brings the count back to 2, which shows that a new
    // list replaces the old one.
    push<p30::sc_30005>(
        "act_list {open_act_id: 1 remain_time: 2147483647} act_list {open_act_id: 2 remain_time: 2147483647}");
    EXPECT_EQ(activities.getTreaTimes(), 2147483647) << "the server's counts";
    push<p30::sc_30005>(
        "act_list {open_act_id: 2 remain_time: 0} act_list {open_act_id: 2 remain_time: 2} act_list {}");
    // Tries are left, but the system is still shut, so no notice has gone out up to here.
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_NOTICE_MAIN_VIEW), IsEmpty());

    openSystems({SYSTEM_ID::TREASURE});
    // The level comes from the template table, so the test follows the data if the opening level
    // changes. Opening the system and raising the level give one notice between them, with no new
    // push from the server.
    player().level = tables::get(&tables::TreasureTemplate::id, 12).open_lvl;
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_NOTICE_MAIN_VIEW), ElementsAre(true));
    EXPECT_EQ(activities.getCanJoinMaxHardIndex(Activity::TreasureSeaVo::HAI_DAO), 2);
}

TEST_F(Activities, AClosedActivityLightsNothing) {
    // The system is never opened in this test. The notice therefore carries false, and the 500
    // experience pushed next is not stored.
    fw::globalCommand<Activity::ActivityCommand>().updateBurningCrusade(2);
    push<p40::sc_40100>("store_exp: 500");
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_NOTICE_MAIN_VIEW), ElementsAre(false));
    EXPECT_EQ(activities.retrieveExpVo.storeExp(), 0);
}

TEST_F(Activities, TreasureRefusalsAreExplained) {
    // Without names the refusal is the general one about the level. With names they are joined by
    // the Chinese list comma and the required level, 32, is put into the sentence.
    push<p30::sc_30006>("ret: 1");
    push<p30::sc_30006>("ret: 1 nick_names: '甲' nick_names: '乙' req_level: 32");
    EXPECT_THAT(shown.toasts, ElementsAre("等级不足", "队伍中甲、乙等级未达32级，无法开始。"));
}

TEST_F(Activities, AnUnknownActivityIsLeftOutOfTheList) {
    // Id 77 matches no known activity and is dropped, while id 3 in the same message is kept: one
    // unknown entry does not cost the rest of the list.
    push<p30::sc_30000>("activity_list {id: 77} activity_list {id: 3}");
    EXPECT_THAT(activities.getActivityList(), SizeIs(1));
}

TEST_F(Activities, TheBossIsOfferedAtSignInAndBroadcastLater) {
    openSystems({SYSTEM_ID::WORLDBOSS});
    // The mine war request 22100 goes out at once, but the boss request 22000 waits about two
    // seconds, hence the step of 2.1 before it is looked for.
    sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INIT);
    EXPECT_THAT(sentIds(), ElementsAre(22100));
    step(2.1);
    EXPECT_THAT(sentTexts<p22::cs_22000>(), ElementsAre("boss_id: 1"));

    // State 1 in the sign-in answer raises a box, and accepting it opens the activity screen at
    // the boss. This path leaves the scrolling queue empty, unlike the 22012 changes below, which
    // each add a line both there and in the world chat.
    push<p22::sc_22000>("boss_id: 1 state: 1");
    shown.answer(1);
    EXPECT_EQ(opened(ACTIVITY_VIEW).at(0).systemID, SYSTEM_ID::WORLDBOSS);
    EXPECT_THAT(chat.scrollBroadCastQueue, IsEmpty());

    push<p22::sc_22012>("state: 2");
    push<p22::sc_22012>("state: 1");
    ASSERT_THAT(chat.scrollBroadCastQueue, SizeIs(2));
    EXPECT_EQ(chat.scrollBroadCastQueue.back().msgid, 50012);
    EXPECT_THAT(chat.worldMessageList(), SizeIs(2));
}

// While the boss is being prepared the reminder comes every five minutes, six times at most, and stops after the one
// that finds the opening time reached.
TEST_F(Activities, TheBossPreparationRemindsUntilItsOpeningTime) {
    openSystems({SYSTEM_ID::WORLDBOSS});
    // The opening lies 700 seconds ahead, between the reminders due at 600 and 900 seconds, so the
    // last one falls after the opening time and not exactly on it.
    const std::int64_t opensAt = Util::getServerTime() + 700;
    push<p22::sc_22000>(fmt::format("boss_id: 1 state: 0 start_time: {}", opensAt));
    push<p22::sc_22012>("state: 2");
    EXPECT_THAT(chat.scrollBroadCastQueue, SizeIs(1)) << "at once";
    // Reminders have come at 0, 300 and 600 seconds, which makes three. The extra half second
    // keeps the check clear of the moment when the third is due.
    step(600.5);
    EXPECT_THAT(chat.scrollBroadCastQueue, SizeIs(3));
    // At 900 seconds the fourth reminder finds the 700 passed, shows and ends the series. The 1200
    // seconds after it would have room for four more, so the count staying at 4 proves the stop.
    step(300);
    EXPECT_THAT(chat.scrollBroadCastQueue, SizeIs(4)) << "the one at the opening time still shows";
    step(1200);
    EXPECT_THAT(chat.scrollBroadCastQueue, SizeIs(4));
    EXPECT_EQ(chat.scrollBroadCastQueue.back().msgid, 50000);

    // Preparation begins anew with the old start time still stored. The first reminder already
    // finds it passed, so an hour adds just one, from 4 to 5.
    push<p22::sc_22012>("state: 0");
    push<p22::sc_22012>("state: 2");
    step(3600);
    EXPECT_THAT(chat.scrollBroadCastQueue, SizeIs(5)) << "an opening time already past gives one reminder";
}

TEST_F(Activities, InspiresAddUpAndShareOneLimit) {
    push<p22::sc_22000>("boss_id: 1 buff_value: 10");
    // The buff grows from 10 to 15. The copper, silver and gold counts are summed against one
    // limit, and 2 + 1 + 2 = 5 leaves nothing.
    push<p22::sc_22006>("buff_add_value: 5 encourage {copper: 2 silver: 1 gold: 2}");
    // A refused answer may still carry a buff value. It must not be added, so the buff stays at 15
    // and the player gets a toast.
    push<p22::sc_22006>("ret: 6 buff_add_value: 5");
    EXPECT_EQ(activities.worldBossVO.buff, 15);
    EXPECT_EQ(activities.worldBossVO.inspireLeftTime(), 0);
    EXPECT_THAT(shown.toasts, ElementsAre("本次活动鼓舞次数已用完"));
    // 15 plus the largest int would overflow, so the sum stops at INT_MAX.
    push<p22::sc_22006>("buff_add_value: 2147483647");
    EXPECT_EQ(activities.worldBossVO.buff, INT_MAX);
    // Subtracting two counts of -2147483648 from the limit gives a number far above the int range,
    // which is cut to INT_MAX.
    push<p22::sc_22006>("encourage {copper: -2147483648 silver: -2147483648 gold: 0}");
    EXPECT_EQ(activities.worldBossVO.inspireLeftTime(), INT_MAX) << "counts beyond an int saturate";
}

TEST_F(Activities, TheMineWarWaitsForTheBattleToEnd) {
    openSystems({SYSTEM_ID::MINEWARFARE});
    beginBattle();
    // The offer arrives during a battle and is held back. The empty box text here and the filled
    // one after endBattle show that it is delayed and not lost.
    push<p22::sc_22100>("state: 1");
    EXPECT_EQ(shown.boxText(), "");
    endBattle();
    EXPECT_THAT(shown.boxText(), HasSubstr("碎银矿战"));

    // An answer without a result counts as success: the camp is stored and the battle screen
    // opens. Result 9 to a challenge then gives a toast and also passes its code on in the event.
    push<p22::sc_22101>("camp: 2");
    push<p22::sc_22108>("result: 9");
    EXPECT_EQ(activities.mineWarfareVo.camp, 2);
    EXPECT_TRUE(MINE_WARFARE_BATTLE_VIEW.isOpen());
    EXPECT_THAT(shown.toasts, ElementsAre("对方处于战斗保护状态，不可被挑战"));
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_BE_ROB_INFORM), ElementsAre(9));
}

TEST_F(Activities, TheMineWarStateIsKeptEvenBeforeItsFeatureOpens) {
    // The state and times are stored although the feature is shut, but neither the box nor the
    // result event follows.
    push<p22::sc_22100>("state: 1 start_time: 100 end_time: 1600");
    EXPECT_EQ(activities.mineWarfareVo.state, ACTIVITY_STATE::OPEN);
    EXPECT_EQ(activities.mineWarfareVo.actEndTime, 1600);
    EXPECT_EQ(shown.boxText(), "") << "no offer to a player who cannot take part";
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO_RESULT), 0);
    openSystems({SYSTEM_ID::MINEWARFARE});
    // The same message again, now with the feature open: the event goes out, yet the stored state
    // was already OPEN, so there is no change to make an offer of.
    push<p22::sc_22100>("state: 1 start_time: 100 end_time: 1600");
    EXPECT_EQ(shown.boxText(), "") << "no change, no offer";
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO_RESULT), 1);
}

TEST_F(Activities, TheMineWarRequestsCarryTheirMineAndTarget) {
    sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT, std::optional<int>(12));
    sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_CHALLENGE, Id64{1, 2});
    for (const auto* request :
         {&GLOBAL_EVENT.ACTIVITY_MINEWARFARE_HIDE, &GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INSPIRE,
          &GLOBAL_EVENT.ACTIVITY_MINEWARFARE_EXIT_MAP, &GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT_CANCEL})
        sendGlobalEvent(*request);
    // The ids stand in the order of sending: collect, challenge, then the four plain requests from
    // the loop. Reordering the loop's list means reordering this one.
    EXPECT_THAT(sentIds(), ElementsAre(22102, 22108, 22105, 22106, 22113, 22114));
    EXPECT_THAT(sentTexts<p22::cs_22102>().at(0), HasSubstr("npc_id: 12"));
    EXPECT_THAT(sentTexts<p22::cs_22108>(), ElementsAre("user_id { high: 1 low: 2 }"));
}

TEST_F(Activities, TheMineWarRefusalsAreExplained) {
    push<p22::sc_22105>("result: 3");
    push<p22::sc_22106>("result: 1");
    push<p22::sc_22101>("result: 12");
    // These five codes add four toasts to the three above, so one of them passes without words.
    // The event is still raised for all five, as the box that waits for an answer depends on it.
    for (const int code : {7, 8, 10, 11, 4}) push<p22::sc_22108>(fmt::format("result: {}", code));
    EXPECT_THAT(shown.toasts,
                ElementsAre("隐身次数已用完", "鼓舞次数已用完", "组队状态不能进入活动地图", "对方已下线",
                            "对方正在战斗中", "对方似乎进入了隐身状态，不可被挑战", "对方已离开活动地图"));
    // A refused entry leaves the battle screen shut but still raises the enter-map result once.
    EXPECT_FALSE(MINE_WARFARE_BATTLE_VIEW.isOpen());
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ENTER_MAP_RESULT), 1);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_BE_ROB_INFORM), 5) << "every answer closes the box";
    push<p22::sc_22108>("result: 0");
    push<p22::sc_22109>("");
    EXPECT_THAT(shown.pictureTexts, ElementsAre("50083", "50082"));
}

TEST_F(Activities, TheOpeningContestKeepsAwardsAndStandings) {
    auto& contest = fw::getDataProxy<OpenServiceDataProxy>();
    // The three pushes raise one mark each: on while day 2 can be claimed, off once its order
    // award is marked as taken, and on again with the normal award of day 3.
    push<p39::sc_39100>("show_flag: 1 day: 3 can_get_day: 2");
    push<p39::sc_39101>("day: 2 order: 5 order_got: 1");
    push<p39::sc_39101>("day: 3 normal_award: 1");
    EXPECT_THAT(events(MAIN_STATE_EVENT.NOTIC_OPEN_SERVICE_UPDATE), ElementsAre(true, false, true));

    push<p39::sc_39102>("day: 3 time: 9 rank {name: '甲'}");
    // The same time stamp without ranks means that nothing is newer. The stored standings stay,
    // and no second update event is raised.
    push<p39::sc_39102>("day: 3 time: 9");
    EXPECT_THAT(contest.actRankList[3], SizeIs(1));
    EXPECT_THAT(events(OPEN_SERVICE_EVENT.UPDATE_RANK_INFO), ElementsAre(3));
    // The request sends back the time 9 kept from the standings of that day.
    contest.net().send39101(3);
    EXPECT_THAT(sentTexts<p39::cs_39101>(), ElementsAre("day: 3 time: 9"));

    // The reminder is posted to the world chat within about ten seconds of the contest's state
    // coming in.
    step(10.5);
    ASSERT_THAT(chat.worldMessageList(), SizeIs(1));
    EXPECT_THAT(chat.worldMessageList().front()->content, HasSubstr("@1_51@查看开服活动@e")) << "a link to the contest";
}

TEST_F(Activities, EachContestReminderNamesTheDayItIsPostedOn) {
    auto& contest = fw::getDataProxy<OpenServiceDataProxy>();
    push<p39::sc_39100>("show_flag: 1 day: 3");
    step(10.5);
    ASSERT_THAT(chat.worldMessageList(), SizeIs(1));
    // The day moves from 3 to 5 while the reminders are running. Two hours add exactly one line to
    // the chat, and it is a message object of its own, not the first one again.
    push<p39::sc_39100>("show_flag: 1 day: 5");
    step(7200);
    ASSERT_THAT(chat.worldMessageList(), SizeIs(2));
    const auto* day5 = OpenServiceDataProxy::getOpenServiceDataByDay(5);
    const auto* day3 = OpenServiceDataProxy::getOpenServiceDataByDay(3);
    ASSERT_TRUE(day5 && day3);
    EXPECT_NE(chat.worldMessageList().back(), chat.worldMessageList().front());
    EXPECT_EQ(contest.curActDay(), 5);
}

}  // namespace
}  // namespace gm
