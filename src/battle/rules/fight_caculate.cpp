/*
 * Works out what one use of a skill does to each of its targets and leaves the outcomes in the
 * use's caculateList, for the log and the later buffs to read. A target first receives the buffs
 * of the attack; then, if it is an enemy, a Hit carries one running damage value through a fixed
 * chain of steps, which also note their effects in the result. Hit takes no hp away itself, but
 * shields are used up as the steps run.
 */
#include "battle/rules/fight_caculate.h"

#include <set>

#include "battle/rules/battle_log.h"
#include "battle/rules/battlefield.h"
#include "battle/rules/buff_manager.h"
#include "battle/rules/damage_buffs.h"
#include "battle/rules/expr_define.h"
#include "framework/util/math.h"

namespace gm::FightCaculate {

using namespace ExprDefine;
using namespace Fight::Config;
using namespace FightBuffer;
using FightData::SkillUse;
using FightUnit::FightUnitBase;
using FightVo::FightCaculateVo;

namespace {

constexpr double CERTAIN = 99999999;

// The draw must lie strictly below: the usual cap of 8000 succeeds on 1 to 7999, and a chance of 1
// or less never does, which covers negative ones.
bool happens(double chance) {
    return fw::random(1, 10000) < chance;
}

/// The damage to one enemy, on its way through the steps.
class Hit {
public:
    Hit(const SkillUse& use, FightUnitBase& target, FightCaculateVo& result)
        : _use(use), _skill(*use.skillVo), _fighter(*use.fightUnit), _target(target), _result(result) {}

    void caculateDamage() {
        caculateDamageBase();
        caculateDamageDesc();
        // The order decides the result, because once the damage is 0 the remaining steps are
        // skipped along with their flags and draws. So a shield that absorbs everything also
        // averts caculateMustDie, while caculateShieldGod, coming after it, cancels even that.
        // Reflection sees only what the shields let through.
        for (const auto step :
             {&Hit::caculateNothing, &Hit::caculateUnbeatable, &Hit::caculateBlock, &Hit::caculateCritcal,
              &Hit::caculateSacrifice, &Hit::caculateShield, &Hit::caculateOppHurt, &Hit::caculateMustDie,
              &Hit::caculateShieldGod, &Hit::caculateSuckBlood, &Hit::caculateMultiple}) {
            if (_damage > 0) (this->*step)();
        }
        // A hit never heals its enemy, however far a defence or a reduction of over 100 % takes it below 0.
        _damage = std::max(_damage, 0.0);
        caculateRestraint();
        caculateSkillAverage();
        // Rounded up, so 100.2 becomes -101. Subtracting from 0, unlike negating, avoids a
        // negative zero.
        _result.lostHp = 0 - fightCalcDamageLimit(_damage);
    }

private:
    bool isPhysical() const { return _skill.attackType == ATK_TYPE_ATT; }

    void caculateDamageBase() {
        const double att = isPhysical() ? _att.baseAttr.patk : _att.baseAttr.matk;
        const double def = isPhysical() ? _def.baseAttr.pdef : _def.baseAttr.mdef;
        // With att 1000 and def 600 the force is 400, but at def 950 it is a tenth of att, 100.
        // The floor at 0 matters to the next step, where a negative base and a reduction above 100
        // would multiply to positive damage.
        _damage =
            std::max(fightCalcBase(att, def, _skill.paramPercent, _skill.paramBase, fw::random(10000, 10300)), 0.0);
    }

    void caculateDamageDesc() {
        double increase = _att.baseAttr.damageInc;
        for (const auto& buff : buffsOn<BuffRaceDamage>(_fighter)) {
            increase = buff->caculateDamageDesc(_target, increase, BuffRaceDamage::ATTACKING);
        }
        double reduction = _def.baseAttr.damageDesc;
        for (const auto& buff : buffsOn<BuffRaceDamage>(_target)) {
            reduction = buff->caculateDamageDesc(_fighter, reduction, BuffRaceDamage::ATTACKED);
        }
        _damage = fightCalcDamageDesc(_damage, increase, reduction);
    }

    void caculateNothing() {
        _result.nothing = _target.haveTypeBuff(BUFF_TYPE_NOTHING);
        if (_result.nothing) _damage = fightCalcNothing(_damage, isPhysical());
    }

    void caculateUnbeatable() {
        // Each buff is asked in turn, and the first that strikes ends the walk, so its kind stays
        // in the result.
        for (const auto& buff : buffsOn<BuffUnbeatable>(_target)) {
            _result.unbeatable = buff->caculateUnbeatable(_fighter, _skill);
            if (_result.unbeatable == 0) continue;
            _damage = 0;
            return;
        }
    }

    void caculateBlock() {
        _result.block = happens(fightCalcBlock(_def.baseAttr.block, _att.lvl, _att.baseAttr.reBlock, _def.lvl));
        if (_result.block) _damage = _damage * 2 / 3;
    }

    void caculateCritcal() {
        _result.crit = happens(_fighter.haveTypeBuff(BUFF_TYPE_CRIT)
                                   ? CERTAIN
                                   : fightCalcCritcal(_att.baseAttr.cri, _def.lvl, _def.baseAttr.reCri, _att.lvl));
        // A block does not rule out a critical hit: 900 becomes 600, then 900 again.
        if (_result.crit) _damage *= 1.5;
    }

    void caculateSacrifice() {
        for (const auto& buff : buffsOn<BuffSacrifice>(_fighter)) {
            _damage += buff->makeDamage();
            _result.sacrifice += buff->chostHp();
        }
    }

    void caculateShield() {
        // With 130 damage and shields of 100 and 50, the first ends and the second keeps 20; a
        // third would stay untouched.
        for (const auto& buff : buffsOn<BuffShield>(_target)) {
            if (_damage <= 0) return;
            _damage = buff->caculateDamage(_damage);
            _result.shield = true;
        }
    }

    void caculateOppHurt() {
        for (const auto& buff : buffsOn<BuffOppHurt>(_target))
            _result.oppHurt += buff->caculateOppHurt(_fighter, _damage);
    }

    void caculateMustDie() {
        _result.mustDie = _target.haveTypeBuff(BUFF_TYPE_DIE);
        if (_result.mustDie) _damage = fightCalcMustDie(_def.curHp);
    }

    void caculateShieldGod() {
        _result.shieldGod = _target.haveTypeBuff(BUFF_TYPE_SHIELD_GOD);
        if (_result.shieldGod) _damage = 0;
    }

    void caculateSuckBlood() {
        double stolen = 0;
        for (const auto& buff : buffsOn<BuffSuckBlood>(_fighter)) stolen += buff->caculateSuckBlood(_damage);
        // Measured before caculateMultiple, caculateRestraint and caculateSkillAverage, so what
        // they add is not stolen from.
        _result.suckBlood = std::min(stolen, _att.maxHp());
    }

    void caculateMultiple() {
        _result.multiple = _fighter.haveTypeBuff(BUFF_TYPE_MULTIPLE);
        if (_result.multiple) _damage = fightCalcMultiple(_damage);
    }

    void caculateRestraint() {
        if (!restrains(_att.race, _def.race)) return;
        _result.restraint = _def.race;
        _damage = fightCalcRestraint(_damage);
    }

    /// A skill that fills its count with repeats deals its whole damage to however few it finds.
    void caculateSkillAverage() {
        if (_skill.targetCountLimit != 0) return;
        const auto different = std::ssize(std::set(_use.beAttackUnitList.begin(), _use.beAttackUnitList.end()));
        // With a count of three but two different targets, 600 becomes 900 for each, the same 1800
        // in all.
        if (different != _skill.targetCount) _damage = _damage * _skill.targetCount / static_cast<double>(different);
    }

    const SkillUse& _use;
    const FightVo::FightUnitSkillVo& _skill;
    FightUnitBase& _fighter;
    FightUnitBase& _target;
    FightCaculateVo& _result;
    // Initialised from _fighter and _target, so both must stay declared after them.
    const FightVo::FightUnitBaseVo& _att = _fighter.vo();
    const FightVo::FightUnitBaseVo& _def = _target.vo();
    double _damage = 0;
};

void settle(SkillUse& use, FightUnitBase& target) {
    auto& result = *(use.caculateList[&target] = std::make_shared<FightCaculateVo>());
    BuffManager::beAttack(target, use);
    if (target.side() != use.fightUnit->side()) Hit(use, target, result).caculateDamage();
    // Read after beAttack, where an immunity leaves its mark, and for units of the attacker's own
    // side as well.
    result.dizzmm = target.vo().baseAttr.dizzmmTriggered;
}

}  // namespace

void caculate(SkillUse& use) {
    auto& log = use.fightUnit->field().plugLog();
    log.logFight(use);
    BuffManager::startFight(use);
    use.fightUnit->resetExtAttr();
    for (const auto& target : use.beAttackUnitList) {
        target->resetExtAttr();
        // A unit named again is logged again with its one result, without new buffs or draws.
        if (!use.resultOf(*target)) settle(use, *target);
        log.logBeAttack(*target, *use.resultOf(*target));
    }
    BuffManager::afterCacualte(use);
}

}  // namespace gm::FightCaculate
