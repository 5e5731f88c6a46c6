// Steps that the journeys of the arena and the soul temple share: walking to a feature's keeper, and leaving a battle's
// verdict behind.
#pragma once

#include <algorithm>

#include "model/battle/battle_routes.h"
#include "model/core/world_status.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/journey.h"

namespace test {

/// The keeper may stand beyond the screen: walk below him first, then tap him, until his feature opens.
inline void walkToKeeper(Journey& journey, int npcId, std::string_view viewName) {
    const auto keeper = gm::SceneManager::getInstance().roleManager.getNpcById(npcId);
    ASSERT_TRUE(keeper);
    for (int walk = 0; walk < 4 && !journey.isOpen(viewName); ++walk) {
        const pf::Vec2 at = keeper->ui()->toWorld({0, 60});
        pilot::tapAt({std::clamp(at.x, 100.0, pf::DESIGN_SIZE.width - 100), 160});
        journey.step(3);
        pilot::tapAt(keeper->ui()->toWorld({0, 60}));
        journey.step(3);
    }
    journey.awaitView(viewName, 20);
}

/// Waits for the verdict of the battle that runs, and taps it away.
inline void leaveVerdict(Journey& journey) {
    const auto verdict = [&journey] {
        return journey.isOpen(gm::BATTLE_RESULT_VIEW_NAME) || journey.isOpen(gm::FIGHT_FAIL_VIEW_NAME);
    };
    journey.await("the verdict", verdict, 300);
    journey.step(2);
    journey.await("the screen again", [&] {
        pilot::tapAt({100, 100});
        journey.step(0.5);
        return !verdict() && !gm::worldStatus().isBattleShown();
    });
    journey.step(2);
}

}  // namespace test
