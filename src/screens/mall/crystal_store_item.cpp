/*
 * Fills the two halves of a store cell with offers and finds the buy button for a given item
 * template. The constructor binds both halves once; fill then resets a half, adds icon and name,
 * and lets showConditions decide whether its buy panel appears. applyEntry works on a filled half,
 * since it replaces the name that fill wrote.
 */
#include "screens/mall/crystal_store_item.h"

#include <fmt/core.h>

#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "protocol/p14.pb.h"
#include "tables/t_mall_items_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Mall {
namespace {

enum ConditionKind { LEVEL = 1, CHAPTER = 5 };

}  // namespace

// bindSlot runs here before the base class exists, so it must stay static and touch no members.
CrystalStoreItem::CrystalStoreItem(pf::Widget& cell)
    : OfferPair(cell, bindSlot(*cell.child<pf::Widget>("item_1")), bindSlot(*cell.child<pf::Widget>("item_2"))) {}

CrystalSlot CrystalStoreItem::bindSlot(pf::Widget& root) {
    CrystalSlot slot;
    slot.root = std::static_pointer_cast<pf::Widget>(root.shared_from_this());
    slot.iconHolder = root.child<pf::Widget>("img_itemicon");
    slot.name = root.child<pf::Label>("name");
    // The prices, currency pictures and buy button are looked up inside this panel and vanish with
    // it, while the name and condition labels hang on the root and stay visible.
    slot.canBuyPanel = root.child<pf::Widget>("canBuyPanel");
    slot.originalPrice = slot.canBuyPanel->child<pf::Label>("lbl_original_price");
    slot.currentPrice = slot.canBuyPanel->child<pf::Label>("lbl_current_price");
    slot.originalCurrency = slot.canBuyPanel->child<pf::Widget>("img_original_price");
    slot.currentCurrency = slot.canBuyPanel->child<pf::Widget>("img_current_price");
    slot.buy = slot.canBuyPanel->child<pf::Widget>("button_get");
    slot.conditions = {root.child<pf::Label>("LabelCondition1"), root.child<pf::Label>("LabelCondition2")};
    return slot;
}

void CrystalStoreItem::fill(CrystalSlot& slot, const tables::MallItems* offer) {
    slot.clear(offer);
    // Reset before the null check, so an empty half does not keep the template of the offer it
    // showed earlier.
    slot.templateId = 0;
    if (!offer) return;

    slot.templateId = offer->item_id;
    // In the middle of its cell, which is 96 wide for our 90-point icon: (39, 39), the middle of a 78-point cell,
    // would push the icon out of it.
    slot.icon = Util::addCentred<Util::UIItemIcon>(*slot.iconHolder);
    slot.icon->setItemId(offer->item_id);
    slot.icon->setHasTip(true);
    slot.name->setText(offer->item_name);

    const bool met = showConditions(slot, *offer);
    slot.canBuyPanel->setVisible(met);
    slot.buy->setEnabled(met);
    if (met) slot.showPrices(*offer);
}

// A condition of another kind neither blocks the offer nor shows a text. At level 30 a LEVEL
// condition of 40 fills the first label and makes the result false.
bool CrystalStoreItem::showConditions(CrystalSlot& slot, const tables::MallItems& offer) {
    for (const auto& label : slot.conditions) label->setVisible(false);
    bool met = true;
    for (const auto& condition : offer.open_condition) {
        if (condition.kind == LEVEL && Util::getCharacterLevel() < condition.value) {
            met = false;
            slot.conditions[0]->setText(fmt::format("需要主角{}级", condition.value));
            slot.conditions[0]->setVisible(true);
        } else if (condition.kind == CHAPTER) {
            const auto* chapter = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getChapterWithUID(condition.value);
            // A chapter that the proxy does not know counts as passed.
            if (!chapter || chapter->status == Dungeons::DUNGEON_STATUS::PASS) continue;
            met = false;
            slot.conditions[1]->setText("通关战役" + chapter->name);
            slot.conditions[1]->setVisible(true);
        }
    }
    return met;
}

// The name is built from the offer again, not from the label, so repeated updates do not pile up
// counts.
void CrystalStoreItem::applyEntry(CrystalSlot& slot, const tables::MallItems* offer, const p14::mall_info* entry) {
    if (!offer || !entry || !entry->is_purchase_limited()) return;
    slot.name->setText(fmt::format("{} （今日剩余数量：{}）", offer->item_name, entry->remaining_num()));
}

pf::WidgetPtr CrystalStoreItem::buyButtonFor(int templateId) const {
    for (const CrystalSlot& slot : _slots) {
        if (slot.templateId == templateId && slot.root->isVisible()) return slot.buy;
    }
    return nullptr;
}

}  // namespace gm::Mall
