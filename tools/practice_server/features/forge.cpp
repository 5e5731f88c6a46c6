// The forge: wearing and taking off equipment and fashions, strengthening, tier upgrades and gems.
#include <algorithm>
#include <cmath>
#include <utility>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/equipment.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p14.pb.h"
#include "tables/cost_list.h"
#include "tables/t_comp_table.h"
#include "tables/t_equip_strengthen_table.h"
#include "tables/t_equip_template_table.h"
#include "tables/t_equip_upgrade_table.h"
#include "tables/t_gemstone_template_table.h"
#include "tables/t_item_template_table.h"

namespace practice {
namespace {

constexpr int GEM_SYSTEM = 3011;
constexpr int TRIES_A_DAY = 20;
// Sub-categories 1 to 6 are the pieces that isPiece admits; fashions start here. RING lies in the
// fashion range and is refused separately.
constexpr int FIRST_FASHION_SLOT = 11;
constexpr int RING = 12;
constexpr int MARRIED_ONLY = 2;

// Shared by putOn and putOnFashion. Success is 1 here and in the three enums that follow, but 0 in
// the two for gems, so the codes cannot be mixed.
enum PutOnResult {
    PUT_ON = 1,
    NO_SUCH_PIECE = 2,
    LEVEL_TOO_LOW = 3,
    WRONG_SEX = 4,
    ALREADY_WORN = 6,
    NOT_WEARABLE = 7,
    NOT_DEPLOYED = 8,
    NEEDS_MARRIAGE = 10
};
enum PutOffResult { PUT_OFF = 1, BAG_FULL = 2, NOT_WORN = 3 };
enum StrengthenResult { STRENGTHENED = 1, TOO_LITTLE_GOLD = 2, AT_THE_TOP = 4, NOT_STRENGTHENED = 5, NO_PIECE = 6 };
enum UpgradeResult {
    UPGRADED = 1,
    TOO_FEW_MATERIALS = 3,
    TOP_TIER = 4,
    NO_UPGRADE_PIECE = 5,
    STRENGTHEN_TOO_LOW = 6,
    WEARER_TOO_LOW = 7
};
enum InlayResult {
    INLAID = 0,
    CLOSED = 1,
    NOT_EQUIPMENT = 2,
    NOT_A_GEM = 3,
    NO_EQUIPMENT = 4,
    NO_GEM = 5,
    SAME_TYPE = 6,
    TOO_MANY_GEMS = 7
};
enum GemResult { GEM_DONE = 0, GEM_REFUSED = 1, GEM_BAG_FULL = 2 };

// The initial value is the full allowance of a day; strengthen counts it down and triesLeft
// reports it.
struct Tries {
    int left = TRIES_A_DAY;
};

const tables::ItemTemplate* kindOf(const Player& player, int templateId) {
    return player.world.data.find(&tables::ItemTemplate::template_id, templateId);
}

/// The power of whoever wears a piece moves with it.
void pushWearer(Player& player, ItemPlace place, Id64 wearer) {
    if (place == ItemPlace::WornByProtagonist) return pushFighter(player, player.self);
    // A piece in the bag has no wearer, and a hero who is not found is passed over, so in both
    // cases nothing is sent.
    if (const Hero* hero = place == ItemPlace::WornByHero ? findHero(player, wearer) : nullptr)
        pushFighter(player, *hero);
}

void pushPiece(Player& player, const Item& item) {
    pushItem(player, item);
    pushWearer(player, item.place, item.wearer);
}

// Fashions fail this test, which keeps them out of putOn, strengthen, upgrade and inlay. A
// template without a row in the item table fails too.
bool isPiece(const Player& player, const Item& item) {
    const auto* kind = kindOf(player, item.templateId);
    return kind && kind->category_id == EQUIPMENT && kind->sub_category_id >= 1 && kind->sub_category_id <= 6;
}

// Null both for an unknown id and for an item that lies in the bag, so putOff needs just one test.
Item* wornPiece(Player& player, Id64 id) {
    Item* item = findItem(player, id);
    return item && item->place != ItemPlace::Bag ? item : nullptr;
}

/// The level of whoever wears the piece; the protagonist's for a piece in the bag.
int wearerLevel(Player& player, const Item& item) {
    if (item.place != ItemPlace::WornByHero) return player.level();
    const Hero* hero = findHero(player, item.wearer);
    return hero ? hero->level : player.level();
}

// The old place and wearer are kept aside because the item must already count as being in the bag
// when the wearer's power is sent, and by then it no longer says who wore it.
void takeOff(Player& player, Item& item) {
    const ItemPlace place = std::exchange(item.place, ItemPlace::Bag);
    const Id64 wearer = std::exchange(item.wearer, {});
    pushItem(player, item);
    pushWearer(player, place, wearer);
}

/// What the wearer has on in that sub-category.
Item* wornIn(Player& player, ItemPlace place, Id64 wearer, int subCategory) {
    // Place and wearer must both match. Pieces on the protagonist carry an empty wearer id, so
    // callers must pass an empty id with WornByProtagonist, or the old piece is not found and two
    // end up in one slot.
    for (Item& item : player.items) {
        if (item.place != place || item.wearer != wearer) continue;
        if (const auto* kind = kindOf(player, item.templateId); kind && kind->sub_category_id == subCategory)
            return &item;
    }
    return nullptr;
}

// The caller must have made sure that the item's template has a row, which is read here unchecked.
// It also answers for level and sex, which are not looked at again.
void wear(Player& player, Item& item, ItemPlace place, Id64 wearer) {
    const int slot = kindOf(player, item.templateId)->sub_category_id;
    // The old piece goes first: once the new one is marked as worn, wornIn could find that one
    // instead and take it straight off.
    if (Item* old = wornIn(player, place, wearer, slot)) takeOff(player, *old);
    item.place = place;
    item.wearer = wearer;
    pushPiece(player, item);
}

bool isDeployed(const Player& player, Id64 heroId) {
    const auto& lineUp = player.lineUps[DEFAULT_LINE_UP];
    return std::any_of(lineUp.begin(), lineUp.end(), [&](const Placement& each) { return each.heroId == heroId; });
}

// Puts a bag piece on the protagonist or on a hero of the default line-up. Whatever is worn in
// that slot returns to the bag through wear.
p14::sc_14020 putOn(Player& player, const p14::cs_14020& request) {
    Item* item = findItem(player, Id64::from(request.item_id()));
    if (!item) return withResult<p14::sc_14020>(NO_SUCH_PIECE);
    if (item->place != ItemPlace::Bag) return withResult<p14::sc_14020>(ALREADY_WORN);
    if (!isPiece(player, *item)) return withResult<p14::sc_14020>(NOT_WEARABLE);
    const Id64 target = Id64::from(request.target_id());
    // Target type 1 means the protagonist, with either a zero id or the player's own. Type 2 means
    // a hero, who must exist and be deployed; other combinations are answered with NOT_DEPLOYED.
    const bool onSelf = request.target_type() == 1 && (target.isZero() || target == player.id);
    const Hero* hero = onSelf ? nullptr : findHero(player, target);
    if (!onSelf && (request.target_type() != 2 || !hero || !isDeployed(player, target)))
        return withResult<p14::sc_14020>(NOT_DEPLOYED);
    const auto* kind = kindOf(player, item->templateId);
    // The hero is not null here, since the check above has returned for a missing one. The level
    // that counts is the wearer's, so a hero may be refused a piece that the protagonist could
    // wear.
    if (kind->need_level > (onSelf ? player.level() : hero->level)) return withResult<p14::sc_14020>(LEVEL_TOO_LOW);
    if (onSelf && kind->need_sex != 0 && kind->need_sex != player.sex) return withResult<p14::sc_14020>(WRONG_SEX);
    wear(player, *item, onSelf ? ItemPlace::WornByProtagonist : ItemPlace::WornByHero, onSelf ? Id64{} : target);
    return withResult<p14::sc_14020>(PUT_ON);
}

// Serves two requests that differ in their answer type and in the name of their id field. It does
// not ask whether the item is a piece or a fashion; being worn is enough.
template <class Answer>
Answer putOff(Player& player, const p14::MInt64& id) {
    Item* item = wornPiece(player, Id64::from(id));
    if (!item) return withResult<Answer>(NOT_WORN);
    // Checked before takeOff, which moves the item to the bag without looking for room.
    if (freeCells(player) < 1) return withResult<Answer>(BAG_FULL);
    takeOff(player, *item);
    return withResult<Answer>(PUT_OFF);
}

p14::sc_14028 putOnFashion(Player& player, const p14::cs_14028& request) {
    Item* item = findItem(player, Id64::from(request.item_id()));
    // The kind is looked up before the item is tested, hence the guard for null; it is read only
    // after the next line has turned a missing item away.
    const auto* kind = item ? kindOf(player, item->templateId) : nullptr;
    if (!item || item->place != ItemPlace::Bag) return withResult<p14::sc_14028>(NO_SUCH_PIECE);
    if (kind->category_id != EQUIPMENT || kind->sub_category_id < FIRST_FASHION_SLOT)
        return withResult<p14::sc_14028>(NOT_WEARABLE);
    if (kind->need_sex != 0 && kind->need_sex != player.sex) return withResult<p14::sc_14028>(WRONG_SEX);
    // No one here is married.
    if (kind->sub_category_id == RING || kind->marriage == MARRIED_ONLY)
        return withResult<p14::sc_14028>(NEEDS_MARRIAGE);
    // Fashions go on the protagonist alone, so the wearer id stays empty.
    wear(player, *item, ItemPlace::WornByProtagonist, {});
    return withResult<p14::sc_14028>(PUT_ON);
}

p14::sc_14027 triesLeft(Player& player, const p14::cs_14027&) {
    p14::sc_14027 answer;
    answer.set_cur_times(player.today<Tries>().left);
    return answer;
}

// Spends gold and one of today's tries on a chance to raise the piece by one level. The piece may
// be worn or in the bag.
p14::sc_14022 strengthen(Player& player, const p14::cs_14022& request) {
    Item* item = findItem(player, Id64::from(request.equip_id()));
    if (!item || item->amount < 1) return withResult<p14::sc_14022>(NO_PIECE);
    if (!isPiece(player, *item)) return withResult<p14::sc_14022>(NOT_STRENGTHENED);
    const auto* row = equipRowOf(player.world, *item);
    if (!row || item->strengthenLevel >= row->max_strengthen_level) return withResult<p14::sc_14022>(AT_THE_TOP);
    const int slot = kindOf(player, item->templateId)->sub_category_id;
    // The row is that of the level to be reached: a piece at 4 reads the cost and rate of level 5
    // for its slot.
    const auto* step = player.world.data.find(&tables::EquipStrengthen::equip_place, slot,
                                              &tables::EquipStrengthen::strengthen_level, item->strengthenLevel + 1);
    Tries& tries = player.today<Tries>();
    if (!step || tries.left < 1) return withResult<p14::sc_14022>(NOT_STRENGTHENED);
    // Gold is taken before the try is counted, so a player who is short of it keeps the try.
    if (!take(player, GOLD, step->cost_copper)) return withResult<p14::sc_14022>(TOO_LITTLE_GOLD);
    --tries.left;
    // Reported before the roll, so a failed attempt counts as a deed too.
    player.world.hooks.deedDone(player, "mx_equip_strengthen_cnt", item->templateId);
    // The rate is in ten-thousandths: 10000 cannot fail and 0 cannot succeed. After a failed roll
    // the level stays and no piece is sent, but the answer is the same, as it tells that the
    // attempt was made.
    if (player.world.random.between(1, 10000) <= step->rate) {
        ++item->strengthenLevel;
        pushPiece(player, *item);
    }
    return withResult<p14::sc_14022>(STRENGTHENED);
}

// Turns the piece into its next tier in place, so it keeps its id, gems, strengthening, place and
// wearer.
p14::sc_14024 upgrade(Player& player, const p14::cs_14024& request) {
    Item* item = findItem(player, Id64::from(request.equip_id()));
    if (!item || !isPiece(player, *item)) return withResult<p14::sc_14024>(NO_UPGRADE_PIECE);
    const auto* row = player.world.data.find(&tables::EquipUpgrade::equip_id, item->templateId);
    // The upgrade row holds for one quality. A piece of another quality is treated like one that
    // has no row at all.
    if (!row || row->quality != item->quality) return withResult<p14::sc_14024>(TOP_TIER);
    if (item->strengthenLevel < row->min_strengthen_level) return withResult<p14::sc_14024>(STRENGTHEN_TOO_LOW);
    const auto* next = kindOf(player, row->new_equip_id);
    // Measured by the level that the new piece needs, not the present one, so a worn piece cannot
    // outgrow its wearer.
    if (!next || wearerLevel(player, *item) < next->need_level) return withResult<p14::sc_14024>(WEARER_TOO_LOW);
    // Gold and materials are paid in one take, so too little gold is also answered with
    // TOO_FEW_MATERIALS.
    std::vector<Goods> cost = {{GOLD, row->cost_copper}};
    for (const auto& each : tables::parseCostList(row->cost_item)) cost.push_back({each.item_id, each.count});
    if (!take(player, cost)) return withResult<p14::sc_14024>(TOO_FEW_MATERIALS);
    item->templateId = row->new_equip_id;
    item->quality = row->new_quality;
    pushPiece(player, *item);
    return withResult<p14::sc_14024>(UPGRADED);
}

const tables::GemstoneTemplate* gemRow(const Player& player, int templateId) {
    return player.world.data.find(&tables::GemstoneTemplate::template_id, templateId);
}

constexpr int GEM_SLOTS = 6;

/// The use level of the piece from which a gem slot is open: slots 1 and 2 from 20, 3 and 4 from 30, 5 and 6 from 60.
int slotOpensAt(int slot) {
    return slot <= 2 ? 20 : slot <= 4 ? 30 : 60;
}

/// How high a gem may stand in a piece of that level; pieces above 80 admit what those of 80 do.
int gemCapFor(int pieceLevel) {
    // Ordered from the highest level down, as the first row reached decides. A piece of level 70
    // misses 80 and gets the 7 of level 60; one of level 15 reaches no row and gets 0, which shuts
    // out gems of level 1 and up.
    constexpr std::pair<int, int> CAPS[] = {{80, 10}, {60, 7}, {40, 4}, {30, 4}, {20, 3}};
    for (const auto& [level, cap] : CAPS) {
        if (pieceLevel >= level) return cap;
    }
    return 0;
}

// Sets a bag gem into a slot of a piece, in place of the gem already there if there is one. All
// the tests run before the first change, so a refused request leaves piece and bag as they were.
p14::sc_14050 inlay(Player& player, const p14::cs_14050& request) {
    if (!player.openSystems.contains(GEM_SYSTEM)) return withResult<p14::sc_14050>(CLOSED);
    Item* piece = findItem(player, Id64::from(request.equip_id()));
    if (!piece) return withResult<p14::sc_14050>(NO_EQUIPMENT);
    if (!isPiece(player, *piece)) return withResult<p14::sc_14050>(NOT_EQUIPMENT);
    Item* stone = findItem(player, Id64::from(request.stone_id()));
    if (!stone || stone->place != ItemPlace::Bag) return withResult<p14::sc_14050>(NO_GEM);
    const auto* gem = gemRow(player, stone->templateId);
    if (!gem || kindOf(player, stone->templateId)->category_id != GEM) return withResult<p14::sc_14050>(NOT_A_GEM);
    const auto* row = equipRowOf(player.world, *piece);
    const int pos = request.pos();
    const int pieceLevel = kindOf(player, piece->templateId)->need_level;
    // One code covers a bad position, a closed slot and a gem that is too high. A piece of level
    // 40 has slots 1 to 4 open and takes gems up to level 4; slot 5 would need a piece of level
    // 60.
    if (!row || pos < 1 || pos > GEM_SLOTS || pieceLevel < slotOpensAt(pos) || gem->level > gemCapFor(pieceLevel))
        return withResult<p14::sc_14050>(TOO_MANY_GEMS);
    for (const Gem& held : piece->gems) {
        const auto* heldRow = gemRow(player, held.templateId);
        // A piece holds one gem of a type. The gem in the target slot is left out of the
        // comparison because it is about to be replaced, which lets a player swap it for another
        // of the same type.
        if (held.slot != pos && heldRow && heldRow->type == gem->type) return withResult<p14::sc_14050>(SAME_TYPE);
    }
    const auto old =
        std::find_if(piece->gems.begin(), piece->gems.end(), [&](const Gem& each) { return each.slot == pos; });
    // The piece's number of gems, not the slot's place, is the limit; a gem that takes the place of another adds none.
    if (old == piece->gems.end() && std::ssize(piece->gems) >= row->max_enchase)
        return withResult<p14::sc_14050>(TOO_MANY_GEMS);
    if (old != piece->gems.end()) {
        // The old gem is handed back before it is erased, since old no longer points to anything
        // after that.
        give(player, old->templateId);
        piece->gems.erase(old);
    }
    // The template id is copied into the piece before the stone is consumed, so the inlaid gem
    // does not depend on what is left of the stack.
    piece->gems.push_back({pos, stone->templateId});
    consume(player, *stone, 1);
    pushPiece(player, *piece);
    return withResult<p14::sc_14050>(INLAID);
}

p14::sc_14051 takeOutGem(Player& player, const p14::cs_14051& request) {
    Item* piece = findItem(player, Id64::from(request.equip_id()));
    if (!piece) return withResult<p14::sc_14051>(GEM_REFUSED);
    const auto gem = std::find_if(piece->gems.begin(), piece->gems.end(),
                                  [&](const Gem& each) { return each.slot == request.pos(); });
    if (gem == piece->gems.end()) return withResult<p14::sc_14051>(GEM_REFUSED);
    // A full bag is no obstacle if the player already holds gems of this template.
    if (freeCells(player) < 1 && countOf(player, gem->templateId) == 0) return withResult<p14::sc_14051>(GEM_BAG_FULL);
    // Given back first, because erasing makes the iterator invalid.
    give(player, gem->templateId);
    piece->gems.erase(gem);
    pushPiece(player, *piece);
    return withResult<p14::sc_14051>(GEM_DONE);
}

/// Raises an inlaid gem with bag gems of its kind, which must weigh exactly what the next level asks.
p14::sc_14061 raiseGem(Player& player, const p14::cs_14061& request) {
    Item* piece = findItem(player, Id64::from(request.equip_id()));
    if (!piece) return withResult<p14::sc_14061>(GEM_REFUSED);
    const auto gem = std::find_if(piece->gems.begin(), piece->gems.end(),
                                  [&](const Gem& each) { return each.slot == request.pos(); });
    const auto* row = gem == piece->gems.end() ? nullptr : gemRow(player, gem->templateId);
    // The recipe is searched by its source, the inlaid gem, so its id is the gem of the next
    // level. An empty slot or a gem that no recipe uses leaves next null and is refused below.
    const auto* next = row ? player.world.data.find(&tables::Comp::src_id, gem->templateId) : nullptr;
    const int pieceLevel = kindOf(player, piece->templateId)->need_level;
    if (!next || row->level + 1 > gemCapFor(pieceLevel)) return withResult<p14::sc_14061>(GEM_REFUSED);
    // Weights count in gems of level 1: at a ratio of 3, gems of levels 1, 2 and 3 weigh 1, 3 and
    // 9. The ratio of this one step is applied to the lower levels as well.
    const int64_t ratio = next->src_cnt;
    int64_t weight = 0;
    std::vector<Goods> cost;
    for (const auto& entry : request.cost()) {
        const auto* each = gemRow(player, entry.template_id());
        // Gems of another type, gems above the inlaid one and counts below 1 end the request
        // before anything is taken. A negative count could otherwise offset the weight of other
        // entries.
        if (!each || each->type != row->type || each->level > row->level || entry.cnt() < 1)
            return withResult<p14::sc_14061>(GEM_REFUSED);
        weight += entry.cnt() * static_cast<int64_t>(std::pow(ratio, each->level - 1));
        cost.push_back({entry.template_id(), entry.cnt()});
    }
    // The inlaid gem stands for one of the gems needed, so ratio - 1 of its level are missing. At
    // level 3 and a ratio of 3 that is 2 * 9 = 18: two gems of level 3 will do, or one of level 3
    // and three of level 2.
    const auto wanted = (ratio - 1) * static_cast<int64_t>(std::pow(ratio, row->level - 1));
    // Too much weight is refused as well as too little, as no change is given. The weight is
    // tested first, so take runs only for an exact sum.
    if (weight != wanted || !take(player, cost)) return withResult<p14::sc_14061>(GEM_REFUSED);
    gem->templateId = next->id;
    pushPiece(player, *piece);
    return withResult<p14::sc_14061>(GEM_DONE);
}

/// The best piece of the bag for that slot that the wearer may put on.
Item* bestPieceFor(Player& player, int slot, int level, bool isProtagonist) {
    Item* best = nullptr;
    int bestLevel = -1;
    for (Item& item : player.items) {
        const auto* kind = kindOf(player, item.templateId);
        // Looking in the bag alone keeps dressVeteran from stripping a wearer whom it has already
        // dressed.
        if (item.place != ItemPlace::Bag || kind->category_id != EQUIPMENT || kind->sub_category_id != slot) continue;
        if (kind->need_level > level || (isProtagonist && kind->need_sex != 0 && kind->need_sex != player.sex))
            continue;
        // The level a piece needs stands for its worth; among equals the first found stays.
        // Starting from -1 lets a piece that needs level 0 be chosen.
        if (kind->need_level > bestLevel) best = &item, bestLevel = kind->need_level;
    }
    return best;
}

// Finds the bag weapon of the highest level whose next tier the wearer could already wear. The
// quality must match the upgrade row, as upgrade would otherwise answer TOP_TIER.
Item* upgradableWeapon(Player& player, int wearerLevel) {
    Item* best = nullptr;
    int bestLevel = -1;
    for (Item& item : player.items) {
        const auto* kind = kindOf(player, item.templateId);
        const auto* upgrade = player.world.data.find(&tables::EquipUpgrade::equip_id, item.templateId);
        const auto* next = upgrade ? kindOf(player, upgrade->new_equip_id) : nullptr;
        // The test for next must come before the reads that follow it: a next that is set also
        // proves that upgrade is not null.
        if (item.place != ItemPlace::Bag || kind->category_id != EQUIPMENT || kind->sub_category_id != 1 || !next ||
            next->need_level > wearerLevel || upgrade->quality != item.quality)
            continue;
        if (kind->need_level > bestLevel) best = &item, bestLevel = kind->need_level;
    }
    return best;
}

/// A gem of that family, at the highest level that the piece admits and at most `level`.
int gemFor(const Player& player, int family, int level) {
    int found = 0;
    for (const auto* row : player.world.data.all<tables::GemstoneTemplate>()) {
        // The last row that fits wins, so this finds the highest level only while the table lists
        // the gems of a type by rising level. 0 means that none fits, and the caller then leaves
        // the slot empty.
        if (row->type == family && row->level <= level && kindOf(player, row->template_id)->category_id == GEM)
            found = row->template_id;
    }
    return found;
}

/// Pieces to change into: the first of each slot, and the last weapon, which may be beyond the veteran's level.
void giveSpares(Player& player) {
    const tables::ItemTemplate* lastWeapon = nullptr;
    for (int slot = 1; slot <= 6; ++slot) {
        bool given = false;
        for (const auto* kind : player.world.data.where(&tables::ItemTemplate::sub_category_id, slot)) {
            if (kind->category_id != EQUIPMENT) continue;
            if (!given && kind->need_level <= player.level() && (kind->need_sex == 0 || kind->need_sex == player.sex)) {
                give(player, kind->template_id);
                given = true;
            }
            // Taken before any check of level or sex, so it ends as the last weapon in the table's
            // order.
            if (slot == 1) lastWeapon = kind;
        }
    }
    if (lastWeapon) give(player, lastWeapon->template_id);
}

/// The veteran wears a strengthened set with gems on the protagonist and two heroes, a fashion, and holds what the
/// protagonist's pieces need to rise a tier.
void dressVeteran(Player& player) {
    if (!player.isVeteran) return;
    struct Wearer {
        ItemPlace place;
        Id64 id;
        int level;
    };
    // The protagonist must come first: rank 0 below decides on the sex check, the second gem and
    // the gift of materials.
    std::vector<Wearer> wearers = {{ItemPlace::WornByProtagonist, {}, player.level()}};
    for (const Placement& each : player.lineUps[DEFAULT_LINE_UP]) {
        const Hero* hero = findHero(player, each.heroId);
        // The limit of 3 counts the protagonist, so the first two heroes found in the line-up are
        // dressed. Places without a hero are skipped.
        if (hero && wearers.size() < 3) wearers.push_back({ItemPlace::WornByHero, hero->id, hero->level});
    }
    for (std::size_t rank = 0; rank < wearers.size(); ++rank) {
        const Wearer& wearer = wearers[rank];
        for (int slot = 1; slot <= 6; ++slot) {
            // The weapons of the protagonist and of the first hero are strengthened enough to rise a tier that their
            // wearers may still wear; the other pieces want more strengthening first. The materials, given once,
            // are short for the second of the two to rise.
            Item* rising = slot == 1 && rank < 2 ? upgradableWeapon(player, wearer.level) : nullptr;
            Item* piece = rising ? rising : bestPieceFor(player, slot, wearer.level, rank == 0);
            if (!piece) continue;
            const auto* upgrade = player.world.data.find(&tables::EquipUpgrade::equip_id, piece->templateId);
            // Without a rising weapon the levels are 12, 9 and 6 for ranks 0, 1 and 2. A rising
            // weapon gets exactly the minimum that upgrade asks for.
            piece->strengthenLevel = rising && upgrade ? upgrade->min_strengthen_level : 12 - 3 * rank;
            const int cap = gemCapFor(kindOf(player, piece->templateId)->need_level);
            const int maxGems = equipRowOf(player.world, *piece) ? equipRowOf(player.world, *piece)->max_enchase : 0;
            // The protagonist's pieces get up to two gems and the heroes' one, within what the
            // piece may hold. Slots 1 and 2 open at piece level 20, the same level at which
            // gemCapFor begins to admit gems.
            for (int gemSlot = 1; gemSlot <= std::min(maxGems, rank == 0 ? 2 : 1); ++gemSlot) {
                // One level below the cap leaves room for raiseGem. The family shifts with the
                // slot: in slot 4 the remainder is 1, so the gems are of families 2 and 3. The two
                // on one piece thus differ, as inlay demands.
                if (const int gem = gemFor(player, gemSlot + slot % 3, cap - 1)) piece->gems.push_back({gemSlot, gem});
            }
            wear(player, *piece, wearer.place, wearer.id);
            // These are the materials alone; the gold that upgrade also takes is not part of the
            // gift.
            if (rank == 0 && upgrade) {
                for (const auto& each : tables::parseCostList(upgrade->cost_item))
                    give(player, each.item_id, each.count);
            }
        }
    }
    // Must follow the dressing, or bestPieceFor could pick the spares and leave nothing to change
    // into.
    giveSpares(player);
    for (Item& item : player.items) {
        const auto* kind = kindOf(player, item.templateId);
        if (item.place == ItemPlace::Bag && kind->category_id == EQUIPMENT &&
            kind->sub_category_id == FIRST_FASHION_SLOT && (kind->need_sex == 0 || kind->need_sex == player.sex)) {
            // One fashion is enough: going on would make wear take off the one just put on.
            wear(player, item, ItemPlace::WornByProtagonist, {});
            break;
        }
    }
}

}  // namespace

// The two lambdas name the answer type of putOff, which cannot be deduced from its arguments, and
// pass on the id field that their request uses.
void installForge(World& world) {
    world.hooks.created.add(dressVeteran);
    world.on(putOn);
    world.on<p14::cs_14021>(
        [](Player& player, const p14::cs_14021& request) { return putOff<p14::sc_14021>(player, request.equip_id()); });
    world.on(putOnFashion);
    world.on<p14::cs_14029>(
        [](Player& player, const p14::cs_14029& request) { return putOff<p14::sc_14029>(player, request.item_id()); });
    world.on(triesLeft);
    world.on(strengthen);
    world.on(upgrade);
    world.on(inlay);
    world.on(takeOutGem);
    world.on(raiseGem);
}

}  // namespace practice
