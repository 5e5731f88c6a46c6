/*
 * Shows a modal popup and fills its list from a queue, one row per timer tick, so that the layouts
 * and icons of a long list are not all built at once. `showRows` stores the source and the queue,
 * and `addRow` looks up the goods of each row's drop.
 */
#include "screens/activity/drop_rows_view.h"

#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "tables/t_drop_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Activity {
namespace {

constexpr double ROW_SECONDS = 0.05;
constexpr int CELLS = 4;

}  // namespace

void DropRowsView::showRows(const std::string& title, std::deque<DropRow> rows, DropRow::Source source) {
    _source = source;
    setModal(true);
    loadLayout("ui/new_activity_reward.json");
    child<pf::Label>("frame/title")->setText(title);
    onTap("frame/close", &DropRowsView::closeView);
    _pending = std::move(rows);
    // An empty queue must not start the timer, because its callback reads the front row without
    // checking.
    if (_pending.empty()) return;
    _rowTimer = every(ROW_SECONDS, [this] {
        addRow(_pending.front());
        _pending.pop_front();
        // Stops with the last row taken, so the next tick cannot reach an empty queue.
        if (_pending.empty()) _rowTimer.invalidate();
    });
}

void DropRowsView::addRow(const DropRow& row) {
    const auto item = pf::loadLayout("ui/new_activity_reward_row.json");
    item->child<pf::Label>("Label_wave")->setText(row.caption);
    item->child<pf::Label>("Label_canGet")->setText(row.note);
    std::vector<std::pair<int, int>> goods;  // template and amount
    // An unknown drop id leaves the goods empty; the row still appears with its caption and note.
    if (const auto* drop = tables::find(&tables::DropTemplate::id, row.dropId)) {
        if (_source == DropRow::SHOWN) {
            // The display list carries a `least` amount, and that is the number shown.
            for (const auto& shown : drop->extra_client_display) goods.emplace_back(shown.template_id, shown.least);
        } else {
            for (const auto& certain : drop->certain_drop) goods.emplace_back(certain.template_id, certain.count);
        }
    }
    // The row has four cells, `rewardItem1` to `rewardItem4`: of six goods the last two are left
    // out, and with two goods cells 3 and 4 get no icon.
    for (int i = 1; i <= CELLS && i <= static_cast<int>(goods.size()); ++i) {
        auto icon = Util::addCentred<Util::UIItemIcon>(*item->child("rewardItem" + std::to_string(i)));
        icon->setItemId(goods[static_cast<size_t>(i - 1)].first);
        icon->setCount(goods[static_cast<size_t>(i - 1)].second);
        icon->setHasTip(true);
    }
    child<pf::ListView>("frame/ListView_reward")->addItem(item);
}

}  // namespace gm::Activity
