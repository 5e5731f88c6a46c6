/*
 * Copies an activity's name, hours and awards from its table row into a panel laid out by the
 * caller. `showActivityRow` hands the awards to `addAwardCells`, which can also be used alone with
 * a list of item ids.
 */
#include "screens/activity/entry_panel_rows.h"

#include "platform/widgets/label.h"
#include "tables/t_operation_activity_table.h"
#include "ui/icons/item_icon.h"

namespace gm::Activity {
namespace {

constexpr double CELL_PITCH = 81;
constexpr double FIRST_CELL_X = 40;

}  // namespace

void showActivityRow(pf::Widget& layout, int activityId) {
    const auto* row = tables::find(&tables::OperationActivity::id, activityId);
    if (!row) return;
    layout.child<pf::Label>("panel/desc")->setText(row->name);
    layout.child<pf::Label>("panel/opentime")->setText(row->desc);
    addAwardCells(*layout.child<pf::Widget>("panel/bg3"), row->award.value_or(std::vector<int>{}));
}

void addAwardCells(pf::Widget& cells, const std::vector<int>& itemIds) {
    // Smaller than an item cell, so that the cells stand 81 apart.
    const double scale = cells.child("cellSize")->width() / Util::UIItemIcon::getContentSize().width;
    // Icons are added without removing earlier ones, so a second call on the same `cells` would
    // stack them.
    for (size_t k = 0; k < itemIds.size(); ++k) {
        auto icon = cells.add<Util::UIItemIcon>(true);
        icon->setItemId(itemIds[k]);
        icon->setHasTip(true);
        icon->setScale(scale);
        // The centres lie at x 40, 121, 202 and so on, halfway up the panel.
        icon->setPosition({CELL_PITCH * static_cast<double>(k) + FIRST_CELL_X, cells.height() / 2});
    }
}

}  // namespace gm::Activity
