/*
 * Decides when a unit may act, which skill it takes and what follows from using it, for each kind
 * of unit. For the commanded player, `enableFight` opens the turn, `fightSkill` picks from the
 * same sources by priority, and `useSkill` wipes the choice so that the next turn starts empty.
 * Heroes pass fury on to their player, and monsters mark and decorate a boss as they enter.
 */
#include "battle/rules/unit_kinds.h"

#include "battle/rules/battle_events.h"
#include "battle/rules/battlefield.h"
#include "battle/timeline/fight_handle.h"
#include "model/core/text_format.h"
#include "model/guide/skill_announcements.h"
#include "protocol/p13.pb.h"
#include "scene/plugin/chat.h"
#include "scene/role/role_base.h"
#include "tables/t_monster_battle_template_table.h"
#include "ui/models/effect.h"

namespace gm::FightUnit {

using namespace Fight::Config;
using FightData::FightHandle;
using FightVo::FightUnitBaseVo;

namespace {

constexpr double SPEED_AMONG_PLAYERS = 999999;
constexpr double FURY_FOR_OWNER = 2;

template <class Vo = FightUnitBaseVo>
std::unique_ptr<FightUnitBaseVo> recordOf(const Battlefield& field, const p13::BattleUnit& detail) {
    return std::make_unique<Vo>(detail, field.vo().style());
}

}  // namespace

// Fills the same message the server sends, so a table monster goes through the ordinary record
// constructor. The table id goes into the low half of `proto_id`, where `readTemplate` looks it up
// again, and the health is written twice, as current and as full, so the monster starts unhurt.
p13::BattleUnit monsterUnit(const tables::MonsterBattleTemplate& monster) {
    p13::BattleUnit unit;
    unit.set_type(UNIT_TYPE_MONSTER);
    unit.mutable_proto_id()->set_low(static_cast<std::uint32_t>(monster.id));
    unit.mutable_pc_info()->set_quality(monster.quality);
    unit.set_cur_hp(monster.hp);
    unit.set_total_fury(monster.max_fury);
    unit.set_cur_fury(monster.init_fury);
    for (const int skillId : monster.skills) unit.add_skill_list()->set_skill_id(skillId);

    auto& attr = *unit.mutable_attr();
    attr.set_hp(monster.hp);
    attr.set_patk(monster.patk);
    attr.set_matk(monster.matk);
    attr.set_pdef(monster.pdef);
    attr.set_mdef(monster.mdef);
    attr.set_cri(monster.cri);
    attr.set_block(monster.block);
    attr.set_speed(monster.speed);
    return unit;
}

void ManualChoice::clear() {
    manualSkill = nullptr;
    manualTargets.clear();
    // Listeners are told last, so they find the skill and the targets already empty. They are told
    // even when nothing had been chosen.
    cleared.notify();
}

// The record must be made as a `FightUnitPlayerVo`, because `FightUnitPlayer::vo()` casts to that
// type without a check.
FightUnitPlayer::FightUnitPlayer(Battlefield& field, const p13::BattleUnit& detail)
    : FightUnitBase(field, recordOf<FightVo::FightUnitPlayerVo>(field, detail)) {
    if (field.vo().sceneType == SCENE_TYPE_5VE) vo().baseAttr.order = SPEED_AMONG_PLAYERS;
}

bool FightUnitPlayer::manualReady() const {
    return manualChoice.manualSkill && !manualChoice.manualTargets.empty() && !field().vo().inManualTargetState();
}

bool FightUnitPlayer::choosesByItself() const {
    return vo().autoFight() || inSilence() || worldStatus().trusteeship() > 0;
}

// The sources named here are the branches of `fightSkill`; a new one has to be added to both. A
// true answer does not promise a skill: automatic play may find none usable, and `fightSkill` then
// gives null.
bool FightUnitPlayer::enableFight() const {
    return canAct() && (choosesByItself() || vo().autoTimeUp() || manualReady() || vo().selectSkill());
}

SkillPtr FightUnitPlayer::fightSkill() {
    if (choosesByItself()) return firstAnnouncedUsableSkill();
    if (manualReady()) return manualChoice.manualSkill;
    if (vo().selectSkill()) return vo().selectSkill;
    if (!vo().autoTimeUp()) return nullptr;
    // `readSkills` sorts union skills first and then by falling fury cost, so the search from the
    // back meets the cheapest ordinary skill first: of a union skill and costs 4, 2 and 0 it takes
    // the 0.
    const auto& skills = vo().skillList;
    // A passive skill at the end of the list only adds to others, and is never used by itself.
    const auto cheapest = std::find_if(skills.rbegin(), skills.rend(), [](auto& skill) { return !skill->isPassive; });
    return cheapest == skills.rend() ? nullptr : *cheapest;
}

// The rule takes the first usable skill; a skill that the skill bar hides until its announcement is left out, or
// automatic play cast a skill that the bar did not show and that a later fight announced as new.
SkillPtr FightUnitPlayer::firstAnnouncedUsableSkill() {
    // The list runs from union skills and high costs downwards, so automatic play spends its fury
    // on the dearest skill it may use.
    for (const auto& skill : vo().skillList) {
        if (!FightGuide::awaitsAnnouncement(skill->templateId) && skillIsEnableFight(*skill)) return skill;
    }
    return nullptr;
}

void FightUnitPlayer::clearChoice() {
    manualChoice.clear();
    vo().selectSkill = SkillPtr();
    // Left set, the expired timer would let the next turn begin at once with a default skill.
    vo().autoTimeUp = false;
}

void FightUnitPlayer::useSkill(const FightHandle& play) {
    FightUnitBase::useSkill(play);
    clearChoice();
    // The skill is taken from `play`, as the player's own choice has just been emptied.
    sendStateEvent(Fight::EVENT.FIGHT_USE_SKILL, play.skillVo);
}

void FightUnitPlayer::finalize() {
    if (hasFinal()) return;
    manualChoice.clear();
    FightUnitBase::finalize();
}

FightUnitUser::FightUnitUser(Battlefield& field, const p13::BattleUnit& detail)
    : FightUnitBase(field, recordOf(field, detail)) {}

FightUnitFriend::FightUnitFriend(Battlefield& field, const p13::BattleUnit& detail)
    : FightUnitBase(field, recordOf(field, detail)) {}

UnitPtr FightUnitFriend::myOwner() const {
    // `playerUnit` is looked for on the left side only, so a hero on the right finds its player
    // through the grid, in the order of the slots.
    if (const auto player = field().playerUnit(); player && player->side() == side()) return player;
    for (const auto& unit : FightPlugin::unitsOf(field().getSideUnitList(side()))) {
        if (unit->vo().type == UNIT_TYPE_PLAYER) return unit;
    }
    return nullptr;
}

void FightUnitFriend::useSkill(const FightHandle& play) {
    FightUnitBase::useSkill(play);
    // Under server control no fury is added here. Otherwise `setCurFury` caps the gain: an owner
    // at 3 of 4 ends at 4, not 5.
    if (field().vo().serverControl()) return;
    if (const auto owner = myOwner()) owner->vo().setCurFury(owner->vo().curFury() + FURY_FOR_OWNER);
}

FightUnitMonster::FightUnitMonster(Battlefield& field, const p13::BattleUnit& detail)
    : FightUnitBase(field, recordOf(field, detail)) {}

// `shared_from_this` needs an owning pointer, which does not exist yet in the constructor, so the
// boss is registered here, after `createUnit` has made the unit.
void FightUnitMonster::initialize(bool disableInterlude) {
    enterField(disableInterlude, vo().maxFury() != 0 ? FuryBar::SINGLE : FuryBar::NONE);
    if (!vo().isBoss) return;
    field().bossUnit = shared_from_this();
    playBossEffect();
}

void FightUnitMonster::playBossEffect() {
    const auto ring = role()->createPlugEffect(1);
    ring->setEffectId("814022_a");
    ring->play(Plugin::Armature::LOOP_FOREVER);
    role()->scaleTo(1.2);
    resetOftScale();  // larger now, a huge boss may reach the top panels

    const auto& battle = field().vo();
    // The dare appears only in this scene type and before the last wave. Its text is formed before
    // the delay, so it names the wave at entry: wave 5 gives 8.
    if (battle.sceneType != SCENE_TYPE_RSYZ || battle.curWave() >= battle.totalWave) return;
    const auto dare = formatText("3回合内战胜我可跳至第%d波", {std::int64_t{battle.curWave()} + 3});
    after(2, [this, dare] { role()->plugChat->setMsg(dare); });
}

}  // namespace gm::FightUnit
