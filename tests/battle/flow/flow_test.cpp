#include "battle/flow/battle_presenter.h"
#include "battle/flow/interlude.h"
#include "battle/rules/battle_events.h"
#include "battle/rules/buff_manager.h"
#include "framework/game/state.h"
#include "model/core/global_events.h"
#include "protocol/p31.pb.h"
#include "scene/overlay.h"
#include "scene/role/role_base.h"
#include "support/battle/battle_test.h"
#include "tables/t_buff_template_table.h"

namespace test {
namespace {

using namespace gm::Fight::Config;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Added to a unit's set-up so that the first blow to take any hp fells it.
const std::string WEAK = "cur_hp: 1";
const std::string GIFT = "win_item { item_id { high: 0 low: 1 } count: 5 }";

// Writes down the presenter calls in the order they come, so that a test can compare the sequence
// or wait for its newest entry.
struct Screens : gm::BattlePresenter {
    struct Gift : gm::BossGiftShow {
        explicit Gift(Screens& screens) : calls(screens.calls) {}
        void showStartEffect() override { calls.push_back("border"); }
        void showBox() override { calls.push_back("box"); }
        void showGift() override { calls.push_back("chest"); }
        // A reference into Screens, so a gift must not outlive the presenter that made it.
        std::vector<std::string>& calls;
    };

    void finalizeView() override { calls.push_back("finalizeView"); }
    void initFightViewList() override { calls.push_back("panels"); }
    void notifyBattleExit() override { calls.push_back("exit"); }
    void showResultView(const gm::FightData::BattleEnd& end) override {
        // The entry is made before the base class runs, so it stands ahead of whatever that call
        // sets off.
        calls.push_back(end.escape ? "escape" : "result");
        BattlePresenter::showResultView(end);
    }
    std::shared_ptr<gm::BossGiftShow> createBossGift(const gm::FightData::AwardItems&,
                                                     std::function<void()> onSeen) override {
        // Kept instead of called: the chest stays open until the test closes it, which lets a test
        // look at what is held back meanwhile.
        closeChest = std::move(onSeen);
        return std::make_shared<Gift>(*this);
    }

    std::vector<std::string> calls;
    std::function<void()> closeChest;
};

// Hands out one and the same story for every battle, so its flag and its count carry over from one
// battle to the next.
struct Stories : gm::BattleStories {
    struct Story : gm::BattleStory {
        bool lock() const override { return playing; }
        bool endBattle(bool) override {
            ++endings;
            // An assignment, not a comparison: the story starts to play again, so lock() holds
            // back the result until the test clears the flag.
            return playing = true;
        }
        gm::Units chooseTargets(const gm::FightUnit::FightUnitBase&, int, const gm::UnitGrid&,
                                const gm::UnitGrid& enemies) override {
            return {gm::FightPlugin::unitAt(enemies, 3, 3)};
        }
        bool playing = true;
        int endings = 0;
    };

    std::shared_ptr<gm::BattleStory> createStory() override { return story; }
    std::shared_ptr<Story> story = std::make_shared<Story>();
};

class Flow : public BattleTest {
protected:
    // The wave type picks the message: sc_13004 for an ordinary wave, sc_13010 for an extra boss
    // wave. The text in more lands beside unit_list, not inside it, so it can carry a gift.
    template <class Wave = p13::sc_13004>
    void pushWave(int number, const p13::BattleUnit& enemy, const std::string& more = {}) {
        push<Wave>("wave: " + std::to_string(number) + " unit_list { " + enemy.ShortDebugString() + " } " + more);
    }
    // Looks at the newest call alone and needs a list that is not empty; entering a battle has by
    // then added finalizeView and panels.
    void runUntilCalled(const std::string& call) {
        runUntil([&] { return screens.calls.back() == call; });
    }
    // One flag for each notice: true after a battle that ended with a verdict, false after a
    // set-up that could not be made.
    auto exits() { return events(gm::GLOBAL_EVENT.BATTLE_EXIT_NOTIFY); }

    /// "round: attacker attacker ..." for each round.
    static std::vector<std::string> turnsOf(const p13::cs_13002& result) {
        std::vector<std::string> rounds;
        for (const auto& round : result.round_info()) {
            rounds.push_back(std::to_string(round.round()) + ":");
            // Action 0 holds what happens as the round opens, such as a buff taking effect, so the
            // turns start at 1. The first detail of a turn names who acts.
            for (int i = 1; i < round.action_list_size(); ++i) {
                rounds.back() += " " + std::to_string(round.action_list(i).detail_list(0).id());
            }
        }
        return rounds;
    }

    // Installed while the fixture is built, hence before a test can enter its first battle.
    Screens& screens = runtime().install<gm::BattlePresenter, Screens>();
};

TEST_F(Flow, RunsTwoWavesFromSetUpToResult) {
    std::vector<gm::BattleState> states;
    const auto watching = world().inBattle.observe([&](gm::BattleState state) { states.push_back(state); });
    // Speed 200 puts the monster ahead of hero 2 but not ahead of the player. Its 250 hp outlast
    // the blows of 1 and 2 in round 1 and end with the next blow of 1, which gives the turns
    // checked below.
    enter({ownPlayer(), hero(2, 1, 1), monster(11, 2, 1, "cur_hp: 250 attr { speed: 200 }")},
          "id: 10 wave_cnt: 2 star_eval { round: 0 star: 3 }");
    EXPECT_EQ(battle().preloadPercent(), 100);
    EXPECT_TRUE(world().isBattleShown());
    bool ranAfterwards = false;
    // The task must wait until the battle is over, and the flag turns true only if the scene is
    // back on the map by then.
    world().runWhenIdle([&] { ranAfterwards = scene().state() == gm::SceneStatus::MAP; });

    const auto first = fightWave();
    EXPECT_EQ(first.result(), 1);
    EXPECT_EQ(first.star(), 3);
    // A battle fought here reports its rounds and no wave number; a replay does the opposite, as
    // the Replay tests show.
    EXPECT_FALSE(first.has_cur_wave());
    EXPECT_THAT(turnsOf(first), ElementsAre("1: 1 11 2", "2: 1"));
    EXPECT_EQ(first.round_info(0).action_list(0).ShortDebugString(),
              "detail_list { action: 5 id: 1 para1: 110002 para2: 1 }");
    EXPECT_EQ(unit(1).vo().curFury(), 4 + 6 + 2 + 4 + 6);

    pushWave(2, monster(12, 1, 1, WEAK));
    // Rounds count on through the waves: wave 1 ended in round 2, so wave 2 opens with round 3.
    EXPECT_THAT(turnsOf(fightWave()), ElementsAre("3: 1"));
    // The hero started at 568 - 126 = 442 and has moved on by one interlude.
    EXPECT_EQ(unit(2).role()->x(), 568 - 126 + INTERLUDE_OFFSET);
    // The formation's own positions must move along with the units, or a unit placed later would
    // stand where the team used to be.
    EXPECT_EQ(manager().getUnitPos(1, 1, SIDE_LEFT).x, unit(2).role()->x());

    push<p13::sc_13003>("result: 1 star: 2 items { item_id { high: 0 low: 1 } count: 70 }");
    EXPECT_THAT(states, ElementsAre(STATE_PRELAOD, STATE_FIGHTING, STATE_RESULT, STATE_END));
    EXPECT_THAT(screens.calls, ElementsAre("finalizeView", "panels", "exit", "result"));
    EXPECT_THAT(exits(), ElementsAre(true));
    EXPECT_TRUE(ranAfterwards && world().battle->myWin);
    // The client worked out 3 stars for itself, but the verdict said 2, and the verdict counts.
    EXPECT_EQ(battle().curStar(), 2);
    EXPECT_EQ(battle().awardItems.at(0).count, 70);
}

TEST_F(Flow, TheTwoMoveSceneAdvancesForTwoWavesAndThenHolds) {
    enter({ownPlayer(), hero(2, 1, 1), monster(11, 2, 1, WEAK)}, "id: 10 wave_cnt: 4");
    for (const int wave : {1, 2, 3, 4}) {
        if (wave > 1) pushWave(wave, monster(10 + wave, 1, 1, WEAK));
        fightWave();
        // Waves 1, 2, 3 and 4 give 0, 1, 2 and 2 offsets: the last interlude moves nobody.
        EXPECT_EQ(unit(2).role()->x(), 568 - 126 + std::min(wave - 1, 2) * INTERLUDE_OFFSET) << wave;
    }
}

TEST_F(Flow, InAPreviewTheCameraCentresOnTheWindowNotOnTheBattleMap) {
    enter({ownPlayer(), monster(11, 2, 1)});
    const double mapHeight = scene().battleBgrManager.mapHeight();
    ASSERT_GT(mapHeight, pf::DESIGN_SIZE.height) << "the test wants a map taller than the window";
    EXPECT_EQ(gm::FightPlugin::Interlude::getCenterPos(manager()).y, mapHeight / 2);
    // The flag is global and outlives the test, so it is set back at the end.
    gm::setGlobalInFightDemo(true);
    EXPECT_EQ(gm::FightPlugin::Interlude::getCenterPos(manager()).y, pf::DESIGN_SIZE.height / 2);
    gm::setGlobalInFightDemo(false);
}

TEST_F(Flow, WaitsForThePlayersChoiceAndStrikesWhomItAimedAt) {
    enter({ownPlayer(), monster(11, 2, 1), monster(12, 2, 3)});
    step(5);
    // Five seconds without a choice and nobody has lost hp: both still have their 1000.
    EXPECT_EQ(hpOf(1) + hpOf(11), 2000);

    auto& aim = manager().ownPlayerUnit()->manualChoice;
    // While this flag is set the player is still aiming, so the skill and target stored next must
    // not be used yet.
    battle().inManualTargetState = true;
    aim.manualSkill = unit(1).vo().skillList[0];
    aim.manualTargets = {unit(12).shared_from_this()};
    step(1);
    EXPECT_EQ(hpOf(12), 1000);
    battle().inManualTargetState = false;
    step(5);
    EXPECT_LT(hpOf(12), 1000);
    // The other enemy is untouched, which shows that the blow went where it was aimed and not to a
    // target of the game's choosing.
    EXPECT_EQ(hpOf(11), 1000);
    EXPECT_EQ(battle().curRound(), 2);
    EXPECT_EQ(eventCount(gm::Fight::EVENT.FIGHT_USE_SKILL), 1);
}

TEST_F(Flow, ComradesOfOneSpeedOverlapAndOthersWait) {
    enter({ownPlayer(), hero(2, 1, 1), hero(3, 3, 1), monster(11, 2, 1)});
    choices().autoFight = true;
    // Each row names the unit about to act, the one that acts before it, and whether that one is
    // still playing its effect at that moment. Hero 3 starts over hero 2, while hero 2 waits for
    // the player and the monster waits for hero 3.
    for (const auto& [id, before, overlaps] : {std::tuple(2, 1, false), {3, 2, true}, {11, 3, false}}) {
        // The copy id = id is there because a structured binding cannot be captured by a lambda
        // before C++20.
        runUntil([&, id = id] { return unit(id).playingEffect(); });
        EXPECT_EQ(unit(before).playingEffect(), overlaps) << id;
    }
}

TEST_F(Flow, NeitherAStunnedUnitNorOneWithoutASkillHoldsTheRound) {
    enter({ownPlayer(), hero(2, 1, 1), monster(11, 2, 1, "cur_hp: 150")});
    runToFirstTurn();
    // Stun and empty skill list come after the first turn has begun, so the units are already in
    // the round's order and have to be passed over. The 150 hp then take two blows, both from the
    // player, one in each round.
    gm::FightBuffer::BuffManager::applyBuff(unit(11), unit(11), buffVo("dizz"));
    unit(2).vo().skillList.clear();
    EXPECT_THAT(turnsOf(fightWave()), ElementsAre("1: 1", "2: 1"));
}

TEST_F(Flow, BothSidesFallingAtOnceIsAWin) {
    enter({ownPlayer(), monster(11, 2, 1)});
    // Both sides are down before the wave is judged, so neither blow can be said to have come
    // first.
    unit(11).vo().setCurHp(0);
    unit(1).vo().setCurHp(0);
    EXPECT_EQ(fightWave().result(), 1);
}

TEST_F(Flow, IsLostAfterRoundThirtyOrWhenTheServerSaysSo) {
    enter({ownPlayer(), monster(11, 2, 1)}, "start_round: 29");
    EXPECT_EQ(fightWave().result(), 2);
    // Thirty rounds are the limit: the battle is lost when the count goes on to 31. Starting at 29
    // spares the test the rounds before.
    EXPECT_EQ(battle().curRound(), 31);

    enter({ownPlayer(), monster(11, 2, 1)});
    push<p13::sc_13012>("");
    EXPECT_EQ(fightWave().result(), 2);
}

TEST_F(Flow, AStoryHoldsTheBattleChoosesTargetsAndDelaysTheResult) {
    // The story is already playing when the battle begins, so the battle is locked from its start.
    auto& story = *runtime().install<gm::BattleStories, Stories>().story;
    enter({ownPlayer(), monster(11, 2, 1), monster(12, 3, 3)});
    choices().autoFight = true;
    step(4);
    EXPECT_EQ(hpOf(12), 1000);
    story.playing = false;
    runUntil([&] { return hpOf(12) < 1000; });

    push<p13::sc_13003>("result: 2");
    // The verdict made the story play its ending, which locks the battle again: seven seconds
    // later nobody has been told of an exit.
    step(7);
    EXPECT_THAT(exits(), IsEmpty());
    story.playing = false;
    runUntilCalled("result");
}

// One from before a reconnection, say: it reaches neither the story nor the result screens.
TEST_F(Flow, ABattleEndThatNoBattleAwaitsReachesNothing) {
    auto& story = *runtime().install<gm::BattleStories, Stories>().story;
    story.playing = false;
    enter({ownPlayer(), monster(11, 2, 1, WEAK)});
    fightWave();
    push<p13::sc_13003>("result: 1");
    // The first verdict set the story playing, so the flag has to be cleared once more before the
    // result can show.
    story.playing = false;
    runUntilCalled("result");
    const auto calls = screens.calls;
    push<p13::sc_13003>("result: 1");
    step(1);
    // The second verdict came after the battle was closed, so the story was not asked for another
    // ending.
    EXPECT_EQ(story.endings, 1);
    EXPECT_EQ(screens.calls, calls);
}

TEST_F(Flow, ANewSetUpInheritsNothing) {
    push(battleSetUp({ownPlayer(), monster(11, 2, 1), monster(12, 1, 1)}));
    // Too short for the set-up to finish, so the verdict below meets a battle that is still being
    // made.
    step(0.1);
    // Taken from the first battle to see later that its units were finalized, not merely dropped
    // from the list.
    const auto leftover = manager().allUnits().at(0);
    push<p13::sc_13003>("result: 1");
    enter({ownPlayer(), monster(21, 2, 1)});
    step(8);
    EXPECT_TRUE(leftover->hasFinal());
    EXPECT_EQ(manager().allUnits().size(), 2u);
    // The panels come once, for the second battle; the first was replaced before it got that far.
    EXPECT_THAT(screens.calls, ElementsAre("finalizeView", "finalizeView", "panels"));

    manager().setTrusteeship(3);
    EXPECT_TRUE(manager().plugControl().escape());
    EXPECT_THAT(sentIds(), ElementsAre(13013));
    EXPECT_THAT(shown.toasts, ElementsAre("逃跑成功"));
    EXPECT_EQ(scene().state(), gm::SceneStatus::MAP);
    // Fleeing also ends the automatic repeats, 3 of which were still set.
    EXPECT_EQ(world().trusteeship(), 0);
    // No battle is left to flee from, so a second try does nothing and sends nothing.
    EXPECT_FALSE(manager().plugControl().escape());
}

// The finalized list stays in place until the next battle replaces it: its player unit can still be read.
TEST_F(Flow, TheLastBattlesUnitsStayUntilTheNextBattleReplacesThem) {
    enter({ownPlayer(), monster(11, 2, 1, WEAK)});
    fightWave();
    push<p13::sc_13003>("result: 1");
    ASSERT_EQ(scene().state(), gm::SceneStatus::MAP);
    // Gives a delayed clean-up time to happen, so that the units found below are really being
    // kept.
    step(3);
    EXPECT_EQ(manager().allUnits().size(), 2u);
    EXPECT_NE(manager().playerUnit(), nullptr);
    EXPECT_NE(manager().getUnitById(11), nullptr);

    enter({ownPlayer(), monster(21, 2, 1)});
    step(2);
    EXPECT_EQ(manager().getUnitById(11), nullptr);
    EXPECT_NE(manager().getUnitById(21), nullptr);
}

// What the server sends and the client cannot make is the server's fault: a console line, and no report.
TEST_F(Flow, BadSetUpsAndWavesAreLoggedAndThePlayerGetsBack) {
    const auto withEnemy = [](const std::string& more) { return battleSetUp({ownPlayer(), monster(11, 2, 1, more)}); };
    // Each entry pairs a set-up that is wrong in one point with the words its console line must
    // hold. The largest and smallest int stand among them because a range check that first adds or
    // subtracts would overflow on them.
    const std::vector<std::pair<p13::sc_13001, std::string>> setUps{
        {withEnemy("proto_id { low: 5 }"), "has no row"},
        {withEnemy("skill_list { skill_id: 5 }"), "has no row"},
        {withEnemy("alone_buff_list: 5"), "has no row"},
        {withEnemy("buff_list { id: 5 }"), "has no row"},
        {withEnemy("line: 7"), "stands outside the formation"},
        {withEnemy("line: 2147483647 column: -2147483648"), "stands outside the formation"},
        {battleSetUp({ownPlayer("pc_info { career: 2147483647 }"), monster(11, 2, 1)}), "career 2147483647"},
        {battleSetUp({monster(11, 2, 1)}), "no player stands"},
        {battleSetUp({ownPlayer()}, "id: -4"), "battle set-up cannot be made"}};
    for (const auto& [setUp, line] : setUps) {
        step(1.1);  // the console holds back more than a few lines of a kind a second
        testing::internal::CaptureStderr();
        push(setUp);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(line)) << setUp.ShortDebugString();
        EXPECT_FALSE(world().isBattleShown());
    }
    // Every refused set-up is answered in the same way: one exit notice that says false and one
    // 13013 to the server.
    EXPECT_EQ(exits(), std::vector(setUps.size(), false));
    EXPECT_EQ(sentIds(), std::vector(setUps.size(), 13013));

    step(1.1);
    enter(withEnemy(WEAK));
    fightWave();
    testing::internal::CaptureStderr();
    pushWave(2, monster(12, 1, 1, "column: 9"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("battle wave cannot be made"));
    // A bad wave ends a battle that was going well, where the other choice would be to leave the
    // player waiting for enemies.
    EXPECT_EQ(scene().state(), gm::SceneStatus::MAP);
}

TEST_F(Flow, ASecondUnitInATakenSlotIsLoggedAndLeftOut) {
    testing::internal::CaptureStderr();
    enter({ownPlayer(), monster(11, 2, 1), monster(12, 2, 1)});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the slot of unit 12 is taken"));
    // Unlike a place outside the formation, a taken slot does not spoil the set-up: the first unit
    // keeps it and the battle begins.
    EXPECT_TRUE(world().isBattleShown());
    EXPECT_EQ(manager().getUnitById(12), nullptr);
}

// A buff that a skill's row names and the buff table lacks is a fault of the content, not of the server: reported.
TEST_F(Flow, AFaultOfTheTablesIsReportedAndNotTakenForTheServers) {
    // The header comes from the schema, so the table still loads and what is missing is the row
    // alone, not a column.
    std::string header;
    for (const auto& column : tables::BuffTemplate::SCHEMA.columns) {
        header.append(header.empty() ? "" : "\t").append(column.name);
    }
    writeFile("res/tables/t_buff_template_table.tsv", header + "\n");  // every buff gone
    push(battleSetUp({ownPlayer(), monster(11, 2, 1)}));
    expectReport("t_buff_template_table has no row");
    EXPECT_FALSE(world().isBattleShown());
    EXPECT_THAT(sentIds(), IsEmpty()) << "the server is told of no bad set-up";
}

TEST_F(Flow, AnEntryOfNoKnownKindMakesNoUnitAndTheBattleGoesOnWithoutIt) {
    enter({ownPlayer(), monster(11, 2, 1, "type: 4"), monster(12, 2, 2, "type: 9"), monster(13, 1, 1, WEAK)});
    EXPECT_TRUE(world().isBattleShown());
    // The player and unit 13 are left; types 4 and 9 made nothing and took no slot.
    EXPECT_EQ(manager().allUnits().size(), 2u);
    EXPECT_EQ(manager().getUnitById(11), nullptr);
    EXPECT_EQ(manager().getUnitByPos(SIDE_RIGHT, 2, 2), nullptr);
    EXPECT_EQ(fightWave().result(), 1);

    // The wave's sole entry makes no unit, so the right side starts empty and the wave is won
    // without a fight.
    pushWave(2, monster(14, 1, 1, "type: 5"));
    EXPECT_EQ(fightWave().result(), 1) << "a side that has no unit has fallen";
    EXPECT_THAT(gm::FightPlugin::unitsOf(manager().getSideUnitList(SIDE_RIGHT)), IsEmpty());
}

TEST_F(Flow, ABossGiftIsShownBeforeTheResultGoesOutAndFleeingSendsNone) {
    enter({ownPlayer(), bossMonster(11, 2, 1, WEAK)}, GIFT);
    manager().setTrusteeship(1);
    runUntilCalled("box");
    // With the box open the report is still held back; closing it is what sends it.
    EXPECT_THAT(sentIds(), IsEmpty());
    screens.closeChest();
    // A second close must not send the report again.
    screens.closeChest();
    EXPECT_THAT(sentIds(), ElementsAre(13002));
    EXPECT_EQ(lastSent<p13::cs_13002>().round_info_size(), 1);
    EXPECT_EQ(manager().specialEvent()->name(), "FightSpecialEvent.Def");

    pushWave(2, bossMonster(12, 2, 1), GIFT);
    manager().plugControl().escape();
    // The second wave had a gift too, but fleeing adds 13013 alone and no further 13002.
    EXPECT_THAT(sentIds(), ElementsAre(13002, 13013));
}

TEST_F(Flow, ALostBossGiftBattleReportsAtOnceWithoutABox) {
    enter({ownPlayer(WEAK), bossMonster(11, 2, 1)}, GIFT);
    const auto report = fightWave();
    // The gift was announced at set-up, yet a lost battle must not wait for a box that will never
    // be closed.
    EXPECT_EQ(report.result(), 2);
    EXPECT_EQ(report.round_info_size(), 1);
    EXPECT_THAT(screens.calls, Not(Contains("box")));
    EXPECT_EQ(manager().specialEvent()->name(), "FightSpecialEvent.Def");
}

TEST_F(Flow, AnExtraBossWaveRevivesTheTeamAndReportsOnce) {
    enter({ownPlayer("cur_hp: 400"), hero(2, 1, 1, "cur_hp: 0"), monster(11, 2, 1, WEAK)});
    fightWave();
    manager().setTrusteeship(1);
    pushWave<p13::sc_13010>(2, bossMonster(12, 2, 1, WEAK), GIFT);
    // The player had come with 400 hp and the hero with none; both now have their full 1000.
    EXPECT_EQ(hpOf(1) + hpOf(2), 2000);
    EXPECT_THAT(screens.calls, Contains("border"));
    runUntilCalled("chest");
    // The chest is showing and the wave is won, but 13011 goes out only when the chest is closed.
    EXPECT_THAT(sentIds(), Not(Contains(13011)));
    screens.closeChest();

    pushWave<p13::sc_13010>(3, bossMonster(13, 2, 1));
    manager().plugControl().escape();
    // One report for each extra wave: the win of wave 2, then the flight from wave 3.
    EXPECT_THAT(sentTexts<p13::cs_13011>(), ElementsAre("result: 1", "result: 2"));
}

TEST_F(Flow, AnExtraBossWaveWithAnotherPlayerOnTheLeftOpensItsChestOnlyWithRepeatsLeft) {
    for (const int repeats : {0, 1}) {
        screens.calls.clear();
        enter({ownPlayer("proto_id { low: 77 }"), monster(11, 2, 1, WEAK)});
        // The left side has a player unit, but it is not our own, so code that reaches for
        // ownPlayerUnit finds null here.
        ASSERT_EQ(manager().ownPlayerUnit(), nullptr);
        ASSERT_NE(manager().playerUnit(), nullptr);
        fightWave();
        manager().setTrusteeship(repeats);
        pushWave<p13::sc_13010>(2, bossMonster(12, 2, 1, WEAK), GIFT);
        runUntil([&] {
            // Stops at either ending, so a wrong one fails the comparison below with its name
            // instead of running out of time.
            return !screens.calls.empty() && (screens.calls.back() == "box" || screens.calls.back() == "chest");
        });
        EXPECT_EQ(screens.calls.back(), repeats > 0 ? "chest" : "box") << repeats << " repeats";
        // Closes the battle so that the second pass can enter a new one.
        push<p13::sc_13003>("result: 1");
    }
}

TEST_F(Flow, TellsOfPurchases) {
    std::vector<int> left;
    const auto watching = manager().buyedShopItem.observe([&](auto& offer) { left.push_back(offer.restrictCount); });
    for (const char* result : {"0", "1", "2", "3"})
        push<p31::sc_31013>(std::string("item { restrict_count: 4 } result: ") + result);
    // The count differs from the others, so if -1 were taken for a purchase, a 3 would follow the
    // 4. Of the four failures two raise a toast and the others pass in silence.
    push<p31::sc_31013>("item { restrict_count: 3 } result: -1");
    EXPECT_THAT(left, ElementsAre(4)) << "only 0 is a purchase";
    EXPECT_THAT(shown.toasts, ElementsAre("购买次数不足", "币种不足"));
}

}  // namespace
}  // namespace test
