// What the rules ask of the timeline. The game plays effect scripts; a test may install something quicker.
#pragma once

#include "battle/rules/skill_use.h"

namespace gm {

/// Model names and effect ids, repeats included.
struct PlayResources {
    std::vector<std::string> armature;
    std::vector<std::string> effect;
};

class BattlePlays {
public:
    virtual ~BattlePlays() = default;

    /// A handle for that use with its tree built, not yet played.
    virtual PlayHandlePtr prepareSkill(FightData::SkillUse use) = 0;
    /// Starts a buff's visual, which runs until its handle is interrupted. May give null.
    virtual PlayHandlePtr playBuffVisual(const std::string& effect, UnitPtr effector, Units summoned) = 0;
    virtual void collectResources(const FightVo::FightUnitBaseVo& unit, const FightVo::FightUnitSkillVo& skill,
                                  PlayResources& pathList) = 0;
};

BattlePlays& battlePlays();

}  // namespace gm
