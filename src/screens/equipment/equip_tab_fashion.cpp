/*
 * Lists the player's fashions as worn, in the bag and on sale, and lets them be tried on before
 * wearing or buying. A tap on a slot goes through refreshView just as the forge's own refresh
 * does: it redraws the slots, gathers the three kinds of rows in that order and sets the tip for
 * an empty list. _previews holds the piece tried on per slot; it drives the preview buttons'
 * titles and tells endPreviews what to put back.
 */
#include "screens/equipment/equip_tab_fashion.h"

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_routes.h"
#include "model/hero/hero_info_events.h"
#include "model/marry/marry_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_routes.h"
#include "platform/layout/layout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/equipment/piece_cell.h"
#include "screens/mall/crystal_store_view.h"
#include "tables/t_item_template_table.h"
#include "tables/t_mall_items_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/tips/item_info_box.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Equipment {
namespace {

constexpr int MARRIAGE_NPC = 11;
// Moves the tip's text to the right for a married player, whose text comes without the link.
constexpr double MARRIED_TIP_SHIFT = 40;

EquipmentDataProxy& equipment() {
    return fw::getDataProxy<EquipmentDataProxy>();
}

Pack::PackDataProxy& bag() {
    return fw::getDataProxy<Pack::PackDataProxy>();
}

bool married() {
    return fw::getDataProxy<Marry::MarryDataProxy>().isMeMarry();
}

// Slots ascend and power falls within a slot: (2, 50), (1, 10), (1, 30) becomes (1, 30), (1, 10),
// (2, 50). Equal rows keep the order they came in.
void sortBySlotThenPower(std::vector<FashionEntry>& rows) {
    std::ranges::stable_sort(rows, [](const FashionEntry& a, const FashionEntry& b) {
        if (a.item.subType != b.item.subType) return a.item.subType < b.item.subType;
        return a.item.fight > b.item.fight;
    });
}

}  // namespace

FashionRow::FashionRow(pf::Widget& row)
    : cell(row.child<pf::Widget>("EquipCell")),
      preview(row.child<pf::Widget>("BtnPreview")),
      putOn(row.child<pf::Widget>("BtnPutOn")),
      putOff(row.child<pf::Widget>("BtnPutOff")),
      buy(row.child<pf::Widget>("BtnBuy")),
      name(row.child<pf::Label>("EquipName")),
      fightVal(row.child<pf::Label>("EquipFightVal")) {}

EquipTabFashion::EquipTabFashion() {
    _ui = pf::loadLayout("ui/new_equip_tab_fashion.json");
    for (const int position : {SUIT, RING}) {
        const auto cell = _ui->child<pf::Widget>(position == SUIT ? "ImgCell7" : "ImgCell8");
        cell->setTouchEnabled(true);
        cell->setOnTap(makeHandle([this, position] { onSlot(position); }));
    }
    // The layout's own x, kept because showEmptyTip moves the label and has to start from the same
    // place each time.
    _tipX = _ui->child("noRingTip/Label_10")->x();
    const auto toMarry = _ui->child<pf::Label>("noRingTip/ToMarry");
    UiFactory::addUnderLineToLabel(*toMarry, FONT_COLOR::GREEN);
    toMarry->setOnTap(makeHandle([] {
        worldStatus().findPathToNpc(MARRIAGE_NPC);
        EQUIP_MAIN_VIEW.close();
    }));
    addList("ui/new_equip_fashion_item.json", [this](FashionRow& row) {
        row.preview->setOnTap(makeHandle([this, &row] { onPreview(row); }));
        row.putOn->setOnTap(makeHandle([this, &row] { onPutOn(row); }));
        row.putOff->setOnTap(makeHandle([this, &row] { onPutOff(row); }));
        row.buy->setOnTap(makeHandle([this, &row] {
            if (const FashionEntry* entry = entryOf(row); entry && entry->mallInfo)
                Mall::CrystalStoreView::buyFashion(1, *entry->mallInfo);
        }));
        row.cell->setTouchEnabled(true);
        row.cell->setOnTap(makeHandle([this, &row] { onCell(row); }));
    });
}

// Draws the two slots anew. The old icons go first, as this runs on each refresh and they would
// pile up. _slotFashions is filled on the way, for onSlot to find what is worn.
void EquipTabFashion::showSlots() {
    _slotFashions.clear();
    for (const int position : {SUIT, RING}) {
        _ui->child<pf::Widget>(position == SUIT ? "ImgCell7" : "ImgCell8")->removeAllChildren();
    }
    for (const auto& [subType, fashion] : equipment().getCharacterFashions()) {
        if (subType != SUIT && subType != RING) continue;
        const auto cell = _ui->child<pf::Widget>(subType == SUIT ? "ImgCell7" : "ImgCell8");
        const auto icon = cell->add<Util::UIItemIcon>();
        icon->setPosition(cell->size().center());
        icon->setItemId(fashion->templateId);
        icon->setQuality(fashion->quality);
        icon->setStrength(fashion->strengthenLevel);
        _slotFashions[subType] = fashion;
    }
}

void EquipTabFashion::onSlot(int position) {
    const auto cell = _ui->child<pf::Widget>(position == SUIT ? "ImgCell7" : "ImgCell8");
    const auto frame = _ui->child<pf::Widget>("ImgSelected");
    // The cells stand in columns of a row: the frame takes the cell's middle through the screen.
    frame->setPosition(frame->parent()->toLocal(cell->toWorld(cell->size().center())));
    frame->setVisible(true);
    const auto worn = _slotFashions.find(position);
    // The conditional makes a copy of the pointer. That matters, because refreshView has showSlots
    // clear _slotFashions while the piece is still in use.
    refreshView({}, worn == _slotFashions.end() ? nullptr : worn->second, position);
}

// The hero is ignored, since fashions are the player's alone. With a piece, it lists that piece
// and the bag's fashions for its slot; with only a cell, whatever is worn there now and the same
// bag rows; with neither, all slots.
void EquipTabFashion::refreshView(const Hero::Fighter&, const Pack::ItemPtr& equip, std::optional<int> cellPos) {
    _cellPos = cellPos;
    if (!cellPos) _ui->child<pf::Widget>("ImgSelected")->setVisible(false);
    showSlots();
    std::vector<Pack::ItemPtr> worn;
    Pack::ItemList inBag;
    if (equip) {
        auto shown = std::make_shared<Pack::ItemVO>(*equip);
        shown->fight = equipment().getEquipFighting(*shown);
        worn.push_back(shown);
        _cellPos = Pack::CheckItem::checkSubType(equip->templateId);
        inBag = bag().getFashionsBySubTypeSortOnFight(_cellPos.value_or(0));
    } else if (cellPos) {
        // The forge refreshes with a cell but no piece, so what is worn there is looked up afresh;
        // after a change this shows the new piece.
        if (const auto fashion = equipment().getCharacterFashionBySubType(*cellPos)) worn.push_back(fashion);
        inBag = bag().getFashionsBySubTypeSortOnFight(*cellPos);
    } else {
        for (const auto& [subType, fashion] : equipment().getCharacterFashions()) worn.push_back(fashion);
        inBag = bag().getFashionsSortOnFight();
    }
    std::vector<FashionEntry> rows;
    for (const Pack::ItemPtr& item : worn) {
        FashionEntry entry{FashionRowType::WORN, *item};
        // Set on the entry's copy, because the preview state is kept by subType.
        entry.item.subType = Pack::CheckItem::checkSubType(item->templateId).value_or(0);
        if (entry.item.fight == 0) entry.item.fight = equipment().getEquipFighting(*item);
        rows.push_back(entry);
    }
    for (const Pack::ItemPtr& item : inBag) rows.push_back({FashionRowType::IN_BAG, *item});
    for (FashionEntry& sale : saleRows(_cellPos)) rows.push_back(std::move(sale));
    showEntries(std::move(rows));
    showEmptyTip();
}

// Offers the shop table's fashions that suit the player's level and sex and are not owned yet. A
// need_level of 30 shuts out level 29 and lets 30 in; a need_sex of 0 suits anyone. Without a
// position, all slots stay.
std::vector<FashionEntry> EquipTabFashion::saleRows(std::optional<int> position) const {
    const CharacterVO& player = Util::getCharacterVO();
    std::vector<FashionEntry> rows;
    for (const tables::MallItems* mall : tables::all<tables::MallItems>()) {
        const auto* kind = tables::find(&tables::ItemTemplate::template_id, mall->item_id);
        if (!kind || !Pack::CheckItem::checkItemIsFashion(kind->template_id)) continue;
        if (mall->need_level > player.level.get()) continue;
        if (kind->need_sex != 0 && kind->need_sex != player.sex) continue;
        if (equipment().checkOwnFashion(kind->template_id)) continue;
        FashionEntry entry{FashionRowType::ON_SALE};
        entry.mallInfo = mall;
        // No real piece exists yet, so the template's number serves as the id. It is the same
        // after each refresh, which lets a running preview be recognized.
        entry.item.id = Id64::fromNumber(kind->template_id);
        entry.item.templateId = kind->template_id;
        entry.item.subType = kind->sub_category_id;
        entry.item.quality = kind->quality;
        entry.item.fight = equipment().getEquipFighting(kind->template_id, kind->quality, 0, {});
        rows.push_back(entry);
    }
    sortBySlotThenPower(rows);
    if (position) std::erase_if(rows, [&](const FashionEntry& each) { return each.item.subType != *position; });
    return rows;
}

// The link to the wedding is offered only to an unmarried player with an empty list; the list then
// takes no touches, which leaves them to the link. It must run after showEntries, as it goes by
// _items.
void EquipTabFashion::showEmptyTip() {
    const auto tip = _ui->child<pf::Widget>("noRingTip");
    const auto toMarry = _ui->child<pf::Widget>("noRingTip/ToMarry");
    const auto text = _ui->child<pf::Label>("noRingTip/Label_10");
    tip->setVisible(_items.empty());
    if (!_items.empty()) {
        toMarry->setTouchEnabled(false);
        _list->setTouchEnabled(true);
        return;
    }
    const bool isMarried = married();
    text->setText(isMarried ? "成功结婚后，戒指会发送至邮件！" : "要结婚了才能获得戒指哦！");
    // Worked out from _tipX rather than the current x: from 100 it goes to 140 when married and
    // back to 100 when not, however often it runs.
    text->setX(_tipX + (isMarried ? MARRIED_TIP_SHIFT : 0));
    Util::setShown(toMarry, !isMarried);
    _list->setTouchEnabled(isMarried);
}

// A worn piece can be taken off, a bag piece put on or previewed, and one on sale bought or
// previewed, with its icon disabled.
void EquipTabFashion::fill(FashionRow& row, const FashionEntry& entry) {
    const Pack::ItemVO& item = entry.item;
    showPiece(*row.cell, *row.name, item)->setEnabled(entry.onType != FashionRowType::ON_SALE);
    row.fightVal->setText(std::to_string(item.fight));
    const auto setMode = [](const pf::WidgetPtr& button, bool on) { Util::setShown(button, on); };
    setMode(row.putOn, entry.onType == FashionRowType::IN_BAG);
    setMode(row.putOff, entry.onType == FashionRowType::WORN);
    setMode(row.buy, entry.onType == FashionRowType::ON_SALE);
    setMode(row.preview, entry.onType != FashionRowType::WORN);
    const auto previewed = _previews.find(item.subType);
    // Compares ids, not templates, so of two like pieces in the bag only the one tried on offers
    // to go back.
    const bool shown = previewed != _previews.end() && previewed->second == item.id;
    std::dynamic_pointer_cast<pf::Button>(row.preview)->setTitle(shown ? "还原" : "预览");
}

// One preview is kept per slot. A second tap on the same piece brings the player's own look back;
// a tap on another piece of the slot overwrites the entry, with no recover event in between.
void EquipTabFashion::onPreview(const FashionRow& row) {
    const FashionEntry* entry = entryOf(row);
    if (!entry) return;
    const int prewType = entry->item.subType;
    const auto previewed = _previews.find(prewType);
    if (previewed != _previews.end() && previewed->second == entry->item.id) {
        sendStateEvent(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW_RECOVER, prewType);
        _previews.erase(previewed);
        _list->refresh();
        return;
    }
    const auto model = Pack::CheckItem::checkEquipModule(entry->item.templateId);
    if (!model || *model == 0) return prompts().toast("该装备还没有外观哦~");
    sendStateEvent(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW, {.prewType = prewType, .model = *model});
    _previews[prewType] = entry->item.id;
    // The whole list is redrawn, as the piece previewed before has to change its title too.
    _list->refresh();
}

void EquipTabFashion::onPutOn(const FashionRow& row) {
    const FashionEntry* entry = entryOf(row);
    if (!entry) return;
    const auto need = Pack::CheckItem::checkNeedMarry(entry->item.templateId).value_or(0);
    if (married() && need == static_cast<int>(Marry::MarryState::SINGLE))
        return prompts().toast("该时装需为单身状态才可穿戴");
    if (!married() && need == static_cast<int>(Marry::MarryState::MARRIED))
        return prompts().toast("该时装需为已婚状态才可穿戴");
    tellPutOn();
    sendGlobalEvent(GLOBAL_EVENT.PUT_ON_FASHION, entry->item.id);
    _previews.clear();
}

void EquipTabFashion::onPutOff(const FashionRow& row) {
    const FashionEntry* entry = entryOf(row);
    if (!entry) return;
    if (bag().isPackFull()) return prompts().toast("包裹空间不足，不可卸下！");
    sendGlobalEvent(GLOBAL_EVENT.PUT_OFF_FASHION, entry->item.id);
    _previews.clear();
}

void EquipTabFashion::onCell(const FashionRow& row) {
    const FashionEntry* entry = entryOf(row);
    if (!entry) return;
    // A piece on sale is not owned, so only its template can be shown. A worn one is opened with
    // an empty Id64 as wearer, a bag piece with none.
    if (entry->onType == FashionRowType::ON_SALE)
        return Common::ItemInfoBox::newpopup(entry->item.templateId, row.cell.get());
    openPieceDetail(entry->item, entry->onType == FashionRowType::WORN ? std::optional(Id64{}) : std::nullopt);
}

void EquipTabFashion::showErrorTxt(int code, bool /*current*/) {
    floatPutOnResult(code, "时装");
}

// Forgets the cell and the previews without sending an event; endPreviews is the one that puts the
// look back.
void EquipTabFashion::clearSelected() {
    _cellPos.reset();
    _previews.clear();
}

// The map is emptied before the first event goes out, so a second call, even from a handler of
// these events, sends nothing twice.
void EquipTabFashion::endPreviews() {
    for (const auto& [prewType, id] : std::exchange(_previews, {}))
        sendStateEvent(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW_RECOVER, prewType);
}

}  // namespace gm::Equipment
