/*
 * Keeps a server-computed battle in step with the server. A new round is announced with 13009, and
 * `play` sends the player's choice once with 13008. The round's log then fills `_unread`, which a
 * timer drains attack by attack. When the queue is empty and the effects have ended, `play` moves
 * to the next round, and the cycle starts again.
 */
#include "battle/flow/control_mode_team.h"

#include <algorithm>

#include "battle/flow/fight_manager.h"
#include "battle/rules/acting_order.h"
#include "battle/rules/battle_log.h"
#include "battle/rules/unit_kinds.h"
#include "framework/util/lists.h"
#include "platform/base/log.h"
#include "protocol/p13.pb.h"

namespace gm::FightPlugin {

namespace {

constexpr double PLAY_INTERVAL = 0.5;

}  // namespace

ControlModeTeamFighter::ControlModeTeamFighter(FightManager& manager)
    : LogPlayer(manager), _lastServerRound(manager.vo().curRound) {}

void ControlModeTeamFighter::start() {
    every(PLAY_INTERVAL, &ControlModeTeamFighter::playLogDetail);
    ControlMode::start();
}

void ControlModeTeamFighter::onNewRound(int newRound) {
    const auto& units = _manager.actingOrder();
    // Waiting is shown only if some unit in the acting order is a `FightUnitUser`.
    waitingOther = std::any_of(units.begin(), units.end(), [](const UnitPtr& unit) {
        return dynamic_cast<FightUnit::FightUnitUser*>(unit.get()) != nullptr;
    });
    if (newRound != 0) _manager.net().send13009(newRound);

    // The server waits for everyone's choice, even of a player who cannot act.
    const auto player = _manager.playerUnit();
    if (player && (player->isDead() || player->inDizz()) && !player->vo().skillList.empty()) {
        // The first skill, with no targets, stands in for the missing choice.
        _manager.net().send13008(newRound, *player->vo().skillList.front(), {});
    }
}

void ControlModeTeamFighter::play() {
    // Only to offer turns, which the skill bar's count-down follows.
    LocateFighter::getFighter(_manager);
    syncSelectSkill();

    const int round = _manager.vo().curRound;
    // Round 4 ends once its log has been played. The counter becomes 5 while `_lastServerRound`
    // stays 4, so no further step happens until the log of round 5 arrives.
    if (round > 0 && round == _lastServerRound && thisRoundAllRead()) _manager.vo().setCurRound(round + 1);
}

void ControlModeTeamFighter::syncSelectSkill() {
    const int round = _manager.vo().curRound;
    const auto player = _manager.playerUnit();
    if (_lastSyncedRound == round || !player || !player->enableFight()) return;
    if (const auto skill = player->fightSkill()) {
        // Marked only when a skill was ready; until then each `play` tries again.
        _lastSyncedRound = round;
        _manager.net().send13008(round, *skill, player->customTarget());
    }
}

bool ControlModeTeamFighter::thisRoundAllRead() const {
    return _unread.empty() && _manager.allEffectPlayEnd();
}

void ControlModeTeamFighter::onRecvDetailList(const p13::sc_13006& msg) {
    if (hasFinal()) return;
    waitingOther = false;
    if (msg.round() != _manager.vo().curRound()) _manager.vo().setCurRound(msg.round());
    for (const auto& action : msg.action_list()) {
        if (fw::Runtime::current().inDebugMode()) pf::log("battle", LogParser::describe(action, _manager));
        // Copied, since the queue outlives the received message.
        _unread.push_back(std::make_shared<p13::LogAction>(action));
    }
    // Set after the queue is filled, so the round cannot count as received before its actions are
    // waiting.
    _lastServerRound = msg.round();
}

void ControlModeTeamFighter::playLogDetail() {
    // At most one action leaves per tick, and a front that may not start yet holds back those
    // behind it.
    if (_unread.empty() || !mayStart(*_unread.front())) return;
    const auto action = *fw::shift(_unread);
    if (const auto attacker = playByDetailList(*action)) {
        // A negative index, for an attacker not in the acting order, becomes 0.
        _manager.vo().lastFighterIndex = std::max(fw::indexOf(_manager.actingOrder(), attacker), 0);
    }
}

}  // namespace gm::FightPlugin
