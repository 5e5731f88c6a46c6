/*
 * Plays battles whose course is written in a log instead of being worked out on the client. The
 * helpers build that log as protobuf text: actions go into rounds, and rounds go either into the
 * set-up, for a replay, or into sc_13006 messages, for a battle run by the server. Replay tests
 * check that hp and results follow the log. ServerRounds tests check the exchange round by round
 * and what happens when messages arrive sooner than they can be played.
 */
#include <fmt/format.h>

#include "support/battle/battle_test.h"

namespace test {
namespace {

using namespace gm::Fight::Config;
using testing::ElementsAre;
using testing::IsEmpty;

/// An action in which a unit leaves its target with that much hp.
std::string attack(int attacker, int target, int hpAfter, const std::string& more = {}) {
    // Doubled braces come out as single ones. The first detail names the attacker and the skill,
    // the second the target and its hp afterwards, so attack(1, 11, 700) leaves unit 11 with 700.
    // Further details in more belong to the same action.
    return fmt::format(
        "action_list {{ detail_list {{ action: 1 id: {} para1: {} }} "
        "detail_list {{ action: 2 id: {} para1: -1 para2: {} }} {} }} ",
        attacker, attacker == 1 ? PLAYER_ATTACK : MONSTER_ATTACK, target, hpAfter, more);
}

std::string flight(int id, const std::string& more = {}) {
    // An attack record whose skill is 0 is read as the unit's flight.
    return fmt::format("action_list {{ detail_list {{ action: 1 id: {} para1: 0 }} {} }} ", id, more);
}

/// Actions that name no attacker, which a server-driven battle passes over one at a time.
std::string idleActions(int count) {
    std::string actions;
    for (int i = 0; i < count; ++i) actions += "action_list {} ";
    return actions;
}

std::string round(int number, const std::string& actions) {
    return fmt::format("round_info {{ round: {} {} }} ", number, actions);
}

using Replay = BattleTest;

TEST_F(Replay, TakesHpAndBuffsFromTheLogAndSendsNoLogBack) {
    // Round 1 opens with an empty action because the first action of a round is its opening, not a
    // turn. In round 2 that place is taken by a buff, and the blow after it leaves -50 hp, which
    // counts as fallen and wins.
    enter({ownPlayer(), monster(11, 2, 1)},
          round(1, "action_list {} " + attack(1, 11, 700, "detail_list { action: 3 id: 1 para1: 110001 para2: 1 }") +
                       attack(11, 1, 123)) +
              round(2, "action_list { detail_list { action: 5 id: 1 para1: 110002 para2: 1 } }" + attack(1, 11, -50)));
    EXPECT_TRUE(manager().inReplayMode());
    // The log came from the server, so the report names the wave and carries no rounds.
    EXPECT_EQ(fightWave().ShortDebugString(), "result: 1 star: 0 cur_wave: 1");
    EXPECT_EQ(hpOf(1), 123);
    EXPECT_EQ(unit(1).vo().curFury(), 10);
}

TEST_F(Replay, AHerosAttackEarnsItsPlayerFuryUnlessTheServerRunsTheBattle) {
    const BattleUnits units{ownPlayer(), hero(3, 1, 1), monster(11, 2, 1)};
    enter(units, round(1, attack(3, 11, 700)));
    runUntil([&] { return hpOf(11) == 700; });
    EXPECT_EQ(unit(1).vo().curFury(), 2);

    push<p13::sc_13003>("result: 1");
    enter(units, "id: 1001");
    runToFirstTurn();
    push<p13::sc_13006>("round: 1 " + attack(3, 11, 700));
    runUntil([&] { return hpOf(11) == 700; });
    // The same blow earned 2 in the replay above, but here the server runs the battle and the
    // client adds nothing of its own.
    EXPECT_EQ(unit(1).vo().curFury(), 0);
}

TEST_F(Replay, AnIncompleteRoundIsClosedAndALogThatRunsOutIsALoss) {
    // Unit 11 has no turn in round 1, and round 2 is absent. Both blows still land, and as the log
    // then ends with the enemy at 400 hp, the battle is lost.
    enter({ownPlayer(), monster(11, 2, 1)}, round(1, attack(1, 11, 700)) + round(3, attack(1, 11, 400)));
    EXPECT_EQ(fightWave().result(), 2);
    EXPECT_EQ(hpOf(11), 400);
}

// Ids that the server names and the client cannot place are its own fault: a console line each, and no report.
TEST_F(Replay, WhatItDoesNotKnowIsLoggedAndPassedOver) {
    testing::internal::CaptureStderr();
    enter({ownPlayer(), monster(11, 2, 1)},
          round(1, attack(1, 55, 0,
                          "detail_list { action: 3 id: 1 para1: 2147483647 para2: 1 } "
                          "detail_list { action: 3 id: 1 para1: 110001 para2: 99 }") +
                       attack(66, 1, 0) + "action_list { detail_list { action: 1 id: 11 para1: 77 } }") +
              round(2, attack(1, 11, 0)));
    EXPECT_EQ(fightWave().result(), 1);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_THAT(console, testing::HasSubstr("the log names no buff 2147483647"));
    EXPECT_THAT(console, testing::HasSubstr("names no effector 99"));
}

TEST_F(Replay, EnemiesMayFleeTogetherAndThePlayersFlightEndsIt) {
    const BattleUnits units{ownPlayer(), monster(11, 1, 1), monster(12, 2, 1)};
    // Unit 11 flees and its action 6 takes unit 12 along, so the right side is empty and the
    // battle is won though nobody fell.
    enter(units, round(1, attack(1, 11, 700) + flight(11, "detail_list { action: 6 id: 12 }")));
    EXPECT_EQ(fightWave().result(), 1);

    enter(units, round(1, flight(1)));
    runUntil([&] { return manager().inBattle() == STATE_END; });
    EXPECT_THAT(shown.toasts, ElementsAre("逃跑成功"));
}

class ServerRounds : public BattleTest {
protected:
    // Each test starts just after set-up, with the units still walking in; those that need the
    // first turn run up to it themselves.
    ServerRounds() { enterTeamBattle(); }

    void enterTeamBattle() {
        // The second player is not our own. The monster's buff stuns it, which must not stop it
        // from acting when a log says so.
        enter({ownPlayer(), ownPlayer("id: 2 line: 4 proto_id { low: 77 }"),
               monster(11, 2, 1, "buff_list { id: 200101 target_round: 2 }")},
              "id: 1001");
    }

    auto announced() { return sentTexts<p13::cs_13009>(); }
};

TEST_F(ServerRounds, AnnouncesEachRoundSendsOneChoiceAndPlaysTheAnswer) {
    runToFirstTurn();
    EXPECT_THAT(announced(), ElementsAre("round: 1"));
    EXPECT_TRUE(manager().plugControl().waitingOther());
    EXPECT_TRUE(unit(11).inDizz());
    // Nothing has been chosen yet, so the round is announced but no choice is sent.
    EXPECT_THAT(sent<p13::cs_13008>(), IsEmpty());

    auto& aim = manager().ownPlayerUnit()->manualChoice;
    aim.manualSkill = unit(1).vo().skillList[0];
    aim.manualTargets = {unit(11).shared_from_this()};
    step(1);
    EXPECT_THAT(sentTexts<p13::cs_13008>(),
                ElementsAre("detail { skill_id: 10000101 round: 1 target_id { value: 11 } }"));

    // Unit 2 does not act, and one record names no attacker.
    push<p13::sc_13006>("round: 1 " + attack(1, 11, 700) + "action_list {} " + attack(11, 1, 0));
    EXPECT_FALSE(manager().plugControl().waitingOther());
    runUntil([&] { return battle().curRound() == 2; });
    EXPECT_EQ(hpOf(11), 700);
    // The log took our player to 0 hp in round 1, yet a choice still goes out for round 2, this
    // time without a target.
    EXPECT_EQ(sentTexts<p13::cs_13008>().back(), "detail { skill_id: 10000101 round: 2 }");

    push<p13::sc_13006>("round: 2 " + attack(11, 2, 0));
    push<p13::sc_13003>("result: 2");
    // The verdict came right behind the log and waits until that log has been played.
    EXPECT_EQ(manager().inBattle(), STATE_FIGHTING);
    runUntil([&] { return manager().inBattle() == STATE_END; });
    EXPECT_EQ(hpOf(2), 0);
    EXPECT_THAT(announced(), ElementsAre("round: 1", "round: 2", "round: 3"));
    // The server knows how the battle went, so no result is reported to it.
    EXPECT_THAT(sent<p13::cs_13002>(), IsEmpty());
}

TEST_F(ServerRounds, MessagesWaitForTheWalkInAndKeepTheirOrder) {
    // The order matters: the first log needs unit 11 and the last one unit 12, so taking the wave
    // too early or too late would leave a blow without its target.
    push<p13::sc_13006>("round: 1 " + attack(1, 11, 0));
    push<p13::sc_13004>("wave: 2 unit_list { " + monster(12, 1, 1).ShortDebugString() + " }");
    push<p13::sc_13006>("round: 2 " + attack(1, 12, 300));
    step(1.5);
    EXPECT_EQ(battle().curRound(), 0);
    runUntil([&] { return battle().curWave() == 2 && hpOf(12) == 300; });
    EXPECT_EQ(manager().getUnitById(11), nullptr);
}

TEST_F(ServerRounds, AVerdictWaitsOnlyFiveSecondsForUnplayedLogs) {
    runToFirstTurn();
    // A hundred actions, passed over one at a time, last longer than the wait, so the end at about
    // five seconds comes from the wait and not from the log running out.
    push<p13::sc_13006>("round: 1 " + idleActions(100));
    push<p13::sc_13003>("result: 1");
    step(4.5);
    EXPECT_EQ(manager().inBattle(), STATE_FIGHTING);
    step(2);
    EXPECT_EQ(manager().inBattle(), STATE_END);
}

// The five seconds are the battle's own: a wait begun in a battle that was replaced does not hurry the next one.
TEST_F(ServerRounds, ANewBattleStartsTheVerdictsWaitAfresh) {
    runToFirstTurn();
    push<p13::sc_13006>("round: 1 " + idleActions(100));
    push<p13::sc_13003>("result: 1");
    step(1);
    enterTeamBattle();
    runToFirstTurn();
    // With the second before it, this is longer than five seconds, so a wait carried over from the
    // first battle would have run out by now.
    step(5);
    push<p13::sc_13006>("round: 1 " + idleActions(100));
    push<p13::sc_13003>("result: 1");
    step(1);
    EXPECT_EQ(manager().inBattle(), STATE_FIGHTING);
    // The limit of 6 seconds shows that the new wait is really running and does not leave the
    // battle to play out its log.
    runUntil([&] { return manager().inBattle() == STATE_END; }, 6);
}

TEST_F(ServerRounds, FleeingIsTheServersToConfirm) {
    runToFirstTurn();
    EXPECT_TRUE(manager().plugControl().escape());
    // Fleeing is a request here: it is accepted, but the battle goes on until a log holds the
    // flight.
    EXPECT_EQ(manager().inBattle(), STATE_FIGHTING);
    push<p13::sc_13006>("round: 1 " + flight(1));
    step(1);
    EXPECT_EQ(manager().inBattle(), STATE_END);
}

}  // namespace
}  // namespace test
