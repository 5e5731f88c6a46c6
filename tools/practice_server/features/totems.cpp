// The totems: four slots, the first open with the feature and each further one once a totem reaches its number;
// a totem is active when its three elements are inlaid, and rises with the lowest of them.
#include <algorithm>
#include <array>
#include <map>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "protocol/p34.pb.h"
#include "tables/t_totem_material_table.h"
#include "tables/t_totem_template_table.h"
#include "tables/t_totem_type_table.h"

namespace practice {
namespace {

enum Result : int {
    DONE = 0,
    SLOT_CLOSED = 2,
    SLOT_TAKEN,
    ELEMENT_TAKEN,
    WRONG_ITEM,
    NO_TOTEM,
    NO_ELEMENT,
    NOT_IN_BAG,
    NO_RECIPE = 10,
    FEW_ELEMENTS,
    SAME_KIND = 13,
    UNKNOWN_TOTEM,
    BAD_POSITION,
};
enum State : int { LOCKED = 0, WAITING, ACTIVE };

constexpr int TOTEM_SYSTEM = 6100;
constexpr int SLOTS = 4;

struct Slot {
    int totemId = 0;
    std::array<int, 3> elements{};  ///< item templates by position; 0 is empty
};

struct Totems {
    std::map<int, Slot> slots;  ///< the open ones
};

const tables::TotemTemplate* totemOf(const Player& player, int totemId) {
    return player.world.data.find(&tables::TotemTemplate::template_id, totemId);
}

const tables::TotemType* typeOf(const Player& player, int totemId) {
    const auto* totem = totemOf(player, totemId);
    return totem ? player.world.data.find(&tables::TotemType::id, totem->type) : nullptr;
}

/// The element type that a totem's position takes.
int neededType(const tables::TotemType& type, int position) {
    return position == 1 ? type.race_material : position == 2 ? type.material1 : type.material2;
}

const tables::TotemMaterial* elementAt(const Player& player, int type, int level) {
    for (const auto* row : player.world.data.all<tables::TotemMaterial>()) {
        if (row->type == type && row->level == level) return row;
    }
    return nullptr;
}

int levelOf(const Player& player, int element) {
    const auto* row = player.world.data.find(&tables::TotemMaterial::template_id, element);
    return row ? row->level : 0;
}

bool isActive(const Slot& slot) {
    return slot.totemId != 0 && std::ranges::none_of(slot.elements, [](int element) { return element == 0; });
}

/// Slot 1 comes with the feature; slot n once any totem reaches level n.
void openSlots(Player& player) {
    auto& slots = player.state<Totems>().slots;
    if (!player.openSystems.contains(TOTEM_SYSTEM)) return;
    slots.try_emplace(1);
    int best = 1;
    for (const auto& [pos, slot] : slots) {
        if (const auto* totem = totemOf(player, slot.totemId)) best = std::max(best, totem->level);
    }
    for (int pos = 2; pos <= std::min(best, SLOTS); ++pos) slots.try_emplace(pos);
}

/// An active totem stands at the level of its lowest element.
void settleLevel(Player& player, Slot& slot) {
    const auto* type = typeOf(player, slot.totemId);
    if (!type || !isActive(slot)) return;
    int level = 99;
    for (const int element : slot.elements) level = std::min(level, levelOf(player, element));
    for (const auto* row : player.world.data.all<tables::TotemTemplate>()) {
        if (row->type == type->id && row->level == level) slot.totemId = row->template_id;
    }
    openSlots(player);
}

void writeSlot(Player& player, int pos, p34::totem_pos& wire) {
    const Slot& slot = player.state<Totems>().slots.at(pos);
    wire.set_pos(pos);
    wire.set_state(isActive(slot) ? ACTIVE : WAITING);
    wire.set_totem_id(slot.totemId);
    const bool holdsElements = std::ranges::any_of(slot.elements, [](int element) { return element != 0; });
    if (slot.totemId == 0 && !holdsElements) return;
    for (int position = 1; position <= 3; ++position) {
        auto& element = *wire.add_material_list();
        element.set_pos(position);
        element.set_material_id(slot.elements[position - 1]);
    }
}

p34::sc_34000 slotsOf(Player& player) {
    openSlots(player);
    p34::sc_34000 list;
    for (const auto& [pos, slot] : player.state<Totems>().slots) writeSlot(player, pos, *list.add_totem_list());
    return list;
}

Slot* openSlot(Player& player, int pos) {
    auto& slots = player.state<Totems>().slots;
    const auto found = slots.find(pos);
    return found == slots.end() ? nullptr : &found->second;
}

template <class Answer>
Answer answerFor(Player& player, int pos, Result result) {
    Answer answer;
    answer.set_result(result);
    if (result == DONE) writeSlot(player, pos, *answer.mutable_totem());
    return answer;
}

Result checkElement(Player& player, const Slot* slot, int position) {
    if (!slot) return SLOT_CLOSED;
    if (slot->totemId == 0) return NO_TOTEM;
    if (position < 1 || position > 3) return BAD_POSITION;
    return DONE;
}

p34::sc_34001 inlay(Player& player, const p34::cs_34001& request) {
    Slot* slot = openSlot(player, request.pos());
    Result result = checkElement(player, slot, request.m_pos());
    const auto* element = player.world.data.find(&tables::TotemMaterial::template_id, request.material_id());
    if (result == DONE && slot->elements[request.m_pos() - 1] != 0) result = ELEMENT_TAKEN;
    if (result == DONE && (!element || element->type != neededType(*typeOf(player, slot->totemId), request.m_pos())))
        result = WRONG_ITEM;
    if (result == DONE && !take(player, request.material_id(), 1)) result = NOT_IN_BAG;
    if (result == DONE) {
        slot->elements[request.m_pos() - 1] = request.material_id();
        settleLevel(player, *slot);
    }
    return answerFor<p34::sc_34001>(player, request.pos(), result);
}

/// Also from a slot whose totem was cleared: its elements stay until each is taken out.
p34::sc_34002 removeElement(Player& player, const p34::cs_34002& request) {
    Slot* slot = openSlot(player, request.pos());
    Result result = !slot ? SLOT_CLOSED : request.m_pos() < 1 || request.m_pos() > 3 ? BAD_POSITION : DONE;
    if (result == DONE && slot->elements[request.m_pos() - 1] == 0) result = NO_ELEMENT;
    if (result == DONE) give(player, std::exchange(slot->elements[request.m_pos() - 1], 0), 1);
    return answerFor<p34::sc_34002>(player, request.pos(), result);
}

/// The element goes straight to its next level, the pieces named in the request paying for it.
p34::sc_34003 upgrade(Player& player, const p34::cs_34003& request) {
    Slot* slot = openSlot(player, request.pos());
    Result result = checkElement(player, slot, request.m_pos());
    const tables::TotemMaterial* next = nullptr;
    if (result == DONE && slot->elements[request.m_pos() - 1] == 0) result = NO_ELEMENT;
    if (result == DONE) {
        const int held = slot->elements[request.m_pos() - 1];
        const auto* now = player.world.data.find(&tables::TotemMaterial::template_id, held);
        next = now ? elementAt(player, now->type, now->level + 1) : nullptr;
        if (!next) result = NO_RECIPE;
    }
    std::vector<Goods> cost;
    for (const auto& entry : request.cost()) cost.push_back({entry.material_id(), entry.cnt()});
    if (result == DONE && (cost.empty() || !take(player, cost))) result = FEW_ELEMENTS;
    if (result == DONE) {
        slot->elements[request.m_pos() - 1] = next->template_id;
        settleLevel(player, *slot);
    }
    return answerFor<p34::sc_34003>(player, request.pos(), result);
}

p34::sc_34004 setTotem(Player& player, const p34::cs_34004& request) {
    p34::sc_34004 answer;
    answer.set_pos(request.pos());
    Slot* slot = openSlot(player, request.pos());
    const auto* type = typeOf(player, request.totem_id());
    Result result = !slot ? SLOT_CLOSED : request.totem_id() != 0 && !type ? UNKNOWN_TOTEM : DONE;
    for (const auto& [pos, other] : player.state<Totems>().slots) {
        const auto* otherType = typeOf(player, other.totemId);
        if (result == DONE && type && otherType && pos != request.pos() && otherType->race == type->race &&
            otherType->material1 == type->material1 && otherType->material2 == type->material2) {
            result = SAME_KIND;
        }
    }
    answer.set_result(result);
    if (result != DONE) return answer;
    // A cleared totem leaves its elements in place, for the client takes each out; a new one that comes while some
    // are left hands them back.
    if (request.totem_id() != 0) {
        for (int& element : slot->elements) {
            if (const int held = std::exchange(element, 0)) give(player, held, 1);
        }
    }
    slot->totemId = request.totem_id();
    answer.set_totem_id(slot->totemId);
    return answer;
}

/// The veteran has an active totem, one waiting for its elements, and level-1 elements in the bag.
void furnish(Player& player) {
    if (!player.isVeteran) return;
    auto& slots = player.state<Totems>().slots;
    const auto levelOne = [&](int type) { return elementAt(player, type, 1)->template_id; };
    slots[1] = {1, {levelOne(11), levelOne(3), levelOne(4)}};
    slots[2] = {11, {levelOne(31), 0, 0}};
    // A stack of level-1 elements of each type, while the bag keeps room for what features give.
    constexpr int ROOM_LEFT = 16;
    for (const auto* row : player.world.data.all<tables::TotemMaterial>()) {
        if (row->level == 1 && freeCells(player) > ROOM_LEFT) give(player, row->template_id, 12);
    }
}

}  // namespace

void installTotems(World& world) {
    world.on(inlay);
    world.on(removeElement);
    world.on(upgrade);
    world.on(setTotem);
    world.on<p34::cs_34000>([](Player& player, const auto&) { return slotsOf(player); });
    world.hooks.created.add(furnish);
}

}  // namespace practice
