#include "story/units/team_unit.h"

#include "model/core/team_links.h"
#include "scene/plugin/move.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "story/units/player_unit.h"
#include "ui/models/armature.h"

namespace gm::WorldStoryUnit {
namespace {

/// Clear of the ids of the scene's own units.
constexpr int FIRST_MEMBER_ID = 1000;

/// Two by two behind the leader, far enough apart that the name below the one behind stays off the head of the one
/// in front.
pf::Vec2 behind(pf::Vec2 leader, int place) {
    const int pair = (place + 1) / 2;
    return leader + pf::Vec2(-110.0 * pair, place % 2 == 1 ? 85 : -85);
}

WorldStoryUnitBase::Vo recordOf(const Companion& member, int place, pf::Vec2 leader) {
    return {.id = FIRST_MEMBER_ID + place,
            .utype = std::string(WorldStory::Config::UNIT_TYPE_TEAM),
            .look = {.name = member.name, .armatureId = member.modelId, .birthPos = behind(leader, place)}};
}

}  // namespace

WorldStoryUnitTeam::WorldStoryUnitTeam(const Companion& member, int place, const PlayerUnitPtr& playerUnit)
    : WorldStoryUnitBase(recordOf(member, place, playerUnit->birthPos()), playerUnit), _place(place) {
    role()->plugArmature->setFaceDict(Fight::Config::SIDE_RIGHT);
}

void WorldStoryUnitTeam::flush() {
    if (_isLeaving || !player().moving()) return;
    const pf::Vec2 spot = behind({player().plugMove->destX(), player().plugMove->destY()}, _place);
    role()->plugMove->moveBySpeed(spot.x, spot.y, {}, SceneManager::MOVE_SPEED);
}

void WorldStoryUnitTeam::leaveThrough(pf::Vec2 door) {
    _isLeaving = true;
    const auto vanish = makeHandle([this] {
        if (!role()->hasFinal()) role()->opacityTo(0, 0);
    });
    role()->plugMove->moveBySpeed(door.x, door.y, vanish, SceneManager::MOVE_SPEED, {.callPreCb = true});
}

}  // namespace gm::WorldStoryUnit
