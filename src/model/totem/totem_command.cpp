/*
 * Sends the totem requests and applies the server's answers to the model. A request changes
 * nothing locally: the slots change when the answer reaches its handler, registered in
 * `initialize`. A refusal becomes a toast, and a record that fails `isSound` is logged and
 * dropped. The full list replaces all slots, while the other answers change one slot through the
 * proxy, which announces it.
 */
#include "model/totem/totem_command.h"

#include <algorithm>

#include "framework/util/lists.h"
#include "model/core/prompts.h"
#include "model/totem/totem_data_proxy.h"
#include "platform/base/log.h"
#include "protocol/p34.pb.h"
#include "tables/t_totem_material_table.h"
#include "tables/t_totem_template_table.h"

namespace gm::Totem {
namespace {

constexpr int SLOT_COUNT = 4;
constexpr int ELEMENT_COUNT = 3;

TotemDataProxy& totems() {
    return fw::getDataProxy<TotemDataProxy>();
}

/// Reports a record that names what does not exist, so that no screen has to doubt one.
bool isSound(const TotemPos& slot) {
    const auto isKnown = [](const MaterialPos& material) {
        return material.pos >= 1 && material.pos <= ELEMENT_COUNT &&
               (material.material_id == 0 || tables::find(&tables::TotemMaterial::template_id, material.material_id));
    };
    const bool knowsTotem = slot.totem_id == 0 || tables::find(&tables::TotemTemplate::template_id, slot.totem_id);
    // One unknown element rejects the whole slot. A slot at 2 with no totem and no elements
    // passes; a slot at 5, or an element at position 0, does not.
    if (slot.pos >= 1 && slot.pos <= SLOT_COUNT && knowsTotem && std::ranges::all_of(slot.material_list, isKnown))
        return true;
    pf::log("totem", "totem slot " + std::to_string(slot.pos) + " is unknown, or holds an unknown totem or element");
    return false;
}

std::optional<TotemPos> readSlot(const p34::totem_pos& wire) {
    TotemPos slot{wire.pos(), static_cast<TOTEM_STATE>(wire.state()), wire.totem_id()};
    for (const auto& material : wire.material_list())
        slot.material_list.push_back({material.pos(), material.material_id()});
    return isSound(slot) ? std::optional(slot) : std::nullopt;
}

/// Tells the player why, if so.
bool isRefused(int result) {
    // Only a positive code is a refusal. One without a text still counts as refused, but shows
    // nothing.
    if (result <= 0) return false;
    if (const std::string text = TotemCommand::errorId2Txt(result); !text.empty()) prompts().toast(text);
    return true;
}

template <class Answer>
std::optional<TotemPos> changedSlot(const Answer& answer) {
    // The refusal is checked first, so the slot of a refused answer is neither read nor logged.
    return isRefused(answer.result()) ? std::nullopt : readSlot(answer.totem());
}

void handle34000(const p34::sc_34000& answer) {
    std::map<int, TotemPos> slots;
    for (const auto& wire : answer.totem_list()) {
        if (const auto slot = readSlot(wire)) slots[slot->pos] = *slot;
    }
    // Assigned once, so followers hear of a complete list. A slot that was missing or dropped has
    // no record afterwards, and of two records for one position the later stays.
    totems().totemVo.totemPosList = std::move(slots);
}

void handle34001(const p34::sc_34001& answer) {
    if (const auto slot = changedSlot(answer)) totems().updateTotemPos(*slot, Operate::INLAY);
}

void handle34002(const p34::sc_34002& answer) {
    if (const auto slot = changedSlot(answer)) totems().updateTotemPos(*slot, Operate::REMOVE);
}

void handle34003(const p34::sc_34003& answer) {
    // An upgrade is announced by its own property, so followers of `updatedTotem` do not hear of
    // it.
    if (const auto slot = changedSlot(answer)) totems().compoundedTotemPos(*slot);
}

void handle34004(const p34::sc_34004& answer) {
    if (isRefused(answer.result())) return;
    // A slot that took a totem is open, even if no list has said so yet.
    const auto& slots = totems().totemVo.totemPosList();
    // The answer gives a position and a totem but no elements, so the rest is copied from the
    // stored slot. With no record at 3, the copy starts as slot 3, UN_ACTIVED and without
    // elements.
    TotemPos slot =
        slots.contains(answer.pos()) ? slots.at(answer.pos()) : TotemPos{answer.pos(), TOTEM_STATE::UN_ACTIVED};
    slot.totem_id = answer.totem_id();
    // This slot did not come through `readSlot`, so it is checked here; otherwise a position
    // outside 1 to 4 could enter the map.
    if (isSound(slot)) totems().updateTotemPos(slot, Operate::SET_TOTEM);
}

template <class Request>
Request elementRequest(int pos, int m_pos) {
    Request request;
    request.set_pos(pos);
    request.set_m_pos(m_pos);
    return request;
}

}  // namespace

TotemCommand::TotemCommand() : Command("Totem.TotemCommand") {}

void TotemCommand::initialize() {
    addProtocolHandler(&handle34000);
    addProtocolHandler(&handle34001);
    addProtocolHandler(&handle34002);
    addProtocolHandler(&handle34003);
    addProtocolHandler(&handle34004);
}

void TotemCommand::send34000() const {
    send(p34::cs_34000());
}

void TotemCommand::send34001(int pos, int m_pos, int m_id) const {
    auto request = elementRequest<p34::cs_34001>(pos, m_pos);
    request.set_material_id(m_id);
    send(request);
}

void TotemCommand::send34002(int pos, int m_pos) const {
    send(elementRequest<p34::cs_34002>(pos, m_pos));
}

void TotemCommand::send34003(int pos, int m_pos, const UpgradeCost& cost) const {
    auto request = elementRequest<p34::cs_34003>(pos, m_pos);
    // The level only orders the entries and is not sent. Costs of 3 at level 1 and 0 at level 2
    // give one entry, with the count 3.
    for (const auto& [level, material] : cost) {
        if (material.needCount <= 0) continue;  // a level that gives nothing to the upgrade is not offered
        auto& entry = *request.add_cost();
        entry.set_material_id(material.materialId);
        entry.set_cnt(material.needCount);
    }
    send(request);
}

void TotemCommand::send34004(int pos, int totem_id) const {
    p34::cs_34004 request;
    request.set_pos(pos);
    request.set_totem_id(totem_id);
    send(request);
}

// A code finds its text by the place in `TEXTS`, so an insertion in the middle would shift the
// meaning of later codes. 99 lies beyond the table and is handled apart.
std::string TotemCommand::errorId2Txt(int errorId) {
    constexpr int UNKNOWN_ERROR = 99;
    constexpr const char* TEXTS[] = {"金币不足",
                                     "该图腾阵位还未开启",
                                     "该阵位已经镶嵌了其它图腾",
                                     "该元素位已经镶嵌了其它元素",
                                     "不能使用该物品",
                                     "该阵位还没镶嵌图腾",
                                     "该元素位还没镶嵌元素",
                                     "没有该物品",
                                     "等级不足,该系统还没开启",
                                     "合成规则不存在",
                                     "合成材料不足",
                                     "水晶不足",
                                     "不能镶嵌相同类型的图腾",
                                     "找不到相应图腾",
                                     "镶嵌的图腾位置不正确"};
    if (const auto* text = fw::elementAt(TEXTS, errorId)) return *text;
    return errorId == UNKNOWN_ERROR ? "未知错误" : "";
}

}  // namespace gm::Totem
