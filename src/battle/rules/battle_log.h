// The account of a wave as rounds, attacks and effects: written while the client computes, and read in a replay.
#pragma once

#include <string>

#include "battle/rules/skill_use.h"
#include "framework/scope.h"

namespace p13 {
class LogAction;
class LogDetail;
}  // namespace p13

namespace gm::FightPlugin {

/// Records nothing in a replay or a battle that the server controls.
class BattleLog : public fw::Scope {
public:
    /// Starts recording the battle, and opens a round at every change of its round.
    void initialize(const FightData::FightSceneVo& battle);

    /// The result message with the log so far; null when nothing is recorded.
    const std::shared_ptr<p13::cs_13002>& msg() const { return _msg; }

    void logFight(const FightData::SkillUse& use);
    void logBeAttack(const FightUnit::FightUnitBase& beAttackUnit, const FightVo::FightCaculateVo& result);
    void logCreateBuff(const FightUnit::FightUnitBase& owner, const FightUnit::FightUnitBase& effector, int buffId,
                       int action);

private:
    void openRound(int round);
    /// Null while no action is open.
    p13::LogDetail* addDetail(int action, const FightUnit::FightUnitBase& unit);

    std::shared_ptr<p13::cs_13002> _msg;
    p13::LogAction* _action = nullptr;
};

namespace LogParser {

/// The result that a hit record states.
FightVo::FightCaculateVo readHit(const p13::LogDetail& hit);
/// One line a record, for a developer.
std::string describe(const p13::LogAction& action, const Battlefield& field);

}  // namespace LogParser

}  // namespace gm::FightPlugin
