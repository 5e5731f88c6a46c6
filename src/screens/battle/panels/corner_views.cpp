/*
 * Drives small battle widgets that mostly answer a tap with a tip. Two of the classes load a
 * layout of their own, while the beast and totem classes only dress an icon handed to their
 * constructor and show or hide it as their data comes in. The tips are built from the tables at
 * the moment of the tap and go through showTipBeside, which puts them on one shared layer.
 */
#include "screens/battle/panels/corner_views.h"

#include "battle/flow/fight_manager.h"
#include "framework/util/strings.h"
#include "model/core/context.h"
#include "model/core/text_format.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "screens/battle/fight_view_manager.h"
#include "tables/t_totem_template_table.h"
#include "tables/t_totem_type_table.h"
#include "tables/t_union_beast_level_table.h"
#include "ui/models/effect.h"
#include "ui/popup_layers.h"
#include "ui/tips/string_tip.h"

namespace gm::Fight {
namespace {

constexpr std::int64_t HIRE_CD = 24 * 3600;

// Every corner tip goes on the top layer: on the skill bar's own layer the panels opened after it would cover it.
void showTipBeside(const pf::Node& icon, std::string content, double width) {
    const auto layer = getFightLayerByName(LAYER_NAME::TOP_LAYER);
    Common::StringTip::show(icon, {.content = std::move(content), .parent = layer.get(), .width = width});
}

}  // namespace

void FightInspireView::initialize() {
    loadBattleLayout("ui/battle_inspire.json");
    // Read once and captured by copy, so the tip keeps the numbers that held when the panel was
    // built.
    const auto encourage = FightManager::getInstance().vo().encourage.value();
    onTap("inspire", [this, encourage] {
        const auto words = formatText("鼓舞+%d：上阵英雄的所有属性提升%d%%", {encourage.times, encourage.percent});
        showTipBeside(*child("inspire"), words, 350);
    });
}

void FightInterruptView::initialize() {
    loadBattleLayout("ui/battle_interrupt.json");
    onTap("leave_replay", &FightInterruptView::leaveReplay);
}

// Leaves without a result screen: this view closes, the battle ends for the view manager, and the
// fight manager clears its scene last.
void FightInterruptView::leaveReplay() {
    closeView();
    FightViewManager::getInstance().endBattle();
    FightManager::getInstance().clearScene();
}

FightBeastBuffView::FightBeastBuffView(pf::WidgetPtr icon) : _icon(std::move(icon)) {
    _icon->setOnTap(makeHandle(&FightBeastBuffView::showTip));
}

void FightBeastBuffView::setData(const FightVo::BeastInfo& beast) {
    _beast = beast;
    // The timer has to exist before the first showTimeLeft, which stops it at once if the hire has
    // already run out. That direct call also saves the label a second of waiting.
    _timer = every(1, &FightBeastBuffView::showTimeLeft);
    showTimeLeft();
}

void FightBeastBuffView::showTimeLeft() {
    // In seconds: a beast hired 3600 seconds ago has 82800 left. At exactly 0 the icon still
    // shows; below 0 it hides and the timer stops.
    const auto left = HIRE_CD - (Util::getServerTime() - _beast.hireStamp);
    _icon->setVisible(left >= 0);
    if (left < 0) return _timer.invalidate();
    _icon->child<pf::Label>("time")->setText(TimeText::formatTimeToDDMMSS(left));
}

void FightBeastBuffView::showTip() {
    // A level without a row in the table gives no tip at all.
    const auto* row = tables::find(&tables::UnionBeastLevel::level, _beast.beastLv);
    if (!row) return;
    const std::pair<const char*, int> bonuses[] = {
        {"patk", row->patk},       {"matk", row->matk},   {"pdef", row->pdef},
        {"mdef", row->mdef},       {"hp", row->hp},       {"crit", row->crit},
        {"re_crit", row->re_crit}, {"block", row->block}, {"re_block", row->re_block}};
    std::vector<std::string> lines;
    for (const auto& [key, value] : bonuses)
        lines.push_back(formatText("%s:#G%d#n", {Context::getAttrTxt(key), value}));
    showTipBeside(*_icon, fw::join(lines, "<br>"), 280);
}

FightTotemView::FightTotemView(pf::WidgetPtr icon) : _icon(std::move(icon)) {
    _icon->setOnTap(makeHandle(&FightTotemView::showTip));
}

void FightTotemView::show(std::vector<int> totemList) {
    _totemList = std::move(totemList);
    _icon->setVisible(!_totemList.empty());
    // The order of the two tests matters: an empty list returns before the exchange, so _hasEffect
    // stays false until the first list with totems. Later lists find it true and add no second
    // effect.
    if (_totemList.empty() || std::exchange(_hasEffect, true)) return;
    const auto effect = Plugin::Effect::addTo(*_icon, "30011_a", _icon->size().center());
    // Three times the size of an icon drawn at half size: the layout gives the icon its half size, not a scale.
    effect->ui()->setScale(1.5);
    effect->play();
}

void FightTotemView::showTip() {
    std::vector<std::string> lines;
    for (const int id : _totemList) {
        // An id whose template or type has no row is left out, and if no line remains no tip
        // opens.
        const auto* totem = tables::find(&tables::TotemTemplate::template_id, id);
        const auto* type = totem ? tables::find(&tables::TotemType::id, totem->type) : nullptr;
        if (type) lines.push_back(type->name + "：" + totem->effectStr);
    }
    if (!lines.empty()) showTipBeside(*_icon, fw::join(lines, "<br>"), 400);
}

}  // namespace gm::Fight
