/*
 * Sets up and clears the scenes that benchmarks measure, working directly on the scene's role
 * manager and the fight manager. Entering and leaving a battle step the client up to a limit and
 * report failure by returning false, so the caller must check the answer.
 */
#include "support/app/bench_scenes.h"

#include <algorithm>

#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"
#include "framework/game/state.h"
#include "framework/util/math.h"
#include "framework/view.h"
#include "model/battle/battle_routes.h"
#include "model/core/util.h"
#include "pilot/pilot.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "support/battle/battle_units.h"
#include "support/scene/scene_test.h"

namespace test {

std::function<void()> addWalkingCrowd(int count) {
    auto& roles = gm::SceneManager::getInstance().roleManager;
    // The range is 1000 wide and starts 500 left of the player, but not below 100: a player at 900
    // gives 400 to 1400, one at 300 gives 100 to 1100.
    const int left = static_cast<int>(std::max(100.0, roles.player()->x() - 500));
    const int right = left + 1000;
    SceneDriver::addCrowd(count, left, right);
    return [&roles, left, right] {
        for (const auto& [id, user] : roles.userList()) {
            if (!user->moving()) roles.otherCharacterMove(id, fw::random(left, right));
        }
    };
}

void removeCrowd() {
    auto& roles = gm::SceneManager::getInstance().roleManager;
    // The ids are gathered first, so that the list is not changed while it is being walked.
    std::vector<gm::Id64> ids;
    for (const auto& [id, user] : roles.userList()) ids.push_back(id);
    roles.removeUser(ids);
}

bool enterNineAgainstNine(pilot::Pilot& client, int firstHero) {
    p13::sc_13001 setUp = nineAgainstNine(firstHero);
    // Gives the first unit the signed-in player's id, so that the battle has an own unit to set on
    // automatic below.
    gm::Util::getCharacterVO().id.writeTo(*setUp.mutable_unit_list(0)->mutable_proto_id());
    auto& manager = gm::FightManager::getInstance();
    manager.enterBattle(setUp);
    if (!client.stepUntil([&] { return manager.inBattle() == gm::BattleState::STATE_FIGHTING; }, 30)) return false;
    manager.ownPlayerUnit()->vo().autoFight = true;
    return true;
}

bool leaveTheBattle(pilot::Pilot& client) {
    constexpr int MOST_FRAMES = 30 * 30;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        if (gm::SceneManager::getInstance().state() == gm::SceneStatus::MAP) return true;
        // Either result may show, and perhaps some frames late, so both names are tried on every
        // frame.
        for (const auto name : {gm::BATTLE_RESULT_VIEW_NAME, gm::FIGHT_FAIL_VIEW_NAME}) {
            if (const auto view = fw::currentState().getViewByName(name)) view->closeView();
        }
        client.step();
        client.draw();
    }
    return false;
}

}  // namespace test
