// One use of a skill as the rules see it: who strikes whom, and what each hit does.
#pragma once

#include <optional>

#include "battle/rules/fwd.h"

namespace gm::FightVo {

/// What a skill use does to one attacked unit. It is settled before the animation starts.
struct FightCaculateVo {
    bool crit = false;
    bool block = false;
    bool shield = false;
    bool mustDie = false;
    bool shieldGod = false;
    bool nothing = false;
    bool multiple = false;
    bool dizzmm = false;   ///< A stun was refused by the unit's immunity.
    int unbeatable = 0;    ///< The kind of immunity that cancelled the damage.
    double sacrifice = 0;  ///< Hp that the attacker pays.
    double oppHurt = 0;    ///< Damage reflected to the attacker.
    double suckBlood = 0;  ///< Hp that the attacker gains.
    int restraint = 0;     ///< The unit's race, when the attacker's race restrains it.
    double lostHp = 0;     ///< Whole, and negative for damage.
    bool hpHasBeenSet = false;
    std::optional<double> syncHp{};  ///< From a log: the unit's hp after the hit.
};

}  // namespace gm::FightVo

namespace gm::FightData {

struct SkillUse {
    UnitPtr fightUnit{};
    Units beAttackUnitList{};
    SkillPtr skillVo{};
    /// One result for each different attacked unit.
    std::map<const FightUnit::FightUnitBase*, std::shared_ptr<FightVo::FightCaculateVo>> caculateList{};

    /// Null when the unit has none.
    FightVo::FightCaculateVo* resultOf(const FightUnit::FightUnitBase& unit) const {
        const auto found = caculateList.find(&unit);
        return found == caculateList.end() ? nullptr : found->second.get();
    }
};

}  // namespace gm::FightData
