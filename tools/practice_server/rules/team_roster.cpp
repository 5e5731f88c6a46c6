/*
 * Keeps the team records in step with what their members hold and what the signed-in players are
 * told. `join`, `removeUser` and `promote` change the `TeamRecord` first, copy it into the
 * members' `Party` with `keepParty`, and then send the news. The leader is simply the first entry
 * of `users`, so the order of that list carries meaning. A mirror's entry points at the friend's
 * own `Player`, whose `Membership` and `Party` these methods do not overwrite.
 */
#include "practice_server/rules/team_roster.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/campaign.h"
#include "practice_server/rules/roles.h"
#include "protocol/p41.pb.h"
#include "tables/t_chapter_template_table.h"

namespace practice {
namespace {

using namespace TeamResult;
using namespace TeamAttr;

constexpr int ABYSS_ACTIVITY = 1;  ///< the dark abyss's row of the team activity table
/// A team fights as its formation stands: with more, a team of three would field more than the grid holds clear.
constexpr int HEROES_BROUGHT = 1;
constexpr const char* SITE = "s1";

/// In person and signed in: they hear what changes.
std::vector<Player*> listeners(const TeamRecord& team) {
    std::vector<Player*> found;
    for (const PartyMember& user : team.users) {
        if (!user.mirror && !isResident(*user.player)) found.push_back(user.player);
    }
    return found;
}

p41::HeroInfo heroInfo(const TeamRecord& team, const HeroUnit& hero) {
    p41::HeroInfo info;
    hero.id.writeTo(*info.mutable_id());
    hero.owner->id.writeTo(*info.mutable_user_id());
    // `at` throws for a hero without an entry, so the cell must be written before this is called,
    // as `place` does.
    info.set_pos(team.positions.at(hero.id));
    info.set_quality(hero.quality);
    info.set_star(hero.star);
    info.set_template_id(hero.templateId);
    return info;
}

/// The player and the first heroes of the player's roster, each on the free cell where he crowds the team least.
void place(TeamRecord& team, Player& player, p41::sc_41007* joined) {
    // The right side is evaluated before the entry is made, so the player's own new entry does not
    // count as a taken cell. A full grid would store 0, which `formationOf` skips; five users with
    // one hero each take only ten of the sixteen cells.
    team.positions[player.id] = freestCell(team);
    int brought = 0;
    for (const Hero& hero : player.heroes) {
        if (brought == HEROES_BROUGHT) break;
        // The protagonist is the player himself, who already got his cell above.
        if (hero.isProtagonist() || team.positions.contains(hero.id)) continue;
        team.heroes.push_back({hero.id, &player, hero.templateId, hero.quality, hero.star});
        team.positions[hero.id] = freestCell(team);
        if (joined) *joined->add_hero_list() = heroInfo(team, team.heroes.back());
        ++brought;
    }
}

void leaveAlone(Player& player) {
    // Both must go: `teamOf` finds the team through `Membership`, while `formationOf` finds it
    // through `Party`.
    player.state<Membership>().teamId = 0;
    player.state<Party>() = {};
    if (!isResident(player)) player.send(teamPush(nullptr));
}

void disband(TeamRecord& team) {
    for (const PartyMember& user : team.users) {
        // A mirror's player may be in a team of his own, which must not be cleared here.
        if (!user.mirror) leaveAlone(*user.player);
    }
    // The erase destroys `team`, so it comes last, and callers must not touch their reference
    // afterwards.
    teamsOf(leaderOf(team)->world).byId.erase(team.id);
}

/// The lead goes to the first other player in person who is not a resident.
Player* successorOf(const TeamRecord& team) {
    // A player who is away still qualifies. When only residents and mirrors remain, the result is
    // null and `removeUser` ends the team.
    for (const PartyMember& user : team.users) {
        if (user.player != leaderOf(team) && !user.mirror && !isResident(*user.player)) return user.player;
    }
    return nullptr;
}

}  // namespace

Teams& teamsOf(World& world) {
    return world.state<Teams>();
}

bool isResident(const Player& player) {
    return player.account.empty();
}

TeamRecord* teamOf(Player& player) {
    auto& teams = teamsOf(player.world).byId;
    // Id 0 finds nothing, because `formTeam` counts up before it takes an id and so starts at 1.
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
    // Mirrors match too. The pointer leads into `users` and must not be kept across a change of
    // that list.
    const auto found =
        std::ranges::find_if(team.users, [id](const PartyMember& user) { return user.player->id == id; });
    return found == team.users.end() ? nullptr : &*found;
}

int mirrorsIn(const TeamRecord& team) {
    return static_cast<int>(std::ranges::count_if(team.users, [](const PartyMember& user) { return user.mirror; }));
}

void tell(const TeamRecord& team, const World::Message& message, const Player* except) {
    for (Player* player : listeners(team)) {
        if (player != except) player->send(message);
    }
}

void keepParty(TeamRecord& team) {
    // `members` is a copy that includes mirrors and those away, so it goes stale with each change
    // to `users` until this runs again. `present` leaves both out but keeps residents.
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
    // Unlike `heroInfo`, this tolerates a missing entry and reports 0.
    info.set_pos(team.positions.contains(player.id) ? team.positions.at(player.id) : 0);
    info.set_temp_leave(user.away ? 1 : 0);
    info.set_is_mirror(user.mirror ? 1 : 0);
    info.set_sex(player.sex);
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
        // Id 0 stands for no team, since real ids start at 1.
        push.mutable_team_info()->set_team_id(0);
    }
    return push;
}

void refuse(Player& player, int code) {
    p41::sc_41999 error;
    error.set_result(code);
    player.send(error);
}

void stopMatching(Player& player) {
    teamsOf(player.world).matching.erase(&player);
}

void join(TeamRecord& team, Player& player, bool mirror, bool quietly) {
    // A full team turns the newcomer down without a message or a result, so a caller that must
    // report it has to check the size beforehand.
    if (team.users.size() >= TEAM_SIZE) return;
    stopMatching(player);
    // The entry comes before `userInfo` is built, which compares with the front of `users`: in a
    // new team this is what makes the first to join the leader.
    team.users.push_back({&player, mirror});
    if (!mirror) player.state<Membership>().teamId = team.id;
    p41::sc_41007 joined;
    // Fills in the heroes and stores the player's cell, which `userInfo` reads next; in the other
    // order the position would go out as 0.
    place(team, player, &joined);
    *joined.mutable_user_list()->Add() = userInfo(team, team.users.back());
    keepParty(team);
    tell(team, joined, &player);
    if (!mirror && !quietly) player.send(teamPush(&team));
}

TeamRecord& formTeam(Player& leader, int matchType, bool inAnswer) {
    Teams& teams = teamsOf(leader.world);
    // References into a `std::map` survive later insertions, so the returned team stays valid
    // until it is disbanded.
    TeamRecord& team = teams.byId[++teams.last];
    team.id = teams.last;
    team.matchType = matchType;
    join(team, leader, false, inAnswer);
    return team;
}

void removeUser(TeamRecord& team, Player& player) {
    if (leaderOf(team) == &player) {
        // The lead passes on while the old leader is still in `users`, so he hears of the change
        // too, and the rest of the removal runs under the new leader.
        Player* next = successorOf(team);
        // `team` no longer exists after this, so nothing below may run.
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
    // Read before the erase below, which would leave `user` pointing at another entry or past the
    // end.
    const PartyMember* user = userIn(team, player.id);
    const bool mirror = user && user->mirror;
    std::erase_if(team.users, [&](const PartyMember& each) { return each.player == &player; });
    keepParty(team);
    // The player is already out of `users` and does not get this message; `leaveAlone` sends him
    // the empty team instead.
    tell(team, left);
    if (!mirror) leaveAlone(player);
}

void promote(TeamRecord& team, Player& leader) {
    const auto at = std::ranges::find_if(team.users, [&](const PartyMember& user) { return user.player == &leader; });
    // Moves the new leader to the front and keeps the others in order: A, B, C, D becomes C, A, B,
    // D when C is promoted. He must already be in `users`, or `at + 1` runs past the end.
    std::rotate(team.users.begin(), at, at + 1);
    // Residents who had applied become candidates for `freeResident` again.
    team.applicants.clear();
    keepParty(team);
    p41::sc_41012 push;
    auto& change = *push.add_changes();
    leader.id.writeTo(*change.mutable_id());
    change.set_type(LEADER);
    change.set_value(1);
    tell(team, push);
}

namespace {

/// The level that the dark abyss's highest floor open to the leader asks of every member: its lobby opens there.
int abyssFloorLevel(const Player& leader) {
    int level = 0;
    for (const auto* floor : leader.world.data.where(&campaign::Chapter::chapter_type, int{campaign::DARK_ABYSS})) {
        if (floor->open_condition.empty()) continue;
        const int needed = floor->open_condition.front().value;
        // Keeps the highest requirement the leader meets: with floors asking 30, 50 and 70, a
        // leader of level 57 gives 50. If he meets none, the result stays 0 and raises nothing in
        // `lowestMatched`.
        if (leader.level() >= needed) level = std::max(level, needed);
    }
    return level;
}

/// The lowest level that matching brings: the goal's, raised for the abyss to its leader's floor so that the matched
/// team can go in where its lobby opens, unless the leader chose a range below that floor.
int lowestMatched(const TeamRecord& team) {
    const Player* leader = team.users.empty() ? nullptr : team.users.front().player;
    if (team.matchType != ABYSS_ACTIVITY || !leader) return team.lvlMin;
    const int floor = abyssFloorLevel(*leader);
    // For a range of 20 to 100 and a floor of 50, the lowest level becomes 50. For 20 to 40 it
    // stays 20, since raising it would leave no level that fits.
    return floor <= team.lvlMax ? std::max(team.lvlMin, floor) : team.lvlMin;
}

}  // namespace

Player* freeResident(World& world, const TeamRecord& team) {
    const auto& known = residents(world);
    const int lowest = lowestMatched(team);
    // Takes the first match from the back, so the result is the strongest only while `residents`
    // lists them in rising strength.
    for (auto at = known.rbegin(); at != known.rend(); ++at) {
        Player* resident = *at;
        if (resident->state<Membership>().teamId != 0 || resident->level() < LOWEST_LEVEL) continue;
        // Those who have applied are passed over, as they already wait for the leader's answer.
        if (std::ranges::find(team.applicants, resident) != team.applicants.end()) continue;
        // Without a goal the team's range is ignored and only `LOWEST_LEVEL` counts.
        if (team.matchType != 0 && (resident->level() < lowest || resident->level() > team.lvlMax)) continue;
        return resident;
    }
    return nullptr;
}

TeamRecord* ledBy(Player& player) {
    TeamRecord* team = teamOf(player);
    // The refusal is sent here, with a different code for having no team than for not leading it,
    // so a caller that gets null need not answer again.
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

}  // namespace practice
