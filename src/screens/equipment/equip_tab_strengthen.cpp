/*
 * Shows what the next strengthen level of the selected piece costs and adds, and sends the request
 * for it on a tap. show() works out the next level, the price and the attributes, and leaves the
 * price in _cost, which strengthen() later relies on instead of looking it up again. The answer
 * arrives in showErrorTxt(), which plays the success effect or floats a text. clear() sets the
 * look of the tab without a piece.
 */
#include "screens/equipment/equip_tab_strengthen.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/spending.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_events.h"
#include "model/pack/check_item.h"
#include "platform/layout/layout.h"
#include "screens/equipment/piece_cell.h"
#include "tables/t_equip_strengthen_table.h"
#include "tables/t_equip_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Equipment {
namespace {

enum Result { STRENGTHENED = 1 };

// Indexed by result code; showErrorTxt() deals with STRENGTHENED before it turns to this table.
constexpr const char* RESULT_TEXTS[] = {
    "操作过快", "", "金币不足", "终极强化石不足", "该装备已强化到最高级", "不可强化", "装备不存在",
};

EquipmentDataProxy& equipment() {
    return fw::getDataProxy<EquipmentDataProxy>();
}

}  // namespace

// The layout is loaded while _level is initialised, and the attribute rows then search it. Members
// are initialised in the order of their declaration, so _level must stay declared before
// _attributes.
EquipTabStrengthen::EquipTabStrengthen()
    : _level(*(_ui = pf::loadLayout("ui/new_equip_tab_strengthen.json"))->child("LabUpLvl")),
      _attributes{CompareRow(*_ui->child("LabPro1")), CompareRow(*_ui->child("LabPro2")),
                  CompareRow(*_ui->child("LabPro3"))} {
    _cell = _ui->child<pf::Widget>("ImgEquipCell");
    _button = _ui->child<pf::Widget>("BtnStrengthen");
    _maxDesc = _ui->child<pf::Widget>("MaxStrengthenDesc");
    _name = _ui->child<pf::Label>("LabEquipName");
    _costLabel = _ui->child<pf::Label>("LabCost");
    _ui->child<pf::Label>("StrengthenCount")->setText(" ");
    _cell->setTouchEnabled(true);
    _cell->setOnTap(makeHandle(&EquipTabStrengthen::openDetail));
    _button->setOnTap(makeHandle(&EquipTabStrengthen::strengthen));
    // Bound before the request below goes out, so that a change it brings reaches the button's
    // notice.
    bind(equipment().strengthenTime,
         [this] { UiFactory::handleNoticeWidget(_button, equipment().equipIconShowFlag()); });
    sendGlobalEvent(GLOBAL_EVENT.ASK_EQUIP_STRENGTHEN_TIME);
    clear();
}

void EquipTabStrengthen::clear() {
    _cell->removeAllChildren();
    _costLabel->setText(" ");
    _name->setText(" ");
    _maxDesc->setVisible(false);
    // Bright even without a piece, as a tap then gets the toast asking for one. _cost needs no
    // reset, for strengthen() checks the piece first.
    _button->setBright(true);
    _level.clear();
    for (const CompareRow& row : _attributes) row.clear();
}

void EquipTabStrengthen::show(const Pack::ItemVO& item) {
    const auto* row = equipment().checkEquipment(item.templateId, item.quality);
    const int level = item.strengthenLevel;
    // Empty at the top level and for a piece without a template row. With a maximum of 10, level 9
    // gives 10 and level 10 gives nothing.
    const std::optional<int> next = row && level < row->max_strengthen_level ? std::optional(level + 1) : std::nullopt;
    // At the top there is nothing to pay for: no cost, and a grey button, which still asks and hears the top named.
    const auto* step =
        next ? equipment().checkStrengthen(Pack::CheckItem::checkSubType(item.templateId).value_or(0), level) : nullptr;
    // The row is found by the present level, so it prices the step up from there.
    _cost = step ? step->cost_copper : 0;
    _costLabel->setText(step ? fmt::format("费用：{}", _cost) : " ");
    _button->setBright(next.has_value());
    // Red when bound gold is short; dark brown, not white, otherwise, for white does not read on the tab's parchment.
    const bool short_ = _cost > Util::getCharacterVO().gold.get();
    // A cost equal to the gold held is not short: 500 against 500 stays brown.
    _costLabel->setTextColor(
        Common::UIStyle::fontColor(short_ ? FONT_COLOR::RED : FONT_COLOR::BROWN).value_or(pf::Color{}));

    const auto now = equipment().checkAttr(item.templateId, item.quality, level);
    const auto after = next ? equipment().checkAttr(item.templateId, item.quality, *next) : decltype(now){};
    showAttributes(_attributes, now, after);
    _maxDesc->setVisible(!next);
    _level.show("强化等级：", std::to_string(level), next ? std::optional(std::to_string(*next)) : std::nullopt);
}

void EquipTabStrengthen::strengthen() {
    if (!_equip) return prompts().toast("请选择要强化的装备");
    // A false result ends the tap here, and no request goes out.
    if (!Util::useGold(_cost, true)) return;
    sendStateEvent(EQUIPMENT_EVENT.STRENGTHEN_EQUIPMENT, _equip->id);
}

// A failure is floated whatever current says; only the success effect depends on it.
void EquipTabStrengthen::showErrorTxt(int code, bool current) {
    if (code != STRENGTHENED) return floatResult(RESULT_TEXTS, code);
    if (current) playSuccess();
}

void EquipTabStrengthen::playSuccess() {
    // The base's method has the same name and is hidden by this one, so the call must be qualified
    // or it would not find it.
    ForgeTab::playSuccess({.effect = "50023",
                           .at = _cell->position() + _cell->size().center(),
                           .words = "50022",
                           .sound = "effect_equip_lvup"});
}

}  // namespace gm::Equipment
