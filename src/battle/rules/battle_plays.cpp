/*
 * Builds a handle for each skill use or buff visual, fills in the units it concerns and attaches
 * its effect tree. A skill takes two steps: prepareSkill makes the handle and ties it to the
 * attacker, then playSkill adds the results and starts it. A buff visual is built and started in
 * one call.
 */
#include "battle/rules/battle_plays.h"

#include "battle/rules/battlefield.h"
#include "battle/timeline/effect_scripts.h"
#include "battle/timeline/fight_handle.h"

namespace gm {

using FightData::FightHandle;

ActionNode::NodePtr BattlePlays::skillTree(const FightVo::FightUnitBaseVo& unit, const FightVo::FightUnitSkillVo& skill,
                                           const FightHandle* handle) {
    return FightEffect::Common::getSkillEffectNode(
        {.scriptId = skill.scriptId, .sex = unit.sex, .skillId = skill.id, .isUnion = skill.isUnion}, handle);
}

ActionNode::NodePtr BattlePlays::buffTree(const std::string& effect, const FightHandle& handle) {
    return FightEffect::Common::getBuffEffectNode(effect, &handle);
}

std::shared_ptr<FightHandle> BattlePlays::prepareSkill(const FightData::SkillUse& use) {
    auto& fighter = *use.fightUnit;
    const auto handle = FightHandle::create();
    handle->fightUnit = use.fightUnit;
    handle->beAttackUnitList.assign(use.beAttackUnitList.begin(), use.beAttackUnitList.end());
    handle->skillVo = use.skillVo;
    handle->style = fighter.field().vo().style();
    for (const auto& partner : fighter.unionSkillFriends(*use.skillVo)) {
        // Keys are numbered by the partners actually stored, so a list of A, null, B gives U1 for
        // A and U2 for B.
        if (partner) handle->mapUnitList.emplace("U" + std::to_string(handle->mapUnitList.size() + 1), partner);
    }
    // The tree is built last because its builder receives the handle and may read the units and
    // style set above.
    handle->effectNode = skillTree(fighter.vo(), *use.skillVo, handle.get());
    // The acting order later reads this handle from the last fighter to decide whether the next
    // attack may start.
    fighter.handle = handle;
    return handle;
}

void BattlePlays::playSkill(FightHandle& handle, const FightData::SkillUse& use) {
    // The results go in before play, so that the timeline finds them from its first step.
    handle.caculateList.insert(use.caculateList.begin(), use.caculateList.end());
    handle.play();
}

std::shared_ptr<FightHandle> BattlePlays::playBuffVisual(const std::string& effect, UnitPtr effector,
                                                         const Units& summoned) {
    const auto handle = FightHandle::create();
    // The style must be read before the next line moves the effector away.
    handle->style = effector->field().vo().style();
    handle->fightUnit = std::move(effector);
    handle->beAttackUnitList.assign(summoned.begin(), summoned.end());
    handle->effectNode = buffTree(effect, *handle);
    // Without a tree nothing is started, and the caller gets null instead of a handle to
    // interrupt.
    if (!handle->effectNode) return nullptr;
    handle->execute();
    return handle;
}

}  // namespace gm
