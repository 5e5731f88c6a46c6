// The buffs that change a unit's attributes.
#pragma once

#include "battle/rules/buff_base.h"

namespace gm::FightBuffer {

/// Changes an attribute at once and at each new round, up to a count, and takes all but hp and fury back at its end.
/// Values: "v", "%" (of the effector) or "%%" (of the owner), source, target, amount, count, whether it shows.
class BuffAttr : public BufferBase {
public:
    using BufferBase::BufferBase;

    /// It shows at each application instead.
    void playEffect() override {}

protected:
    void onStart() override;
    void onRound() override { apply(); }
    void onEnd() override;

    void readValues();
    void apply();
    /// Instead of at once and at each round: at the deaths of the effector's comrades, or of its enemies.
    void applyAtDeaths(bool ofComrades);

private:
    double amountOf(const std::string& kind) const;
    void show();

    std::string _target;
    double _amount = 0;
    double _applicationsLeft = 0;
    double _applied = 0;
};

/// The same, but applied at each death of an enemy of its unit.
class BuffCollectSoul : public BuffAttr {
public:
    using BuffAttr::BuffAttr;

private:
    void onStart() override { applyAtDeaths(false); }
    void onRound() override {}
};

/// The same, but applied at each death of a comrade of its unit.
class BuffDeathAngry : public BuffAttr {
public:
    using BuffAttr::BuffAttr;

private:
    void onStart() override { applyAtDeaths(true); }
    void onRound() override {}
};

/// Turns large losses of hp into a lasting bonus.
/// Values: "v" (points) or "%" (of max hp), threshold, attribute, "v" or "%" (of the loss), amount.
class BuffAngry : public BufferBase {
public:
    using BufferBase::BufferBase;

private:
    void onStart() override;
    void onHpChanged(double hp);

    double _referenceHp = 0;
    bool _applying = false;
};

/// Raises an attribute for good whenever its unit hits a given race. Values: race, attribute, "v" or a factor, amount.
class BuffRestraint : public BufferBase {
public:
    static constexpr auto TYPE = Fight::Config::BUFF_TYPE_RESTRAINT;
    using BufferBase::BufferBase;

    void playEffect() override {}
    void dealRestraint(const Unit& beAttackUnit);
};

}  // namespace gm::FightBuffer
