/*
 * Replays logged actions as attacks on the field. `ControlModeAutoPlay` finds the log record of
 * the current round and steps through its actions with `_taken`, starting one when `mayStart`
 * allows it. `LogPlayer` gathers the details of an action into a `SkillUse`, hands that to
 * `BattlePlays`, and keeps the handle in `_previous` so that the next action can be timed against
 * it. A round whose log runs dry while units still wait is closed, or the battle is lost.
 */
#include "battle/flow/control_mode_auto_play.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/fight_manager.h"
#include "battle/rules/acting_order.h"
#include "battle/rules/battle_log.h"
#include "battle/rules/battle_plays.h"
#include "battle/rules/buff_manager.h"
#include "battle/timeline/fight_handle.h"
#include "platform/base/log.h"
#include "protocol/p13.pb.h"
#include "tables/t_buff_template_table.h"

namespace gm::FightPlugin {

using namespace Fight::Config;
using FightData::SkillUse;

// An action that names no attacker goes once the last attack has played, rather than holding every later action of
// the log until the mode is replaced.
bool LogPlayer::mayStart(const p13::LogAction& action) const {
    const auto* previous = _previous ? FightUnit::asFightUnit(_previous->fightUnit.get()) : nullptr;
    // With no earlier attack, or one whose attacker has stopped playing, the action starts
    // whatever it holds.
    if (!previous || !previous->playingEffect()) return true;
    for (const auto& detail : action.detail_list()) {
        if (detail.action() != LOG_ACTION_USESKILL) continue;
        // The first skill detail decides; later ones in the same action are not looked at.
        return LocateFighter::enablePlayNext(_previous.get(), _manager.getUnitById(detail.id()).get());
    }
    return false;
}

UnitPtr LogPlayer::playByDetailList(const p13::LogAction& action) {
    if (hasFinal()) return nullptr;
    SkillUse use;
    // First pass: collects attacker, skill, targets and hits. Entry buffs take hold here, so they
    // work even in an action without an attack.
    for (const auto& detail : action.detail_list()) readDetail(detail, use);
    // `readDetail` sets a skill only together with its unit, so a skill here means that
    // `fightUnit` is not null.
    if (!use.skillVo || use.fightUnit->hasFinal()) return nullptr;

    // The player's own flight leaves the battle instead of being played as an attack.
    if (use.fightUnit == _manager.playerUnit() && use.skillVo->id == FightVo::FightUnitSkillVo::ESCAPE_ID) {
        _manager.escapeBattle();
        return nullptr;
    }
    use.fightUnit->setMyTryRound(_manager.vo().curRound);
    _previous = BattlePlays::getInstance().prepareSkill(use);
    BattlePlays::playSkill(*_previous, use);

    // Second pass, after the skill has started: buffs tied to the attack. An action that returned
    // early above never applies them.
    for (const auto& detail : action.detail_list()) {
        if (detail.action() == LOG_ACTION_FIGHT_BUFF || detail.action() == LOG_ACTION_BE_ATTACK_BUFF) applyBuff(detail);
    }
    return use.fightUnit;
}

void LogPlayer::readDetail(const p13::LogDetail& detail, SkillUse& use) {
    switch (detail.action()) {
        case LOG_ACTION_USESKILL:
            use.fightUnit = unitOf(detail.id());
            // `para1` is looked up among the unit's own skills. Without a match the skill stays
            // null, and `playByDetailList` starts no attack.
            use.skillVo = use.fightUnit ? use.fightUnit->getSkillById(detail.para1()) : nullptr;
            if (use.fightUnit && !use.skillVo) {
                pf::log("battle", fmt::format("the log's unit {} has no skill {}", detail.id(), detail.para1()));
            }
            break;
        case LOG_ACTION_BEATTACK:
            if (const auto target = unitOf(detail.id())) {
                use.beAttackUnitList.push_back(target);
                use.caculateList.emplace(target.get(),
                                         std::make_shared<FightVo::FightCaculateVo>(LogParser::readHit(detail)));
            }
            break;
        case LOG_ACTION_ENTER_SCENE_BUFF: applyBuff(detail); break;
        case LOG_ACTION_ESCAPE:
            // A unit that flees becomes a target without a calculated hit; a dead one is left out.
            if (const auto unit = unitOf(detail.id()); unit && !unit->isDead()) use.beAttackUnitList.push_back(unit);
            break;
        default: break;
    }
}

UnitPtr LogPlayer::unitOf(int id) const {
    auto unit = _manager.getUnitById(id);
    if (!unit) pf::log("battle", fmt::format("the log names no unit {}", id));
    return unit;
}

// The detail gives the buff in `para1`, the unit that causes it in `para2` and its bearer in `id`.
// All three must be found before anything is applied.
void LogPlayer::applyBuff(const p13::LogDetail& detail) {
    const auto* row = tables::find(&tables::BuffTemplate::buff_id, detail.para1());
    if (!row) return pf::log("battle", fmt::format("the log names no buff {}", detail.para1()));
    const auto effector = _manager.getUnitById(detail.para2());
    if (!effector)
        return pf::log("battle", fmt::format("the log's buff {} names no effector {}", row->buff_id, detail.para2()));
    const auto owner = unitOf(detail.id());
    if (!owner) return;
    fw::guarded("battle log", [&] {
        FightBuffer::BuffManager::applyBuff(*owner, *effector, std::make_shared<FightVo::FightUnitBuffVo>(*row));
    });
}

// Shares ownership of the set-up message, because `_round` points into it.
ControlModeAutoPlay::ControlModeAutoPlay(FightManager& manager) : LogPlayer(manager), _setUp(manager.vo().msg) {}

void ControlModeAutoPlay::onNewRound(int newRound) {
    if (newRound == 0) return;
    const auto& rounds = _setUp->round_info();
    const auto found = std::find_if(rounds.begin(), rounds.end(), [&](auto& each) { return each.round() == newRound; });
    // Null when the log skips this round; `nextDetailList` then finds nothing and `play` may give
    // the round up.
    _round = found == rounds.end() ? nullptr : &*found;
    _taken = 0;
}

const p13::LogAction* ControlModeAutoPlay::nextDetailList() const {
    // Looks ahead without moving `_taken`. With `_taken` at 0 and an empty action before an
    // attack, it answers the attack at index 1.
    for (int i = _taken; _round && i < _round->action_list_size(); ++i) {
        if (!_round->action_list(i).detail_list().empty()) return &_round->action_list(i);
    }
    return nullptr;
}

void ControlModeAutoPlay::play() {
    const auto* next = nextDetailList();
    if (!next) {
        // An empty log alone is not enough: effects must have ended and the round must still be
        // open, or units would be cut off in mid-play.
        if (_manager.allEffectPlayEnd() && !_manager.thisRoundFinished()) giveUpRound();
    } else if (mayStart(*next)) {
        // Takes the action at `_taken`, which may be an empty one before `next`. That one starts
        // nothing, and the following call reaches the next index.
        playByDetailList(_round->action_list(_taken++));
    }
}

// The log has nothing more for units that are still waiting. A log that has run out altogether counts as a loss.
void ControlModeAutoPlay::giveUpRound() {
    auto& battle = _manager.vo();
    pf::log("battle",
            fmt::format("【警告】无法定位下一次发起攻击的攻击者 round {}, action {}", battle.curRound(), _taken));
    const auto& rounds = _setUp->round_info();
    // With rounds 1, 2 and 5 logged, round 3 is closed because 5 is still to come; in round 5
    // nothing is later, so the battle is lost.
    if (std::any_of(rounds.begin(), rounds.end(), [&](auto& each) { return each.round() > battle.curRound(); })) {
        _manager.closeRound();
    } else {
        battle.focusLose = true;
    }
}

}  // namespace gm::FightPlugin
