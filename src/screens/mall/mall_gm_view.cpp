/*
 * Builds one offer per item template when the panel opens, then shows a list over a second vector
 * that only points into the first. A search rebuilds the second vector and reloads the list. A buy
 * tap comes back as ITEM_VIEW_WILL_BUY with an id, which opens the number picker; the count picked
 * leaves as VIEW_GM_BUY for the MallCommand that this panel added.
 */
#include "screens/mall/mall_gm_view.h"

#include <algorithm>

#include "framework/game/state.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/mall/mall_events.h"
#include "model/mall/mall_routes.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "screens/mall/mall_command.h"
#include "screens/mall/mall_item_view.h"
#include "tables/t_item_template_table.h"
#include "ui/pickers/number_picker.h"

namespace gm::Mall {
namespace {

constexpr int MOST_GRANTED = 999;

// The template id serves as the offer's id as well, so the id that a buy button raises is already
// the one a grant must name.
tables::MallItems mallItemFromItem(const tables::ItemTemplate& item) {
    tables::MallItems row;
    row.mall_item_id = item.template_id;
    row.sell_state = 0;
    row.item_id = item.template_id;
    row.item_name = item.name;
    row.description = item.description;
    row.currency_type = 1;
    row.need_level = 1;
    row.buy_per_time = MOST_GRANTED;
    return row;
}

}  // namespace

MallGMView::MallGMView() : View(std::string(MALL_GM_VIEW.name), FullScreen) {}

void MallGMView::initialize() {
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &MallGMView::onCharacterUpdateInfo);
    addEventHandler(MALL_EVENT.ITEM_VIEW_WILL_BUY, &MallGMView::onItemViewWillBuy);
    loadLayout("ui/new_mall_gm.json");
    setModal(true);
    onCharacterUpdateInfo();
    onTap("fg/btn_close", &MallGMView::closeView);
    onTap("fg/btn_search", [this] { search(child<pf::EditBox>("fg/input")->text()); });

    for (const tables::ItemTemplate* item : tables::all<tables::ItemTemplate>()) {
        if (item->template_id >= ITEM_ID_LOW_BOUND) _full.push_back(mallItemFromItem(*item));
    }
    // The pointers are taken only once _full is complete: a later push_back could move its rows
    // and leave _shown dangling.
    for (const tables::MallItems& row : _full) _shown.push_back(&row);
    const auto fill = [this](MallItemView& cell, int index) {
        // Positions count from 1, two to a row: row 3 asks for 5 and 6. With 5 offers shown,
        // position 6 gives null, an empty half.
        const auto at = [this](int position) { return position <= shownCount() ? _shown[position - 1] : nullptr; };
        cell.setData(at(2 * index - 1), at(2 * index));
    };
    _list = Common::RowList<MallItemView>::addTo(
        *child("fg/panel_listview_placeholder"),
        {.layout = "ui/new_mall_items.json", .count = [this] { return (shownCount() + 1) / 2; }, .fill = fill});
    getState()->removeCommand(MallCommand::NAME);  // one of this name at a time, and this panel's own
    addCommand<MallCommand>();
}

void MallGMView::finalize() {
    if (_list) _list->finalize();
}

void MallGMView::search(const std::string& text) {
    _shown.clear();
    // Each search starts from _full, so a new text widens the list again as well as narrowing it.
    // "1000" finds both 100012 and 210005, and letter case counts in names.
    for (const tables::MallItems& row : _full) {
        const bool found = text.empty() || std::to_string(row.mall_item_id).find(text) != std::string::npos ||
                           row.item_name.find(text) != std::string::npos;
        if (found) _shown.push_back(&row);
    }
    _list->reload();
}

void MallGMView::onCharacterUpdateInfo() {
    const CharacterVO& player = Util::getCharacterVO();
    child<pf::Label>("fg/lbl_recharging_diamond_count")->setText(std::to_string(player.rechargingDiamond.get()));
    child<pf::Label>("fg/lbl_bound_diamond_count")->setText(std::to_string(player.boundDiamond.get()));
}

void MallGMView::onItemViewWillBuy(int templateId) {
    // Looked up in _full, not _shown, so the offer is found whatever the search shows by then.
    const auto row = std::ranges::find(_full, templateId, &tables::MallItems::mall_item_id);
    if (row == _full.end()) return;
    const auto picker = pf::make<Common::NumberPicker>(1, MOST_GRANTED);
    picker->setItemInfo(row->item_id);
    picker->setCallback([templateId = row->mall_item_id](int count) {
        sendStateEvent(MALL_EVENT.VIEW_GM_BUY, {templateId, count});
    });
    picker->show();
}

}  // namespace gm::Mall
