/*
 * Walks the buff records of skills and units at the trigger points, lets checkEnabled test them
 * against the trigger types that the pass admits, and turns those that pass into live buffs. An
 * attack goes through startFight, then beAttack for each target, and last afterCacualte, which
 * reads the results stored in the SkillUse and so needs them complete. These passes end in
 * applyBuff, which logs and replaces before it calls createBuff; buffs reported by the server go
 * straight to createBuff. A flag on the record itself keeps an entry buff from firing twice.
 */
#include "battle/rules/buff_manager.h"

#include <fmt/format.h>

#include "battle/rules/attribute_buffs.h"
#include "battle/rules/battle_log.h"
#include "battle/rules/battlefield.h"
#include "battle/rules/buff_trigger.h"
#include "battle/rules/control_buffs.h"
#include "battle/rules/damage_buffs.h"
#include "battle/rules/target_rules.h"
#include "framework/error.h"
#include "framework/util/lists.h"

namespace gm::FightBuffer::BuffManager {

using namespace Fight::Config;
using BufferTrigger::checkEnabled;
using FightData::SkillUse;
using FightPlugin::LocateBeAttacker::getBeAttackers;
using Skill = FightVo::FightUnitSkillVo;

namespace {

template <class Kind>
BuffPtr make(Unit& owner, Unit& effector, const BuffVoPtr& buffVo) {
    return std::make_shared<Kind>(owner, effector, buffVo);
}

// The class given here must be the one that buffsOn casts to for the same type, as that cast is
// static and unchecked. For the types mapped to BufferBase, the damage calculation only asks
// whether one is present.
constexpr std::pair<std::string_view, BuffPtr (*)(Unit&, Unit&, const BuffVoPtr&)> KINDS[] = {
    {BUFF_TYPE_ATTR, make<BuffAttr>},
    {BUFF_TYPE_COLLECT_SOUL, make<BuffCollectSoul>},
    {BUFF_TYPE_DEATH_ANGRY, make<BuffDeathAngry>},
    {BUFF_TYPE_ANGRY, make<BuffAngry>},
    {BUFF_TYPE_RESTRAINT, make<BuffRestraint>},
    {BUFF_TYPE_SHIELD, make<BuffShield>},
    {BUFF_TYPE_SHIELD_GOD, make<BufferBase>},
    {BUFF_TYPE_NOTHING, make<BufferBase>},
    {BUFF_TYPE_DIE, make<BufferBase>},
    {BUFF_TYPE_CRIT, make<BufferBase>},
    {BUFF_TYPE_MULTIPLE, make<BufferBase>},
    {BUFF_TYPE_UNBEATABLE, make<BuffUnbeatable>},
    {BUFF_TYPE_RACE_DAMAGE, make<BuffRaceDamage>},
    {BUFF_TYPE_SACRIFICE, make<BuffSacrifice>},
    {BUFF_TYPE_OPPHURT, make<BuffOppHurt>},
    {BUFF_TYPE_SUCK_BLOOD, make<BuffSuckBlood>},
    {BUFF_TYPE_LINK, make<BuffLink>},
    {BUFF_TYPE_DIZZ, make<BuffControl>},
    {BUFF_TYPE_DIZZ_LMM, make<BuffControl>},
    {BUFF_TYPE_SILENCE, make<BuffControl>},
    {BUFF_TYPE_CLEAN, make<BuffPurge>},
    {BUFF_TYPE_DISPERSE, make<BuffPurge>},
    {BUFF_TYPE_RELIVE, make<BuffRelive>},
    {BUFF_TYPE_SUMMON, make<BuffSummon>},
    {BUFF_TYPE_TRANSFORM, make<BuffTransform>},
};

constexpr std::array ON_ATTACKER = {BUFF_TRIGGER_TYPE_FIGHT_RATE, BUFF_TRIGGER_TYPE_FIGHT_ATK_CNT,
                                    BUFF_TRIGGER_TYPE_FIGHT_HP};
constexpr std::array ON_OWN_TARGETS = {BUFF_TRIGGER_TYPE_FIGHT_RATE, BUFF_TRIGGER_TYPE_FIGHT_ATK_CNT};
constexpr std::array ON_ATTACKED = {BUFF_TRIGGER_TYPE_FIGHT_RATE, BUFF_TRIGGER_TYPE_BEATK_RATE};
constexpr std::array IN_DEFENCE = {BUFF_TRIGGER_TYPE_BEATK_RATE};
constexpr std::array ON_DIE = {BUFF_TRIGGER_TYPE_UNIT_DIE};
constexpr std::array ON_ENTERING = {BUFF_TRIGGER_TYPE_ENTER_SCENE};
constexpr std::array ON_NEW_ROUND = {BUFF_TRIGGER_TYPE_CHANGE_ROUND};

/// By position, because a transform may add to the list on the way; the walk then meets what it added.
template <class Visit>
void eachBuff(const Skill& skill, Visit visit) {
    // The visitor gets a pointer of its own, since a buff added during the visit may move the
    // list's storage and would leave a reference into it dangling.
    for (std::size_t i = 0; i < skill.buffList.size(); ++i) visit(BuffVoPtr(skill.buffList[i]));
}

/// A passive skill may take part in the use of a skill that it does not require.
bool checkPassiveSkill(const Skill& pasiveSkill, const Skill* curUseSkill) {
    return !curUseSkill || pasiveSkill.reqSkill.empty() || fw::contains(pasiveSkill.reqSkill, curUseSkill->templateId);
}

/// The unit's passive skills that may take part in a use of that skill.
std::vector<SkillPtr> passivesFor(const Unit& unit, const Skill& used) {
    auto skills = unit.vo().passiveSkillList;
    std::erase_if(skills, [&](const SkillPtr& passive) { return !checkPassiveSkill(*passive, &used); });
    return skills;
}

// Splits the attacker's passives in two: these choose targets for themselves in
// fighterPSkillNewChoice2BeAttacker, while the rest, with an empty or identical choiceFun, follow
// the used skill in fighterAPSkill2BeAttacker. Both must ask this same question, or a passive
// would act twice or not at all.
bool hasOwnTargets(const Skill& passive, const Skill& used) {
    return !passive.choiceFun.empty() && passive.choiceFun != used.choiceFun;
}

// Without checkUnit the state condition is not tested. With it, a record must name a state that
// holds in that unit's result, so one that names none cannot fire again after the calculation.
void skill2Fighter(const Skill& skill, const SkillUse& use, const Unit* checkUnit) {
    auto& fighter = *use.fightUnit;
    eachBuff(skill, [&](const BuffVoPtr& buff) {
        if (buff->enableToFighter && checkEnabled(*buff, ON_ATTACKER, fighter, &use, checkUnit)) {
            applyBuff(fighter, fighter, buff, LOG_ACTION_FIGHT_BUFF);
        }
    });
}

void fighterASkill2Fighter(const SkillUse& use, const Unit* checkUnit) {
    skill2Fighter(*use.skillVo, use, checkUnit);
}

void fighterPSkill2Fighter(const SkillUse& use, const Unit* checkUnit) {
    for (const auto& passive : passivesFor(*use.fightUnit, *use.skillVo)) skill2Fighter(*passive, use, checkUnit);
}

// The target count is measured on the used skill's list in the use, not on the targets that the
// passive finds here. Each pair of target and buff gets a test, and so a chance, of its own.
void fighterPSkillNewChoice2BeAttacker(const SkillUse& use) {
    auto& fighter = *use.fightUnit;
    for (const auto& passive : passivesFor(fighter, *use.skillVo)) {
        if (!hasOwnTargets(*passive, *use.skillVo)) continue;
        for (const auto& target : getBeAttackers(fighter, *passive)) {
            eachBuff(*passive, [&](const BuffVoPtr& buff) {
                if (buff->enableToBeAttacker && checkEnabled(*buff, ON_OWN_TARGETS, *target, &use)) {
                    applyBuff(fighter, *target, buff, LOG_ACTION_FIGHT_BUFF);
                }
            });
        }
    }
}

void skill2BeAttacker(const Skill& skill, Unit& owner, Unit& attacked, BufferTrigger::Rules rules) {
    eachBuff(skill, [&](const BuffVoPtr& buff) {
        if (buff->enableToBeAttacker && checkEnabled(*buff, rules, attacked)) {
            applyBuff(owner, attacked, buff, LOG_ACTION_BE_ATTACK_BUFF);
        }
    });
}

/// The used skill's buffs, then those of the passive skills that take the used skill's targets.
void fighterAPSkill2BeAttacker(Unit& beAttackUnit, const SkillUse& use) {
    auto& fighter = *use.fightUnit;
    const auto& used = *use.skillVo;
    skill2BeAttacker(used, fighter, beAttackUnit, ON_ATTACKED);
    for (const auto& passive : passivesFor(fighter, used)) {
        if (!hasOwnTargets(*passive, used)) skill2BeAttacker(*passive, fighter, beAttackUnit, ON_ATTACKED);
    }
}

void beAttackerPSkill2BeAttacker(Unit& beAttackUnit, const SkillUse& use) {
    for (const auto& passive : passivesFor(beAttackUnit, *use.skillVo)) {
        skill2BeAttacker(*passive, beAttackUnit, beAttackUnit, IN_DEFENCE);
    }
}

void applyToItself(Unit& unit, const BuffVoPtr& buff) {
    applyBuff(unit, unit, buff, LOG_ACTION_ENTER_SCENE_BUFF);
}

/// The dying unit can carry no buff, so each target owns what it gets.
void beAttackerOnDie(Unit& unit, const SkillUse& use) {
    const auto* result = use.resultOf(unit);
    // Hit records the loss as zero or less without taking it from curHp, hence the comparison of
    // sizes: with 300 hp left, a loss of 300 counts as death and one of 299 does not.
    if (!result || unit.vo().curHp() > std::abs(result->lostHp)) return;

    for (const auto& passive : unit.vo().passiveSkillList) {
        eachBuff(*passive, [&](const BuffVoPtr& buff) {
            if (buff->triggerType != BUFF_TRIGGER_TYPE_ON_DIE) return;
            for (const auto& target : getBeAttackers(unit, *passive)) {
                if (checkEnabled(*buff, ON_DIE, *target)) applyToItself(*target, buff);
            }
        });
    }
    for (const auto& buff : unit.vo().initBuffList) {
        if (buff->triggerType != BUFF_TRIGGER_TYPE_ON_DIE || !checkEnabled(*buff, ON_DIE, unit)) continue;
        for (const auto& enemy : FightPlugin::unitsOf(unit.field().getSideUnitList(unit.reverseSide()))) {
            applyToItself(*enemy, buff);
        }
    }
}

void enterWithPassive(Unit& unit, const Skill& passive) {
    eachBuff(passive, [&](const BuffVoPtr& buff) {
        if (buff->hasCallEnterScene || buff->triggerType != BUFF_TRIGGER_TYPE_ENTER_SCENE) return;
        for (const auto& target : getBeAttackers(unit, passive)) {
            if (checkEnabled(*buff, ON_ENTERING, *target)) applyBuff(unit, *target, buff, LOG_ACTION_ENTER_SCENE_BUFF);
        }
        // Marked once the targets have been walked, even if none passed its test, so a failed
        // chance is not tried again at a later entry.
        buff->hasCallEnterScene = true;
    });
}

}  // namespace

BuffPtr createBuff(Unit& owner, Unit& effector, const BuffVoPtr& buffVo) {
    if (owner.hasFinal() || effector.hasFinal()) return nullptr;
    // A summon may take either unit off the field.
    const Units keep{owner.shared_from_this(), effector.shared_from_this()};
    for (const auto& [type, makeKind] : KINDS) {
        if (type != buffVo->type) continue;
        const auto buff = makeKind(owner, effector, buffVo);
        buff->start();
        // Not null does not mean live: start may already have ended the buff, as happens to a link
        // that finds no unit.
        return buff;
    }
    fw::report(fmt::format("【错误】无法识别的buff类型 {} {}", buffVo->id, buffVo->type));
    return nullptr;
}

BuffPtr applyBuff(Unit& owner, Unit& effector, const BuffVoPtr& buffVo, std::optional<int> logType) {
    // Tested here although createBuff tests it again, so that a unit that has left causes no log
    // entry and ends no live buff.
    if (owner.hasFinal() || effector.hasFinal()) return nullptr;
    if (logType) owner.field().plugLog().logCreateBuff(owner, effector, buffVo->id, *logType);
    // Walks a copy, as a buff that ends may leave the list. Old buffs go before the new one joins,
    // so a record that lists its own templateId in replaceIds ends the earlier buff and not
    // itself.
    for (const auto& live : std::vector(effector.buffList())) {
        if (&live->effector() == &effector && fw::contains(buffVo->replaceIds, live->vo().templateId)) live->finalize();
    }
    return createBuff(owner, effector, buffVo);
}

void startFight(const SkillUse& use) {
    fighterASkill2Fighter(use, nullptr);
    fighterPSkill2Fighter(use, nullptr);
    fighterPSkillNewChoice2BeAttacker(use);
}

// Called before the damage to this unit is worked out, so a buff gained here, such as a shield,
// already counts in the hit.
void beAttack(Unit& beAttackUnit, const SkillUse& use) {
    fighterAPSkill2BeAttacker(beAttackUnit, use);
    beAttackerPSkill2BeAttacker(beAttackUnit, use);
}

void afterCacualte(const SkillUse& use) {
    for (const auto& unit : use.beAttackUnitList) {
        fighterASkill2Fighter(use, unit.get());
        fighterPSkill2Fighter(use, unit.get());
        beAttackerOnDie(*unit, use);
    }
}

void enterScene(Unit& unit) {
    if (unit.field().vo().curRound() > 1) {
        for (const auto& passive : unit.vo().passiveSkillList) enterWithPassive(unit, *passive);
    }
    for (const auto& buff : unit.vo().initBuffList) {
        if (buff->hasCallEnterScene || !checkEnabled(*buff, ON_ENTERING, unit)) continue;
        applyToItself(unit, buff);
        // Unlike a passive's buff, one that failed its test stays unmarked and may be tried at the
        // next entry.
        buff->hasCallEnterScene = true;
    }
}

void initReInTeamBuff(Unit& unit) {
    // The exchange empties the list, so a second call finds nothing to rebuild. The rounds are set
    // after the start because creation takes only the record; a reported 0 ends the buff at once.
    for (const auto& reported : std::exchange(unit.vo().teamBuffList, {})) {
        if (const auto buff = createBuff(unit, unit, reported.buff)) buff->setLastRound(reported.targetRound);
    }
}

void onChangeRound(const Units& unitList) {
    // The copy holds the units and stays as it is if a buff summons another, which this walk does
    // not visit. A unit that leaves midway is refused by checkEnabled.
    for (const auto& unit : Units(unitList)) {
        const auto tryBuff = [&](const BuffVoPtr& buff) {
            if (checkEnabled(*buff, ON_NEW_ROUND, *unit)) applyToItself(*unit, buff);
        };
        for (const auto& skill : unit->vo().skillList) eachBuff(*skill, tryBuff);
        for (const auto& buff : unit->vo().initBuffList) tryBuff(buff);
    }
}

}  // namespace gm::FightBuffer::BuffManager
