/*
 * Lists what can be put on or taken off for one hero, bag pieces first, then worn ones.
 * refreshView turns the forge's selection into entries, and fill shows an entry on a row of the
 * list. Rows are reused, so a tap looks up its entry when it happens. Taps only send events or
 * open views; the entries change at the next refreshView.
 */
#include "screens/equipment/equip_tab_dress.h"

#include <fmt/core.h>

#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/unlocks.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_routes.h"
#include "model/mall/mall_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_routes.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "screens/equipment/piece_cell.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Equipment {
namespace {

constexpr int BURN_STORE_SYSTEM = 4021;

enum Mode { PUT_ON = 1, PUT_OFF = 2, SHOP = 3 };

EquipmentDataProxy& equipment() {
    return fw::getDataProxy<EquipmentDataProxy>();
}

}  // namespace

DressRow::DressRow(pf::Widget& row)
    : cell(row.child<pf::Widget>("EquipCell")),
      putOn(row.child<pf::Widget>("BtnPutOn")),
      putOff(row.child<pf::Widget>("BtnPutOff")),
      shop(row.child<pf::Widget>("BtnShop")),
      fightTxt(row.child<pf::Widget>("EquipFightTxt")),
      toShop(row.child<pf::Widget>("ToShopDesc")),
      name(row.child<pf::Label>("EquipName")),
      fightVal(row.child<pf::Label>("EquipFightVal")),
      dressedDesc(row.child<pf::Label>("isDressedDesc")),
      suitInfo(row.child<pf::Label>("SuitInfo")) {}

// Shows the one button of this mode and hides the other two. A shop row has no piece, so its suit
// line is hidden here as well, and fill need not do it.
void DressRow::setBtnEnabled(int mode) const {
    const std::pair<const pf::WidgetPtr&, int> buttons[] = {{putOn, PUT_ON}, {putOff, PUT_OFF}, {shop, SHOP}};
    for (const auto& [button, itsMode] : buttons) {
        Util::setShown(button, mode == itsMode);
    }
    suitInfo->setVisible(mode != SHOP);
}

EquipTabDress::EquipTabDress() {
    Common::FreezingView::openViewShowFreezing();
    _ui = pf::loadLayout("ui/new_equip_tab_dress.json");
    addList("ui/new_equip_dress_item.json", [this](DressRow& row) {
        // The handlers hold the row itself, not an entry, because the row may show another entry
        // by the time it is tapped.
        row.putOn->setOnTap(makeHandle([this, &row] { putOn(row); }));
        row.putOff->setOnTap(makeHandle([this, &row] { putOff(row); }));
        row.shop->setOnTap(makeHandle([] {
            if (Util::isSystemOpened(BURN_STORE_SYSTEM)) {
                UNIVERSAL_SHOP_PANEL.open({.shopType = STORETYPE::BURN});
            } else {
                prompts().toast(Util::getSystemOpenTip(BURN_STORE_SYSTEM).value_or(" "));
            }
        }));
        row.cell->setTouchEnabled(true);
        row.cell->setOnTap(makeHandle([this, &row] { openDetail(row); }));
        row.suitInfo->setTouchEnabled(true);
        row.suitInfo->setOnTap(makeHandle([this, &row] { openSuit(row); }));
    });
    // Lifts the freezing view once the list is built, or at once if there is nothing to list, then
    // stops itself.
    every(0, [this](const fw::Tick& tick) {
        if (!_list->isInited() && !_items.empty()) return;
        prompts().closeBusy();
        tick.stop();
    });
}

// What is picked sets the scope: a worn piece is listed with the bag's pieces of its slot, an
// empty cell gives only the bag's pieces for that slot, and no cell the whole bag and all the hero
// wears. With two pieces in the bag and one worn, that last case gives three rows, the worn one at
// the end.
void EquipTabDress::refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) {
    _hero = hero;
    const auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    Pack::ItemList bagRows;
    std::vector<Pack::ItemPtr> worn;
    if (equip) {
        // Copied because the power is written into it, and equip is shared.
        auto shown = std::make_shared<Pack::ItemVO>(*equip);
        shown->fight = equipment().getEquipFighting(*shown);
        worn.push_back(shown);
        bagRows = bag.getEquipsBySubTypeSortOnFight(Pack::CheckItem::checkSubType(equip->templateId).value_or(0));
    } else if (cellPos) {
        bagRows = bag.getEquipsBySubTypeSortOnFight(*cellPos);
    } else {
        bagRows = bag.getEquipsSortOnFight();
        for (const auto& [slot, item] : equipment().getEquipmentsByHeroId(hero.heroId())) worn.push_back(item);
    }
    std::vector<DressEntry> rows;
    for (const Pack::ItemPtr& item : bagRows) rows.push_back({item, false});
    // No fitting piece in the bag still gives one row, the one with the shop; worn pieces follow
    // it.
    if (rows.empty()) rows.push_back({});
    for (const Pack::ItemPtr& item : worn) rows.push_back({item, true});
    showEntries(std::move(rows));
}

// Both branches set whatever the other one changes; a widget missed in one would keep its look
// from the entry that the row showed before.
void EquipTabDress::fill(DressRow& row, const DressEntry& entry) {
    for (const auto& label : {row.name, row.dressedDesc, row.fightVal}) label->setVisible(entry.item != nullptr);
    if (!entry.item) {
        for (const auto& label : {row.name, row.dressedDesc, row.fightVal}) label->setText(" ");
        row.cell->setVisible(false);
        row.fightTxt->setVisible(false);
        row.setBtnEnabled(SHOP);
        row.toShop->setVisible(true);
        return;
    }
    const Pack::ItemVO& item = *entry.item;
    row.cell->setVisible(true);
    showPiece(*row.cell, *row.name, item);
    row.fightTxt->setVisible(true);
    // A power of 0 or less is taken as not worked out yet and computed here.
    row.fightVal->setText(std::to_string(item.fight > 0 ? item.fight : equipment().getEquipFighting(item)));
    // The hero's name may be one that the player typed: it goes into a plain label.
    row.dressedDesc->setText(entry.isOn && _hero ? fmt::format("已装备于 “{}”", _hero->name()) : " ");
    row.setBtnEnabled(entry.isOn ? PUT_OFF : PUT_ON);
    row.toShop->setVisible(false);
    row.suitInfo->setText(suitLine(_hero ? _hero->heroId() : Id64{}, item.templateId, item.quality, 0));
    UiFactory::addUnderLineToLabel(*row.suitInfo, 19);
}

void EquipTabDress::putOn(const DressRow& row) {
    const DressEntry* entry = entryOf(row);
    if (!_hero || !entry || !entry->item) return;
    // Told before the request goes out, so that the forge knows which tab the answer belongs to.
    tellPutOn();
    sendGlobalEvent(GLOBAL_EVENT.PUT_ON_EQUIPMENT,
                    {.target_type = _hero->isMe() ? 1 : 2, .target_id = _hero->id(), .item_id = entry->item->id});
}

void EquipTabDress::putOff(const DressRow& row) {
    if (const DressEntry* entry = entryOf(row); entry && entry->item)
        sendGlobalEvent(GLOBAL_EVENT.PUT_OFF_EQUIPMENT, entry->item->id);
}

void EquipTabDress::openDetail(const DressRow& row) {
    const DressEntry* entry = entryOf(row);
    if (!entry || !entry->item) return;
    openPieceDetail(*entry->item, entry->isOn && _hero ? std::optional(_hero->heroId()) : std::nullopt);
}

void EquipTabDress::openSuit(const DressRow& row) {
    const DressEntry* entry = entryOf(row);
    if (!entry || !entry->item) return;
    UPGRADE_SUIT_VIEW.open({.equip = *entry->item, .wearer = _hero ? _hero->heroId() : Id64{}});
}

void EquipTabDress::showErrorTxt(int code, bool /*current*/) {
    floatPutOnResult(code, "装备");
}

// Entries count from 0 and list rows from 1, so entry 0 is row 1. Bag pieces stand before worn
// ones, so a bag copy is found first. The result is null while the list has no row for it.
pf::WidgetPtr EquipTabDress::getItemPutOnBtnByID(int templateId) {
    for (std::size_t index = 0; index < _items.size(); ++index) {
        if (!_items[index].item || _items[index].item->templateId != templateId) continue;
        const DressRow* row = _list->getRow(static_cast<int>(index) + 1);
        return row ? row->putOn : nullptr;
    }
    return nullptr;
}

}  // namespace gm::Equipment
