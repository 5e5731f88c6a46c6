// What fills a team beside matching: applicants and the leader's goal, which brings a resident to apply; invitations
// posted in the chat; and hired mirrors of friends, two a day each (four for a spouse), two at most in a team.
#include <algorithm>

#include "practice_server/features.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/team_roster.h"
#include "protocol/p18.pb.h"
#include "protocol/p41.pb.h"

namespace practice {
namespace {

using namespace TeamResult;

// Fills places in a team in three ways. Applicants queue in the team record, put there by applyTo
// or by the timer of setGoal, and the leader lists, clears or accepts them; applyVersion rises
// with each change made to the queue here. An invitation is a chat line whose link carries the
// team's id. hire skips the queue and joins a friend's mirror at once, against a daily count for
// each friend. The leader's requests end without an answer when ledBy finds no team.
constexpr std::size_t MIRRORS = 2;
constexpr int HIRES_A_DAY = 2;
constexpr int HIRES_OF_A_SPOUSE = 4;
constexpr double RESIDENT_APPLIES = 10;
constexpr int GUILD_CHANNEL = 2;
constexpr int TEAM_CHANNEL = 4;

// Keyed by the friend's id, so hiring one friend leaves the allowance of the others whole.
struct Hires {
    std::map<Id64, int> used;
};

void tellApplicants(TeamRecord& team) {
    p41::sc_41015 count;
    count.set_count(static_cast<int>(team.applicants.size()));
    if (Player* leader = leaderOf(team)) leader->send(count);
}

void applicantsOf(Player& player, const p41::cs_41014&) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    p41::sc_41014 answer;
    answer.set_version(team->applyVersion);
    for (Player* applicant : team->applicants) *answer.add_user_list() = userInfo(*team, {applicant});
    player.send(answer);
}

void clearApplicants(Player& player, const p41::cs_41016&) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    team->applicants.clear();
    ++team->applyVersion;
}

void accept(Player& player, const p41::cs_41017& request) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    const auto found = std::ranges::find_if(
        team->applicants, [id = Id64::from(request.user_id())](const Player* each) { return each->id == id; });
    if (found == team->applicants.end()) return refuse(player, BAD_STATE);
    // Taken before the erase, which invalidates found. The reference is to the player himself, not
    // to the slot in the list.
    Player& applicant = **found;
    // The application is used up before the checks below, so an applicant who turns out to be in a
    // team, or finds this one full, leaves the queue as well.
    team->applicants.erase(found);
    ++team->applyVersion;
    // Applying reserves nothing: the applicant may have joined another team while he waited.
    if (applicant.state<Membership>().teamId != 0) return refuse(player, APPLICANT_IN_TEAM);
    if (team->users.size() >= TEAM_SIZE) return refuse(player, TEAM_FULL);
    join(*team, applicant);
    tellApplicants(*team);
}

void apply(Player& applicant, TeamRecord& team) {
    team.applicants.push_back(&applicant);
    ++team.applyVersion;
    tellApplicants(team);
}

/// Ten seconds after a goal is set, a resident who fits it asks to join.
void setGoal(Player& player, const p41::cs_41018& request) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    const int low = request.match_lvl_min();
    const int high = request.match_lvl_max();
    // Both ends must lie within the level limits and in order; equal ends are allowed, but a range
    // of 30 to 20 is not.
    const bool fair = low >= LOWEST_LEVEL && high <= HIGHEST_LEVEL && low <= high;
    if (!fair || request.match_type() < 1 || request.match_type() > ACTIVITIES) return refuse(player, BAD_TYPE);
    team->matchType = request.match_type();
    team->lvlMin = low;
    team->lvlMax = high;
    // The timer keeps the team's id rather than the pointer, as the team may be gone or full after
    // the wait, and looks it up again. Each goal set starts its own timer.
    player.world.after(RESIDENT_APPLIES, [&world = player.world, teamId = team->id] {
        TeamRecord* still = teamById(world, teamId);
        if (!still || still->users.size() >= TEAM_SIZE) return;
        if (Player* resident = freeResident(world, *still)) apply(*resident, *still);
    });
}

void applyTo(Player& player, const p41::cs_41020& request) {
    if (teamOf(player)) return refuse(player, APPLICANT_IN_TEAM);
    TeamRecord* team = teamById(player.world, request.team_id());
    if (!team) return refuse(player, NO_SUCH_TEAM);
    // apply itself does not look for duplicates, so a second application has to be stopped here.
    if (std::ranges::find(team->applicants, &player) != team->applicants.end()) return refuse(player, APPLIED_ALREADY);
    apply(player, *team);
    // refuse serves as the carrier of the result code here: the application is already in the
    // queue.
    refuse(player, APPLIED);
}

/// A line with a link that applies to the team: in the team channel for everyone, or in the guild channel for the
/// guild.
void postInvitation(Player& player, const p41::cs_41023& request) {
    TeamRecord* team = teamOf(player);
    if (!team) return refuse(player, NOT_IN_TEAM);
    const bool guild = request.chat_type() == GUILD_CHANNEL;
    // Without a guild there is nobody to address, and an id of 0 would match every other player
    // who has none.
    if (guild && player.guildId == 0) return;
    p18::sc_18001 push;
    push.set_channel(guild ? GUILD_CHANNEL : TEAM_CHANNEL);
    auto& line = *push.add_chatmessage();
    // A default id is written instead of the poster's, so the line does not name him as its
    // sender.
    Id64{}.writeTo(*line.mutable_id());
    line.set_send_time(player.world.now());
    // The link is green, as the names in the chat are: it stands on a dark well.
    line.add_param("#Y" + std::to_string(team->users.size()) + "/5#n 队伍招募队员 @U@3@@2_" + std::to_string(team->id) +
                   "@申请入队@e");
    for (Player& other : player.world.players()) {
        if (other.isOnline() && (!guild || other.guildId == player.guildId)) other.send(push);
    }
}

int hireCap(Player& player, Player& friendPlayer) {
    return spouseOf(friendPlayer) == &player ? HIRES_OF_A_SPOUSE : HIRES_A_DAY;
}

int hiresLeft(Player& player, Player& friendPlayer) {
    // Indexing adds a zero entry for a friend not hired today. The floor matters when the cap
    // drops: four hires of a spouse, then a divorce, would give 2 - 4 = -2, and become 0.
    return std::max(0, hireCap(player, friendPlayer) - player.today<Hires>().used[friendPlayer.id]);
}

p41::sc_41024 hireable(Player& player, const p41::cs_41024&) {
    p41::sc_41024 answer;
    for (Player* friendPlayer : friendsOf(player)) {
        auto& entry = *answer.add_hire_list();
        friendPlayer->id.writeTo(*entry.mutable_user_id());
        entry.set_times(hiresLeft(player, *friendPlayer));
    }
    return answer;
}

void hire(Player& player, const p41::cs_41025& request) {
    TeamRecord* team = teamOf(player);
    // Any member may hire, not just the leader, but the request must name the team he is in now.
    if (!team || team->id != request.team_id()) return refuse(player, NOT_IN_TEAM);
    Player* friendPlayer = player.world.findPlayer(Id64::from(request.id()));
    const auto friends = friendsOf(player);
    if (!friendPlayer || std::ranges::find(friends, friendPlayer) == friends.end()) return refuse(player, NOT_A_FRIEND);
    if (mirrorsIn(*team) >= static_cast<int>(MIRRORS)) return refuse(player, MIRRORS_FULL);
    // A friend already in the team, in person or as a mirror, cannot be added under the same id
    // again.
    if (userIn(*team, friendPlayer->id)) return refuse(player, MIRROR_THERE);
    if (team->users.size() >= TEAM_SIZE) return refuse(player, TEAM_FULL);
    if (hiresLeft(player, *friendPlayer) == 0) return refuse(player, NO_HIRES_LEFT);
    // Counted only after all the checks have passed, so a refused hire costs none of the day's
    // allowance.
    ++player.today<Hires>().used[friendPlayer->id];
    join(*team, *friendPlayer, true);
    if (!friendPlayer->account.empty())
        sendLetter(player, *friendPlayer, "镜像被雇佣", player.name + "雇佣了你的镜像，与你的镜像一同组队出征。");
    // The whole list is sent again so that the client sees the lowered count without asking.
    player.send(hireable(player, {}));
}

}  // namespace

void installTeamApplicants(World& world) {
    world.on(applicantsOf);
    world.on(clearApplicants);
    world.on(accept);
    world.on(setGoal);
    world.on(applyTo);
    world.on(postInvitation);
    world.on(hireable);
    world.on(hire);
}

}  // namespace practice
