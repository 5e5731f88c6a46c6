/*
 * Shows the given elements two to a row and hands the tapped one to the caller. The constructor
 * drops nulls and sorts once; from then on `fill` maps row numbers to pairs of items. A tap reads
 * the item its cell holds at that moment, and `choose` closes the view before it calls back.
 */
#include "screens/totem/material_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/pack/check_item.h"
#include "platform/widgets/label.h"
#include "tables/t_totem_material_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Totem {

MaterialRow::MaterialRow(pf::Widget& widget) {
    for (int side = 1; side <= 2; ++side) {
        Cell& cell = cells[side - 1];
        cell.root = widget.child<pf::Widget>(fmt::format("root{}", side));
        cell.name = cell.root->child<pf::Label>("name");
        cell.lv = cell.root->child<pf::Label>("lv");
        // The holder is emptied first, so that the icon is its only child.
        const auto holder = cell.root->child("itemIcon");
        holder->removeAllChildren();
        cell.icon = Util::addCentred<Util::UIItemIcon>(*holder);
    }
}

/// Best quality first; within a quality, lower template ids first.
MaterialList::MaterialList(MaterialListArgs args)
    : View(std::string(TOTEM_MATERIAL_LIST.name)),
      _items(std::move(args.materialList)),
      _raceOrCommon(args.raceOrCommon),
      _selectedCallback(std::move(args.selectedCallback)) {
    // Must come before the sort, whose comparison dereferences both pointers.
    std::erase(_items, nullptr);
    // Being stable, the sort leaves two stacks of the same item in the order the caller gave.
    std::stable_sort(_items.begin(), _items.end(), [](const Pack::ItemPtr& a, const Pack::ItemPtr& b) {
        return a->quality != b->quality ? a->quality > b->quality : a->templateId < b->templateId;
    });
}

void MaterialList::initialize() {
    loadLayout("ui/new_totemmaterial_list.json");
    setModal(true);
    onTap("Panel/ButtonReturn", &MaterialList::closeView);
    onTap("Panel/ButtonClose", &MaterialList::closeView);
    child<pf::Label>("Panel/LabelTitle")->setText(_raceOrCommon == 0 ? "普通元素" : "种族元素");
    // The row count rounds up: five items give (5 + 1) / 2 = 3 rows, the last one half empty.
    _list = Common::RowList<MaterialRow>::addTo(*child("Panel/list"),
                                                {.layout = "ui/new_totemmaterial_listitem.json",
                                                 .count = [this] { return static_cast<int>((_items.size() + 1) / 2); },
                                                 .fill = [this](MaterialRow& row, int index) { fill(row, index); },
                                                 .setUp =
                                                     [this](MaterialRow& row) {
                                                         // Set up once per row: the handler holds the cell,
                                                         // not the item, so it stays right after the row is
                                                         // filled again.
                                                         for (auto& cell : row.cells) {
                                                             onTap(cell.root, [this, &cell] { choose(cell.item); });
                                                         }
                                                     }});
}

void MaterialList::fill(MaterialRow& row, int index) {
    for (int side = 0; side < 2; ++side) {
        MaterialRow::Cell& cell = row.cells[side];
        // Rows count from 1, sides from 0. Row 3, side 1 gives (3 - 1) * 2 + 1 = 5, which is past
        // the end of five items, so that cell holds null and is hidden.
        const std::size_t at = static_cast<std::size_t>(index - 1) * 2 + side;
        cell.item = at < _items.size() ? _items[at] : nullptr;
        Util::setShown(cell.root, cell.item != nullptr);
        if (!cell.item) continue;
        cell.root->setName(fmt::format("element_{}", cell.item->templateId));
        cell.icon->setItemId(cell.item->templateId);
        cell.icon->setCount(cell.item->amount);
        const auto* element = tables::find(&tables::TotemMaterial::template_id, cell.item->templateId);
        cell.lv->setText(element ? fmt::format("Lv.{}", element->level) : "");
        cell.name->setText(Pack::CheckItem::checkName(cell.item->templateId));
        cell.name->setTextColor(Common::UIStyle::qualityColor(cell.item->quality));
    }
}

void MaterialList::choose(const Pack::ItemPtr& item) {
    if (!item) return;
    // `item` refers to a cell of this view, and the callback is a member. Both are copied first,
    // so nothing after closeView reads the view.
    const auto callback = _selectedCallback;
    const Pack::ItemVO chosen = *item;
    closeView();
    if (callback) callback(chosen);
}

pf::WidgetPtr MaterialList::getTargetItemByIndex(int templateId) {
    pf::WidgetPtr found;
    _list->forEachRow([&](MaterialRow& row, int) {
        for (const auto& cell : row.cells) {
            // The walk over the rows goes on after a match; `!found` keeps the first one. The
            // result is null if no built cell shows the element.
            if (!found && cell.item && cell.item->templateId == templateId) found = cell.root;
        }
    });
    return found;
}

MaterialList::Targets MaterialList::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {getTargetItemByIndex(info.paramNumber()), getCloseBtn()});
}

}  // namespace gm::Totem
