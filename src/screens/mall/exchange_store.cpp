/*
 * Supplies what the exchange stores share: a two-column list, a number picker with a changing text
 * line, opening conditions and name search. The list asks goodsCount and fillSlot for its content,
 * so resetListView is enough after the goods change. showConditions expects a slot that has just
 * been cleared, since it shows labels but never hides them.
 */
#include "screens/mall/exchange_store.h"

#include <fmt/core.h>

#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/pack/check_item.h"
#include "tables/tuples/condition.h"
#include "ui/pickers/number_picker.h"

namespace gm::Mall {

void ExchangeStoreView::initializeListView(std::string_view path, std::string_view rowLayout) {
    const auto fill = [this](ExchangeRow& row, int index) {
        for (int slot = 1; slot <= 2; ++slot) {
            ExchangeSlot& target = row.slots[slot - 1];
            // Runs even when no goods follow, so a reused row does not keep old ones.
            target.clear();
            // Row 2 holds positions 3 and 4. With 3 goods there are 2 rows, and the last slot
            // stays hidden.
            const int position = 2 * (index - 1) + slot;
            if (position <= goodsCount()) fillSlot(target, position);
        }
    };
    _listView = Common::RowList<ExchangeRow>::addTo(
        *child(path),
        {.layout = std::string(rowLayout), .count = [this] { return (goodsCount() + 1) / 2; }, .fill = fill});
}

void ExchangeStoreView::resetListView() {
    if (_listView) _listView->refresh();
}

void ExchangeStoreView::finalize() {
    if (_listView) _listView->finalize();
    // Dropped so that a later resetListView does nothing.
    _listView = nullptr;
    StoreTab::finalize();
}

std::shared_ptr<Common::NumberPicker> ExchangeStoreView::showPicker(const Picker& options) {
    const auto picker = pf::make<Common::NumberPicker>(1, options.max);
    picker->setItemInfo(options.templateId, options.itemsPerExchange);
    const auto info = picker->getInfoLabel();
    // The line function is copied because options is only borrowed, while the callback runs later
    // as the count changes.
    picker->setCallback(options.ok, [info, line = options.line](int count) { info->setText(line(count)); });
    picker->show(options.parent);
    return picker;
}

// Level conditions are always checked, but of chapters and copies just the kind named by
// secondKind; the other neither blocks nor shows a text. If several conditions of one kind fail,
// the last text stays.
bool showConditions(ExchangeSlot& slot, const std::vector<tables::Condition>& conditions, ConditionKind secondKind) {
    auto& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
    bool met = true;
    for (const tables::Condition& condition : conditions) {
        if (condition.kind == PLAYER_LEVEL && Util::getCharacterLevel() < condition.value) {
            met = false;
            slot.showCondition(1, fmt::format("需要主角{}级", condition.value));
        } else if (condition.kind == CHAPTER_PASSED && secondKind == CHAPTER_PASSED) {
            const auto* chapter = dungeons.getChapterWithUID(condition.value);
            // An unknown chapter counts as met.
            if (!chapter || chapter->status == Dungeons::DUNGEON_STATUS::PASS) continue;
            met = false;
            slot.showCondition(2, "通关战役" + chapter->name);
        } else if (condition.kind == COPY_CLEARED && secondKind == COPY_CLEARED) {
            const Dungeons::CopyClearance copy = dungeons.judgeBurningCrusadeOpenByID(condition.value);
            if (copy.open) continue;
            met = false;
            slot.showCondition(2, "通关" + copy.name + "副本");
        }
    }
    return met;
}

std::string goodsName(int templateId) {
    return Pack::CheckItem::checkName(templateId);
}

// The match is literal and case-sensitive, and an empty part matches any name.
bool nameHolds(int templateId, const std::string& part) {
    return goodsName(templateId).find(part) != std::string::npos;
}

}  // namespace gm::Mall
