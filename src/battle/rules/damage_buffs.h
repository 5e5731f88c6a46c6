// The buffs that the damage calculation and the hits consult. The kinds that only have to be there need no class.
#pragma once

#include "battle/rules/buff_base.h"

namespace gm::FightBuffer {

/// Values: "v", or "%", "patk" or "matk" of the effector, and the amount or factor.
class BuffShield : public BufferBase {
public:
    static constexpr auto TYPE = Fight::Config::BUFF_TYPE_SHIELD;
    using BufferBase::BufferBase;

    /// Answers the damage that gets through. A shield that is used up ends.
    double caculateDamage(double damage);
    double pool() const { return _pool; }

private:
    void onStart() override;

    double _pool = 0;
};

/// Values: 1 physical, 2 magic or 3 both; the chance out of 100; the attacker's race or 0.
class BuffUnbeatable : public BufferBase {
public:
    static constexpr auto TYPE = Fight::Config::BUFF_TYPE_UNBEATABLE;
    using BufferBase::BufferBase;

    /// The kind of immunity that strikes, or 0.
    int caculateUnbeatable(const Unit& attacker, const FightVo::FightUnitSkillVo& skill) const;
};

/// Values: the other unit's race, "v" or "%", percent points, and the side.
class BuffRaceDamage : public BufferBase {
public:
    static constexpr auto TYPE = Fight::Config::BUFF_TYPE_RACE_DAMAGE;
    enum Side { ATTACKING = 1, ATTACKED = 2 };
    using BufferBase::BufferBase;

    double caculateDamageDesc(const Unit& other, double percent, Side side) const;
};

/// Pays hp for extra damage, on each attacked unit.
class BuffSacrifice : public BufferBase {
public:
    static constexpr auto TYPE = Fight::Config::BUFF_TYPE_SACRIFICE;
    using BufferBase::BufferBase;

    double chostHp() const { return numberAt(1); }
    double makeDamage() const { return numberAt(2); }
};

/// Reflects damage. Values: a race, "v" or "%", the amount or fraction, and the extra against that race.
class BuffOppHurt : public BufferBase {
public:
    static constexpr auto TYPE = Fight::Config::BUFF_TYPE_OPPHURT;
    using BufferBase::BufferBase;

    double caculateOppHurt(const Unit& attacker, double damage) const;
};

class BuffSuckBlood : public BufferBase {
public:
    static constexpr auto TYPE = Fight::Config::BUFF_TYPE_SUCK_BLOOD;
    using BufferBase::BufferBase;

    double caculateSuckBlood(double damage) const;
};

/// Shares every hit among the units that its caster links. Its value is the text "rule|count|limit".
class BuffLink : public BufferBase {
public:
    static constexpr auto TYPE = Fight::Config::BUFF_TYPE_LINK;
    using BufferBase::BufferBase;

    bool linksAnyone() const { return !_linkUnitList.empty(); }
    /// Answers each unit's share.
    double dealLink(const FightVo::FightCaculateVo& result) const;

private:
    void onStart() override;

    std::vector<std::weak_ptr<Unit>> _linkUnitList;
};

}  // namespace gm::FightBuffer
