/*
 * Shows the selected piece's six gem slots and up to two gem bonuses, and turns taps into requests
 * to inlay, replace, take out or level up a gem. refreshView() keeps the piece in _equip and has
 * fillSlots() give each cell its state: a gem, a lock text or nothing. onSlot() reads that state
 * back from the cell and opens the picker, a toast or the gem menu. The actions only check their
 * conditions and send events; the slots change when refreshView() runs again.
 */
#include "screens/equipment/equip_tab_inlay.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/compound/compound_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/context.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_events.h"
#include "model/equipment/equipment_routes.h"
#include "model/mall/mall_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "screens/compound/stone_cells.h"
#include "screens/equipment/piece_cell.h"
#include "tables/t_comp_table.h"
#include "tables/t_equip_template_table.h"
#include "tables/t_gemstone_template_table.h"
#include "ui/choices/button_list.h"
#include "ui/icons/item_icon.h"
#include "ui/popup_layers.h"
#include "ui/ui_style.h"

namespace gm::Equipment {
namespace {

// The values are the places, counted from 1, of the buttons onSlot() lists, so the two must be
// reordered together.
enum MenuButton { REPLACE = 1, TAKE_OUT = 2, LEVEL_UP = 3 };

// lowerBound decides whether a slot is open, while shownLevel only goes into the lock text. A
// level 20 piece has slots 1 and 2 open, a level 30 piece slots 1 to 4.
struct SlotBounds {
    int shownLevel;
    int lowerBound;
};
constexpr SlotBounds SLOTS[] = {{20, 20}, {20, 20}, {40, 30}, {40, 30}, {60, 60}, {60, 60}};

/// The lowest use level of a piece for each gem level from 1.
constexpr int USE_LEVEL_OF_GEM[] = {20, 20, 20, 30, 60, 60, 60, 80, 80, 80, 80};

// A row pairs the least use level it covers with the gem level named in the refusal. refusalTip()
// stops at the first row that fits, so the rows must run from the highest use level down.
struct Refused {
    int useLevel;
    int gemLevel;
};
// Pieces of level 95 follow those of level 80.
constexpr Refused FIRST_REFUSED[] = {{80, 11}, {60, 8}, {40, 5}, {30, 5}, {20, 4}};

constexpr const char* COLOUR_NAMES[] = {"红", "蓝", "黄"};

// Indexed by the result code that showErrorTxt() is given, so the entries cannot be moved.
constexpr const char* INLAY_TEXTS[] = {
    "",           "系统未开放", "物品类型不是装备",       "物品类型不是宝石",
    "装备不存在", "宝石不存在", "不能重复镶嵌同类型宝石", "镶嵌的宝石已达到上限",
};

const char* colourName(int colour) {
    return colour >= 1 && colour <= 3 ? COLOUR_NAMES[colour - 1] : " ";
}

// Gives 0 for a template that is not in the gem table, which admits() refuses as below 1.
int gemLevelOf(int templateId) {
    const auto* row = tables::find(&tables::GemstoneTemplate::template_id, templateId);
    return row ? row->level : 0;
}

std::optional<int> familyOf(int templateId) {
    const auto* row = tables::find(&tables::GemstoneTemplate::template_id, templateId);
    return row ? std::optional(row->type) : std::nullopt;
}

Compound::DataProxy& compound() {
    return fw::getDataProxy<Compound::DataProxy>();
}

}  // namespace

// Gem levels past the table's end use its last entry. A level 5 gem reads the fifth entry, 60, so
// a level 40 piece refuses it and a level 60 piece takes it.
bool EquipTabInlay::admits(int useLevel, int gemLevel) {
    if (gemLevel < 1) return false;
    const int lowest = gemLevel <= std::ssize(USE_LEVEL_OF_GEM) ? USE_LEVEL_OF_GEM[gemLevel - 1] : USE_LEVEL_OF_GEM[10];
    return useLevel >= lowest;
}

std::string EquipTabInlay::refusalTip(int useLevel) {
    // Stands when no row matches, which is a piece below level 20: it refuses gems from level 1
    // up. A level 60 piece stops at the second row and names gem level 8.
    int gemLevel = 1;
    for (const Refused& each : FIRST_REFUSED) {
        if (useLevel >= each.useLevel) {
            gemLevel = each.gemLevel;
            break;
        }
    }
    return fmt::format("{}级装备不能镶嵌{}级及以上宝石", useLevel, gemLevel);
}

EquipTabInlay::EquipTabInlay() {
    _ui = pf::loadLayout("ui/new_equip_tab_inlay.json");
    for (int slot = 1; slot <= 6; ++slot) {
        auto& cell = _cells[slot - 1];
        cell = std::make_unique<Compound::StoneItemII>(slot);
        cell->setOnClickEvent(
            makeHandle([this](const Compound::StoneData&, std::optional<int> at) { onSlot(at.value_or(1)); }));
        const auto anchor = _ui->child<pf::Widget>(fmt::format("ImgBg2/StonePos{}", slot));
        anchor->addChild(cell->ui());
        cell->ui()->setPosition(0, 0);
    }
    // Blanks the labels and locks the slots until a piece is selected.
    refreshView({}, nullptr, std::nullopt);
}

// Defined here because the header only declares StoneItemII, and destroying the unique_ptrs needs
// the complete type.
EquipTabInlay::~EquipTabInlay() = default;

// The 0 for no piece, or for one without a known level, lies below each bound in the tables: all
// slots without a gem are locked and admits() refuses every gem.
int EquipTabInlay::useLevel() const {
    return _equip ? Pack::CheckItem::checkLevel(_equip->templateId).value_or(0) : 0;
}

void EquipTabInlay::refreshView(const Hero::Fighter&, const Pack::ItemPtr& equip, std::optional<int>) {
    // Set before fillSlots(), which takes the gems and the use level from _equip.
    _equip = equip;
    const auto cell = _ui->child<pf::Widget>("BigItemCell");
    cell->removeAllChildren();
    const auto name = _ui->child<pf::Label>("EquipName");
    const std::array lines = {_ui->child<pf::Label>("LabProAdd1"), _ui->child<pf::Label>("LabProAdd2")};
    // Must run before the bonus lines below, which are coloured by the counts it makes: three gems
    // of colour 1 bring _colourCount[0] to 3, and a bonus for that colour turns green.
    fillSlots();
    _ui->child("ImgBg2/Image_9")->setVisible(equip != nullptr);
    _ui->child("ImgBg2/NoEquipDesc")->setVisible(!equip);
    if (!equip) {
        name->setText(" ");
        for (const auto& line : lines) line->setText(" ");
        return;
    }
    showPiece(*cell, *name, *equip);
    const auto* row = tables::find(&tables::EquipTemplate::template_id, equip->templateId);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!row || index >= row->gemstone_property.size()) {
            lines[index]->setText(" ");
            continue;
        }
        const auto& bonus = row->gemstone_property[index];
        lines[index]->setText(fmt::format("镶嵌三颗{}宝石可激活：{}+{}", colourName(bonus.colour),
                                          Context::getAttrTxt(bonus.attribute), bonus.amount));
        // An active bonus shows in green, the rest in brown: the style table's colours 3 and 8 are both dark brown,
        // which would not tell an active bonus from another.
        const bool active = bonus.colour >= 1 && bonus.colour <= 3 && _colourCount[bonus.colour - 1] >= 3;
        lines[index]->setTextColor(
            Common::UIStyle::fontColor(active ? FONT_COLOR::GREEN : FONT_COLOR::BROWN).value_or(pf::Color{}));
    }
}

void EquipTabInlay::fillSlots() {
    // Counted anew each time, or the gems of the piece shown before would add to this one's
    // bonuses.
    _colourCount = {};
    const int level = useLevel();
    for (int slot = 1; slot <= 6; ++slot) {
        Compound::StoneItemII& cell = *_cells[slot - 1];
        // Reset first, since only a slot with a gem sets it again below.
        cell.setUpStoneCost(false);
        const Pack::Enchase* gem = nullptr;
        if (_equip) {
            for (const Pack::Enchase& each : _equip->enchaseList) {
                if (each.enchase_index == slot) gem = &each;
            }
        }
        // The gem is looked at before the level, so a filled slot shows its gem whatever the
        // piece's level.
        if (gem) {
            cell.setUpStoneCost(compound().canLvlUp(gem->template_id));
            const int colour = Pack::CheckItem::checkSubType(gem->template_id).value_or(0);
            if (colour >= 1 && colour <= 3) ++_colourCount[colour - 1];
            cell.setData(Compound::StoneRecord{.templateId = gem->template_id, .equipLvl = level});
        } else if (level < SLOTS[slot - 1].lowerBound) {
            cell.setData(fmt::format("装备{}级开启", SLOTS[slot - 1].shownLevel));
        } else {
            cell.setData(std::monostate{});
        }
    }
}

void EquipTabInlay::onSlot(int slot) {
    // Kept for the picker: inlay() and takes() run later, when it offers and returns gems, and
    // work on this slot.
    _slot = slot;
    // One of the three states set by fillSlots(): monostate is an open, empty slot, a string is
    // the lock text, and otherwise the slot holds a gem.
    const Compound::StoneData& data = _cells[slot - 1]->data();
    if (std::holds_alternative<std::monostate>(data)) return openPicker();
    if (const auto* lock = std::get_if<std::string>(&data)) return prompts().toast(*lock);
    const auto anchor = _ui->child<pf::Widget>(fmt::format("ImgBg2/StonePos{}", slot));
    const pf::Vec2 at = anchor->worldBox().center();
    Util::ButtonList::show(popupParent(fw::Layer::Popup).get(), at, {"更换", "卸下", "合成"},
                           makeHandle([this, slot](int button) { onGemMenu(slot, button); }));
}

void EquipTabInlay::onGemMenu(int slot, int button) {
    // Read from the cell again, as the piece or its gem may have changed while the menu was open;
    // a slot that no longer holds a gem ends the call.
    const auto* gem = std::get_if<Compound::StoneRecord>(&_cells[slot - 1]->data());
    if (!_equip || !gem) return;
    const int gemId = gem->templateId;
    switch (button) {
        case REPLACE: return openPicker();
        case TAKE_OUT: return sendStateEvent(EQUIPMENT_EVENT.ASK_GEMSTONE_UNDOWN, {.equipId = _equip->id, .pos = slot});
        case LEVEL_UP:
            // A gem of the highest level has no recipe, and nothing to pay.
            if (!tables::find(&tables::Comp::src_id, gemId)) return prompts().toast("已达最高等级");
            // The gem is levelled up inside the piece, so the piece must admit the next level
            // already. A level 3 gem in a level 20 piece is refused, for level 4 needs 30.
            if (!admits(useLevel(), gemLevelOf(gemId) + 1))
                return prompts().toast("无法合成，" + refusalTip(useLevel()));
            sendStateEvent(EQUIPMENT_EVENT.ASK_EQUIP_GEMSTONE_UP,
                           {.equipId = _equip->id, .pos = slot, .cost = compound().getUpLvlCost(gemId)});
            break;
        default: break;
    }
}

void EquipTabInlay::openPicker() {
    // One gem of any kind in the bag is enough to open the picker, even if the slot takes none;
    // the shop is offered only when the bag holds no gem at all.
    if (!fw::getDataProxy<Pack::PackDataProxy>().getItemByType(Pack::CATEGORY::GEM).empty()) {
        // The picker may outlive the tab; then any gem simply closes it.
        GEMSTONE_BAG_VIEW.open(
            {.onClickItem = [this, life = lifetime()](const GemPick& gem) { return life.expired() || inlay(gem); },
             .takes = [this, life = lifetime()](int templateId) { return life.expired() || takes(templateId); }});
        return;
    }
    prompts().ask("包裹内无宝石，你可以前往公会商店兑换！", [] {
        UNIVERSAL_SHOP_PANEL.close();
        UNIVERSAL_SHOP_PANEL.open({.shopType = STORETYPE::GROUP});
    });
}

// The result tells the picker whether to close: true when the request is sent or there is no piece
// left to inlay, false after a refusal, so that the player can choose another gem.
bool EquipTabInlay::inlay(const GemPick& gem) {
    if (!_equip) return true;
    if (!admits(useLevel(), gemLevelOf(gem.templateId))) {
        prompts().toast(refusalTip(useLevel()));
        return false;
    }
    sendStateEvent(EQUIPMENT_EVENT.ASK_GEMSTONE_INLAY, {.equipId = _equip->id, .stoneId = gem.id, .pos = _slot});
    return true;
}

bool EquipTabInlay::takes(int templateId) const {
    if (!_equip || !admits(useLevel(), gemLevelOf(templateId))) return false;
    const auto family = familyOf(templateId);
    // The current slot is left out, so that a gem can be replaced by one of its own family. With
    // such a gem in slot 2, another of that family is taken for slot 2 but refused for slot 1. A
    // template without a known family clashes with nothing.
    return std::ranges::none_of(_equip->enchaseList, [&](const Pack::Enchase& held) {
        return held.enchase_index != _slot && family && familyOf(held.template_id) == family;
    });
}

void EquipTabInlay::showErrorTxt(int code, bool /*current*/) {
    floatResult(INLAY_TEXTS, code);
}

// Counts slots from 1 and gives null outside 1 to 6.
pf::WidgetPtr EquipTabInlay::getInlayArea(int index) const {
    return index >= 1 && index <= 6 ? _cells[index - 1]->ui() : nullptr;
}

void EquipTabInlay::finalize() {
    // Leaves the array full of null pointers, so fillSlots(), onSlot() and getInlayArea(), which
    // use the cells unchecked, must not run after this.
    for (auto& cell : _cells) cell.reset();
    ForgeTab::finalize();
}

}  // namespace gm::Equipment
