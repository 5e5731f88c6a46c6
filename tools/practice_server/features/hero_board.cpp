// The hero board's free heroes: each claimed once, by level and team power.
#include <set>

#include "practice_server/core/world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "protocol/p39.pb.h"
#include "tables/t_armory_give_table.h"

namespace practice {
namespace {

// The order of the names fixes the numbers sent as ret. CLAIMED doubles as the go-ahead from
// check, given before anything is granted.
enum ClaimResult : int { CLAIMED = 0, LOW_LEVEL, LOW_POWER, NO_SUCH_HERO, ALREADY_CLAIMED, ROSTER_FULL };

// Kept per player. The set holds an index once and in ascending order, which is also the order of
// the list sent out.
struct FreeHeroes {
    std::set<int> claimed;  ///< give indexes
};

p39::sc_39000 claimedOf(Player& player) {
    p39::sc_39000 list;
    for (const int index : player.state<FreeHeroes>().claimed) list.add_id_list(index);
    return list;
}

// The first failing test names the refusal: a claimed hero asked for again with a full roster
// gives ALREADY_CLAIMED, not ROSTER_FULL. The null test must stay first, since the later ones read
// the row.
ClaimResult check(Player& player, const tables::ArmoryGive* row) {
    if (!row) return NO_SUCH_HERO;
    if (player.state<FreeHeroes>().claimed.contains(row->index)) return ALREADY_CLAIMED;
    if (player.level() < row->need_level) return LOW_LEVEL;
    if (teamPower(player) < row->need_power) return LOW_POWER;
    if (std::ssize(player.heroes) >= player.heroLimit) return ROSTER_FULL;
    return CLAIMED;
}

p39::sc_39001 claim(Player& player, const p39::cs_39001& request) {
    const auto* row = player.world.data.find(&tables::ArmoryGive::index, request.id());
    p39::sc_39001 answer;
    answer.set_id(request.id());
    answer.set_ret(check(player, row));
    if (answer.ret() != CLAIMED) return answer;
    addHero(player, row->hero_id, {.star = row->hero_star, .quality = row->hero_quality});
    // Must come before claimedOf below, or the pushed list would lack this hero.
    player.state<FreeHeroes>().claimed.insert(row->index);
    player.send(rosterOf(player));
    player.send(lineUpsOf(player));
    player.send(claimedOf(player));
    return answer;
}

}  // namespace

void installHeroBoard(World& world) {
    world.on(claim);
    world.on<p39::cs_39000>([](Player& player, const auto&) { return claimedOf(player); });
    world.pushAtSignIn(claimedOf);
    // The veteran has taken the first gift already, so that both states show.
    world.hooks.created.add([](Player& player) {
        // Marks index 1 as claimed without adding its hero, so a later claim of it is refused.
        if (player.isVeteran) player.state<FreeHeroes>().claimed.insert(1);
    });
    world.hooks.levelGained.add([](Player& player, int) { player.send(claimedOf(player)); });
}

}  // namespace practice
