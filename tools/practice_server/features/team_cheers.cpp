// Cheering heroes: up to four of a player's own heroes lent to team battles. The slots fill from the first.
#include <algorithm>
#include <map>

#include "practice_server/core/world.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p41.pb.h"

namespace practice {
namespace {

enum Code { OK = 0, NO_HERO = 1, NO_SLOT = 2, SAME_HERO = 7 };

// A position in a message runs from 1 to SLOTS, while the list counts from 0. change() never lets
// the list grow past this size.
constexpr int SLOTS = 4;
constexpr int VETERAN_CHEERS = 2;

struct Cheers {
    std::vector<Id64> heroes;  ///< slot 1 first
};

// The wire position is the list index plus one, so heroes[0] goes out as position 1. The default
// argument lets cheer() build the same list without a request.
p41::sc_41021 listOf(Player& player, const p41::cs_41021& = {}) {
    p41::sc_41021 answer;
    const auto& heroes = player.state<Cheers>().heroes;
    for (std::size_t slot = 0; slot < heroes.size(); ++slot) {
        auto& entry = *answer.add_cheerlist();
        heroes[slot].writeTo(*entry.mutable_id());
        entry.set_pos(static_cast<int>(slot) + 1);
    }
    return answer;
}

p41::sc_41022 result(int code) {
    p41::sc_41022 answer;
    answer.set_ret(code);
    return answer;
}

bool twinCheers(Player& player, const Hero& hero) {
    return std::ranges::any_of(player.state<Cheers>().heroes, [&](Id64 id) {
        // The hero's own id is passed over, so a hero who already cheers can change slots. An id
        // that no longer finds a hero cannot clash.
        const Hero* other = findHero(player, id);
        return id != hero.id && other && other->templateId == hero.templateId;
    });
}

/// A hero put on a taken slot swaps with the one there, or takes its place when it was not cheering.
int change(Player& player, Id64 heroId, int pos) {
    auto& heroes = player.state<Cheers>().heroes;
    const auto at = std::ranges::find(heroes, heroId);
    // Position 0 takes the hero out, and the heroes after it move up a slot. This comes before the
    // hero lookup, so an id without a hero can still be cleared, and removing one that is not
    // cheering is OK too.
    if (pos == 0) {
        if (at != heroes.end()) heroes.erase(at);
        return OK;
    }
    const Hero* hero = findHero(player, heroId);
    if (!hero || hero->isProtagonist()) return NO_HERO;
    if (pos < 1 || pos > SLOTS) return NO_SLOT;
    // The twin check includes the hero in the wanted slot, so a hero cannot directly replace its
    // own twin.
    if (twinCheers(player, *hero)) return SAME_HERO;
    // A position past the end becomes the first free slot: with two heroes cheering, position 4
    // gives min(3, 2) = 2, the third slot. The range check above keeps pos - 1 from going below
    // zero.
    const std::size_t slot = std::min<std::size_t>(pos - 1, heroes.size());
    if (at != heroes.end()) {
        // A hero who already cheers and is sent to a free slot stays where it is, as a move would
        // leave a gap.
        if (slot < heroes.size()) std::iter_swap(at, heroes.begin() + static_cast<long>(slot));
        return OK;
    }
    if (slot < heroes.size()) {
        heroes[slot] = heroId;
    } else {
        heroes.push_back(heroId);
    }
    return OK;
}

p41::sc_41022 cheer(Player& player, const p41::cs_41022& request) {
    const int code = change(player, Id64::from(request.id()), request.pos());
    if (code == OK) player.send(listOf(player));
    return result(code);
}

void seedVeteran(Player& player) {
    if (player.account != "demo") return;
    auto& heroes = player.state<Cheers>().heroes;
    for (const Hero& hero : player.heroes) {
        if (static_cast<int>(heroes.size()) == VETERAN_CHEERS) break;
        // The twin check reads the list being filled here, so the two picks have different
        // templates.
        if (!hero.isProtagonist() && !twinCheers(player, hero)) heroes.push_back(hero.id);
    }
}

}  // namespace

void installTeamCheers(World& world) {
    world.on(listOf);
    world.on(cheer);
    world.hooks.created.add(seedVeteran);
}

}  // namespace practice
