/*
 * Carries a unit through its turn and its wounds: choosing and paying for a skill, taking a
 * prepared result, dying, reviving, and ageing its buffs. A turn runs from fightSkill, which only
 * tests, to beginSkill, which spends fury and sets the cooldown; beAttack then applies the outcome
 * to striker and struck. Hp changes go through the record, and onHpChanged answers them with the
 * death steps. One buff list serves both the buffs acting on the unit and those it cast, so
 * readers filter it by effector or owner.
 */
#include "battle/rules/fight_unit.h"

#include <algorithm>

#include "battle/rules/acting_order.h"
#include "battle/rules/attribute_buffs.h"
#include "battle/rules/battlefield.h"
#include "battle/rules/damage_buffs.h"
#include "battle/rules/target_rules.h"
#include "battle/timeline/fight_handle.h"
#include "framework/timer/timer_manager.h"
#include "scene/role/role_base.h"

namespace gm::FightUnit {

using namespace Fight::Config;
using FightData::FightHandle;
using FightVo::FightUnitSkillVo;

FightUnitBase::FightUnitBase(Battlefield& field, std::unique_ptr<FightVo::FightUnitBaseVo> vo)
    : _field(field), _vo(std::move(vo)) {}

// The role is let go last, so role() still answers while the play is interrupted and the buffs
// end. The handle is cleared before the interrupt, so code reached from there finds none.
void FightUnitBase::finalize() {
    if (hasFinal()) return;
    endScope();
    if (const auto running = std::exchange(handle, nullptr)) running->interrupt();
    removeAllBuff();
    leaveField();
}

bool FightUnitBase::isDead() const {
    return _vo->curHp() <= 0 || _vo->escape;
}

bool FightUnitBase::canAct() const {
    return !hasFinal() && !isDead() && !inDizz() && visible();
}

bool FightUnitBase::enableBeAttack() const {
    return _vo->curHp() > 0 && !hasFinal();
}

// The first usable skill wins, so the order of skillList is the order of preference.
SkillPtr FightUnitBase::fightSkill() {
    for (const auto& skill : _vo->skillList) {
        if (skillIsEnableFight(*skill)) return skill;
    }
    return nullptr;
}

bool FightUnitBase::skillIsEnableFight(const FightUnitSkillVo& skill) {
    // Silence bars only skills that cost fury; a free one still passes.
    if (skill.costFury > 0 && inSilence()) return false;
    if (_vo->curFury() < skill.costFury || skill.isPassive || skill.cd() > 0) return false;
    for (const auto& partner : unionSkillFriends(skill)) {
        if (!partner || partner->isDead()) return false;
    }
    return std::ssize(FightPlugin::LocateBeAttacker::getBeAttackers(*this, skill)) >= skill.targetCountLimit;
}

SkillPtr FightUnitBase::getSkillById(int skillId) const {
    if (skillId == FightUnitSkillVo::ESCAPE_ID) return std::make_shared<FightUnitSkillVo>();
    for (const auto& skill : _vo->skillList) {
        if (skill->id == skillId) return skill;
    }
    return nullptr;
}

Units FightUnitBase::unionSkillFriends(const FightUnitSkillVo& skill) const {
    Units partners;
    for (const int templateId : skill.unionFriendIds) {
        partners.push_back(_field.plugUnitList().getUnitByTemplateId(side(), templateId));
    }
    return partners;
}

void FightUnitBase::setMyTryRound(int round) {
    if (round == myTryRound()) return;
    myTryRound = round;
    // A stunned unit uses no skill, so useSkill never writes its curRound; being offered the turn
    // counts instead.
    if (inDizz()) _vo->curRound = round;
}

bool FightUnitBase::playingEffect() const {
    return handle && handle->isPlaying() &&
           fw::TimerManager::getInstance().curTime() - handle->createTime <= HANDLE_EXPR_TIME;
}

void FightUnitBase::beginSkill(FightHandle& play) {
    if (hasFinal() || !play.skillVo) return;
    useSkill(play);
    FightPlugin::LocateFighter::syncUnitRound(*this);
}

void FightUnitBase::useSkill(const FightHandle& play) {
    auto& skill = *play.skillVo;
    // An escape costs no fury, sets no cooldown and tells the story nothing. The play's target
    // list here holds the units that leave along with this one.
    if (skill.id == FightUnitSkillVo::ESCAPE_ID) {
        _vo->escape = true;
        for (const auto& actor : play.beAttackUnitList) {
            if (const auto* follower = asFightUnit(actor.get())) follower->vo().escape = true;
        }
        return;
    }
    _vo->setCurFury(_vo->curFury() - skill.costFury);
    _vo->curRound = _field.vo().curRound();
    // onRoundChanged takes one off at each change of round: with cdCount 2 the skill is still
    // barred after the first change and clears the cooldown test after the second.
    skill.setCd(skill.cdCount);
    if (const auto story = _field.plugStory()) story->unitUseSkill(*this);
}

double FightUnitBase::beAttack(FightHandle& play) {
    auto* result = play.resultOf(this);
    auto* attacker = asFightUnit(play.fightUnit.get());
    if (!result || result->hpHasBeenSet || !attacker) return 0;
    // Marked before any hp moves, so a repeated call for the same result changes nothing and
    // answers 0.
    result->hpHasBeenSet = true;

    attacker->vo().changeHp(-result->sacrifice);
    attacker->vo().changeHp(-result->oppHurt);
    attacker->vo().changeHp(result->suckBlood);
    const double shown = takeHit(*result);

    for (const auto& buff : FightBuffer::buffsOn<FightBuffer::BuffRestraint>(*attacker)) buff->dealRestraint(*this);
    // Walks a copy, so a buff that leaves the list during its effect does not upset the loop.
    for (const auto& buff : std::vector(_buffList)) {
        if (&buff->effector() == this) buff->playEffect();
    }
    if (const auto story = _field.plugStory()) story->unitBeAttack(*this);
    return shown;
}

double FightUnitBase::takeHit(const FightVo::FightCaculateVo& result) {
    const auto links = FightBuffer::buffsOn<FightBuffer::BuffLink>(*this);
    // A link that holds no one would share the hit out among zero units.
    if (!links.empty() && links.front()->linksAnyone()) return links.front()->dealLink(result);
    // lostHp is a signed change, negative for a wound. A given syncHp is a target instead: from
    // 300 hp with syncHp 120 the change is -180, while the number shown remains lostHp.
    _vo->changeHp(result.syncHp ? *result.syncHp - _vo->curHp() : result.lostHp);
    return result.lostHp;
}

void FightUnitBase::relive(std::optional<double> reliveHp) {
    // Read before the hp is written; afterwards isDead would already describe the revived unit and
    // no revival would show.
    const bool wasDead = isDead();
    const double before = _vo->curHp();
    // A revival that came to 0 hp would stand a dead unit up.
    _vo->setCurHp(std::max(reliveHp.value_or(_vo->maxHp()), 1.0));
    // Whoever follows the hp hears of a revival even when it leaves the hp as it was.
    if (_vo->curHp() == before) _vo->curHp.notify();
    // An escaped unit stays dead, so it is not shown standing again.
    if (wasDead && !isDead() && !hasFinal()) showRevival();
}

void FightUnitBase::onHpChanged(double curHp) {
    if (curHp > 0) return;
    _field.plugStar().flush();
    showDeath();
    removeAllBuff();
    // Told last, when the death is showing and the buffs have been cleared. An escape with hp left
    // does not come this way, since it leaves curHp alone.
    _field.unitDied.notify(this);
}

void FightUnitBase::onRoundChanged() {
    for (const auto& buff : std::vector(_buffList)) {
        // The caster's side counts, not the bearer's: a buff listed with both units loses one
        // round per change, going from 3 to 2 and not to 1.
        if (&buff->owner() == this && !buff->hasFinal()) buff->setLastRound(buff->lastRound() - 1);
    }
    for (const auto& skill : _vo->skillList) skill->setCd(skill->cd() - 1);
}

void FightUnitBase::addBuff(BuffPtr buff) {
    const bool onItself = &buff->owner() == &buff->effector();
    // Buffs from others go in front, the newest first, and self-cast ones at the end: own A, then
    // foreign B and C, gives C, B, A. takeHit uses just the first link, so this order decides
    // which one shares the hit.
    _buffList.insert(onItself ? _buffList.end() : _buffList.begin(), std::move(buff));
}

void FightUnitBase::removeBuff(const FightBuffer::BufferBase& buff) {
    std::erase_if(_buffList, [&](const BuffPtr& each) { return each.get() == &buff; });
}

std::vector<BuffPtr> FightUnitBase::ownBuffs(std::string_view buffType) const {
    std::vector<BuffPtr> found;
    for (const auto& buff : _buffList) {
        if (&buff->effector() == this && buff->type() == buffType) found.push_back(buff);
    }
    return found;
}

bool FightUnitBase::haveTypeBuff(std::string_view buffType) const {
    return !ownBuffs(buffType).empty();
}

void FightUnitBase::removeAllBuff() {
    // The list is emptied first, so a buff that calls removeBuff while ending cannot disturb the
    // loop. Buffs acting on this unit end with it; those it cast on others are handed over.
    for (const auto& buff : std::exchange(_buffList, {})) {
        if (&buff->effector() == this) {
            buff->finalize();
        } else {
            buff->handOver();
        }
    }
}

FightUnitBase* asFightUnit(Actor* actor) {
    // A null actor also gives null, so callers need just one test.
    return dynamic_cast<FightUnitBase*>(actor);
}

}  // namespace gm::FightUnit
