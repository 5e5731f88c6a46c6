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
constexpr double LIST_HEIGHT_LESS = 25;

enum Mode { PUT_ON = 1, PUT_OFF = 2, SHOP = 3 };

/// By the put-on result code; success says nothing.
constexpr const char* PUT_ON_TEXTS[] = {
    "穿戴失败，未知原因",
    "",
    "该装备不存在",
    "英雄等级不足",
    "装备与英雄性别不符",
    "装备与英雄职业不符",
    "该装备已穿戴",
    "该装备不可穿戴",
    "该英雄未上阵",
    "该装备需为单身状态才可穿戴",
    "该装备需为已婚状态才可穿戴",
};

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
    const auto holder = _ui->child<pf::Widget>("SizeListView");
    holder->setSize({holder->size().width, holder->size().height - LIST_HEIGHT_LESS});
    _list = Common::RowList<DressRow>::addTo(
        *holder, {
                     .layout = "ui/new_equip_dress_item.json",
                     .count = [this] { return static_cast<int>(_items.size()); },
                     .fill = [this](DressRow& row, int index) { fill(row, index); },
                     .setUp =
                         [this](DressRow& row) {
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
                         },
                 });
    every(0, [this](const fw::Tick& tick) {
        if (!_list->isInited() && !_items.empty()) return;
        prompts().closeBusy();
        tick.stop();
    });
}

void EquipTabDress::refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) {
    _hero = hero;
    const auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    Pack::ItemList bagRows;
    std::vector<Pack::ItemPtr> worn;
    if (equip) {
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
    if (rows.empty()) rows.push_back({});
    for (const Pack::ItemPtr& item : worn) rows.push_back({item, true});
    const bool sameCount = rows.size() == _items.size();
    _items = std::move(rows);
    // Before its first rows the list keeps the request for then.
    sameCount ? _list->refresh() : _list->reload();
}

const DressEntry* EquipTabDress::entryOf(const DressRow& row) const {
    return row.index >= 1 && row.index <= static_cast<int>(_items.size()) ? &_items[row.index - 1] : nullptr;
}

void EquipTabDress::fill(DressRow& row, int index) {
    row.index = index;
    row.cell->removeAllChildren();
    const DressEntry* entry = entryOf(row);
    if (!entry) return;
    for (const auto& label : {row.name, row.dressedDesc, row.fightVal}) label->setVisible(entry->item != nullptr);
    if (!entry->item) {
        for (const auto& label : {row.name, row.dressedDesc, row.fightVal}) label->setText(" ");
        row.cell->setVisible(false);
        row.fightTxt->setVisible(false);
        row.setBtnEnabled(SHOP);
        row.toShop->setVisible(true);
        return;
    }
    const Pack::ItemVO& item = *entry->item;
    row.cell->setVisible(true);
    showPiece(*row.cell, *row.name, item);
    row.fightTxt->setVisible(true);
    row.fightVal->setText(std::to_string(item.fight > 0 ? item.fight : equipment().getEquipFighting(item)));
    // The hero's name may be one that the player typed: it goes into a plain label.
    row.dressedDesc->setText(entry->isOn && _hero ? fmt::format("已装备于 “{}”", _hero->name()) : " ");
    row.setBtnEnabled(entry->isOn ? PUT_OFF : PUT_ON);
    row.toShop->setVisible(false);
    row.suitInfo->setText(suitText(item));
    UiFactory::addUnderLineToLabel(*row.suitInfo, 19);
}

std::string EquipTabDress::suitText(const Pack::ItemVO& item) const {
    const SuitCount counted =
        equipment().getSuitActivated(_hero ? _hero->heroId() : Id64{}, item.templateId, item.quality, 0);
    if (!counted.suit) return " ";
    int most = 0;
    for (const SuitInfo::Bonus& bonus : counted.suit->suitInfo) most = std::max(most, bonus.suitNum);
    return fmt::format("{}({}/{})", counted.suit->suitName, counted.count, most);
}

void EquipTabDress::putOn(const DressRow& row) {
    const DressEntry* entry = entryOf(row);
    if (!_hero || !entry || !entry->item) return;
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
    ITEM_INFO_VIEW.open({.templateId = entry->item->templateId,
                         .item = *entry->item,
                         .buttons = {PackConst::BTN_CLOSE},
                         .wearer = entry->isOn && _hero ? std::optional(_hero->heroId()) : std::nullopt});
}

void EquipTabDress::openSuit(const DressRow& row) {
    const DressEntry* entry = entryOf(row);
    if (!entry || !entry->item) return;
    UPGRADE_SUIT_VIEW.open({.equip = *entry->item, .wearer = _hero ? _hero->heroId() : Id64{}});
}

void EquipTabDress::showErrorTxt(int code, bool /*current*/) {
    floatResult(PUT_ON_TEXTS, code);
}

pf::WidgetPtr EquipTabDress::getItemPutOnBtnByID(int templateId) {
    for (std::size_t index = 0; index < _items.size(); ++index) {
        if (!_items[index].item || _items[index].item->templateId != templateId) continue;
        const DressRow* row = _list->getRow(static_cast<int>(index) + 1);
        return row ? row->putOn : nullptr;
    }
    return nullptr;
}

void EquipTabDress::finalize() {
    _list->finalize();
    ForgeTab::finalize();
}

}  // namespace gm::Equipment
