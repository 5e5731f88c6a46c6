// The two team dungeons: the underground city from the town, and the guild copy while the guild's activity is open.
// The leader fights for the team; every member in person who still has award chances is rewarded for a win.
#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "practice_server/core/world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/kindness.h"
#include "practice_server/rules/party.h"
#include "practice_server/rules/team_formation.h"
#include "protocol/p41.pb.h"
#include "tables/t_dungeon_table.h"
#include "tables/t_guild_team_dup_table.h"

namespace practice {
namespace {

enum Code {
    OK = 0,
    NO_TEAM = 5,
    LEADER_ONLY = 6,
    NOT_IN_GUILD = 13,
    LEVEL_TOO_LOW = 14,
    TOO_FEW = 15,
    STRANGER = 18,
    MIRROR = 19,
    FAILED = 29,
};

constexpr std::size_t SMALLEST_TEAM = 3;
constexpr int CITY_AWARDS = 8;
constexpr int COPY_AWARDS = 5;
// The city's battles share this one combat id, while the guild copy takes its id from the
// dungeon's row.
constexpr int CITY_COMBAT = 1001;
constexpr int MONSTERS = 5;
/// The guild copy is open from noon to two and from eight to ten in the evening.
/// As the guild copy's card says: every day from 19:00 to 21:00.
constexpr std::array<std::pair<int, int>, 1> COPY_HOURS{{{19, 21}}};

// Rewarded wins of the day, read through today(). Wins past the limit are not added, so the count
// stops at CITY_AWARDS.
struct CityDay {
    int used = 0;
};
// Kept apart from the city's count, so a reward in one dungeon takes no chance from the other.
struct CopyDay {
    int used = 0;
};
/// Passed bosses, for good.
struct Passed {
    // Ids of the two dungeons come from different tables, so each has a set of its own.
    std::set<int> city;
    std::set<int> copy;
};

p41::sc_41100 cityOf(Player& player, const p41::cs_41100& = {}) {
    p41::sc_41100 answer;
    // With 3 rewards used, 8 - 3 = 5 are left. The lower bound keeps the client from seeing a
    // negative number.
    answer.set_left_award_cnt(std::max(0, CITY_AWARDS - player.today<CityDay>().used));
    for (const int id : player.state<Passed>().city) answer.add_pass_dups(id);
    return answer;
}

p41::sc_41201 copyOf(Player& player, const p41::cs_41201& = {}) {
    p41::sc_41201 answer;
    answer.set_left_award_cnt(std::max(0, COPY_AWARDS - player.today<CopyDay>().used));
    for (const int id : player.state<Passed>().copy) answer.add_pass_dups(id);
    return answer;
}

bool copyIsOpen(Player& player) {
    // The demo account finds the copy open at any hour.
    if (player.account == "demo") return true;
    const int now = player.world.now();
    return std::ranges::any_of(COPY_HOURS, [&](const auto& hours) {
        // The opening hour counts and the closing hour does not: at 19:00 sharp the copy is open,
        // at 21:00 sharp it is closed.
        return now >= player.world.todayAt(hours.first) && now < player.world.todayAt(hours.second);
    });
}

p41::sc_41200 copyState(Player& player, const p41::cs_41200&) {
    p41::sc_41200 answer;
    answer.set_state(copyIsOpen(player) ? 1 : 0);
    return answer;
}

/// What the two dungeons ask of a team before it fights: its leader, three present, and the levels.
template <class Answer>
std::optional<Answer> checkTeam(Player& player, int minLevel) {
    // The tests run from the team to its members and the first that fails gives the answer. An
    // empty result means that the team may fight.
    const Party& party = player.state<Party>();
    if (party.teamId == 0) return withResult<Answer>(NO_TEAM);
    if (!party.isLeader(player)) return withResult<Answer>(LEADER_ONLY);
    // Members who stepped away do not count towards the three, but mirrors do.
    const auto present = std::ranges::count_if(party.members, [](const PartyMember& each) { return !each.away; });
    if (static_cast<std::size_t>(present) < SMALLEST_TEAM) return withResult<Answer>(TOO_FEW);
    Answer low = withResult<Answer>(LEVEL_TOO_LOW);
    low.set_level(minLevel);
    // The level is asked of the whole party, those who are away included. The names of all who
    // fall short are gathered, so the leader learns of them in one answer.
    for (const PartyMember& each : party.members) {
        if (each.player->level() < minLevel) low.add_nickname(each.player->name);
    }
    if (low.nickname_size() > 0) return low;
    return std::nullopt;
}

// Starts the battle with a single wave made for the boss's level. onWin runs only after a victory,
// and what it returns is handed back as the battle's goods; a defeat gives an empty list.
void fight(Player& leader, int combatId, int bossLevel, std::function<std::vector<Goods>(Player&)> onWin) {
    startBattle(leader, {.combatId = combatId,
                         .own = formationOf(leader),
                         .waves = {monstersOfLevel(leader.world, bossLevel, MONSTERS, true)},
                         .onEnd = [onWin = std::move(onWin)](Player& player, const BattleOutcome& outcome) {
                             return outcome.won ? onWin(player) : std::vector<Goods>();
                         }});
}

// The members who can be rewarded: mirrors and those who stepped away are left out.
std::vector<Player*> inPerson(Player& leader) {
    std::vector<Player*> found;
    for (const PartyMember& each : leader.state<Party>().members) {
        if (!each.mirror && !each.away) found.push_back(each.player);
    }
    return found;
}

std::vector<Player*> everyone(Player& leader) {
    std::vector<Player*> found;
    for (const PartyMember& each : leader.state<Party>().members) found.push_back(each.player);
    return found;
}

std::vector<Goods> winCity(Player& leader, const tables::Dungeon& dungeon) {
    std::vector<Goods> shown;
    earnKindness(inPerson(leader), everyone(leader), KindPlace::UNDERTOWN);
    for (Player* member : inPerson(leader)) {
        // The pass and the deed are recorded for a win even when the member has no award chance
        // left; only the drop depends on the chances.
        member->state<Passed>().city.insert(dungeon.id);
        member->world.hooks.deedDone(*member, "mx_battle_dungeon", dungeon.id);
        // A reference, so that the increment below reaches the stored count. A member at 7 gets
        // the drop and goes to 8; the next win that day gives none.
        int& used = member->today<CityDay>().used;
        if (used < CITY_AWARDS) {
            ++used;
            auto goods = giveDrop(*member, dungeon.client_drop_id);
            // Each member gets a drop of his own, but only the leader's goes back to the battle.
            // It is empty when the leader has used up his chances, even if others were rewarded.
            if (member == &leader) shown = std::move(goods);
        }
        // Sent after the count and the pass have changed, so the member sees the new state.
        member->send(cityOf(*member));
    }
    return shown;
}

// Works as winCity() does, with the copy's own count and passes, but earns no kindness and reports
// no deed.
std::vector<Goods> winCopy(Player& leader, const tables::GuildTeamDup& dungeon) {
    std::vector<Goods> shown;
    for (Player* member : inPerson(leader)) {
        member->state<Passed>().copy.insert(dungeon.id);
        int& used = member->today<CopyDay>().used;
        if (used < COPY_AWARDS) {
            ++used;
            auto goods = giveDrop(*member, dungeon.client_drop_id);
            if (member == &leader) shown = std::move(goods);
        }
        member->send(copyOf(*member));
    }
    return shown;
}

p41::sc_41101 startCity(Player& player, const p41::cs_41101& request) {
    const auto* dungeon = player.world.data.find(&tables::Dungeon::id, request.dup_id());
    if (!dungeon) return withResult<p41::sc_41101>(FAILED);
    if (auto refused = checkTeam<p41::sc_41101>(player, dungeon->min_lv)) return *refused;
    // The callback keeps a pointer to the dungeon's row, so the row must stay in place until the
    // battle ends.
    fight(player, CITY_COMBAT, dungeon->boss_lv, [dungeon](Player& leader) { return winCity(leader, *dungeon); });
    // OK says that the battle has started, not that it is won; the rewards come from the callback
    // at its end.
    return withResult<p41::sc_41101>(OK);
}

/// Everyone must be in person, of the leader's guild.
int guildCheck(Player& player) {
    if (player.guildId == 0) return NOT_IN_GUILD;
    for (const PartyMember& each : player.state<Party>().members) {
        // The first member who does not fit decides the code. A mirror is reported as MIRROR even
        // when it is also of another guild, and members who are away are checked too.
        if (each.mirror) return MIRROR;
        if (each.player->guildId != player.guildId) return STRANGER;
    }
    return OK;
}

p41::sc_41202 startCopy(Player& player, const p41::cs_41202& request) {
    const auto* dungeon = player.world.data.find(&tables::GuildTeamDup::id, request.dup_id());
    if (!dungeon) return withResult<p41::sc_41202>(FAILED);
    // The hours are checked at the start only: a battle begun before closing time is still
    // rewarded when it ends later.
    if (!copyIsOpen(player)) {
        // A screen opened in the copy's hours may still be up after they end: it learns that the copy closed.
        player.send(copyState(player, {}));
        return withResult<p41::sc_41202>(FAILED);
    }
    if (auto refused = checkTeam<p41::sc_41202>(player, dungeon->min_lv)) return *refused;
    // This comes after checkTeam(), which has made sure that there is a party and that the player
    // leads it, so his guild is the one to compare with.
    if (const int code = guildCheck(player); code != OK) return withResult<p41::sc_41202>(code);
    fight(player, dungeon->combat_id, dungeon->boss_lv,
          [dungeon](Player& leader) { return winCopy(leader, *dungeon); });
    return withResult<p41::sc_41202>(OK);
}

}  // namespace

void installUndertown(World& world) {
    world.on(cityOf);
    world.on(startCity);
    world.on(copyState);
    world.on(copyOf);
    world.on(startCopy);
}

}  // namespace practice
