#include "battle/rules/buff_trigger.h"

#include <cmath>

#include "battle/rules/fight_unit.h"
#include "framework/util/lists.h"
#include "framework/util/math.h"

namespace gm::FightBuffer::BufferTrigger {

using namespace Fight::Config;
using FightUnit::FightUnitBase;
using FightVo::FightUnitBuffVo;

namespace {

/// Immunity refuses a stun, and marks the unit for its hit to show.
bool buffReject(const FightUnitBuffVo& buff, FightUnitBase& effector) {
    if (buff.type != BUFF_TYPE_DIZZ || !effector.haveTypeBuff(BUFF_TYPE_DIZZ_LMM)) return false;
    effector.vo().baseAttr.dizzmmTriggered = true;
    return true;
}

bool race(const FightUnitBuffVo& buff, const FightUnitBase& effector) {
    return buff.race == 0 || buff.race == effector.vo().race;
}

/// For the hp trigger the condition is the highest share of hp left, as the buff table defines that trigger, and no
/// number is drawn for it; for all others, a chance out of 10000.
bool rate(const FightUnitBuffVo& buff, const FightUnitBase& effector) {
    if (buff.triggerType == BUFF_TRIGGER_TYPE_FIGHT_HP) return effector.vo().hpRate() <= buff.triggerCond;
    return fw::random(1, 10000) <= buff.triggerCond;
}

/// The count stands in the condition's first two decimals, which a double holds only nearly.
bool beAttackCount(const FightUnitBuffVo& buff, const FightData::SkillUse& use) {
    if (buff.triggerType != BUFF_TRIGGER_TYPE_FIGHT_ATK_CNT) return true;
    const int needed = fw::toInt((buff.triggerCond - std::floor(buff.triggerCond)) * 100 + 1e-6);
    return std::ssize(use.beAttackUnitList) >= needed;
}

bool state(const FightUnitBuffVo& buff, const FightData::SkillUse& use, const FightUnitBase* checkUnit) {
    const auto* result = checkUnit ? use.resultOf(*checkUnit) : nullptr;
    if (!result) return true;
    const auto& name = buff.triggerCondState;
    return (name == "dizz" && checkUnit->inDizz()) || (name == "crit" && result->crit) ||
           (name == "opp_hurt" && result->oppHurt != 0) || (name == "block" && result->block);
}

}  // namespace

bool checkEnabled(const FightUnitBuffVo& buff, Rules rules, FightUnitBase& effector, const FightData::SkillUse* use,
                  const FightUnitBase* checkUnit) {
    if (effector.hasFinal() || !fw::contains(rules, buff.triggerType)) return false;
    if (buffReject(buff, effector) || !race(buff, effector) || !rate(buff, effector)) return false;
    return !use || (beAttackCount(buff, *use) && state(buff, *use, checkUnit));
}

}  // namespace gm::FightBuffer::BufferTrigger
