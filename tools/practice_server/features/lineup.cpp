// The line-ups: a fighter moved to a place, onto another fighter (they change places) or off the board.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p19.pb.h"
#include "tables/t_matrix_lv_table.h"
#include "tables/t_partner_template_table.h"

namespace practice {
namespace {

/// The codes a real server answers with; a place off the board or a line-up that does not exist is a move that is not
/// allowed, like a hero of the wrong race.
enum MoveResult : int {
    MOVED = 0,
    NO_FIGHTER,
    NOT_ENOUGH_HONOUR,  ///< no line-up here costs honour
    NOT_ALLOWED,
    TOO_MANY,
    PROTAGONIST_STAYS,
    SAME_PLACE,
    SAME_HERO,
    BAG_FULL,
};

constexpr int PLACES[] = {2, 5, 6, 7, 9, 10, 11};
constexpr int RACE_LINE_UPS = 5;

bool isPlace(int place) {
    return place == 0 || std::ranges::find(PLACES, place) != std::end(PLACES);
}

/// How many may fight at the player's level, the protagonist counted.
int allowance(const Player& player) {
    int allowed = 1;
    for (const auto* row : player.world.data.all<tables::MatrixLv>()) {
        if (row->level <= player.level()) allowed = std::max(allowed, row->matrix_num);
    }
    return allowed;
}

int templateOf(Player& player, Id64 id) {
    const Hero* hero = findHero(player, id);
    return hero ? hero->templateId : 0;
}

std::vector<Item*> wornBy(Player& player, Id64 heroId) {
    std::vector<Item*> worn;
    for (Item& item : player.items) {
        if (item.place == ItemPlace::WornByHero && item.wearer == heroId) worn.push_back(&item);
    }
    return worn;
}

/// A hero who leaves the default line-up puts what he wore back in the bag, and his power falls by its pieces.
void takeOffEquipment(Player& player, Id64 heroId) {
    const std::vector<Item*> worn = wornBy(player, heroId);
    for (Item* item : worn) {
        item->place = ItemPlace::Bag;
        item->wearer = {};
        pushItem(player, *item);
    }
    if (const Hero* hero = findHero(player, heroId); hero && !worn.empty()) pushFighter(player, *hero);
}

MoveResult check(Player& player, const p19::cs_19001& request, Id64 id, const std::vector<Placement>& lineUp) {
    const int style = request.style();
    if (style < 0 || style > RACE_LINE_UPS) return NOT_ALLOWED;
    if (!findFighter(player, id)) return NO_FIGHTER;
    if (!isPlace(request.place())) return NOT_ALLOWED;
    if (id.isZero() && request.place() == 0) return PROTAGONIST_STAYS;
    if (!id.isZero() && style > 0) {
        const auto* kind = player.world.data.find(&tables::PartnerTemplate::id, templateOf(player, id));
        if (!kind || kind->race != style) return NOT_ALLOWED;
    }
    const auto here = std::ranges::find(lineUp, id, &Placement::heroId);
    const auto there = std::ranges::find(lineUp, request.place(), &Placement::place);
    if (here != lineUp.end() && here->place == request.place()) return SAME_PLACE;
    const bool joins = here == lineUp.end() && request.place() != 0;
    // A newcomer dropped on a fighter sends him off, so the count stays.
    if (joins && there == lineUp.end() && std::ssize(lineUp) + 1 > allowance(player)) return TOO_MANY;
    if (joins && !id.isZero()) {
        const int kind = templateOf(player, id);
        const bool twin = std::ranges::any_of(lineUp, [&](const Placement& each) {
            return (there == lineUp.end() || each.heroId != there->heroId) && templateOf(player, each.heroId) == kind;
        });
        if (twin) return SAME_HERO;
    }
    if (style == 0) {
        Id64 leaving{};
        if (request.place() == 0) leaving = id;
        if (joins && there != lineUp.end()) leaving = there->heroId;
        if (there != lineUp.end() && there->heroId.isZero() && joins) return PROTAGONIST_STAYS;
        if (!leaving.isZero() && std::ssize(wornBy(player, leaving)) > freeCells(player)) return BAG_FULL;
    }
    return MOVED;
}

p19::sc_19001 move(Player& player, const p19::cs_19001& request) {
    p19::sc_19001 answer;
    const Id64 id = Id64::from(request.id());
    const int style = std::clamp(request.style(), 0, RACE_LINE_UPS);
    std::vector<Placement>& lineUp = player.lineUps[style];
    answer.set_result(check(player, request, id, lineUp));
    if (answer.result() != MOVED) return answer;

    const auto here = std::ranges::find(lineUp, id, &Placement::heroId);
    const auto there = std::ranges::find(lineUp, request.place(), &Placement::place);
    if (request.place() == 0) {
        if (style == 0) takeOffEquipment(player, id);
        lineUp.erase(here);
    } else if (here == lineUp.end()) {
        if (there != lineUp.end()) {
            if (style == 0) takeOffEquipment(player, there->heroId);
            lineUp.erase(there);
        }
        lineUp.push_back({id, request.place()});
    } else if (there != lineUp.end()) {
        std::swap(here->place, there->place);
    } else {
        here->place = request.place();
    }
    player.send(lineUpsOf(player));
    if (const Hero* hero = findHero(player, id); hero && request.place() != 0) {
        player.world.hooks.deedDone(player, "hero_ready", hero->templateId);
    }
    return answer;
}

}  // namespace

void installLineup(World& world) {
    world.on(move);
}

}  // namespace practice
