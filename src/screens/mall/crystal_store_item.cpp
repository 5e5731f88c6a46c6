#include "screens/mall/crystal_store_item.h"

#include <fmt/core.h>

#include "framework/events/event.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/mall/mall_events.h"
#include "platform/widgets/image.h"
#include "protocol/p14.pb.h"
#include "tables/t_mall_items_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Mall {
namespace {

enum ConditionKind { LEVEL = 1, CHAPTER = 5 };

const char* currencyPicture(int currencyType) {
    switch (currencyType) {
        case 1: return "jinbi.png";
        case 2: return "shuijing.png";
        default: return "bangdingshuijing.png";
    }
}

void setPicture(const pf::WidgetPtr& image, int currencyType) {
    std::static_pointer_cast<pf::Image>(image)->setPicture(currencyPicture(currencyType));
}

}  // namespace

CrystalStoreItem::CrystalStoreItem(pf::Widget& cell)
    : _cell(cell), _slots{bindSlot(*cell.child<pf::Widget>("item_1")), bindSlot(*cell.child<pf::Widget>("item_2"))} {}

CrystalStoreItem::Slot CrystalStoreItem::bindSlot(pf::Widget& root) {
    Slot slot;
    slot.root = std::static_pointer_cast<pf::Widget>(root.shared_from_this());
    slot.iconHolder = root.child<pf::Widget>("img_itemicon");
    slot.name = root.child<pf::Label>("name");
    slot.canBuyPanel = root.child<pf::Widget>("canBuyPanel");
    slot.originalPrice = slot.canBuyPanel->child<pf::Label>("lbl_original_price");
    slot.currentPrice = slot.canBuyPanel->child<pf::Label>("lbl_current_price");
    slot.originalCurrency = slot.canBuyPanel->child<pf::Widget>("img_original_price");
    slot.currentCurrency = slot.canBuyPanel->child<pf::Widget>("img_current_price");
    slot.buy = slot.canBuyPanel->child<pf::Widget>("button_get");
    slot.conditions = {root.child<pf::Label>("LabelCondition1"), root.child<pf::Label>("LabelCondition2")};
    return slot;
}

void CrystalStoreItem::setData(const tables::MallItems* upper, const tables::MallItems* lower) {
    fill(_slots[0], upper);
    fill(_slots[1], lower);
}

void CrystalStoreItem::fill(Slot& slot, const tables::MallItems* offer) {
    if (slot.icon) slot.icon->removeFromParent();
    slot.icon = nullptr;
    slot.templateId = 0;
    slot.root->setVisible(offer != nullptr);
    slot.buy->setEnabled(offer != nullptr);
    slot.buy->setOnTap(nullptr);
    if (!offer) return;

    slot.templateId = offer->item_id;
    slot.icon = Util::addCentred<Util::UIItemIcon>(*slot.iconHolder);
    slot.icon->setItemId(offer->item_id);
    slot.icon->setHasTip(true);
    slot.name->setText(offer->item_name);

    const bool met = showConditions(slot, *offer);
    slot.canBuyPanel->setVisible(met);
    slot.buy->setEnabled(met);
    if (!met) return;
    slot.originalPrice->setText(std::to_string(offer->original_price));
    slot.currentPrice->setText(std::to_string(offer->current_price));
    setPicture(slot.originalCurrency, offer->currency_type);
    setPicture(slot.currentCurrency, offer->currency_type);
    slot.buy->setOnTap([id = offer->mall_item_id] { sendStateEvent(MALL_EVENT.ITEM_VIEW_WILL_BUY, id); });
}

bool CrystalStoreItem::showConditions(Slot& slot, const tables::MallItems& offer) {
    for (const auto& label : slot.conditions) label->setVisible(false);
    bool met = true;
    for (const auto& condition : offer.open_condition) {
        if (condition.kind == LEVEL && Util::getCharacterLevel() < condition.value) {
            met = false;
            slot.conditions[0]->setText(fmt::format("需要主角{}级", condition.value));
            slot.conditions[0]->setVisible(true);
        } else if (condition.kind == CHAPTER) {
            const auto* chapter = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getChapterWithUID(condition.value);
            if (!chapter || chapter->status == Dungeons::DUNGEON_STATUS::PASS) continue;
            met = false;
            slot.conditions[1]->setText("通关战役" + chapter->name);
            slot.conditions[1]->setVisible(true);
        }
    }
    return met;
}

void CrystalStoreItem::setExtraInfo(const tables::MallItems* upper, const p14::mall_info* upperEntry,
                                    const tables::MallItems* lower, const p14::mall_info* lowerEntry) {
    applyEntry(_slots[0], upper, upperEntry);
    applyEntry(_slots[1], lower, lowerEntry);
}

void CrystalStoreItem::applyEntry(Slot& slot, const tables::MallItems* offer, const p14::mall_info* entry) {
    if (!offer || !entry || !entry->is_purchase_limited()) return;
    slot.name->setText(fmt::format("{} （今日剩余数量：{}）", offer->item_name, entry->remaining_num()));
}

void CrystalStoreItem::setTouchEnabled(bool enabled) {
    _cell.setTouchEnabled(enabled);
    for (Slot& slot : _slots) {
        slot.buy->setTouchEnabled(enabled);
        if (slot.icon && slot.icon->item()) slot.icon->item()->setTouchEnabled(enabled);
    }
}

pf::WidgetPtr CrystalStoreItem::buyButtonFor(int templateId) const {
    for (const Slot& slot : _slots) {
        if (slot.templateId == templateId && slot.root->isVisible()) return slot.buy;
    }
    return nullptr;
}

}  // namespace gm::Mall
