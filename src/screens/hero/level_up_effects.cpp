// The level-up tab's effects after an answer: the potions fusing in their slots, then the experience bar running
// through every level gained, which a tap on the tab skips.
#include <algorithm>
#include <cmath>

#include "model/core/prompts.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "screens/hero/level_up_view.h"
#include "ui/models/effect.h"

namespace gm::Hero {
namespace {

constexpr double BAR_POINTS_A_SECOND = 180;
constexpr double FUSING_SECONDS = 1.2;  ///< at most, should the effect not report its end

}  // namespace

void LevelUpView::stopAnimations() {
    for (const auto& effect : _effects) effect->ui()->removeFromParent();
    _effects.clear();
    if (_barEffect) _barEffect->ui()->removeFromParent();
    _barEffect.reset();
    _barTimer.invalidate();
}

void LevelUpView::showItemEff() {
    for (const auto& effect : _effects) effect->ui()->removeFromParent();
    _effects.clear();
    const int used = static_cast<int>(_slots.size());
    for (int slot = 1; slot <= used; ++slot) {
        pf::Widget& cell = *_slotWidgets[slot - 1];
        // Over the middle of the cell's slot picture.
        auto effect = Plugin::Effect::addTo(cell, "50040", cell.child("gridbg")->position(), 1);
        _effects.push_back(effect);
        if (slot < used) {
            effect->play(1);
            continue;
        }
        effect->play(1, makeHandle([this] {
                         for (const auto& each : _effects) each->ui()->removeFromParent();
                         _effects.clear();
                         _hold = false;
                         updateInfo();
                         showExpBarEff();
                     }),
                     1, FUSING_SECONDS);
    }
    prompts().playSound("effect_hero_lvup");
    if (used == 0) {
        _hold = false;
        updateInfo();
    }
}

void LevelUpView::showExpBarEff() {
    const auto bar = child<pf::LoadingBar>("frame/expBar");
    if (_barEffect) _barEffect->ui()->removeFromParent();
    _barEffect = Plugin::Effect::addTo(*bar, "50041", {0, bar->height() / 2}, 1);
    _barEffect->play();
    _shownPercent = 0;
    bar->setPercent(0);
    _barTimer = fw::Timer([this](const fw::Tick& tick) { onBarTick(tick.elapsed); }, 0.001);
    _barTimer.fire();
}

void LevelUpView::onBarTick(double dt) {
    const auto bar = child<pf::LoadingBar>("frame/expBar");
    if (_passes <= 0 && _shownPercent >= _targetPercent) return skipBar();
    _shownPercent += std::floor(BAR_POINTS_A_SECOND * dt);
    if (_passes == 1 && _shownPercent >= _targetPercent) {
        _passes = 0;
    } else if (_shownPercent > 100) {
        _shownPercent = 0;
        --_passes;
    }
    const double shown = std::min(_shownPercent, 100.0);
    showBarPercent(shown);
    if (_barEffect) _barEffect->ui()->setPosition(BAR_LENGTH * shown / 100, bar->height() / 2);
}

// Legibility: the percent beside the bar reads what the bar shows while it runs, not already the level it ends in; a
// low hero may climb ten levels, which take the bar more than five seconds.
void LevelUpView::showBarPercent(double percent) {
    child<pf::LoadingBar>("frame/expBar")->setPercent(percent);
    child<pf::Label>("frame/percent")->setText(percentText(percent));
}

void LevelUpView::skipBar() {
    _barTimer.invalidate();
    showBarPercent(_targetPercent);
    _targetPercent = 0;
    _passes = 0;
    if (_barEffect) _barEffect->ui()->removeFromParent();
    _barEffect.reset();
}

}  // namespace gm::Hero
