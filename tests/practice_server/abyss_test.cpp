// The dark abyss on the practice server: a team of three goes in, its leader fights, and every member is rewarded.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

#include "practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/kindness.h"
#include "practice_server/rules/party.h"
#include "practice_server/rules/team_roster.h"
#include "protocol/p13.pb.h"
#include "protocol/p41.pb.h"
#include "protocol/p43.pb.h"

namespace practice {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;

constexpr char FIRST_FLOOR[] = "dup_id: 10001";

// The helpers build on each other: a team has to be formed and the floor entered by 43001 before a
// combat can be fought. Time passes only when a test advances the clock.
class PracticeAbyss : public PracticeTest {
protected:
    /// Matching alone brings two residents, who make a team of three that the player leads.
    const std::vector<Player*>& formTeam(Player& leader) {
        client.ask<p41::sc_41002>(41002, "type: 2 in_auto_match: 1");
        // Residents join only as time passes; settling then lets the server's messages come in.
        clock.advance(3);
        client.settle();
        // Refers to the party's own list, so a test sees later changes and can reach the members
        // to alter them.
        return leader.state<Party>().present;
    }

    /// The server fights the combat round by round as the leader chooses, until its verdict.
    const p13::sc_13003& fightTheCombat() {
        EXPECT_EQ(client.ask<p43::sc_43000>(43000, FIRST_FLOOR).result(), 0);
        // Stops as soon as a verdict is in; the limit of 30 rounds keeps a combat without one from
        // looping forever.
        for (int round = 1; round <= 30 && client.all<p13::sc_13003>().empty(); ++round) {
            client.send(13008, "detail { round: " + std::to_string(round) + " skill_id: 0 }");
            // Names the next round: after the choice for round 1 the client asks for round 2.
            client.send(13009, "round: " + std::to_string(round + 1));
        }
        return client.last<p13::sc_13003>();
    }
};

TEST_F(PracticeAbyss, ItsMatchingBringsResidentsWhoMayEnterTheFloorTheLobbyOpensOn) {
    Player& player = client.signIn("demo");
    ASSERT_EQ(player.level(), 60) << "the third floor, which asks for 60, is the highest open to the leader";
    client.ask<p41::sc_41001>(41001);
    client.send(41018, "match_lvl_min: 20 match_lvl_max: 100 match_type: 1");
    client.send(41019, "in_auto_match: 1");
    // Eight steps of five seconds, settling after each, so that what one step brings is dealt with
    // before the next.
    for (int step = 0; step < 8; ++step) {
        clock.advance(5);
        client.settle();
    }
    const auto& team = player.state<Party>().present;
    // The goal brings applicants as well, whom the leader takes.
    const p41::sc_41014 applicants = client.ask<p41::sc_41014>(41014);
    // The reply was copied, since the loop sends further requests while it goes through the list.
    for (const p41::UserInfo& applicant : applicants.user_list()) {
        EXPECT_GE(applicant.lvl(), 60) << applicant.nickname();
        client.send(41017, "user_id " + text(gm::Id64::from(applicant.id())));
    }
    ASSERT_GE(team.size(), 3U);
    for (const Player* member : team) EXPECT_GE(member->level(), 60) << member->name;
    const p43::sc_43001& entered = client.ask<p43::sc_43001>(43001, "dup_id: 10201");
    EXPECT_EQ(entered.result(), 0);
    // This field names the members who are refused, so it is empty when everybody may enter.
    EXPECT_THAT(entered.nickname(), testing::IsEmpty());
}

TEST_F(PracticeAbyss, ATeamOfThreeOfTheFloorsLevelGoesIn) {
    Player& player = client.signIn("demo");
    EXPECT_EQ(client.ask<p43::sc_43001>(43001, FIRST_FLOOR).result(), 5) << "no team";
    const auto& team = formTeam(player);
    ASSERT_EQ(team.size(), 3U);

    // Sets the level on the server's own player, which the next request to enter reads.
    team[2]->self.level = 1;
    const p43::sc_43001 tooLow = client.ask<p43::sc_43001>(43001, FIRST_FLOOR);
    EXPECT_EQ(tooLow.result(), 14);
    EXPECT_THAT(tooLow.nickname(), ElementsAre(team[2]->name));
    EXPECT_EQ(tooLow.dup_id(), 10001) << "the current dungeon, whatever the result";

    // Back at the leader's level, the same team is let in, so the level alone was the reason.
    team[2]->self.level = player.level();
    const p43::sc_43001& entered = client.ask<p43::sc_43001>(43001, FIRST_FLOOR);
    EXPECT_EQ(entered.result(), 0);
    EXPECT_GT(entered.combat().combat_id(), 0U);
    EXPECT_EQ(entered.combat().index(), 1U);
}

TEST_F(PracticeAbyss, AWonCombatRewardsEveryMemberAndTheDoorLeadsToTheNext) {
    Player& player = client.signIn("demo");
    const auto& team = formTeam(player);
    ASSERT_EQ(team.size(), 3U);
    // Both teammates are set ten levels below the leader, since a point of kindness is given for
    // each teammate below.
    team[1]->self.level = player.level() - 10;
    team[2]->self.level = player.level() - 10;
    ASSERT_EQ(client.ask<p43::sc_43001>(43001, FIRST_FLOOR).result(), 0);
    // Counted before the combat, because the test checks the gain and not the total.
    const int64_t kindness = countOf(player, KINDNESS);

    ASSERT_EQ(fightTheCombat().result(), 1);
    const p43::sc_43013& changed = client.last<p43::sc_43013>();
    EXPECT_EQ(changed.dup().dup_id(), 10001U);
    // Progress names the combat that comes next, so 2 means that one is won.
    EXPECT_EQ(changed.dup().progress(), 2) << "the first combat is won";
    EXPECT_EQ(player.today<KindnessDay>().abyss, 2);
    EXPECT_EQ(countOf(player, KINDNESS) - kindness, 2) << "a point for each teammate below, and none from the floor";
    // Kindness goes to the purse without being listed among the combat's rewards.
    for (const auto& award : client.last<p13::sc_13003>().items()) EXPECT_NE(award.item_id().low(), KINDNESS);
    // The points start at 300, and one is spent on a won combat.
    EXPECT_EQ(client.last<p43::sc_43014>().exp_point(), 299) << "a triple-reward point spent";

    // Going through the door answers with the second combat of the same floor.
    const p43::sc_43016& moved = client.ask<p43::sc_43016>(43016, "move_type: 2 dup_id: 10001");
    EXPECT_EQ(moved.result(), 0);
    EXPECT_EQ(moved.move_type(), 2);
    EXPECT_EQ(moved.combat().index(), 2U);
}

// The combat fields the team as its formation stands, a row of cells a row of the grid with the front on the right:
// every player and the heroes he brought, each on the place of his cell; a unit that the leader moves fights there.
TEST_F(PracticeAbyss, ACombatFieldsTheTeamAsItsFormationStands) {
    Player& player = client.signIn("demo");
    ASSERT_EQ(formTeam(player).size(), 3U);
    // A reference to the server's record, so the lambdas below see the move made later in the
    // test.
    const TeamRecord& team = *teamById(world, player.state<Party>().teamId);
    ASSERT_EQ(team.positions.size(), 6U) << "three players, each with a hero";
    ASSERT_EQ(client.ask<p43::sc_43001>(43001, FIRST_FLOOR).result(), 0);
    using Places = std::map<gm::Id64, std::pair<int, int>>;
    const auto asTheFormationSays = [&team] {
        Places places;
        for (const auto& [id, cell] : team.positions) places[id] = {(cell - 1) / 4 + 1, 4 - (cell - 1) % 4};
        return places;
    };
    const auto asTheCombatFields = [&] {
        // Forgets earlier messages, so that the last list of units belongs to the combat asked for
        // next.
        client.forget();
        EXPECT_EQ(client.ask<p43::sc_43000>(43000, FIRST_FLOOR).result(), 0);
        Places places;
        for (const auto& unit : client.last<p13::sc_13001>().unit_list()) {
            // A hero is known by his hero id, a player by his proto id.
            const gm::Id64 id = gm::Id64::from(unit.has_hero_id() ? unit.hero_id() : unit.proto_id());
            // Units that are not in the formation, such as the enemies, are left out.
            if (team.positions.contains(id)) places[id] = {unit.line(), unit.column()};
        }
        return places;
    };
    EXPECT_EQ(asTheCombatFields(), asTheFormationSays());

    const HeroUnit& hero = team.heroes.back();
    client.send(41011, "pos_list { user_id " + text(hero.owner->id) + " hero_id " + text(hero.id) + " pos: 16 }");
    // Makes sure that the server took the move; otherwise the comparison below could pass with
    // nothing moved.
    ASSERT_EQ(team.positions.at(hero.id), 16);
    const Places fielded = asTheCombatFields();
    EXPECT_EQ(fielded.at(hero.id), std::pair(4, 1));
    EXPECT_EQ(fielded, asTheFormationSays());
}

TEST_F(PracticeAbyss, ATripledRewardListsEachThingOnceWithWhatThePurseGets) {
    Player& player = client.signIn("demo");
    ASSERT_EQ(formTeam(player).size(), 3U);
    ASSERT_EQ(client.ask<p43::sc_43001>(43001, FIRST_FLOOR).result(), 0);
    // Taken before the fight, so the difference afterwards is what this reward brought.
    const int64_t gold = countOf(player, GOLD);
    const p13::sc_13003& verdict = fightTheCombat();
    ASSERT_EQ(verdict.result(), 1);
    ASSERT_EQ(client.last<p43::sc_43014>().exp_point(), 299) << "the reward is tripled";

    std::map<uint32_t, int> listed;
    // Counts entries, not amounts: a thing listed three times would show as 3 and fail the check
    // that follows.
    for (const auto& award : verdict.items()) listed[award.item_id().low()] += 1;
    EXPECT_THAT(listed, Each(Pair(_, 1)));
    // Also guards the search below, whose result is dereferenced without a check.
    ASSERT_TRUE(listed.contains(GOLD));
    const auto goldAward =
        std::ranges::find_if(verdict.items(), [](const auto& a) { return a.item_id().low() == GOLD; });
    EXPECT_EQ(countOf(player, GOLD) - gold, goldAward->count());
    // A tripled amount divides by three.
    EXPECT_EQ(goldAward->count() % 3, 0);
}

TEST_F(PracticeAbyss, TriplePointsAreSpentUnlessFrozenAndTheWeeksLimitsComeBackOnMonday) {
    Player& player = client.signIn("demo");
    ASSERT_EQ(formTeam(player).size(), 3U);
    // While frozen, a won combat spends no point: no 43014 is sent and the count stays at 300.
    ASSERT_EQ(client.ask<p43::sc_43012>(43012, "freeze: 1").freeze(), 1);
    ASSERT_EQ(client.ask<p43::sc_43001>(43001, FIRST_FLOOR).result(), 0);
    ASSERT_EQ(fightTheCombat().result(), 1);
    EXPECT_TRUE(client.all<p43::sc_43014>().empty());
    EXPECT_EQ(client.ask<p43::sc_43010>(43010).exp_point(), 300);

    ASSERT_EQ(client.ask<p43::sc_43012>(43012, "freeze: 0").freeze(), 0);
    // The team is still on the floor, so it moves on to the next combat without entering again.
    client.send(43016, "move_type: 2 dup_id: 10001");
    ASSERT_EQ(fightTheCombat().result(), 1);
    EXPECT_EQ(client.ask<p43::sc_43010>(43010).exp_point(), 299);

    clock.advance(4 * 24 * 3600 + 4 * 3600);  // from Wednesday at seven to Sunday, eleven at night
    EXPECT_EQ(client.ask<p43::sc_43010>(43010).exp_point(), 299) << "the week runs until Monday";
    // Two hours after eleven on Sunday night it is one o'clock on Monday, and the new week has
    // begun.
    clock.advance(2 * 3600);
    const p43::sc_43010& monday = client.ask<p43::sc_43010>(43010);
    // The point spent last week is back.
    EXPECT_EQ(monday.exp_point(), 300);
    EXPECT_EQ(monday.award_times(), 20);
}

}  // namespace
}  // namespace practice
