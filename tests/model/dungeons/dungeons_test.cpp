/*
 * Drives the dungeons model as the game does: messages of the server are pushed in protobuf text
 * form, the command takes them in, and the proxy keeps the progress, sweeps and counters. The
 * tests then read the proxy, the events raised, the requests sent and the windows, boxes and
 * toasts shown. Chapters and stages come from the game's tables, and ids that these lack must be
 * passed over. A sweep needs its order kept: request, the server's consent, one reply for each
 * run, then the collection of the awards.
 */
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/map_links.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_command.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "protocol/p10.pb.h"
#include "protocol/p16.pb.h"
#include "protocol/p28.pb.h"
#include "support/model/model_test.h"

namespace gm::Dungeons {
namespace {

using DungeonsConst::STATE_EVENT;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DungeonsModel : public test::ModelTest {
protected:
    // The command has to exist before a test pushes its first message, since it is what carries
    // messages into the proxy.
    DungeonsModel() { fw::globalCommand<DungeonsCommand>(); }

    // Plays both sides of a sweep's start: the player's request, then the server's consent stamped
    // with the present server time, from which the model reckons the runs.
    void startSweep(int levelId, int runs) {
        sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP, {levelId, runs});
        push<p16::sc_16004>("result: true dup_id: " + std::to_string(levelId) +
                            " time_stamp: " + std::to_string(Util::getServerTime()));
    }

    // Answers one run with item 7, as many as the run's number, so that sums tell which runs were
    // counted. The same item is listed as a drop too and must not count twice: runs 1 to 3 give 6,
    // not 12.
    void finishRun(int levelId, int run) {
        const std::string item = "{bonustype {low: 7} count: " + std::to_string(run) + "}";
        push<p16::sc_16005>("result: true dup_id: " + std::to_string(levelId) + " award_info_list {cur_count: " +
                            std::to_string(run) + " items " + item + " drop_items " + item + "}");
    }

    DungeonsDataProxy& dungeons = fw::getDataProxy<DungeonsDataProxy>();
};

TEST_F(DungeonsModel, KnowsThePlayOrderAndWhereAStageLies) {
    // The play order is not the order of the ids: 2904 comes between 2002 and 2004. The ends of
    // the order, and a chapter outside it, have no neighbour and give an empty result.
    EXPECT_EQ(dungeons.getNextHunterChapterUID(2002), 2904);
    EXPECT_EQ(dungeons.getPreHunterChapterUID(2004), 2904);
    EXPECT_FALSE(dungeons.getNextHunterChapterUID(2011));
    EXPECT_FALSE(dungeons.getPreHunterChapterUID(2002));
    EXPECT_FALSE(dungeons.getNextHunterChapterUID(8001));
    EXPECT_EQ(dungeons.getChapterIndexAndLevel(20101)->chapterIndex, 1);
    EXPECT_EQ(dungeons.getChapterIndexAndLevel(20101)->position, 2);
    EXPECT_EQ(dungeons.getLevelWithUID(10001), nullptr);
    EXPECT_EQ(dungeons.getDefaultLevelWithChapterUID(2002), 20001);
    // Before any progress arrives, the first chapter of the order is the answer.
    EXPECT_EQ(dungeons.getHunterLastCanOpenUID(), 2002);
}

TEST_F(DungeonsModel, HoldsOnlyTheStagesOfItsChapters) {
    for (const int levelId : {10001, 5}) {
        EXPECT_EQ(dungeons.getLevelWithUID(levelId), nullptr) << levelId;
        EXPECT_FALSE(dungeons.isLevelUnlockedWithUID(levelId)) << levelId;
    }
    // The capture has to begin before the calls that report and be taken back before the checks. A
    // lookup of an unknown stage gives an empty result and names itself and the stage on the
    // console.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(dungeons.getPassTypeWithLevelID(5));
    EXPECT_FALSE(dungeons.getBoxShowWithLevelID(6));
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_THAT(console, testing::HasSubstr("getPassTypeWithLevelID: no row for the stage 5"));
    EXPECT_THAT(console, testing::HasSubstr("getBoxShowWithLevelID: no row for the stage 6"));
    int notices = 0;
    const auto counting = dungeons.hunterHasAward.observe([&] { ++notices; });
    std::string everyChapter;
    for (const int chapterId : dungeons.chaptersKeyTable(DUNGEON_TYPE::CAMPAIGN)) {
        // State 2 is a chapter already finished. With every campaign chapter in that state, none
        // is left that counts as open.
        everyChapter += "chapter_list {chapter_id: " + std::to_string(chapterId) + " state: 2} ";
    }
    push<p16::sc_16001>(everyChapter);
    push<p16::sc_16001>(everyChapter);
    EXPECT_EQ(notices, 2) << "every recomputation is announced, whether or not it changes";
    EXPECT_FALSE(dungeons.hunterChaptersLatestUnlockedUID) << "no campaign chapter is open";
}

// The time left is the smaller of two reckonings: the unconfirmed runs at full length, and the
// whole sweep less the time gone by.
TEST_F(DungeonsModel, TellsTheTimeThatASweepStillNeeds) {
    LevelVO& level = *dungeons.getLevelWithUID(30001);  // 200 seconds a run
    level.sweepTotalCnt = 5;
    level.sweepLeftCnt = 3;
    const auto leftAfter = [&](int seconds) {
        // Setting the start back stands for time going by, without moving the clock.
        level.timestamp = Util::getServerTime() - seconds;
        const SweepTimeLeft left = dungeons.getLeftSweepTimeWithLevelUID(30001);
        return std::pair(left.minutes, left.seconds);
    };
    // Five runs take 1000 seconds. After 50 seconds 950 would remain, but only three runs are
    // unconfirmed, so it is 600, or 10:00. After 450 seconds the remaining 550 is the smaller, or
    // 9:10. Long after the end it stays at zero and does not go negative.
    EXPECT_EQ(leftAfter(50), std::pair(10, 0.0)) << "runs not yet confirmed take no time off";
    EXPECT_EQ(leftAfter(450), std::pair(9, 10.0));
    EXPECT_EQ(leftAfter(100000), std::pair(0, 0.0));
}

// The campaign's entries are the server's count, and may be any int.
TEST_F(DungeonsModel, TellsTheEntriesLeftOfAnyCount) {
    // The first 50 entries earn full rewards and 150 are allowed, so 49 leaves 1 and 101. Negative
    // counts are taken as zero: subtracting the lowest int from 50 would overflow. That value is
    // written as a difference because its digits alone do not fit an int.
    const struct {
        int entries;
        int fullRewardsLeft;
        int entriesLeft;
    } cases[] = {
        {-2147483647 - 1, 50, 150}, {-1, 50, 150}, {0, 50, 150}, {49, 1, 101}, {50, 0, 100}, {149, 0, 1}, {150, 0, 0},
        {2147483647, 0, 0}};
    for (const auto& each : cases) {
        dungeons.challengeCount = each.entries;
        EXPECT_EQ(dungeons.fullRewardsLeft(), each.fullRewardsLeft) << each.entries;
        EXPECT_EQ(dungeons.entriesLeft(), each.entriesLeft) << each.entries;
    }
}

TEST_F(DungeonsModel, FollowsTheServersProgress) {
    player().level = 40;
    // State 1 is an open stage and state 2 a passed one. Chapter 77 is unknown: the event still
    // names it, but the stage listed under it is not opened.
    push<p16::sc_16001>(R"(chapter_list {chapter_id: 2002 state: 1 dup_list {dup_id: 20001 state: 2 stars: 3}
                                         dup_list {dup_id: 20101 state: 1}}
                           chapter_list {chapter_id: 77 dup_list {dup_id: 20102 state: 1}})");
    EXPECT_THAT(events(STATE_EVENT.UPDATE_CHAPTER_LIST), ElementsAre(ElementsAre(2002, 77)));
    EXPECT_TRUE(featureLinks().isStagePassed(20001));
    EXPECT_FALSE(featureLinks().isStageUnlocked(20102));
    EXPECT_EQ(featureLinks().openChapterLevel(2002), 1);
    EXPECT_FALSE(featureLinks().openChapterLevel(2904));
    EXPECT_EQ(dungeons.getLevelStarsNumWithUID(2002), (Tally{3, 9}));

    // Stage 5 is unknown and is left out of the event. Stage 20103 comes again in the next
    // message, where it is no longer news, so it is announced as newly open only once.
    push<p16::sc_16002>(R"(dup_list {dup_id: 20103 state: 1} dup_list {dup_id: 20102 state: 1}
                           dup_list {dup_id: 5 state: 1})");
    push<p16::sc_16002>("dup_list {dup_id: 20103 state: 1}");
    EXPECT_THAT(events(STATE_EVENT.UPDATE_LEVEL_LIST).at(0), ElementsAre(20103, 20102));
    EXPECT_THAT(events(STATE_EVENT.NEW_LEVEL_OPEN), ElementsAre(20101, 20103));
    // The default stage moves on with the progress: it was 20001 before anything was passed.
    EXPECT_EQ(dungeons.getDefaultLevelWithChapterUID(2002), 20103);

    push<p16::sc_16001>("chapter_list {chapter_id: 2002 state: 2} chapter_list {chapter_id: 2904 state: 1}");
    EXPECT_EQ(dungeons.getHunterLastCanOpenUID(), 2904);
    EXPECT_EQ(dungeons.hunterChaptersLatestUnlockedUID, 2904);
}

TEST_F(DungeonsModel, MarksTheNpcWhileAStarAwardWaits) {
    // Both passed stages have their chest already taken, so that only the star award can raise the
    // mark.
    const auto pushAward = [this](const std::string& award) {
        push<p16::sc_16001>("chapter_list {chapter_id: 2002 state: 1 award_info {" + award + R"(}
            dup_list {dup_id: 20001 state: 2 stars: 3 got_box: 1} dup_list {dup_id: 20103 state: 2 stars: 3 got_box: 1}})");
        return mapLinks().notices.hunterShall();
    };
    // The first award is within reach of the six stars and not yet received. Once received, it no
    // longer marks the NPC; neither does the second with the same stars, nor an index that does
    // not exist.
    EXPECT_TRUE(pushAward("index: 1"));
    EXPECT_FALSE(pushAward("index: 1 pass_award_recved: true"));
    EXPECT_FALSE(pushAward("index: 2"));
    EXPECT_FALSE(pushAward("index: 9"));
}

TEST_F(DungeonsModel, OnlyAStageWithAChestOffersOne) {
    int chests = 0;
    for (const int levelId : dungeons.getChapterWithUID(2002)->levelsKeyTable()) {
        const std::string stage = "dup_id: " + std::to_string(levelId);
        const bool hasChest = dungeons.getBoxShowWithLevelID(levelId);
        chests += hasChest;
        // Passing a stage makes an award wait only if the stage has a chest.
        push<p16::sc_16002>("dup_list {state: 2 " + stage + "}");
        EXPECT_EQ(dungeons.hunterHasAward(), hasChest);
        // Of these two replies just one may open the panel, and only for a stage with a chest; the
        // count after the loop checks this.
        push<p16::sc_16022>("result: 1 " + stage);
        push<p16::sc_16022>("result: 0 " + stage);
        // Marks the chest as taken. Otherwise it would still be waiting in the next round, and a
        // stage without a chest would seem to have one.
        push<p16::sc_16002>("dup_list {state: 2 got_box: 1 " + stage + "}");
    }
    // Without a single chest the loop would prove nothing.
    ASSERT_GT(chests, 0);
    ASSERT_THAT(opened(AWARD_CONFIRM_PANEL), SizeIs(chests));
    EXPECT_GT(opened(AWARD_CONFIRM_PANEL)[0].awards.at(0).count, 0);
}

TEST_F(DungeonsModel, ARefusalShowsItsTextAndRaisesNothing) {
    // The `result` field is left out of these replies, and an unset flag reads as false, which
    // makes them refusals. Eight messages leave four toasts, as some codes have no text to show; a
    // lack of diamonds raises an event of its own.
    push<p16::sc_16003>("reason: 9");
    push<p16::sc_16003>("reason: 5");
    push<p16::sc_16004>("reason: 2");
    push<p16::sc_16009>("reason: 4");
    push<p28::sc_28001>("ret: 6");
    push<p28::sc_28001>("ret: 14");
    push<p28::sc_28005>("ret: 0");
    push<p28::sc_28002>("ret: 8");
    EXPECT_THAT(shown.toasts, ElementsAre("背包满了,不能挑战", "副本未通关", "水晶不足", "冷却结束后才可再次挑战"));
    EXPECT_EQ(eventCount(STATE_EVENT.RESPONSE_CHALLENGE) + eventCount(STATE_EVENT.RESPONSE_SWEEP), 0);
    EXPECT_EQ(eventCount(BurningCrusadeConst::STATE_EVENT.DIAMOND_NOT_ENOUGH), 1);
}

TEST_F(DungeonsModel, AnAllianceSweepAsksForAllRunsAtOnce) {
    startSweep(30001, 2);
    // The consent is followed by one request for each run, without waiting for the reply to the
    // one before.
    EXPECT_THAT(sentIds(), ElementsAre(16004, 16005, 16005));
    finishRun(30001, 1);
    EXPECT_FALSE(dungeons.isSweepFinish(DUNGEON_TYPE::ALLIANCE));
    EXPECT_THAT(takeOpenings(), IsEmpty());

    finishRun(30001, 2);
    EXPECT_THAT(takeOpenings(), ElementsAre(testing::StartsWith("HeroAllianceSweepAwardView")));
    EXPECT_TRUE(dungeons.isSweepFinish(DUNGEON_TYPE::ALLIANCE));
    // A collection for a campaign stage must leave the alliance's awards alone; only the one for
    // an alliance stage empties them.
    push<p16::sc_16017>("result: true dup_id: 20001");
    EXPECT_THAT(dungeons.allianceSweep.awardItems.at(2), ElementsAre(Item{7, 2}));
    push<p16::sc_16017>("result: true dup_id: 30001");
    EXPECT_THAT(dungeons.allianceSweep.awardItems, IsEmpty());
}

TEST_F(DungeonsModel, ADarkAbyssSweepAsksForAllRunsAtOnceAndOffersTheMergedAwardsAtTheEnd) {
    // The pack has no stage of the dark abyss: an alliance stage stands in for one.
    LevelVO& stage = *dungeons.getLevelWithUID(30001);
    // The kind is held by the chapter and by the stage, and the two have to agree, so both are
    // changed before the sweep starts.
    dungeons.getChapterWithUID(*dungeons.getChapterUIDWithLevelUID(30001))->type = DUNGEON_TYPE::DARK_ABYSS;
    stage.chapterType = DUNGEON_TYPE::DARK_ABYSS;
    startSweep(30001, 3);
    EXPECT_THAT(sentIds(), ElementsAre(16004, 16005, 16005, 16005));
    EXPECT_FALSE(stage.sweeping);

    for (const int run : {1, 2}) finishRun(30001, run);
    // This event comes with each run, not just at the end, while the window waits for the last
    // one.
    EXPECT_EQ(eventCount(STATE_EVENT.RESPONSE_SWEEP_DONE_ALL), 2);
    EXPECT_THAT(takeOpenings(), IsEmpty());
    finishRun(30001, 3);
    EXPECT_EQ(eventCount(STATE_EVENT.RESPONSE_SWEEP_DONE_ALL), 3);
    // Here the runs are merged into one entry, 1 + 2 + 3 = 6, where the alliance keeps a list for
    // each run.
    EXPECT_THAT(dungeons.heroSweep.awardItems, ElementsAre(Item{7, 6}));
    EXPECT_THAT(takeOpenings(), ElementsAre(testing::StartsWith("HuntersHall.AwardConfirmPanel")));
}

TEST_F(DungeonsModel, MergedAwardsHoldAtTheEndsOfACount) {
    // Twice the highest int does not fit, so the sum stops at that value and does not wrap to a
    // negative count.
    dungeons.addSweepItems(DUNGEON_TYPE::DARK_ABYSS,
                           test::message<p16::award_info>("items {bonustype {low: 7} count: 2147483647} "
                                                          "items {bonustype {low: 7} count: 2147483647}"));
    EXPECT_THAT(dungeons.heroSweep.awardItems, ElementsAre(Item{7, 2147483647})) << "the server's counts";
}

TEST_F(DungeonsModel, ACampaignSweepGoesByTheServersClock) {
    startSweep(20001, 2);
    // Unlike an alliance sweep, the consent alone asks for nothing: the first request goes out as
    // time passes, and each further one follows the reply to the run before.
    EXPECT_THAT(sent<p16::cs_16005>(), IsEmpty());
    step(1.3);
    EXPECT_THAT(sent<p16::cs_16005>(), SizeIs(1));
    finishRun(20001, 1);
    EXPECT_THAT(sent<p16::cs_16005>(), SizeIs(2));

    // Clears the earlier events so that the list below holds only those of the last run, whose
    // order matters.
    clearEvents();
    finishRun(20001, 2);
    EXPECT_THAT(eventNames(),
                ElementsAre("RESPONSE_SWEEP_DONE_ALL", "RESPONSE_HUNTER_SWEEP_INFO_UPDATE", "RESPONSE_SWEEP_DONE"));
    EXPECT_THAT(dungeons.hunterSweep.awardItems, SizeIs(2));
    // The runs are over but their awards are not collected, so the sweep does not count as
    // finished, and a toast tells the player to collect them first.
    EXPECT_FALSE(dungeons.isSweepFinish(DUNGEON_TYPE::CAMPAIGN));
    EXPECT_THAT(shown.toasts, ElementsAre("请先领取扫荡奖励"));
}

TEST_F(DungeonsModel, ASweepIsCancelledAndTakenUpAgain) {
    startSweep(20001, 3);
    push<p16::sc_16006>("result: true dup_id: 20001");
    // Long enough for the first request to have gone out if the cancelled sweep were still
    // waiting.
    step(2);
    EXPECT_THAT(sent<p16::cs_16005>(), IsEmpty());
    EXPECT_FALSE(dungeons.hunterSweep.levelUID);

    // The server's list restores a sweep after a restart of the model's knowledge. Its start lies
    // far in the past, so the next run is due and asked for at once. Stage 99 is unknown and is
    // skipped, and awards are filed under the number of their run.
    push<p16::sc_16012>(R"(sweep_list {dup_id: 20001 dup_type: 2 total_cnt: 5 left_cnt: 3 start_timestamp: 1
                                       award_info_list {cur_count: 2 level: 11}}
                           sweep_list {dup_id: 99 dup_type: 2 total_cnt: 1 left_cnt: 1})");
    EXPECT_THAT(sentTexts<p16::cs_16005>(), ElementsAre("dup_id: 20001"));
    EXPECT_EQ(dungeons.hunterSweep.levelUID, 20001);
    EXPECT_EQ(dungeons.hunterSweep.awardItems.at(2).level, 11);
}

TEST_F(DungeonsModel, EachKindKeepsItsOwnWaitingAwards) {
    startSweep(30001, 1);
    finishRun(30001, 1);
    // No runs are left, so the stage is not taken up as a running sweep, yet its awards are kept
    // for collection. The single request seen is that of the alliance sweep above.
    push<p16::sc_16012>(R"(sweep_list {dup_id: 20001 dup_type: 2 total_cnt: 2 left_cnt: 0
                                       award_info_list {cur_count: 2 level: 12}})");
    EXPECT_THAT(sent<p16::cs_16005>(), SizeIs(1)) << "a finished sweep asks for no run";
    EXPECT_FALSE(dungeons.hunterSweep.levelUID);
    EXPECT_THAT(dungeons.hunterSweep.awardItems, ElementsAre(testing::Key(2)));
    EXPECT_THAT(dungeons.allianceSweep.awardItems, SizeIs(1));

    push<p16::sc_16017>("result: false dup_id: 20001");
    EXPECT_THAT(dungeons.hunterSweep.awardItems, SizeIs(1)) << "a refused collection changes nothing";
    push<p16::sc_16017>("result: true dup_id: 20001");
    EXPECT_THAT(dungeons.hunterSweep.awardItems, IsEmpty());
    EXPECT_FALSE(dungeons.hunterSweep.awardLevelUID);
    EXPECT_THAT(dungeons.allianceSweep.awardItems, SizeIs(1));
    EXPECT_EQ(dungeons.allianceSweep.awardLevelUID, 30001);
    // The event is raised for the refused collection as well as for the granted one.
    EXPECT_THAT(events(STATE_EVENT.RESPONSE_GET_SWEEP_AWARD), SizeIs(2));
}

TEST_F(DungeonsModel, SortsTheDailyCounters) {
    int towerResets = 0;
    const auto watching = dungeons.soulTempleResetsCounted.observe([&](int count) { towerResets = count; });
    // The type says what is counted and the subtype narrows it: for type 1 it is the stage's id.
    // Stage 5 is unknown and its count is dropped, while that of 30001 is kept.
    push<p10::sc_10009>(R"(info {type: 2 subtype: 2 value: 7} info {type: 2 subtype: 3 value: 11}
                           info {type: 4 subtype: 3 value: 2} info {type: 1 subtype: 30001 value: 3}
                           info {type: 1 subtype: 5 value: 3} info {type: 19 value: 1})");
    EXPECT_EQ(dungeons.challengeCount(), 7);
    EXPECT_EQ(dungeons.getAllianceTimes(), 1);
    EXPECT_EQ(dungeons.getLevelWithUID(30001)->count, 3);
    EXPECT_EQ(eventCount(STATE_EVENT.CHAPTER_COUNT_UPDATE), 2);
    EXPECT_EQ(eventCount(STATE_EVENT.DUNGEON_COUNT_UPDATE), 1);
    EXPECT_EQ(towerResets, 1);

    // One counter lowers the tries left and the other raises them, so these extremes push the
    // result far beyond an int. It stops at the highest value and does not wrap.
    push<p10::sc_10009>("info {type: 2 subtype: 3 value: -2147483648} info {type: 4 subtype: 3 value: 2147483647}");
    EXPECT_EQ(dungeons.getAllianceTimes(), INT_MAX) << "counts that no server sends still make a count";
}

TEST_F(DungeonsModel, BuysAnAllianceTryWithACardOrCrystals) {
    // Stands in for the bag: one card is held, whichever item is asked for.
    featureLinks().itemAmount = [](int) { return 1; };
    dungeons.addChallengeTimes(false);
    EXPECT_EQ(shown.boxText(), "消耗1张英雄挑战卡增加1次挑战数次，你确定吗？");
    shown.answer(1);
    EXPECT_THAT(sentTexts<p16::cs_16008>(), ElementsAre("dup_type: 3 count: 1"));

    // One crystal short of the price of 20: agreeing sends no purchase and leads to the question
    // about recharging, which is declined.
    player().boundDiamond = 19;
    dungeons.addChallengeTimes(true);
    shown.answer(1, true);
    shown.answer(2);  // the recharge query
    EXPECT_THAT(sent<p16::cs_16008>(), SizeIs(1));
    player().boundDiamond = 20;
    dungeons.addChallengeTimes(true);
    // With 20 crystals the purchase goes out without another answer, since the earlier box was
    // answered with `true` as well.
    EXPECT_THAT(sent<p16::cs_16008>(), SizeIs(2));

    // The purchases allowed are now used up, so the box offers a higher VIP level instead of
    // asking about the price.
    dungeons.allianceTotalTimes = 2;
    dungeons.addChallengeTimes(true);
    EXPECT_EQ(shown.boxText(), "提升VIP等级可增加购买次数，是否前去充值？");
}

TEST_F(DungeonsModel, FlipsTheLatestCardsOnce) {
    int done = 0;
    // The second set of cards replaces the first, so the view opens for 20101 only.
    push<p16::sc_16015>("dup_type: 2 id: 20001 stars: 1");
    push<p16::sc_16015>("dup_type: 2 id: 20101 stars: 3");
    dungeons.showTurnrewardView([&] { ++done; });
    EXPECT_EQ(opened(TURN_REWARD_VIEW).at(0).levelId, 20101);
    // While the view is open the callback waits.
    EXPECT_EQ(done, 0);

    // The cards were used by the first call, so this one opens nothing and runs its callback at
    // once. Cards of kind 3 are not shown either, which makes two callbacks and still one view.
    dungeons.showTurnrewardView([&] { ++done; });
    push<p16::sc_16015>("dup_type: 3 id: 30001");
    dungeons.showTurnrewardView([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_THAT(opened(TURN_REWARD_VIEW), SizeIs(1));
}

TEST_F(DungeonsModel, KeepsTheCrusadeRecord) {
    EXPECT_EQ(dungeons.judgeBurningCrusadeOpenByID(1).name, "混乱之地");
    player().level = 39;
    push<p28::sc_28000>("info {id: 1 wave: 14} info {id: 2 wave: 15} times: 2 cd_time: " +
                        std::to_string(Util::getServerTime() - 30));
    // The server sends a point in time and the model keeps the distance to it, so a wait that
    // ended 30 seconds ago is -30.
    EXPECT_EQ(dungeons.getBurningCrusadeInfo().cd_time, -30);
    EXPECT_TRUE(mapLinks().notices.burncrusade());
    EXPECT_FALSE(dungeons.judgeBurningCrusadeOpenByID(2).open);

    // One level makes the difference: at 40 the second crusade opens and the first no longer
    // counts as open.
    player().level = 40;
    EXPECT_TRUE(dungeons.judgeBurningCrusadeOpenByID(2).open);
    EXPECT_FALSE(dungeons.judgeBurningCrusadeOpenByID(1).open);
    EXPECT_EQ(dungeons.getBurningCrusadeExchangeInfo().front().moneyKind, 2);
    EXPECT_EQ(dungeons.getBurningCrusadeExchangeInfo().back().moneyKind, 1);

    int wakes = 0;
    // Counts how often watchers are woken. The purchase below must store the new number of tries
    // without waking them.
    const auto counting = dungeons.getBurningCrusadeInfo().challengeTimes.observe([&] { ++wakes; });
    push<p28::sc_28002>("ret: 0 buy_times: 1 times: 3");
    EXPECT_EQ(dungeons.getBurningCrusadeInfo().challengeTimes(), 3);
    EXPECT_EQ(wakes, 0) << "a purchase changes the tries quietly";

    // Compared with the toasts so far, so that earlier ones do not matter.
    const auto toasts = shown.toasts;
    dungeons.updateBurningCrusadePartner({});
    EXPECT_EQ(shown.toasts, toasts) << "no partner was held";
    player().level = 9;
    EXPECT_THAT(dungeons.getBurningCrusadeExchangeInfo(), IsEmpty());
    EXPECT_EQ(dungeons.getHuntersHallExchangeInfo(5), nullptr);
}

}  // namespace
}  // namespace gm::Dungeons
