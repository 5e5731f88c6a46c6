/*
 * Darkens the battle scene and lifts chosen units above the dark layer. The constructor does both
 * at once; `finalize` must be called to remove the layer and put the units back.
 */
#include "battle/flow/top_unit.h"

#include <fmt/format.h>

#include "battle/flow/fight_manager.h"
#include "platform/base/log.h"
#include "platform/nodes/scene.h"
#include "scene/role/role_base.h"
#include "scene/scene_manager.h"

namespace gm::FightPlugin {

namespace {

constexpr int DARK_DEPTH = 9000;
constexpr int RAISED_DEPTH = DARK_DEPTH + 100;

}  // namespace

TopUnit::TopUnit(const std::vector<Slot>& posList)
    : _darkLayer(pf::make<pf::ColorLayer>(pf::Color{41, 37, 37, 200}, pf::Size(1140, 768))) {
    auto& scene = SceneManager::getInstance();
    // Negating the background's position cancels its scroll: at x = -300 the layer goes to x =
    // 300.
    _darkLayer->setPosition({-scene.battleBgrManager.getPositionX(), -scene.battleBgrManager.getPositionY() - 65});
    scene.battleRoleManager.layer()->addChild(_darkLayer, DARK_DEPTH);

    for (const auto& [side, row, col] : posList) {
        const auto unit = FightManager::getInstance().getUnitByPos(side, row, col);
        // An empty slot is logged and skipped, and the other units are still raised.
        if (!unit || !unit->role()) {
            pf::log("battle", fmt::format("【警告】位置错误， 无法置顶战斗单位 {} {} {}", side, row, col));
            continue;
        }
        unit->role()->ui()->setZOrder(RAISED_DEPTH);
        _raised.push_back(unit);
    }
}

void TopUnit::finalize() {
    if (const auto dark = std::exchange(_darkLayer, nullptr)) dark->removeFromParent();
    for (const auto& unit : std::exchange(_raised, {})) {
        // The role may have gone since the unit was raised. The depth comes from the unit's
        // default, not from a saved value.
        if (unit->role()) unit->role()->ui()->setZOrder(unit->defaultZOrder());
    }
}

}  // namespace gm::FightPlugin
