/*
 * Records a manually controlled battle as a protobuf message of rounds, actions and details, and
 * turns such records back into hits or readable text. A change of round opens a round with a first
 * action, each skill use opens another, and hits and buffs are appended to whichever action is
 * open. The writer and LogParser share the field layout and the flag order, so both must change
 * together.
 */
#include "battle/rules/battle_log.h"

#include <fmt/format.h>

#include "battle/rules/battlefield.h"
#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "platform/base/log.h"
#include "protocol/on_arena.h"
#include "protocol/p13.pb.h"

namespace gm::FightPlugin {

using namespace Fight::Config;
using FightUnit::FightUnitBase;
using Hit = FightVo::FightCaculateVo;

namespace {

/// The flags of a hit record, from the lowest bit.
constexpr std::array FLAG_BITS = {&Hit::shield,    &Hit::block,   &Hit::crit,     &Hit::mustDie,
                                  &Hit::shieldGod, &Hit::nothing, &Hit::multiple, &Hit::dizzmm};

// Block and crit alone set bits 1 and 2, which gives 2 + 4 = 6. The order of FLAG_BITS is part of
// the record format, so moving an entry changes what existing records mean.
int flagsOf(const Hit& hit) {
    int flags = 0;
    for (std::size_t bit = 0; bit < FLAG_BITS.size(); ++bit) flags |= hit.*FLAG_BITS[bit] << bit;
    return flags;
}

}  // namespace

void BattleLog::initialize(const FightData::FightSceneVo& battle) {
    // Without a message no round is ever opened, so _action stays null and the log calls do
    // nothing.
    if (battle.serverControl() || battle.controlMode != CONTROL_TYPE_MINUAL) return;
    _msg = Protocol::makeOnArena<p13::cs_13002>();
    bind(battle.curRound, &BattleLog::openRound);
}

void BattleLog::openRound(int round) {
    if (round == 0) return;
    auto& record = *_msg->add_round_info();
    record.set_round(round);
    // This first action collects whatever happens in the round before anyone uses a skill. The
    // pointer refers into _msg and stays valid while more entries are added, but not if the rounds
    // are cleared.
    _action = record.add_action_list();
}

p13::LogDetail* BattleLog::addDetail(int action, const FightUnitBase& unit) {
    if (!_action) return nullptr;
    auto* detail = _action->add_detail_list();
    detail->set_action(action);
    detail->set_id(unit.vo().id);
    return detail;
}

void BattleLog::logFight(const FightData::SkillUse& use) {
    if (!_action) return;
    // An open action implies at least one round, so rbegin is valid here, and addDetail below
    // cannot return null.
    _action = _msg->mutable_round_info()->rbegin()->add_action_list();
    addDetail(LOG_ACTION_USESKILL, *use.fightUnit)->set_para1(use.skillVo->id);
}

void BattleLog::logBeAttack(const FightUnitBase& beAttackUnit, const Hit& result) {
    auto* detail = addDetail(LOG_ACTION_BEATTACK, beAttackUnit);
    if (!detail) return;
    detail->set_para1(fw::toInt(result.lostHp));
    // This is the current hp plus lostHp: 800 and -150 give 650. readHit hands it back as syncHp,
    // so the call must come while curHp does not yet include this hit.
    detail->set_para2(fw::toInt(beAttackUnit.vo().curHp() + result.lostHp));
    detail->set_para3(flagsOf(result));
    // Zeros are left unset from here on, and readHit then gets the protobuf default of the field.
    if (result.sacrifice != 0) detail->set_para4(fw::toInt(result.sacrifice));
    if (result.oppHurt != 0) detail->set_para5(fw::toInt(result.oppHurt));
    if (result.suckBlood != 0) detail->set_para6(fw::toInt(result.suckBlood));
    if (result.unbeatable != 0) detail->set_para7(result.unbeatable);
    if (result.restraint != 0) detail->set_para8(result.restraint);
}

// The detail names the owner as its unit and the effector in para2. A warning appears only when a
// message exists but no round is open yet; a battle that is not recorded stays silent.
void BattleLog::logCreateBuff(const FightUnitBase& owner, const FightUnitBase& effector, int buffId, int action) {
    if (auto* detail = addDetail(action, owner)) {
        detail->set_para1(buffId);
        detail->set_para2(effector.vo().id);
    } else if (_msg) {
        pf::log("battle", fmt::format("【警告】无法将BUFF存储到日志 {}", action));
    }
}

Hit LogParser::readHit(const p13::LogDetail& hit) {
    Hit result;
    result.lostHp = hit.para1();
    if (hit.has_para2()) result.syncHp = hit.para2();
    // The shift binds tighter than the mask, so each step tests one bit: 6 gives true at bits 1
    // and 2 and false elsewhere.
    for (std::size_t bit = 0; bit < FLAG_BITS.size(); ++bit) result.*FLAG_BITS[bit] = (hit.para3() >> bit & 1) != 0;
    result.sacrifice = hit.para4();
    result.oppHurt = hit.para5();
    result.suckBlood = hit.para6();
    result.unbeatable = hit.para7();
    result.restraint = hit.para8();
    return result;
}

std::string LogParser::describe(const p13::LogAction& action, const Battlefield& field) {
    static constexpr std::array LABELS = {"使用技能", "受到攻击", "攻击前buff", "受击时buff", "进场景buff"};
    constexpr std::string_view SEPARATOR = "--------\n";
    // A unit that is no longer on the field is shown by its bare id.
    const auto named = [&](int id) {
        const auto unit = field.getUnitById(id);
        return unit ? fmt::format("{}({})", unit->vo().name, id) : std::to_string(id);
    };

    std::string text(SEPARATOR);
    for (const auto& detail : action.detail_list()) {
        const auto* label = fw::elementAt(LABELS, detail.action());
        // The action number picks the label, and records with a number outside the table are left
        // out of the text.
        if (!label) continue;
        text += fmt::format("{} {} ", *label, named(detail.id()));
        if (detail.action() == LOG_ACTION_USESKILL) {
            text += fmt::format("{}\n", detail.para1());
        } else if (detail.action() == LOG_ACTION_BEATTACK) {
            text += fmt::format("* {} = {}\n", detail.para1(), detail.para2());
        } else {
            text += fmt::format("{} -> {}\n", detail.para1(), named(detail.para2()));
        }
    }
    return text += SEPARATOR;
}

}  // namespace gm::FightPlugin
