// Steps that the journeys of the town's features share: travelling to another town, walking to a feature's keeper, and
// leaving a battle's verdict behind.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "model/battle/battle_routes.h"
#include "model/core/loading_route.h"
#include "model/core/world_status.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/journey.h"

namespace test {

/// Travels by the town list, as a player does, and waits until the town has loaded.
inline void travelTo(Journey& journey, int mapId) {
    journey.tap("towns");
    journey.tap("town" + std::to_string(mapId) + "/go");
    journey.await(
        "the town", [mapId] { return gm::SceneManager::getInstance().mapId() == mapId && !gm::LOADING_VIEW.isOpen(); },
        20);
    journey.step(1);
}

/// The ground nearest `x` within the screen's middle that no other townsman's figure stands on.
inline double groundBeside(double x) {
    constexpr double MARGIN = 100, ROOM = 20;
    const auto& townsmen = gm::SceneManager::getInstance().roleManager.npcList();
    const auto onTownsman = [&](double at) {
        return std::ranges::any_of(townsmen, [at](const auto& townsman) {
            return townsman->visible() &&
                   std::abs(townsman->ui()->toWorld({0, 0}).x - at) < townsman->clearance() + ROOM;
        });
    };
    const double screenMiddle = pf::DESIGN_SIZE.width / 2;
    double at = std::clamp(x, MARGIN, pf::DESIGN_SIZE.width - MARGIN);
    while (onTownsman(at) && std::abs(at - screenMiddle) > 1) at += at < screenMiddle ? 1 : -1;
    return at;
}

/// The keeper may stand beyond the screen: walk below him first, then tap him, until his feature opens.
inline void walkToKeeper(Journey& journey, int npcId, std::string_view viewName) {
    const auto keeper = gm::SceneManager::getInstance().roleManager.getNpcById(npcId);
    ASSERT_TRUE(keeper);
    const auto opened = [&journey, viewName] { return journey.isOpen(viewName); };
    const auto awaitBriefly = [&] {
        for (double waited = 0; waited < 3 && !opened(); waited += 0.25) journey.step(0.25);
    };
    for (int walk = 0; walk < 6 && !opened(); ++walk) {
        const pf::Vec2 at = keeper->ui()->toWorld({0, 60});
        pilot::tapAt({groundBeside(at.x), 160});
        awaitBriefly();
        if (opened()) break;  // the ground tapped was his: a second tap would land on his feature
        pilot::tapAt(keeper->ui()->toWorld({0, 60}));
        awaitBriefly();
    }
    journey.await(viewName, opened, 20);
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
