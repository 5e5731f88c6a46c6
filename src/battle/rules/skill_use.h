// One use of a skill as the rules see it: who strikes whom, and what each hit does.
#pragma once

#include <cstdint>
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
    /// Further units lent to the script, such as the partners "U1", "U2" of a combined skill.
    NamedUnits mapUnitList{};
    SkillPtr skillVo{};
    std::map<const FightUnit::FightUnitBase*, FightVo::FightCaculateVo> caculateList{};

    /// Null when the unit has no result.
    FightVo::FightCaculateVo* resultOf(const FightUnit::FightUnitBase& unit);
    const FightVo::FightCaculateVo* resultOf(const FightUnit::FightUnitBase& unit) const;
};

/// What the rules need of something that plays. The timeline's `FightHandle` is one.
class PlayHandle : public SkillUse {
public:
    PlayHandle();
    virtual ~PlayHandle() = default;

    /// Calls `beginSkillUse`, then runs the tree.
    virtual void play() = 0;
    virtual void interrupt() = 0;
    /// There is a tree, and it has not ended.
    virtual bool isPlaying() const = 0;

    /// The wall clock at construction, in whole seconds.
    std::int64_t createTime;

protected:
    /// The attacker, if there is one, pays for the skill, and the units before it count as having had their turn.
    void beginSkillUse();
};

}  // namespace gm::FightData
