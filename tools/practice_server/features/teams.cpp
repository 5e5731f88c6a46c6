// Teams: forming one, matching alone or as a team, invitations, the lead, the formation, stepping away and leaving.
// Residents and mirrors never lead.
#include <algorithm>
#include <set>

#include "practice_server/rules/team_roster.h"
#include "protocol/p41.pb.h"

namespace practice {
namespace {

using namespace TeamResult;
using namespace TeamAttr;

constexpr int CELLS = 16;
constexpr double MATCH_DELAY = 3;
constexpr double MATCH_STEP = 5;
constexpr double RESIDENT_ANSWER = 2;

/// The teams that have invited the player and not had their answer: only those may be joined by one.
struct Invitations {
    // Ids of the inviting teams, added by sendInvitation() and taken out by answerInvitation(). An
    // id may outlast its team, so it is looked up again when the answer comes.
    std::set<int> teams;
};

void sendInvitation(const TeamRecord& team, const Player& from, Player& invitee) {
    // The invitation has to be recorded as well as sent, for answerInvitation() refuses a team id
    // that is not in this set. A second invitation from the same team changes nothing in it.
    invitee.state<Invitations>().teams.insert(team.id);
    p41::sc_41005 invitation;
    invitation.set_team_id(team.id);
    invitation.set_nickname(from.name);
    invitee.send(invitation);
}

/// While the team matches, a resident joins every few seconds until it is full.
void matchTeam(World& world, int teamId) {
    // The timer keeps the team's id and not a reference, because the team may be gone by the time
    // it fires.
    world.after(MATCH_STEP, [&world, teamId] {
        TeamRecord* team = teamById(world, teamId);
        // Clearing inMatch is how a match is called off: the next step sees it and schedules no
        // further one.
        if (!team || !team->inMatch) return;
        if (Player* resident = freeResident(world, *team); resident && team->users.size() < TEAM_SIZE)
            join(*team, *resident);
        // With no free resident the team stays as it is and the step is tried again, so this goes
        // on until the team is full, is gone or stops matching.
        if (team->users.size() < TEAM_SIZE) return matchTeam(world, teamId);
        team->inMatch = false;
        p41::sc_41019 stopped;
        stopped.set_in_auto_match(0);
        tell(*team, stopped);
    });
}

p41::sc_41000 myTeam(Player& player, const p41::cs_41000&) {
    return teamPush(teamOf(player));
}

/// A player who leads a team already is refused.
p41::sc_41001 create(Player& player, const p41::cs_41001& request) {
    p41::sc_41001 answer;
    // Being in a team is enough for the refusal, whether or not the player leads it.
    if (teamOf(player)) {
        answer.set_result(CREATOR_IN_TEAM);
        return answer;
    }
    stopMatching(player);
    TeamRecord& team = formTeam(player, 0, true);
    answer.set_result(OK);
    *answer.mutable_team_info() = infoOf(team);
    if (request.has_user_id()) {
        Player* invitee = player.world.findPlayer(Id64::from(request.user_id()));
        // An unknown invitee, or the player's own id, is passed over silently: the team is formed
        // all the same and the answer stays OK.
        if (invitee && invitee != &player) sendInvitation(team, player, *invitee);
    }
    return answer;
}

/// Matching without a team: a few seconds later the player leads a team with two residents.
p41::sc_41002 matchAlone(Player& player, const p41::cs_41002& request) {
    p41::sc_41002 answer;
    answer.set_type(request.type());
    if (teamOf(player)) {
        refuse(player, MATCHING_IN_TEAM);
        return answer;
    }
    Teams& teams = teamsOf(player.world);
    // Whatever is not a valid start counts as a stop, so a start with a type outside 1 to
    // ACTIVITIES also ends the matching under way.
    const bool start = request.in_auto_match() == 1 && request.type() >= 1 && request.type() <= ACTIVITIES;
    if (!start) {
        teams.matching.erase(&player);
        answer.set_in_auto_match(0);
        return answer;
    }
    // There is one entry for each player, and a new type replaces the old one.
    teams.matching[&player] = request.type();
    answer.set_in_auto_match(1);
    player.world.after(MATCH_DELAY, [&player, type = request.type()] {
        Teams& all = teamsOf(player.world);
        const auto waiting = all.matching.find(&player);
        // The world may have changed during the delay, so the timer acts only if the player still
        // waits for the same type and has no team. After asking for type 1 and then type 2, the
        // first timer finds 2 where it expects 1 and does nothing, and the second forms the team.
        if (waiting == all.matching.end() || waiting->second != type || teamOf(player)) return;
        all.matching.erase(waiting);
        p41::sc_41002 done;
        done.set_type(type);
        done.set_in_auto_match(0);
        player.send(done);
        TeamRecord& team = formTeam(player, type);
        for (int count = 0; count < 2; ++count) {
            // A free resident is looked for anew on each pass, after the one before has joined.
            // When none is free the team starts smaller.
            if (Player* resident = freeResident(player.world, team)) join(team, *resident);
        }
    });
    return answer;
}

void leave(Player& player, const p41::cs_41003&) {
    if (TeamRecord* team = teamOf(player)) removeUser(*team, player);
}

void kick(Player& player, const p41::cs_41004& request) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    PartyMember* user = userIn(*team, Id64::from(request.user_id()));
    // The leader cannot remove himself here; he goes through leave().
    if (!user || user->player == &player) return refuse(player, BAD_STATE);
    removeUser(*team, *user->player);
}

void invite(Player& player, const p41::cs_41005& request) {
    TeamRecord* team = teamOf(player);
    if (!team) return refuse(player, NOT_IN_TEAM);
    if (team->users.size() >= TEAM_SIZE) return refuse(player, TEAM_FULL);
    Player* invitee = player.world.findPlayer(Id64::from(request.user_id()));
    // A player in person has to be online to be invited, while a resident may be invited either
    // way.
    if (!invitee || (!invitee->isOnline() && !isResident(*invitee))) return refuse(player, OFFLINE);
    if (invitee->state<Membership>().teamId != 0) return refuse(player, INVITEE_IN_TEAM);
    if (!isResident(*invitee)) return sendInvitation(*team, player, *invitee);
    // A resident answers by joining after a short wait. By then the team may be gone or the
    // resident may be in another one, so both are checked again.
    player.world.after(RESIDENT_ANSWER, [&world = player.world, invitee, teamId = team->id] {
        TeamRecord* still = teamById(world, teamId);
        if (still && invitee->state<Membership>().teamId == 0) join(*still, *invitee);
    });
}

/// Only an invitation that the team sent can be taken up, once.
void answerInvitation(Player& player, const p41::cs_41006& request) {
    // The invitation is erased before the answer is looked at, so declining uses it up too, and a
    // later acceptance of it is refused with BAD_STATE.
    const bool invited = player.state<Invitations>().teams.erase(request.team_id()) > 0;
    if (request.apply() != 1) return;
    if (!invited) return refuse(player, BAD_STATE);
    // Time passes between invitation and answer: the team may have ended or filled up, and the
    // player may have joined another, so each is checked now.
    TeamRecord* team = teamById(player.world, request.team_id());
    if (!team) return refuse(player, NO_SUCH_TEAM);
    if (teamOf(player)) return refuse(player, IN_A_TEAM);
    if (team->users.size() >= TEAM_SIZE) return refuse(player, TEAM_FULL);
    join(*team, player);
}

/// Only a player in person who has an account may lead.
void makeLeader(Player& player, const p41::cs_41009& request) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    PartyMember* user = userIn(*team, Id64::from(request.user_id()));
    // The missing user is tested first because the other tests read through the pointer. Naming
    // the present leader is refused as well.
    if (!user || user->mirror || isResident(*user->player) || user->player == &player) return refuse(player, BAD_STATE);
    promote(*team, *user->player);
}

/// The waiting counts: the teams and lone players who match, and a few that the world is busy with.
p41::sc_41010 waiting(Player& player, const p41::cs_41010&) {
    const Teams& teams = teamsOf(player.world);
    p41::sc_41010 answer;
    for (int type = 1; type <= ACTIVITIES; ++type) {
        auto& info = *answer.add_activity_list();
        info.set_type(type);
        // The counts start from made-up numbers that grow with the type, and the real ones are
        // added on top: type 3 starts at 3 leaders and 2 * 3 + 1 = 7 members. Each comparison adds
        // 1 when it holds and 0 otherwise.
        int leaders = type;
        for (const auto& [id, team] : teams.byId) leaders += team.inMatch && team.matchType == type;
        int members = 2 * type + 1;
        for (const auto& [who, activity] : teams.matching) members += activity == type;
        info.set_leader_count(leaders);
        info.set_member_count(members);
        const auto mine = teams.matching.find(&player);
        // The flag tells of the player's own lone matching; a match run by the player's team does
        // not set it.
        info.set_in_auto_match(mine != teams.matching.end() && mine->second == type ? 1 : 0);
    }
    return answer;
}

void arrange(Player& player, const p41::cs_41011& request) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    // The changes are made on a copy, so one bad place refuses the whole request and leaves the
    // formation as it was.
    std::map<Id64, int> moved = team->positions;
    for (const auto& place : request.pos_list()) {
        const Id64 id = Id64::from(place.has_hero_id() ? place.hero_id() : place.user_id());
        // Only ids already in the formation are accepted, so the copy keeps the same keys and the
        // at() below finds each one. An id listed twice ends on its last cell.
        if (!moved.contains(id) || place.pos() < 1 || place.pos() > CELLS) return refuse(player, BAD_POSITION);
        moved[id] = place.pos();
    }
    p41::sc_41012 push;
    for (const auto& [id, cell] : moved) {
        // Members are told only of the cells that differ from before, so this has to run before
        // the copy replaces the positions.
        if (team->positions.at(id) == cell) continue;
        auto& change = *push.add_changes();
        id.writeTo(*change.mutable_id());
        change.set_type(POSITION);
        change.set_value(cell);
    }
    team->positions = std::move(moved);
    tell(*team, push);
}

void stepAway(Player& player, const p41::cs_41013& request) {
    TeamRecord* team = teamOf(player);
    if (!team) return refuse(player, NOT_IN_TEAM);
    // The leader has to stay present; to step away he first hands over the lead.
    if (leaderOf(*team) == &player) return refuse(player, BAD_STATE);
    PartyMember* me = userIn(*team, player.id);
    // Any value other than 1 brings the member back.
    me->away = request.temp_leave() == 1;
    keepParty(*team);
    p41::sc_41012 push;
    auto& change = *push.add_changes();
    player.id.writeTo(*change.mutable_id());
    change.set_type(AWAY);
    change.set_value(me->away ? 1 : 0);
    tell(*team, push);
}

p41::sc_41019 matchTeamRequest(Player& player, const p41::cs_41019& request) {
    p41::sc_41019 answer;
    TeamRecord* team = ledBy(player);
    if (!team) return answer;
    // Activity types start at 1, so a team of type 0 has nothing to match for, and waiting()
    // counts it under no activity.
    if (team->matchType == 0) {
        refuse(player, BAD_TYPE);
        return answer;
    }
    const bool start = request.in_auto_match() == 1 && team->users.size() < TEAM_SIZE;
    // The steps are set going only when matching turns on. A repeated request while the team
    // matches would otherwise start a second chain of timers and bring residents in twice as fast.
    const bool started = start && !team->inMatch;
    team->inMatch = start;
    answer.set_in_auto_match(start ? 1 : 0);
    tell(*team, answer, &player);
    if (started) matchTeam(player.world, team->id);
    return answer;
}

}  // namespace

void installTeams(World& world) {
    world.on(myTeam);
    world.on(create);
    world.on(matchAlone);
    world.on(leave);
    world.on(kick);
    world.on(invite);
    world.on(answerInvitation);
    world.on(makeLeader);
    world.on(waiting);
    world.on(arrange);
    world.on(stepAway);
    world.on(matchTeamRequest);
}

}  // namespace practice
