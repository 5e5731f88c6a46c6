/*
 * Keeps the two walk buttons, the role's caption and the scene's walking in step for boss maps,
 * and holds the map locked during a revive countdown. Switching changes just the flag and the
 * display; starting or stopping the walk itself goes through the scene.
 */
#include "scene/boss_map_walk.h"

#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "ui/node_helpers.h"

namespace gm {
namespace {

SceneManager& scene() {
    return SceneManager::getInstance();
}

}  // namespace

BossMapAutoWalk::BossMapAutoWalk(pf::Widget& autoButton, pf::Widget& cancelButton, bool moveTip)
    : _autoButton(autoButton), _cancelButton(cancelButton), _moveTip(moveTip) {}

void BossMapAutoWalk::switchOn() {
    _on = true;
    show(true);
}

void BossMapAutoWalk::switchOff() {
    _on = false;
    show(false);
}

void BossMapAutoWalk::cancel() {
    switchOff();
    scene().stopAotuFight();
}

bool BossMapAutoWalk::walk() {
    return scene().aotuFightMonster();
}

void BossMapAutoWalk::show(bool on) {
    Util::setShown(_autoButton, !on);
    Util::setShown(_cancelButton, on);
    if (!_moveTip) return;
    // There may be no player role yet; the buttons have changed by then all the same.
    if (const auto& player = scene().roleManager.player()) player->setShowMoveTip(on);
}

void BossMapReviveLock::start(std::function<void()> tick, int ticks) {
    _timer = fw::Timer(
        [tick = std::move(tick)] {
            // Locks before the tick, so that a tick which calls end() leaves the map unlocked.
            scene().setMapCanMove(false);
            tick();
        },
        1, ticks);
    _timer.fire();
}

void BossMapReviveLock::end() {
    // The timer stops first, since a later tick would lock the map again.
    _timer.invalidate();
    scene().setMapCanMove(true);
}

}  // namespace gm
