/*
 * Keeps a player's items and tells the client of each change through pushItem. Giving and taking
 * by template both look up a stack in the bag, change its amount and send the item whole; taking
 * also destroys what has run out. Cells are counted from the items themselves, so there is no
 * separate tally to keep in step.
 */
#include "practice_server/rules/bag.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "protocol/p14.pb.h"
#include "tables/t_item_template_table.h"

namespace practice {
namespace {

constexpr int64_t LARGEST_STACK = 999999;

// Finds the first match in the bag; a worn item is passed over, so it is neither added to nor
// taken from by template.
Item* stackOf(Player& player, int templateId) {
    for (Item& item : player.items) {
        if (item.templateId == templateId && item.place == ItemPlace::Bag) return &item;
    }
    return nullptr;
}

Item& newItem(Player& player, const tables::ItemTemplate& kind, int amount) {
    return player.items.emplace_back(Item{.id = player.world.newId(),
                                          .templateId = kind.template_id,
                                          .amount = amount,
                                          .quality = kind.quality,
                                          .createTime = player.world.now()});
}

}  // namespace

int openCells(const Player& player) {
    return STARTING_CELLS + player.cellsOpenedByLevel + player.cellsBought;
}

int freeCells(const Player& player) {
    const auto used = std::count_if(player.items.begin(), player.items.end(),
                                    [](const Item& item) { return item.place == ItemPlace::Bag; });
    // addToBag does not look at the free cells, so the bag can hold more items than it has open
    // cells; the count then stays at 0.
    return std::max(0, openCells(player) - static_cast<int>(used));
}

Item* findItem(Player& player, Id64 id) {
    for (Item& item : player.items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

Item& addToBag(Player& player, int templateId, int64_t count) {
    const auto& kind = player.world.data.get(&tables::ItemTemplate::template_id, templateId);
    if (kind.category_id == EQUIPMENT) {
        // At least one piece and at most 120: a count of 0 gives 1, a count of 500 gives 120.
        for (int64_t left = std::clamp<int64_t>(count, 1, ALL_CELLS); left > 0; --left) {
            pushItem(player, newItem(player, kind, 1));
        }
        return player.items.back();
    }
    Item* stack = stackOf(player, templateId);
    // The new stack starts at 0 because the next step adds the count.
    if (!stack) stack = &newItem(player, kind, 0);
    // A stack of 999990 given 20 stops at 999999, and the rest is lost.
    stack->amount = static_cast<int>(std::clamp<int64_t>(stack->amount + count, 1, LARGEST_STACK));
    pushItem(player, *stack);
    return *stack;
}

void consume(Player& player, Item& item, int count) {
    item.amount = std::max(0, item.amount - count);
    // Sent before the removal, so that an amount of 0 reaches the client as an item that no longer
    // exists. The caller's reference is dead afterwards if the item was used up.
    pushItem(player, item);
    player.items.remove_if([](const Item& each) { return each.amount == 0; });
}

void removeFromBag(Player& player, int templateId, int64_t count) {
    // The stack is looked up again after each turn, since consume may have destroyed it.
    for (Item* stack = stackOf(player, templateId); stack && count > 0; stack = stackOf(player, templateId)) {
        const int taken = static_cast<int>(std::min<int64_t>(count, stack->amount));
        count -= taken;
        consume(player, *stack, taken);
    }
}

void pushItem(const Player& player, const Item& item) {
    p14::sc_14000 push;
    writeItem(item, *push.add_item_lists());
    player.send(push);
}

void writeItem(const Item& item, p14::item_detail_info& wire) {
    item.id.writeTo(*wire.mutable_id());
    wire.set_template_id(item.templateId);
    wire.set_bag_type(static_cast<int>(item.place));
    item.wearer.writeTo(*wire.mutable_owner());
    wire.set_amount(item.amount);
    wire.set_is_bind(item.bound);
    wire.set_is_exist(item.amount > 0);
    wire.set_quality(item.quality);
    wire.set_strengthen_level(item.strengthenLevel);
    wire.set_create_time(item.createTime);
    for (const Gem& gem : item.gems) {
        p14::enchase_info& inlay = *wire.add_enchase_list();
        inlay.set_enchase_index(gem.slot);
        inlay.set_template_id(gem.templateId);
    }
}

}  // namespace practice
