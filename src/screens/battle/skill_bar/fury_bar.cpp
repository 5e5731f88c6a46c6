/*
 * Shows a unit's fury as a tweened fill with a number over it. follow drops the bindings to the
 * last unit and binds to the new one, and flyFrom sends flames whose landing refreshes the
 * display, so follow must come before flyFrom.
 */
#include "screens/battle/skill_bar/fury_bar.h"

#include "battle/rules/fight_unit.h"
#include "model/core/text_format.h"
#include "screens/battle/battle_view.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Fight {
namespace {

constexpr double TWEEN_SPEED = 10;
constexpr double UPDATE_DELAY = 0.1;
constexpr int ABOVE_CELLS = 1;

}  // namespace

FuryBar::FuryBar(pf::Node& groove, pf::Node& layer)
    : _bar(Util::addCentred<Util::UIProgressBar>(groove, Util::ProgressBarConf{.fro = "388_18_pro_for_jindu2.png"})),
      // Centred on the bar, but beside it on the bar's panel and above the skill cells, whose lower edge lies on
      // the bar.
      _label(addFieldText(*groove.parent(), "", 24, FONT_COLOR::WHITE, groove.boundingBox().center(), ABOVE_CELLS)),
      _flames(layer.add<FightFuryFlyManager>()) {
    _bar->tweenSpeed = TWEEN_SPEED;
    _label->setName("fury");
}

void FuryBar::follow(UnitPtr unit) {
    resetScope();
    _unit = std::move(unit);
    _bar->setPercent(percent());
    showFury();
    bind(_unit->vo().curFury, [this] {
        // The delay gives flames a chance to start; while they fly, the refresh is left to their
        // landing.
        _updateTimer = after(UPDATE_DELAY, [this] {
            if (!_flames->isRunAction()) showFury();
        });
    });
}

void FuryBar::flyFrom(pf::Vec2 screenPoint) {
    if (_flames->isRunAction()) return;
    _flames->showEffect(screenPoint, fillEdge(_bar->tweenPercent()), TWEEN_SPEED / 60, fillEdge(percent()),
                        makeHandle(&FuryBar::showFury));
}

void FuryBar::showFury() {
    _bar->setTweenPercent(percent());
    _label->setText(formatText("%d/%d", {_unit->vo().curFury(), _unit->vo().maxFury()}));
}

double FuryBar::percent() const {
    const auto& record = _unit->vo();
    // A unit without a fury maximum shows an empty bar instead of dividing by zero.
    return record.maxFury() > 0 ? record.curFury() * 100 / record.maxFury() : 0;
}

pf::Vec2 FuryBar::fillEdge(double percent) const {
    // The middle of the bar stands for 50 percent, so 75 lies a quarter of the width to its right.
    return _bar->worldPosition() + pf::Vec2(_bar->progressBar()->width() * (percent / 100 - 0.5), 0);
}

}  // namespace gm::Fight
