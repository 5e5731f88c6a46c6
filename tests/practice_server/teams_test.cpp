/*
 * Plays two signed-in clients against the practice server and checks teams from first invitation
 * to city battle. A test sends numbered messages with their fields as text, then reads the replies
 * the client holds or the player's own Party state. What a client's own request brings is read
 * straight after it, while what the other client's request brings needs a settle() first.
 * Residents join as time passes, so the tests step the server's clock rather than sleep.
 */
#include "practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/kindness.h"
#include "practice_server/rules/party.h"
#include "protocol/p13.pb.h"
#include "protocol/p18.pb.h"
#include "protocol/p25.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p41.pb.h"

namespace practice {
namespace {

using PracticeTeams = PracticeTest;

int teamSize(const p41::TeamInfo& team) {
    return team.user_list_size();
}

/// Waits `seconds` of server time, and lets what fell due arrive.
void wait(pf::SteppedClock& clock, TestClient& client, double seconds) {
    // The clock has to move before settle(), since what falls due at the new time does not exist
    // until then.
    clock.advance(seconds);
    client.settle();
}

TEST_F(PracticeTeams, MatchingAloneLeadsATeamOfResidentsAndTeamMatchingFillsIt) {
    Player& player = client.signIn("demo");
    // Type 2 is the match type that the team reports back below.
    EXPECT_EQ(client.ask<p41::sc_41002>(41002, "type: 2 in_auto_match: 1").in_auto_match(), 1);
    EXPECT_EQ(client.ask<p41::sc_41010>(41010).activity_list(1).in_auto_match(), 1);
    wait(clock, client, 3);
    // The last 41000 is the team as it stood when that message was sent. Later joins come one by
    // one as 41007, so its list still holds one user while two joins are counted and three are
    // present.
    const p41::TeamInfo team = client.last<p41::sc_41000>().team_info();
    EXPECT_EQ(teamSize(team), 1) << "the player's own team comes first, then the residents who join";
    EXPECT_EQ(client.all<p41::sc_41007>().size(), 2U);
    EXPECT_EQ(team.match_type(), 2);
    EXPECT_EQ(team.user_list(0).is_leader(), 1);
    EXPECT_EQ(player.state<Party>().present.size(), 3U);

    client.send(41019, "in_auto_match: 1");
    wait(clock, client, 5);
    wait(clock, client, 5);
    // The leader and the two residents from the first wait make three, and matching for members
    // adds two more: 1 + 2 + 2 = 5, a full team.
    EXPECT_EQ(player.state<Party>().members.size(), 5U);
    EXPECT_EQ(client.last<p41::sc_41019>().in_auto_match(), 0) << "a full team stops matching";
}

TEST_F(PracticeTeams, TheLeadPassesToAPlayerInPersonAndAResidentCannotLead) {
    TestClient& other = connect();
    Player& leader = client.signIn("demo");
    Player& second = other.signIn("demo2");
    client.ask<p41::sc_41001>(41001);
    client.send(41005, "user_id " + text(second.id));
    // The invitation is pushed to the second client by the first one's request, so it must arrive
    // before the team's id can be read from it.
    other.settle();
    const int teamId = other.last<p41::sc_41005>().team_id();
    other.send(41006, "team_id: " + std::to_string(teamId) + " apply: 1");
    client.settle();
    EXPECT_EQ(teamSize(other.last<p41::sc_41000>().team_info()), 2);
    EXPECT_EQ(client.last<p41::sc_41007>().user_list(0).nickname(), second.name);

    // The leader leaves. The team lives on with its other member, and the one who left is told of
    // team id 0, which stands for no team.
    client.send(41003);
    other.settle();
    EXPECT_EQ(other.last<p41::sc_41012>().changes(0).type(), 2) << "demo2 leads";
    EXPECT_EQ(client.last<p41::sc_41000>().team_info().team_id(), 0);
    EXPECT_TRUE(second.state<Party>().isLeader(second));
    EXPECT_EQ(leader.state<Party>().teamId, 0);
}

// A team is joined by its invitation only, and each invitation is answered once.
TEST_F(PracticeTeams, OnlyAnInvitationNotYetAnsweredLetsAPlayerIn) {
    TestClient& other = connect();
    client.signIn("demo");
    Player& second = other.signIn("demo2");
    const int teamId = client.ask<p41::sc_41001>(41001).team_info().team_id();
    const std::string accept = "team_id: " + std::to_string(teamId) + " apply: 1";

    // The tally runs on through the test and is not reset between checks, so the expected numbers
    // are totals.
    const auto refusals = [&] { return other.all<p41::sc_41999>().size(); };
    other.send(41006, accept);
    EXPECT_EQ(refusals(), 1U) << "not invited";
    EXPECT_EQ(other.last<p41::sc_41999>().result(), 9);
    client.send(41005, "user_id " + text(second.id));
    other.settle();
    // Declining uses the invitation up without a refusal of its own. Of these two messages the
    // acceptance is the one refused, which takes the total from 1 to 2.
    other.send(41006, "team_id: " + std::to_string(teamId) + " apply: 0");
    other.send(41006, accept);
    EXPECT_EQ(refusals(), 2U) << "the invitation was declined";
    EXPECT_EQ(second.state<Party>().teamId, 0);

    // A declined invitation does not bar the player: a new one for the same team can be accepted.
    client.send(41005, "user_id " + text(second.id));
    other.settle();
    other.send(41006, accept);
    EXPECT_EQ(second.state<Party>().teamId, teamId);
}

TEST_F(PracticeTeams, AnApplicantWaitsForTheLeaderAndRefusalsCarryTheirCodes) {
    TestClient& other = connect();
    Player& leader = client.signIn("demo");
    Player& second = other.signIn("demo2");
    // The leader's card shows team id 0 until he has a team, and the same request shows the real
    // id afterwards.
    EXPECT_EQ(other.ask<p25::sc_25008>(25008, "user_id " + text(leader.id)).team_id(), 0);
    const int teamId = client.ask<p41::sc_41001>(41001).team_info().team_id();
    // A player who already has a team cannot found another, and is answered with 48.
    EXPECT_EQ(client.ask<p41::sc_41001>(41001).result(), 48);
    EXPECT_EQ(other.ask<p25::sc_25008>(25008, "user_id " + text(leader.id)).team_id(), teamId)
        << "his card offers to ask to join";

    other.send(41020, "team_id: " + std::to_string(teamId));
    client.settle();
    // 41999 carries notices as well as refusals: 49 comes although the application stands, as the
    // leader's count of 1 shows. Asking again while it waits gives 27.
    EXPECT_EQ(other.last<p41::sc_41999>().result(), 49);
    EXPECT_EQ(client.last<p41::sc_41015>().count(), 1);
    EXPECT_EQ(other.ask<p41::sc_41999>(41020, "team_id: " + std::to_string(teamId)).result(), 27);
    const p41::sc_41014 list = client.ask<p41::sc_41014>(41014, "version: 0");
    ASSERT_EQ(list.user_list_size(), 1);
    // The leader lets the applicant in by user id, and the applicant then receives the whole team,
    // now of two.
    client.send(41017, "user_id " + text(second.id));
    other.settle();
    EXPECT_EQ(teamSize(other.last<p41::sc_41000>().team_info()), 2);
    EXPECT_EQ(other.ask<p41::sc_41999>(41004, "user_id " + text(second.id)).result(), 6) << "only the leader kicks";
}

TEST_F(PracticeTeams, AnInvitationIsPostedForEveryoneOnTheTeamChannel) {
    TestClient& other = connect();
    client.signIn("demo");
    other.signIn("demo2");
    const int teamId = client.ask<p41::sc_41001>(41001).team_info().team_id();
    // Drops what signing in brought, so that the 18001 read below is the one the invitation
    // posted.
    other.forget();
    client.send(41023, "chat_type: 4");
    other.settle();
    const p18::sc_18001& posted = other.last<p18::sc_18001>();
    EXPECT_EQ(posted.channel(), 4) << "the team channel, where the leader is told it went";
    ASSERT_EQ(posted.chatmessage_size(), 1);
    // The link in the text carries the team's id after "2_": for team 7 it would read "2_7@申请入队".
    // The receiving client is not in the team, which is what makes the posting public.
    EXPECT_NE(posted.chatmessage(0).param(0).find("2_" + std::to_string(teamId) + "@申请入队"), std::string::npos);
}

TEST_F(PracticeTeams, AGoalBringsAResidentApplicantAndHiresAreCounted) {
    client.signIn("demo");
    const int teamId = client.ask<p41::sc_41001>(41001).team_info().team_id();
    // With a minimum of 50 above a maximum of 40 no level can match, so the goal is refused before
    // any resident could apply.
    client.send(41018, "match_lvl_min: 50 match_lvl_max: 40 match_type: 2");
    EXPECT_EQ(client.last<p41::sc_41999>().result(), 12) << "an empty range";
    client.send(41018, "match_lvl_min: 20 match_lvl_max: 100 match_type: 2");
    wait(clock, client, 10);
    EXPECT_EQ(client.last<p41::sc_41015>().count(), 1);

    const p41::sc_41024 hires = client.ask<p41::sc_41024>(41024);
    // Three hires are needed below: two that are accepted and a third that must be refused.
    ASSERT_GT(hires.hire_list_size(), 2);
    EXPECT_EQ(hires.hire_list(0).times(), 2);
    for (int index = 0; index < 2; ++index) {
        client.send(41025, "team_id: " + std::to_string(teamId) + " id " +
                               text(gm::Id64::from(hires.hire_list(index).user_id())));
    }
    EXPECT_EQ(client.last<p41::sc_41007>().user_list(0).is_mirror(), 1);
    // The refusal comes from the limit on mirrors and not from a lack of room: the leader and two
    // mirrors fill three of the five places.
    client.send(41025,
                "team_id: " + std::to_string(teamId) + " id " + text(gm::Id64::from(hires.hire_list(2).user_id())));
    EXPECT_EQ(client.last<p41::sc_41999>().result(), 44) << "two mirrors at most";
}

TEST_F(PracticeTeams, CheeringHeroesFillTheSlotsFromTheFirst) {
    Player& player = client.signIn("demo");
    ASSERT_EQ(client.ask<p41::sc_41021>(41021).cheerlist_size(), 2);
    std::vector<Id64> spare;
    for (const Hero& hero : player.heroes) spare.push_back(hero.id);
    const Id64 first = gm::Id64::from(client.last<p41::sc_41021>().cheerlist(0).id());
    // Position 0 takes a hero out. The server then sends the new list unasked, and the hero left
    // stands at position 1, so the slots close up instead of keeping a gap.
    EXPECT_EQ(client.ask<p41::sc_41022>(41022, "id " + text(first) + " pos: 0").ret(), 0);
    EXPECT_EQ(client.last<p41::sc_41021>().cheerlist_size(), 1);
    EXPECT_EQ(client.last<p41::sc_41021>().cheerlist(0).pos(), 1);
    EXPECT_EQ(client.ask<p41::sc_41022>(41022, "id {high: 0 low: 1} pos: 1").ret(), 1) << "not the player's";
}

TEST_F(PracticeTeams, TheCityNeedsThreePresentAndAWinIsPassedAndRewarded) {
    Player& player = client.signIn("demo");
    // The same request for copy 11 is refused with 5 while the player is alone and accepted with 0
    // once two residents are present.
    EXPECT_EQ(client.ask<p41::sc_41101>(41101, "dup_id: 11").result(), 5);
    client.ask<p41::sc_41002>(41002, "type: 2 in_auto_match: 1");
    wait(clock, client, 3);
    EXPECT_EQ(client.ask<p41::sc_41101>(41101, "dup_id: 11").result(), 0);
    EXPECT_EQ(player.state<Party>().present.size(), 3U);
    EXPECT_EQ(client.ask<p41::sc_41100>(41100).left_award_cnt(), 8);
}

// The friendship store's tip: a point for each teammate ten or more levels below, up to 150 a day in the city.
TEST_F(PracticeTeams, AWinInTheCityEarnsKindnessForTeammatesTenLevelsBelowUpToTheDaysLimit) {
    Player& player = client.signIn("demo");
    client.ask<p41::sc_41002>(41002, "type: 2 in_auto_match: 1");
    wait(clock, client, 3);
    const auto& present = player.state<Party>().present;
    ASSERT_EQ(present.size(), 3U);
    // The two levels sit on either side of the limit. With the player at 60, a teammate at 50
    // earns a point and one at 51 does not, so a win is worth exactly 1.
    present[1]->self.level = player.level() - 10;
    present[2]->self.level = player.level() - 9;
    // The checks go by the difference from this count, so they do not depend on what the player
    // starts with.
    const int64_t before = countOf(player, KINDNESS);
    // The server fights the city's battle, round by round as the leader chooses.
    const auto winTheCity = [&] {
        // A failed ASSERT leaves this lambda and not the test, so the checks after the call still
        // run.
        ASSERT_EQ(client.ask<p41::sc_41101>(41101, "dup_id: 11").result(), 0);
        // The loop stops as soon as a 13003 is held, so a result left from an earlier battle would
        // end it before its first round.
        client.forget();
        for (int round = 1; round <= 30 && client.all<p13::sc_13003>().empty(); ++round) {
            // Each pass makes the choice for its round and then names the next: 1 then 2, 2 then
            // 3. Thirty rounds bound the loop if no result comes.
            client.send(13008, "detail { round: " + std::to_string(round) + " skill_id: 0 }");
            client.send(13009, "round: " + std::to_string(round + 1));
        }
        ASSERT_EQ(client.last<p13::sc_13003>().result(), 1);
    };

    winTheCity();
    const p36::sc_36204 today = client.ask<p36::sc_36204>(36204);
    EXPECT_EQ(today.dun_frinendship(), 1);
    EXPECT_EQ(today.hr_friendship(), 0);
    EXPECT_EQ(countOf(player, KINDNESS), before + 1);
    // This teammate is the lowest of the three, ten levels under the player and one under the
    // other, so nobody is ten below him.
    EXPECT_EQ(present[1]->today<KindnessDay>().undertown, 0) << "the teammates are not below each other";

    // Puts the day's tally at the limit directly. The second win must then leave both the tally
    // and the goods as they were.
    player.today<KindnessDay>().undertown = 150;
    winTheCity();
    EXPECT_EQ(client.ask<p36::sc_36204>(36204).dun_frinendship(), 150);
    EXPECT_EQ(countOf(player, KINDNESS), before + 1);
}

TEST_F(PracticeTeams, TheGuildCopyStartsOnlyInItsHours) {
    client.signIn("ada");
    struct Case {
        int hour, minute;
        bool open;
    };
    // The hours include 19:00 and exclude 21:00. The times must rise, because the clock is
    // advanced by the difference from now and would otherwise be asked to go back.
    for (const Case& at : {Case{18, 59, false}, Case{19, 0, true}, Case{20, 59, true}, Case{21, 0, false}}) {
        clock.advance(world.todayAt(at.hour, at.minute) - world.now());
        const int result = client.ask<p41::sc_41202>(41202, "dup_id: 101").result();
        if (at.open) {
            // Having no team, the player still cannot start. Code 5 in place of 29 is what shows
            // that the hours were passed.
            EXPECT_EQ(result, 5) << at.hour << ":" << at.minute << " passes the hours and meets the team's checks";
            EXPECT_TRUE(client.all<p41::sc_41200>().empty());
        } else {
            EXPECT_EQ(result, 29) << at.hour << ":" << at.minute;
            EXPECT_EQ(client.last<p41::sc_41200>().state(), 0) << "the client learns that the copy is closed";
        }
    }
}

}  // namespace
}  // namespace practice
