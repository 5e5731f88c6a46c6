// The formulas of a hit. Chances are out of 10000.
#pragma once

#include <algorithm>
#include <cmath>

namespace gm::ExprDefine {

/// What a rating is measured against, at the opponent's level.
constexpr double levelCurve(double level) {
    return 0.022 * level * level * level + 1.2 * level * level + 100;
}

/// `factor` is drawn from 10000 to 10300.
constexpr double fightCalcBase(double att, double def, double paramPercent, double paramBase, int factor) {
    const double force = att * 0.9 > def ? att - def : att / 10;
    return (force * paramPercent / 100 + paramBase) * factor / 10000;
}

constexpr double fightCalcDamageDesc(double damage, double fighterDamageInc, double beAttackerDamageDesc) {
    return damage * (1 + fighterDamageInc * 0.01) * (1 - beAttackerDamageDesc * 0.01);
}

constexpr double fightCalcCritcal(double fightCri, int defLvl, double defReCri, int fightLvl) {
    return std::min(8000.0, (fightCri / levelCurve(defLvl) - defReCri / levelCurve(fightLvl)) * 10000);
}

/// The contest of a critical hit, with the two units' parts exchanged.
constexpr double fightCalcBlock(double defBlock, int fightLvl, double fightReBlock, int defLvl) {
    return fightCalcCritcal(defBlock, fightLvl, fightReBlock, defLvl);
}

constexpr double fightCalcNothing(double damage, bool isPatk) {
    return isPatk ? 0 : damage * 2;
}

constexpr double fightCalcMustDie(double curHp) {
    return curHp * 2;
}

constexpr double fightCalcMultiple(double damage) {
    return damage * 2;
}

constexpr double fightCalcRestraint(double damage) {
    return damage * 1.25;
}

/// Whole, never negative, and within what a log can carry.
inline double fightCalcDamageLimit(double damage) {
    return damage > 0 ? std::min(std::ceil(damage), 2147483647.0) : 0;
}

/// Each of the five races beats one other, in a ring.
constexpr bool restrains(int attackerRace, int attackedRace) {
    return attackedRace >= 1 && attackedRace <= 5 && attackerRace == attackedRace % 5 + 1;
}

}  // namespace gm::ExprDefine
