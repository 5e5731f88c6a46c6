// Turns skill uses and buffs into timelines.
#pragma once

#include "battle/rules/skill_use.h"
#include "battle/timeline/node_ptr.h"
#include "framework/runtime.h"

namespace gm {

/// The game plays the effect scripts; a test may install trees of its own.
class BattlePlays : public fw::Singleton<BattlePlays> {
public:
    virtual ~BattlePlays() = default;

    /// `handle` is null while preloading.
    virtual ActionNode::NodePtr skillTree(const FightVo::FightUnitBaseVo& unit, const FightVo::FightUnitSkillVo& skill,
                                          const FightData::FightHandle* handle);
    /// May give null.
    virtual ActionNode::NodePtr buffTree(const std::string& effect, const FightData::FightHandle& handle);

    /// Gives the attacker a new handle for that use, with its tree built.
    std::shared_ptr<FightData::FightHandle> prepareSkill(const FightData::SkillUse& use);
    /// Hands over the use's results and plays.
    static void playSkill(FightData::FightHandle& handle, const FightData::SkillUse& use);
    /// The visual runs until its handle is interrupted.
    std::shared_ptr<FightData::FightHandle> playBuffVisual(const std::string& effect, UnitPtr effector,
                                                           const Units& summoned);
};

}  // namespace gm
