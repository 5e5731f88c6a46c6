/*
 * Draws bag cells into the four prepared boxes of one row, finding each box from the cell's grid
 * number. Since rows are reused, show rewrites every part of a box, clearing what does not apply,
 * and ends with showMarks, which can also run alone when only the selection or the sale marks
 * change.
 */
#include "screens/pack/grid_row.h"

#include "model/core/texts.h"
#include "model/pack/pack_events.h"
#include "platform/widgets/label.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Pack {
namespace {

void showIcon(pf::Node& slot, const ItemPtr& item) {
    // Cleared before the check, so that an empty cell loses the icon of the item shown there
    // before.
    slot.removeAllChildren();
    if (!item) return;
    const auto icon = Util::addCentred<Util::UIItemIcon>(slot);
    icon->setItemId(item->templateId);
    icon->setCount(item->amount);
    icon->setQuality(item->quality);
    icon->setStrength(item->strengthenLevel);
}

std::string levelText(const PackGrid& cell) {
    // The empty text also wipes a level left by the cell drawn here earlier.
    if (cell.gridState != GridState::GRID_STATE_COUNTDOWN) return "";
    return Util::textWithStringID("TEXT_PACK_GRID_LEVEL_OPEN", {cell.levelShow});
}

}  // namespace

GridRow::GridRow(pf::Widget& row) : _layer(row.child<pf::Widget>("layer")) {}

pf::WidgetPtr GridRow::container(int gridNumber) const {
    // Grid numbers run on across rows while the boxes' tags are 1 to 4 in each: number 5 gives tag
    // 1 and number 8 gives tag 4.
    return std::static_pointer_cast<pf::Widget>(_layer->childByTag((gridNumber - 1) % CELLS + 1));
}

void GridRow::show(const PackGrid& cell) const {
    const pf::WidgetPtr box = container(cell.gridNumber);
    const bool isOpenable = cell.gridState == GridState::GRID_STATE_ACTIVIVE;
    showIcon(*box->child<pf::Node>("slot"), cell.item);
    box->child<pf::Label>("can_open")->setText(isOpenable ? Util::textWithStringID("TEXT_PACK_GRID_CAN_OPEN") : "");
    box->child<pf::Label>("level_open")->setText(levelText(cell));
    box->child<pf::Node>("lock")->setVisible(cell.gridState == GridState::GRID_STATE_LOCKED);
    // Captures the number alone, because the cell is a reference that need not outlive this call.
    box->setOnTap([number = cell.gridNumber] { sendStateEvent(PACK_EVENT.CLICK_GRID, number); });
    showMarks(cell);
}

void GridRow::showMarks(const PackGrid& cell) const {
    using enum PackGrid::SaleMark;
    const pf::WidgetPtr box = container(cell.gridNumber);
    box->child<pf::Node>("highlight")->setVisible(cell.highlight);
    // A ticked cell needs the box as well as the tick, which is its child; a shaded one shows
    // neither.
    box->child<pf::Node>("check_box")->setVisible(cell.saleMark == UNTICKED || cell.saleMark == TICKED);
    box->child<pf::Node>("check_box/check_box_ok")->setVisible(cell.saleMark == TICKED);
    box->child<pf::Node>("shade_box")->setVisible(cell.saleMark == SHADED);
}

}  // namespace gm::Pack
