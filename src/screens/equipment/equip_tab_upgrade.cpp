/*
 * Shows what the selected piece becomes at its next tier, with the materials, levels, suit and
 * attributes involved, and sends the upgrade request. show() looks up the tier row first and keeps
 * it in _next, from which the cost, suit and attribute parts are drawn. On the way it records
 * whether the hero's level, the strengthen level and the materials suffice, and upgrade() only
 * reads those flags. showErrorTxt() receives the answer and plays the effect or floats a text.
 */
#include "screens/equipment/equip_tab_upgrade.h"

#include <fmt/core.h>

#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_events.h"
#include "model/equipment/equipment_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_routes.h"
#include "platform/layout/layout.h"
#include "screens/equipment/piece_cell.h"
#include "tables/t_equip_upgrade_table.h"
#include "ui/icons/item_icon.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Equipment {
namespace {

enum Result { UPGRADED = 1 };

// Indexed by result code. Entries 7, 6 and 3 have the same words as the toasts upgrade() shows
// before it sends anything.
constexpr const char* RESULT_TEXTS[] = {
    "升阶失败", "", "金币不足", "材料不足", "不可升阶", "装备不存在", "强化等级不足", "英雄等级不足",
};
constexpr pf::Color SHORT_RED{255, 0, 0};
constexpr pf::Vec2 EFFECT_SHIFT{-4, -1};

EquipmentDataProxy& equipment() {
    return fw::getDataProxy<EquipmentDataProxy>();
}

}  // namespace

// The first initialiser loads the layout that the later ones search, so these members depend on
// their order in the header.
EquipTabUpGrade::EquipTabUpGrade()
    : _level(*(_ui = pf::loadLayout("ui/new_equip_tab_upgrade.json"))->child("LabLevel")),
      _suit(*_ui->child("ImgBg1")),
      _attributes{CompareRow(*_ui->child("LabPro1")), CompareRow(*_ui->child("LabPro2")),
                  CompareRow(*_ui->child("LabPro3"))} {
    _cell = _ui->child<pf::Widget>("ImgEquipCell");
    _button = _ui->child<pf::Widget>("BtnUpGrade");
    _costCells = {_ui->child<pf::Widget>("ImgBg/ImgCell1"), _ui->child<pf::Widget>("ImgBg/ImgCell2")};
    _name = _ui->child<pf::Label>("EquipName");
    _limit = _ui->child<pf::Label>("LimitStrengthen");
    _button->setOnTap(makeHandle(&EquipTabUpGrade::upgrade));
    _cell->setOnTap(makeHandle(&EquipTabUpGrade::openDetail));
    // The index is captured by value, since the handler runs long after the loop has ended.
    for (int index = 0; index < 2; ++index) _costCells[index]->setOnTap(makeHandle([this, index] { openCost(index); }));
    const auto suitLine = _ui->child<pf::Widget>("ImgBg1");
    suitLine->setTouchEnabled(true);
    suitLine->setOnTap(makeHandle(&EquipTabUpGrade::openSuit));
    clear();
}

void EquipTabUpGrade::clear() {
    _cell->removeAllChildren();
    // showCosts() adds icons without removing old ones, so the cells must be emptied here before
    // another piece is shown. The templates go with them, or a tap on an empty cell would open the
    // material of the piece before.
    for (std::size_t index = 0; index < _costCells.size(); ++index) {
        _costCells[index]->removeAllChildren();
        _costTemplates[index].reset();
    }
    _name->setText(" ");
    _limit->setText(" ");
    _level.clear();
    _suit.clear();
    // An underline stays until it is taken away, and a blank suit line has nothing to underline.
    for (const auto& value : {_suit.now, _suit.after}) UiFactory::removeUnderLineToLabel(*value);
    for (const CompareRow& row : _attributes) row.clear();
}

void EquipTabUpGrade::show(const Pack::ItemVO& item) {
    // The template's first tier row, whatever its quality: a piece whose quality the rows lack shows that tier with no
    // materials, and the server refuses it.
    _next = equipment().checkUpgrade(item);
    if (_next) {
        // With a minimum of 10, a level 9 piece fails and is told to reach 10; a level 10 piece
        // passes and the line stays blank.
        _strengthenEnough = item.strengthenLevel >= _next->min_strengthen_level;
        _limit->setText(_strengthenEnough ? " " : fmt::format("强化到{}级可升阶", _next->min_strengthen_level));
        showCosts();
    } else {
        // The strengthen and material flags keep their old values here, which does no harm: the
        // button is disabled below and _heroLevelEnough becomes false.
        _limit->setText("顶阶装备，已无需进阶！");
    }
    showSuit();
    showAttributes();
    _button->setEnabled(_next != nullptr);
    const int useLevel = Pack::CheckItem::checkLevel(item.templateId).value_or(0);
    const std::optional<int> nextLevel =
        _next ? Pack::CheckItem::checkLevel(_next->new_equip_id) : std::optional<int>();
    _level.show("等级：", std::to_string(useLevel),
                nextLevel ? std::optional(std::to_string(*nextLevel)) : std::nullopt);
    // False as well when the hero or the next level is unknown. For a next piece of level 60, a
    // level 59 hero fails and a level 60 hero passes.
    _heroLevelEnough = nextLevel && _hero && _hero->level() >= *nextLevel;
}

void EquipTabUpGrade::showCosts() {
    // Starts true and is only ever lowered, so one short material blocks the upgrade whatever
    // follows it. An empty cost list leaves it true.
    _materialsEnough = true;
    const auto costs = equipment().checkUpgradeItems(*_equip).value_or(EquipmentDataProxy::Costs{});
    for (std::size_t index = 0; index < costs.size() && index < _costCells.size(); ++index) {
        const auto& cost = costs[index];
        const auto icon = _costCells[index]->add<Util::UIItemIcon>();
        icon->setPosition(_costCells[index]->size().center());
        icon->setItemId(cost.item_id);
        _costTemplates[index] = cost.item_id;
        const int have = equipment().getNeedItemAmount(cost.item_id);
        // Having exactly the count is enough: 5 of 5 passes, while 4 of 5 is shown in red and
        // lowers the flag.
        const bool enough = have >= cost.count;
        icon->setNumberAndCost(have, cost.count, enough ? std::nullopt : std::optional(SHORT_RED));
        _materialsEnough = _materialsEnough && enough;
    }
}

// Reads the piece from _equip, not from show()'s argument, so _equip must already hold the piece
// being shown.
void EquipTabUpGrade::showSuit() {
    const Pack::ItemVO& item = *_equip;
    const std::optional<std::string> after =
        _next ? std::optional(suitLine(item.owner, _next->new_equip_id, _next->new_quality, 1)) : std::nullopt;
    _suit.show(" ", suitLine(item.owner, item.templateId, item.quality, 0), after);
    UiFactory::addUnderLineToLabel(*_suit.now, FONT_COLOR::BLUE);
    // Only with a next tier; otherwise the second label is blank and must not be underlined.
    if (after) UiFactory::addUnderLineToLabel(*_suit.after, FONT_COLOR::BLUE);
}

void EquipTabUpGrade::showAttributes() {
    // Both sides are worked out at the piece's present strengthen level, so the difference shown
    // is that of template and quality alone.
    const Pack::ItemVO& item = *_equip;
    const auto now = equipment().checkAttr(item.templateId, item.quality, item.strengthenLevel);
    const auto after =
        _next ? equipment().checkAttr(_next->new_equip_id, _next->new_quality, item.strengthenLevel) : decltype(now){};
    // Qualified because the method's own name hides the free function.
    Equipment::showAttributes(_attributes, now, after);
}

// Names only the first condition that fails, in the order hero, strengthen level, materials. The
// flags are those of the last show(): a material gained since then counts only once the piece is
// shown again.
void EquipTabUpGrade::upgrade() {
    if (!_equip) return prompts().toast("请选择要升阶的装备");
    if (!_heroLevelEnough) return prompts().toast("英雄等级不足");
    if (!_strengthenEnough) return prompts().toast("强化等级不足");
    if (!_materialsEnough) return prompts().toast("材料不足");
    sendStateEvent(EQUIPMENT_EVENT.UPGRADE_EQUIPMENT, _equip->id);
}

void EquipTabUpGrade::openCost(int index) const {
    // A cell without a material has no template, and a tap on it does nothing.
    if (const auto templateId = _costTemplates[index])
        ITEM_INFO_VIEW.open({.templateId = *templateId, .buttons = {PackConst::BTN_CLOSE}});
}

void EquipTabUpGrade::openSuit() const {
    // The piece's own wearer counts, so that the popup agrees with the tab's suit line.
    if (_equip) UPGRADE_SUIT_VIEW.open({.equip = *_equip, .next = _next, .wearer = _equip->owner});
}

// Failures are floated in any case, the effect is played only if current is set.
void EquipTabUpGrade::showErrorTxt(int code, bool current) {
    if (code != UPGRADED) return floatResult(RESULT_TEXTS, code);
    if (current) playSuccess();
}

void EquipTabUpGrade::playSuccess() {
    // The cell lies inside another widget, so its parent's position is added to its own before the
    // small shift.
    ForgeTab::playSuccess({.effect = "50025",
                           .at = _cell->parent()->position() + _cell->position() + EFFECT_SHIFT,
                           .words = "50024",
                           .sound = "effect_equip_powup"});
}

}  // namespace gm::Equipment
