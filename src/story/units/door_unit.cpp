/*
 * Ends the walk in two steps: autoDeal sends the party members to the door, and a second later
 * fadeOut covers the scene in black and leaves through the manager.
 */
#include "story/units/door_unit.h"

#include "platform/actions/actions.h"
#include "platform/widgets/panel.h"
#include "scene/scene_manager.h"
#include "story/unit_list.h"
#include "story/units/team_unit.h"
#include "story/world_story_manager.h"

namespace gm::WorldStoryUnit {

void WorldStoryUnitDoor::autoDeal() {
    // The flag is not reset, so a repeated call cannot start a second fade; a finished door
    // returns before setting it.
    if (hasFinal() || std::exchange(_inAutoPlay, true)) return;
    for (const auto& [id, unit] : _manager.plugUnitList()->npcUnitList()) {
        if (auto* member = dynamic_cast<WorldStoryUnitTeam*>(unit.get())) member->leaveThrough(vo().look.birthPos);
    }
    after(1, &WorldStoryUnitDoor::fadeOut);
}

void WorldStoryUnitDoor::fadeOut() {
    const auto black = pf::make<pf::Panel>(pf::Size{3140, 768});
    black->setBackgroundColor({0, 0, 0, 255});
    black->setOpacity(0);
    SceneManager::getInstance().storyRoleManager.layer()->addChild(black, 99999999);
    black->runAction(pf::sequence(pf::fadeIn(1), pf::call(makeHandle([this] { _manager.exitHeroRoad(); }))));
}

}  // namespace gm::WorldStoryUnit
