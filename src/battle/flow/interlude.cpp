/*
 * Holds the battle while a wave walks in, and works out where the camera centres.
 * `FightManager::beginWave` calls `move`, and `startFight` returns early for as long as `lock` is
 * set.
 */
#include "battle/flow/interlude.h"

#include "battle/rules/battlefield.h"
#include "scene/overlay.h"
#include "scene/plugin/move.h"
#include "scene/role/role_base.h"
#include "scene/scene_manager.h"

namespace gm::FightPlugin {

namespace {

constexpr double SETTLE_TIME = 1;

}  // namespace

void Interlude::move(const Battlefield& field) {
    lock = true;
    for (const auto& unit : field.allUnits()) {
        if (!unit->role() || unit->isDead()) continue;
        unit->keepClearOfNeighbours();  // now that the whole wave is there
        const pf::Vec2 slot = unit->birthPos();
        unit->role()->plugMove->moveByTime(slot.x, slot.y, DURATION_TIME);
    }
    if (field.vo().interludeType == Fight::Config::INTERLUDE_TYPE_TWO_MOVE) {
        const pf::Vec2 center = getCenterPos(field);
        // The first wave passes 0 as its time; later waves scroll for the same second as the walk.
        SceneManager::getInstance().scrollToByTime(center.x, center.y, 1, field.vo().curWave() > 1 ? DURATION_TIME : 0);
    }
    // The lock opens after 1 + 1 = 2 seconds, one second after the walk ends.
    after(DURATION_TIME + SETTLE_TIME, [this] { lock = false; });
}

pf::Vec2 Interlude::getCenterPos(const Battlefield& field, std::optional<int> wave) {
    const pf::Size window = pf::DESIGN_SIZE;
    const double mapHeight = SceneManager::getInstance().battleBgrManager.mapHeight();
    // With a window 700 high and a map of 600, y is 350 in a fight and 300 outside one.
    const bool fighting = worldStatus().inBattle() == BattleState::STATE_FIGHTING && field.hasVo();
    // A preview has no battle map under it: it centres on the window.
    const double y =
        globalInFightDemo() ? window.height / 2 : (fighting ? std::max(window.height, mapHeight) : mapHeight) / 2;
    if (!fighting) return {window.width / 2, y};
    return {window.width / 2 + field.vo().waveShift(wave.value_or(field.vo().curWave)), y};
}

}  // namespace gm::FightPlugin
