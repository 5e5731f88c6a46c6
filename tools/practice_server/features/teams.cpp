// Teams: forming one, matching, invitations and applications, the leader's goal, formation and members, and hired
// mirrors of friends. Every player in person hears what changes; residents and mirrors never lead.
#include <algorithm>
#include <map>

#include "practice_server/core/world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/party.h"
#include "practice_server/rules/roles.h"
#include "protocol/p18.pb.h"
#include "protocol/p41.pb.h"

namespace practice {
namespace {

/// The result codes of the team text file.
enum Code {
    OK = 0,
    TEAM_FULL = 1,
    NO_SUCH_TEAM = 3,
    NOT_IN_TEAM = 5,
    LEADER_ONLY = 6,
    OFFLINE = 8,
    BAD_STATE = 9,
    BAD_POSITION = 10,
    BAD_TYPE = 12,
    NOT_A_FRIEND = 20,
    NO_HIRES_LEFT = 21,
    APPLIED_ALREADY = 27,
    IN_A_TEAM = 41,
    MIRROR_THERE = 42,
    MATCHING_IN_TEAM = 43,
    MIRRORS_FULL = 44,
    INVITEE_IN_TEAM = 46,
    APPLICANT_IN_TEAM = 47,
    CREATOR_IN_TEAM = 48,
    APPLIED = 49,
};

enum Attr { LEADER = 2, POSITION = 3, AWAY = 4 };

constexpr std::size_t TEAM_SIZE = 5;
constexpr std::size_t MIRRORS = 2;
constexpr int CELLS = 16;
constexpr int HEROES_BROUGHT = 2;
constexpr int LOWEST_LEVEL = 20;
constexpr int HIGHEST_LEVEL = 100;
constexpr int ACTIVITIES = 3;
constexpr int HIRES_A_DAY = 2;
constexpr int HIRES_OF_A_SPOUSE = 4;
constexpr double MATCH_DELAY = 3;
constexpr double MATCH_STEP = 5;
constexpr double RESIDENT_ANSWER = 2;
constexpr double RESIDENT_APPLIES = 10;
constexpr int WORLD_CHANNEL = 1;
constexpr int GUILD_CHANNEL = 2;
constexpr const char* SITE = "s1";

struct HeroUnit {
    Id64 id;
    Player* owner = nullptr;
    int templateId = 0;
    int quality = 1;
    int star = 1;
    int pos = 0;
};

struct TeamRecord {
    int id = 0;
    std::vector<PartyMember> users;  ///< the leader first
    std::map<Id64, int> positions;   ///< of players and heroes
    std::vector<HeroUnit> heroes;
    int matchType = 0;
    int lvlMin = LOWEST_LEVEL;
    int lvlMax = HIGHEST_LEVEL;
    bool inMatch = false;
    std::vector<Player*> applicants;
    int applyVersion = 1;
};

struct Teams {
    std::map<int, TeamRecord> byId;
    int last = 0;
    std::map<Player*, int> matching;  ///< players without a team, by activity
};

struct Membership {
    int teamId = 0;
};

struct Hires {
    std::map<Id64, int> used;
};

Teams& teamsOf(World& world) {
    return world.state<Teams>();
}

bool isResident(const Player& player) {
    return player.account.empty();
}

TeamRecord* teamOf(Player& player) {
    auto& teams = teamsOf(player.world).byId;
    const auto found = teams.find(player.state<Membership>().teamId);
    return found == teams.end() ? nullptr : &found->second;
}

TeamRecord* teamById(World& world, int teamId) {
    auto& teams = teamsOf(world).byId;
    const auto found = teams.find(teamId);
    return found == teams.end() ? nullptr : &found->second;
}

Player* leaderOf(const TeamRecord& team) {
    return team.users.empty() ? nullptr : team.users.front().player;
}

PartyMember* userIn(TeamRecord& team, Id64 id) {
    const auto found =
        std::ranges::find_if(team.users, [id](const PartyMember& user) { return user.player->id == id; });
    return found == team.users.end() ? nullptr : &*found;
}

int mirrorsIn(const TeamRecord& team) {
    return static_cast<int>(std::ranges::count_if(team.users, [](const PartyMember& user) { return user.mirror; }));
}

/// In person and signed in: they hear what changes.
std::vector<Player*> listeners(const TeamRecord& team) {
    std::vector<Player*> found;
    for (const PartyMember& user : team.users) {
        if (!user.mirror && !isResident(*user.player)) found.push_back(user.player);
    }
    return found;
}

void tell(const TeamRecord& team, const World::Message& message, const Player* except = nullptr) {
    for (Player* player : listeners(team)) {
        if (player != except) player->send(message);
    }
}

void keepParty(TeamRecord& team) {
    Party party{.teamId = team.id, .members = team.users};
    for (const PartyMember& user : team.users) {
        if (!user.mirror && !user.away) party.present.push_back(user.player);
    }
    for (const PartyMember& user : team.users) {
        if (!user.mirror) user.player->state<Party>() = party;
    }
}

p41::UserInfo userInfo(const TeamRecord& team, const PartyMember& user) {
    const Player& player = *user.player;
    p41::UserInfo info;
    player.id.writeTo(*info.mutable_id());
    info.set_nickname(player.name);
    info.set_lvl(player.level());
    info.set_site(SITE);
    info.set_estimate(teamPower(*user.player));
    info.set_quality(player.self.quality);
    info.set_star(player.self.star);
    info.set_is_leader(leaderOf(team) == &player ? 1 : 0);
    info.set_pos(team.positions.contains(player.id) ? team.positions.at(player.id) : 0);
    info.set_temp_leave(user.away ? 1 : 0);
    info.set_is_mirror(user.mirror ? 1 : 0);
    info.set_sex(player.sex);
    return info;
}

p41::HeroInfo heroInfo(const TeamRecord& team, const HeroUnit& hero) {
    p41::HeroInfo info;
    hero.id.writeTo(*info.mutable_id());
    hero.owner->id.writeTo(*info.mutable_user_id());
    info.set_pos(team.positions.at(hero.id));
    info.set_quality(hero.quality);
    info.set_star(hero.star);
    info.set_template_id(hero.templateId);
    return info;
}

p41::TeamInfo infoOf(const TeamRecord& team) {
    p41::TeamInfo info;
    info.set_team_id(team.id);
    info.set_match_lvl_min(team.lvlMin);
    info.set_match_lvl_max(team.lvlMax);
    info.set_match_type(team.matchType);
    info.set_match_state(team.inMatch ? 1 : 0);
    for (const PartyMember& user : team.users) *info.add_user_list() = userInfo(team, user);
    for (const HeroUnit& hero : team.heroes) *info.add_hero_list() = heroInfo(team, hero);
    return info;
}

p41::sc_41000 teamPush(const TeamRecord* team) {
    p41::sc_41000 push;
    if (team) {
        *push.mutable_team_info() = infoOf(*team);
    } else {
        push.mutable_team_info()->set_team_id(0);
    }
    return push;
}

void refuse(Player& player, int code) {
    p41::sc_41999 error;
    error.set_result(code);
    player.send(error);
}

int freeCell(const TeamRecord& team) {
    for (int cell = 1; cell <= CELLS; ++cell) {
        const bool taken =
            std::ranges::any_of(team.positions, [cell](const auto& place) { return place.second == cell; });
        if (!taken) return cell;
    }
    return 0;
}

/// The player and the first heroes of the player's roster, each on a free cell.
void place(TeamRecord& team, Player& player, p41::sc_41007* joined) {
    team.positions[player.id] = freeCell(team);
    int brought = 0;
    for (const Hero& hero : player.heroes) {
        if (brought == HEROES_BROUGHT) break;
        if (hero.isProtagonist() || team.positions.contains(hero.id)) continue;
        team.heroes.push_back({hero.id, &player, hero.templateId, hero.quality, hero.star});
        team.positions[hero.id] = freeCell(team);
        if (joined) *joined->add_hero_list() = heroInfo(team, team.heroes.back());
        ++brought;
    }
}

void stopMatching(Player& player) {
    teamsOf(player.world).matching.erase(&player);
}

/// The newcomer is sent the whole team, unless `quietly`, and the others what is new.
void join(TeamRecord& team, Player& player, bool mirror = false, bool quietly = false) {
    if (team.users.size() >= TEAM_SIZE) return;
    stopMatching(player);
    team.users.push_back({&player, mirror});
    if (!mirror) player.state<Membership>().teamId = team.id;
    p41::sc_41007 joined;
    place(team, player, &joined);
    *joined.mutable_user_list()->Add() = userInfo(team, team.users.back());
    keepParty(team);
    tell(team, joined, &player);
    if (!mirror && !quietly) player.send(teamPush(&team));
}

/// Created by request, the team comes in the answer; found by matching, in a push.
TeamRecord& formTeam(Player& leader, int matchType = 0, bool inAnswer = false) {
    Teams& teams = teamsOf(leader.world);
    TeamRecord& team = teams.byId[++teams.last];
    team.id = teams.last;
    team.matchType = matchType;
    join(team, leader, false, inAnswer);
    return team;
}

void leaveAlone(Player& player) {
    player.state<Membership>().teamId = 0;
    player.state<Party>() = {};
    if (!isResident(player)) player.send(teamPush(nullptr));
}

void disband(TeamRecord& team) {
    for (const PartyMember& user : team.users) {
        if (!user.mirror) leaveAlone(*user.player);
    }
    teamsOf(leaderOf(team)->world).byId.erase(team.id);
}

/// The lead goes to the first other player in person who is not a resident.
Player* successorOf(const TeamRecord& team) {
    for (const PartyMember& user : team.users) {
        if (user.player != leaderOf(team) && !user.mirror && !isResident(*user.player)) return user.player;
    }
    return nullptr;
}

void promote(TeamRecord& team, Player& leader) {
    const auto at = std::ranges::find_if(team.users, [&](const PartyMember& user) { return user.player == &leader; });
    std::rotate(team.users.begin(), at, at + 1);
    team.applicants.clear();
    keepParty(team);
    p41::sc_41012 push;
    auto& change = *push.add_changes();
    leader.id.writeTo(*change.mutable_id());
    change.set_type(LEADER);
    change.set_value(1);
    tell(team, push);
}

/// With the heroes the player brought. A leader who goes hands the team on, or ends it.
void removeUser(TeamRecord& team, Player& player) {
    if (leaderOf(team) == &player) {
        Player* next = successorOf(team);
        if (!next) return disband(team);
        promote(team, *next);
    }
    p41::sc_41008 left;
    player.id.writeTo(*left.add_user_list());
    team.positions.erase(player.id);
    std::erase_if(team.heroes, [&](const HeroUnit& hero) {
        if (hero.owner != &player) return false;
        hero.id.writeTo(*left.add_hero_list());
        team.positions.erase(hero.id);
        return true;
    });
    const PartyMember* user = userIn(team, player.id);
    const bool mirror = user && user->mirror;
    std::erase_if(team.users, [&](const PartyMember& each) { return each.player == &player; });
    keepParty(team);
    tell(team, left);
    if (!mirror) leaveAlone(player);
}

/// The strongest resident who is free and fits the team's goal.
Player* freeResident(World& world, const TeamRecord& team) {
    const auto& known = residents(world);
    for (auto at = known.rbegin(); at != known.rend(); ++at) {
        Player* resident = *at;
        if (resident->state<Membership>().teamId != 0 || resident->level() < LOWEST_LEVEL) continue;
        if (std::ranges::find(team.applicants, resident) != team.applicants.end()) continue;
        if (team.matchType != 0 && (resident->level() < team.lvlMin || resident->level() > team.lvlMax)) continue;
        return resident;
    }
    return nullptr;
}

/// While the team matches, a resident joins every few seconds until it is full.
void matchTeam(World& world, int teamId) {
    world.after(MATCH_STEP, [&world, teamId] {
        TeamRecord* team = teamById(world, teamId);
        if (!team || !team->inMatch) return;
        if (Player* resident = freeResident(world, *team); resident && team->users.size() < TEAM_SIZE)
            join(*team, *resident);
        if (team->users.size() < TEAM_SIZE) return matchTeam(world, teamId);
        team->inMatch = false;
        p41::sc_41019 stopped;
        stopped.set_in_auto_match(0);
        tell(*team, stopped);
    });
}

// The requests.

p41::sc_41000 myTeam(Player& player, const p41::cs_41000&) {
    return teamPush(teamOf(player));
}

/// A player who leads a team already is refused.
p41::sc_41001 create(Player& player, const p41::cs_41001& request) {
    p41::sc_41001 answer;
    if (teamOf(player)) {
        answer.set_result(CREATOR_IN_TEAM);
        return answer;
    }
    stopMatching(player);
    TeamRecord& team = formTeam(player, 0, true);
    answer.set_result(OK);
    *answer.mutable_team_info() = infoOf(team);
    if (request.has_user_id()) {
        if (Player* invitee = player.world.findPlayer(Id64::from(request.user_id()))) {
            p41::sc_41005 invitation;
            invitation.set_team_id(team.id);
            invitation.set_nickname(player.name);
            invitee->send(invitation);
        }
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
    const bool start = request.in_auto_match() == 1 && request.type() >= 1 && request.type() <= ACTIVITIES;
    if (!start) {
        teams.matching.erase(&player);
        answer.set_in_auto_match(0);
        return answer;
    }
    teams.matching[&player] = request.type();
    answer.set_in_auto_match(1);
    player.world.after(MATCH_DELAY, [&player, type = request.type()] {
        Teams& all = teamsOf(player.world);
        const auto waiting = all.matching.find(&player);
        if (waiting == all.matching.end() || waiting->second != type || teamOf(player)) return;
        all.matching.erase(waiting);
        p41::sc_41002 done;
        done.set_type(type);
        done.set_in_auto_match(0);
        player.send(done);
        TeamRecord& team = formTeam(player, type);
        for (int count = 0; count < 2; ++count) {
            if (Player* resident = freeResident(player.world, team)) join(team, *resident);
        }
    });
    return answer;
}

void leave(Player& player, const p41::cs_41003&) {
    if (TeamRecord* team = teamOf(player)) removeUser(*team, player);
}

/// The team of the player, if the player leads it; else refused.
TeamRecord* ledBy(Player& player) {
    TeamRecord* team = teamOf(player);
    if (!team) {
        refuse(player, NOT_IN_TEAM);
        return nullptr;
    }
    if (leaderOf(*team) != &player) {
        refuse(player, LEADER_ONLY);
        return nullptr;
    }
    return team;
}

void kick(Player& player, const p41::cs_41004& request) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    PartyMember* user = userIn(*team, Id64::from(request.user_id()));
    if (!user || user->player == &player) return refuse(player, BAD_STATE);
    removeUser(*team, *user->player);
}

void invite(Player& player, const p41::cs_41005& request) {
    TeamRecord* team = teamOf(player);
    if (!team) return refuse(player, NOT_IN_TEAM);
    if (team->users.size() >= TEAM_SIZE) return refuse(player, TEAM_FULL);
    Player* invitee = player.world.findPlayer(Id64::from(request.user_id()));
    if (!invitee || (!invitee->isOnline() && !isResident(*invitee))) return refuse(player, OFFLINE);
    if (invitee->state<Membership>().teamId != 0) return refuse(player, INVITEE_IN_TEAM);
    if (!isResident(*invitee)) {
        p41::sc_41005 invitation;
        invitation.set_team_id(team->id);
        invitation.set_nickname(player.name);
        return invitee->send(invitation);
    }
    player.world.after(RESIDENT_ANSWER, [&world = player.world, invitee, teamId = team->id] {
        TeamRecord* still = teamById(world, teamId);
        if (still && invitee->state<Membership>().teamId == 0) join(*still, *invitee);
    });
}

void answerInvitation(Player& player, const p41::cs_41006& request) {
    if (request.apply() != 1) return;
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
        int leaders = type;
        for (const auto& [id, team] : teams.byId) leaders += team.inMatch && team.matchType == type;
        int members = 2 * type + 1;
        for (const auto& [who, activity] : teams.matching) members += activity == type;
        info.set_leader_count(leaders);
        info.set_member_count(members);
        const auto mine = teams.matching.find(&player);
        info.set_in_auto_match(mine != teams.matching.end() && mine->second == type ? 1 : 0);
    }
    return answer;
}

void arrange(Player& player, const p41::cs_41011& request) {
    TeamRecord* team = ledBy(player);
    if (!team) return;
    std::map<Id64, int> moved = team->positions;
    for (const auto& place : request.pos_list()) {
        const Id64 id = Id64::from(place.has_hero_id() ? place.hero_id() : place.user_id());
        if (!moved.contains(id) || place.pos() < 1 || place.pos() > CELLS) return refuse(player, BAD_POSITION);
        moved[id] = place.pos();
    }
    p41::sc_41012 push;
    for (const auto& [id, cell] : moved) {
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
    if (leaderOf(*team) == &player) return refuse(player, BAD_STATE);
    PartyMember* me = userIn(*team, player.id);
    me->away = request.temp_leave() == 1;
    keepParty(*team);
    p41::sc_41012 push;
    auto& change = *push.add_changes();
    player.id.writeTo(*change.mutable_id());
    change.set_type(AWAY);
    change.set_value(me->away ? 1 : 0);
    tell(*team, push);
}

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
    Player& applicant = **found;
    team->applicants.erase(found);
    ++team->applyVersion;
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
    const bool fair = low >= LOWEST_LEVEL && high <= HIGHEST_LEVEL && low <= high;
    if (!fair || request.match_type() < 1 || request.match_type() > ACTIVITIES) return refuse(player, BAD_TYPE);
    team->matchType = request.match_type();
    team->lvlMin = low;
    team->lvlMax = high;
    player.world.after(RESIDENT_APPLIES, [&world = player.world, teamId = team->id] {
        TeamRecord* still = teamById(world, teamId);
        if (!still || still->users.size() >= TEAM_SIZE) return;
        if (Player* resident = freeResident(world, *still)) apply(*resident, *still);
    });
}

p41::sc_41019 matchTeamRequest(Player& player, const p41::cs_41019& request) {
    p41::sc_41019 answer;
    TeamRecord* team = ledBy(player);
    if (!team) return answer;
    if (team->matchType == 0) {
        refuse(player, BAD_TYPE);
        return answer;
    }
    const bool start = request.in_auto_match() == 1 && team->users.size() < TEAM_SIZE;
    const bool started = start && !team->inMatch;
    team->inMatch = start;
    answer.set_in_auto_match(start ? 1 : 0);
    tell(*team, answer, &player);
    if (started) matchTeam(player.world, team->id);
    return answer;
}

void applyTo(Player& player, const p41::cs_41020& request) {
    if (teamOf(player)) return refuse(player, APPLICANT_IN_TEAM);
    TeamRecord* team = teamById(player.world, request.team_id());
    if (!team) return refuse(player, NO_SUCH_TEAM);
    if (std::ranges::find(team->applicants, &player) != team->applicants.end()) return refuse(player, APPLIED_ALREADY);
    apply(player, *team);
    refuse(player, APPLIED);
}

/// A line in the world or guild channel with a link that applies to the team.
void postInvitation(Player& player, const p41::cs_41023& request) {
    TeamRecord* team = teamOf(player);
    if (!team) return refuse(player, NOT_IN_TEAM);
    const bool guild = request.chat_type() == GUILD_CHANNEL;
    if (guild && player.guildId == 0) return;
    p18::sc_18001 push;
    push.set_channel(guild ? GUILD_CHANNEL : WORLD_CHANNEL);
    auto& line = *push.add_chatmessage();
    Id64{}.writeTo(*line.mutable_id());
    line.set_send_time(player.world.now());
    line.add_param("#Y" + std::to_string(team->users.size()) + "/5#n 队伍招募队员 @U@9@@2_" + std::to_string(team->id) +
                   "@申请入队@e");
    for (Player& other : player.world.players()) {
        if (other.isOnline() && (!guild || other.guildId == player.guildId)) other.send(push);
    }
}

int hireCap(Player& player, Player& friendPlayer) {
    return spouseOf(friendPlayer) == &player ? HIRES_OF_A_SPOUSE : HIRES_A_DAY;
}

int hiresLeft(Player& player, Player& friendPlayer) {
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
    if (!team || team->id != request.team_id()) return refuse(player, NOT_IN_TEAM);
    Player* friendPlayer = player.world.findPlayer(Id64::from(request.id()));
    const auto friends = friendsOf(player);
    if (!friendPlayer || std::ranges::find(friends, friendPlayer) == friends.end()) return refuse(player, NOT_A_FRIEND);
    if (mirrorsIn(*team) >= static_cast<int>(MIRRORS)) return refuse(player, MIRRORS_FULL);
    if (userIn(*team, friendPlayer->id)) return refuse(player, MIRROR_THERE);
    if (team->users.size() >= TEAM_SIZE) return refuse(player, TEAM_FULL);
    if (hiresLeft(player, *friendPlayer) == 0) return refuse(player, NO_HIRES_LEFT);
    ++player.today<Hires>().used[friendPlayer->id];
    join(*team, *friendPlayer, true);
    player.send(hireable(player, {}));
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
    world.on(applicantsOf);
    world.on(clearApplicants);
    world.on(accept);
    world.on(setGoal);
    world.on(matchTeamRequest);
    world.on(applyTo);
    world.on(postInvitation);
    world.on(hireable);
    world.on(hire);
}

}  // namespace practice
