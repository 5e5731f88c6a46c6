/*
 * Lists the bag's totem element stacks and compounds the chosen one into its next level.
 * buildList() reads the stacks from the totem proxy, makes a cell for each and shows the first; a
 * tap on a cell goes through select() for the highlight and showEntry() for the panels.
 * showEntry() also stores the stack and the recipe's result, which compound() later sends with the
 * picker's count. After a success the effect ends in buildList(), so the amounts are read from the
 * bag again.
 */
#include "screens/compound/totem_tab.h"

#include "screens/compound/stone_cells.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/compound/compound_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/view_controller.h"
#include "model/pack/check_item.h"
#include "model/totem/totem_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/list_view.h"
#include "tables/t_comp_table.h"
#include "tables/t_totem_material_table.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/pickers/num_select.h"
#include "ui/ui_style.h"

namespace gm::Compound {
namespace {

// Searches by the element consumed, not by the one made, so null means that nothing can be made
// from this element; showEntry() and compound() take that as the top level.
const tables::Comp* recipeOf(int templateId) {
    return tables::find(&tables::Comp::src_id, templateId);
}

// An element without a table row counts as level 1.
int elementLevel(int templateId) {
    const auto* row = tables::find(&tables::TotemMaterial::template_id, templateId);
    return row ? row->level : 1;
}

// Looks at this stack alone: if a recipe takes 3, a stack of 2 fails even when another stack holds
// more of the same element.
bool canCompound(const Pack::ItemVO& item) {
    const auto* recipe = recipeOf(item.templateId);
    return recipe && item.amount >= recipe->src_cnt;
}

}  // namespace

TotemMaterialItem::TotemMaterialItem() : _ui(pf::loadLayout("ui/new_gemstone_item1.json")) {
    _ui->child<pf::Widget>("ImageUp")->setVisible(false);
    _ui->setTouchEnabled(true);
    // Passes on the data held at the time of the tap, so a refilled cell reports its new stack.
    _ui->setOnTap(makeHandle([this] {
        if (_onClick) _onClick(_data);
    }));
}

void TotemMaterialItem::setData(const Pack::ItemVO& item) {
    _data = item;
    // A cell may be filled more than once; without this the old icon would stay beside the new
    // one.
    if (_icon) _icon->removeFromParent();
    _icon = pf::make<Util::UIItemIcon>();
    _ui->addChild(_icon, 5);
    _icon->setPosition(centreOf(*_ui->child<pf::Widget>("ItemCell")));
    _icon->setItemId(item.templateId);
    const auto name = _ui->child<pf::Label>("ItemName");
    name->setText(Pack::CheckItem::checkName(item.templateId));
    name->setTextColor(Common::UIStyle::qualityColor(Pack::CheckItem::checkQuality(item.templateId).value_or(1)));
    _ui->child<pf::Label>("ItemLvl")->setText(fmt::format("Lv.{}", elementLevel(item.templateId)));
    _ui->child<pf::Label>("ItemCount")->setText(std::to_string(item.amount));
    _ui->child<pf::Widget>("ImageUp")->setVisible(canCompound(item));
}

void TotemMaterialItem::updateSelectedState(bool selected) const {
    _ui->child<pf::Widget>("ImgSelected")->setVisible(selected);
}

// _left, _right and _ratio are looked up inside _view, so _view has to stay declared before them.
TabViewIII::TabViewIII(DataProxy& proxy)
    : _proxy(proxy),
      _view(pf::loadLayout("ui/new_compound_tab_view3.json")),
      _listView(_view->child<pf::ListView>("View/ListView")),
      _left(*_view->child<pf::Widget>("View/StoneInfo1")),
      _right(*_view->child<pf::Widget>("View/StoneInfo2")),
      _ratio(_view->child<pf::Label>("View/Label_needCount")) {
    _ui = _view;
    // Must come before buildList(), which offers a count to the picker whether or not the bag is
    // empty.
    _picker = addCountPicker(*_view->child<pf::Widget>("View/PosNumSelect"));
    _view->child<pf::Widget>("View/BtnI")->setOnTap(makeHandle(&TabViewIII::compound));
    _view->child<pf::Widget>("View/ButtonGo")->setOnTap(makeHandle([] {
        GlobalViewCtl::openViewByNameInCondition("TeamHallView");
    }));
    toggleEmptyTip(false);
    buildList();
    // The whole list is there at once.
    Common::FreezingView::close();
}

void TabViewIII::buildList() {
    _listView->removeAllItems();
    _cells.clear();
    Pack::ItemList entries = fw::getDataProxy<Totem::TotemDataProxy>().getPackTotemMaterials();
    // Stacks of the same element keep the order in which the proxy gave them.
    std::ranges::stable_sort(entries, {}, [](const Pack::ItemPtr& item) { return item->templateId; });
    _empty = entries.empty();
    if (_empty) {
        _left.clear();
        _right.clear();
        _ratio->setText(" ");
        offerCount(*_picker, 0);
        _selected.reset();
    }
    toggleEmptyTip(_empty);
    for (const Pack::ItemPtr& entry : entries) {
        auto cell = std::make_unique<TotemMaterialItem>();
        cell->setData(*entry);
        // The raw pointer stays good when the cell moves into _cells, because only the owning
        // pointer moves, not the cell.
        cell->setOnClickEvent([this, raw = cell.get()](const Pack::ItemVO& item) {
            select(*raw);
            showEntry(item, false);
        });
        _listView->addItem(cell->ui());
        _cells.push_back(std::move(cell));
    }
    if (_cells.empty()) return;
    select(*_cells.front());
    // Forced, because after compounding the first stack may have the same id as the one shown
    // before, and showEntry() would then leave the old amount in place.
    showEntry(_cells.front()->data(), true);
}

void TabViewIII::toggleEmptyTip(bool visible) {
    showEmptyTip(*_view, visible);
}

void TabViewIII::select(const TotemMaterialItem& chosen) {
    for (const auto& cell : _cells) cell->updateSelectedState(cell.get() == &chosen);
}

void TabViewIII::showEntry(const Pack::ItemVO& item, bool forced) {
    if (!forced && _selected && _selected->id == item.id) return;
    _selected = item;
    _left.show(item.templateId, elementLevel(item.templateId), item.amount);
    const auto* recipe = recipeOf(item.templateId);
    if (!recipe) {
        _ratio->setText(" ");
        _right.showTopLevel();
        offerCount(*_picker, 0);
        // _targetId keeps its former value here. compound() does not send it, since canCompound()
        // fails without a recipe.
        return;
    }
    // Whole results only: 7 elements at 3 each make 2 and leave 1 over. A recipe that takes 0
    // makes 0 rather than dividing by zero.
    const int made = recipe->src_cnt > 0 ? item.amount / recipe->src_cnt : 0;
    _ratio->setText(fmt::format("{}合1", recipe->src_cnt));
    _right.show(recipe->id, elementLevel(recipe->id), made);
    _targetId = recipe->id;
    offerCount(*_picker, made);
}

void TabViewIII::compound() {
    if (_empty || !_selected) return prompts().toast(compoundTxt(99));
    // One failed check has two causes: too few elements when a recipe exists, the top level when
    // none does.
    if (!canCompound(*_selected)) return prompts().toast(recipeOf(_selected->templateId) ? "材料不足" : "已达最高等级");
    _proxy.command().send14060(_targetId, _picker->selectCount());
}

void TabViewIII::showCompoundSuccessEffect() {
    playCompoundSuccess(*_view, [this] { buildList(); });
}

void TabViewIII::finalize() {
    _cells.clear();
    Tab::finalize();
}

}  // namespace gm::Compound
