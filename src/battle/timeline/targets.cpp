/*
 * Resolves keys to living units and position expressions to points. `getPos` splits an expression
 * at its commas, and the number of fields picks the form. Offsets are mirrored by side, so one
 * script can serve attackers on either side.
 */
#include "battle/timeline/targets.h"

#include "battle/timeline/fight_handle.h"
#include "battle/timeline/stage.h"
#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "scene/overlay.h"
#include "scene/role/role_base.h"
#include "scene/scene_manager.h"

namespace gm::FightPlugin {
namespace {

using FightData::FightHandle;
using FightUnit::ActorPtr;
using TargetParser::getTarget;
using Fields = std::vector<std::string>;

ActorPtr lookUp(const FightHandle& handle, std::string_view key) {
    if (key == "f") return handle.fightUnit;
    if (key.starts_with('t')) {
        // Only the second character counts: "t" and "t1" give index 0, "t3" gives index 2. A key
        // such as "temp" ends here with null and never reaches the named units below.
        const char digit = key.size() > 1 ? key[1] : '1';
        if (digit < '1' || digit > '9') return nullptr;
        const auto index = static_cast<std::size_t>(digit - '1');
        return index < handle.beAttackUnitList.size() ? handle.beAttackUnitList[index] : nullptr;
    }
    // Temporary roles are searched first, so one hides a lent unit of the same name.
    for (const auto* units : {&handle.tempUnitList, &handle.mapUnitList}) {
        if (const auto found = units->find(key); found != units->end()) return found->second;
    }
    return nullptr;
}

double number(const Fields& fields, std::size_t index) {
    // A field that is absent or not a number counts as 0.
    return index < fields.size() ? fw::toNumber(fields[index]).value_or(0) : 0;
}

/// The sign of x toward the enemy.
int forward(const FightUnit::Actor& unit) {
    return unit.side() == Fight::Config::SIDE_RIGHT ? -1 : 1;
}

pf::Vec2 screenPoint(const Fields& fields) {
    const pf::Vec2 point{number(fields, 0), number(fields, 1)};
    if (globalInFightDemo() || worldStatus().inBattle.get() != BattleState::STATE_FIGHTING) return point;
    const auto& background = SceneManager::getInstance().battleBgrManager;
    // During a fight the point is corrected for the scrolled background: with a background x of
    // -200, a point at x 400 becomes 600.
    return point + pf::Vec2(-background.getPositionX(), background.getPositionY());
}

pf::Vec2 betweenUnits(const FightHandle& handle, const Fields& fields) {
    if (fields[0].size() < 2) return {};
    // Each key is a single character, so "ft" means "f" and "t".
    const auto from = getTarget(handle, fields[0].substr(0, 1));
    const auto to = getTarget(handle, fields[0].substr(1, 1));
    if (!from || !to) return {};
    const pf::Vec2 line = to->birthPos() - from->birthPos();
    // The sign keeps a positive height upward for both sides. From (100, 100) on the left to (500,
    // 100), a fraction of 0.5 and a height of 80 give (300, 180); a right unit at (500, 100)
    // aiming at (100, 100) gets the same point.
    const pf::Vec2 across = pf::Vec2(-line.y, line.x).normalized() * forward(*from);
    return from->birthPos() + line * number(fields, 2) + across * number(fields, 3);
}

pf::Vec2 fromCenter(const FightHandle& handle, const Fields& fields) {
    const auto& links = ActionNode::stageLinks();
    // A world story's scene has a layer of its own: the centre of a battle that runs beneath it is not its centre.
    const pf::Vec2 center = links.center && !handle.isWorldStory ? links.center() : pf::DESIGN_SIZE.center();
    // For an attacker on the left a positive dx goes left of the centre; for any other, or with
    // none, it goes right.
    const int side = handle.fightUnit && handle.fightUnit->side() == Fight::Config::SIDE_LEFT ? -1 : 1;
    return center + pf::Vec2(side * number(fields, 1), number(fields, 2));
}

pf::Vec2 fromUnit(const FightHandle& handle, const Fields& fields) {
    const auto unit = getTarget(handle, fields[0]);
    if (!unit || !unit->role()) return {};
    // This follows the figure's current position, unlike the empty and two-unit forms, which use
    // birth points.
    return unit->role()->ui()->position() + pf::Vec2(forward(*unit) * number(fields, 1), number(fields, 2));
}

}  // namespace

ActorPtr TargetParser::getTarget(const FightHandle& handle, std::string_view key) {
    const ActorPtr unit = lookUp(handle, key);
    return unit && !unit->hasFinal() ? unit : nullptr;
}

pf::Vec2 TargetPos::getPos(const FightHandle& handle, std::string_view target, std::string_view expression) {
    if (expression.empty()) {
        const auto unit = getTarget(handle, target);
        return unit ? unit->birthPos() : pf::Vec2();
    }
    const Fields fields = fw::split(expression, ",");
    if (fields.size() == 2) return screenPoint(fields);
    if (fields.size() == 4) return betweenUnits(handle, fields);
    if (fields.size() == 3 && fields[0] == "$") return fromCenter(handle, fields);
    // Whatever matched no other form ends here, so a bare "t" is that unit's position with no
    // offset.
    return fromUnit(handle, fields);
}

}  // namespace gm::FightPlugin
