// The control mode that replays the round log of the set-up, and what it shares with the server-driven mode.
#pragma once

#include "battle/flow/control_mode.h"

namespace p13 {
class LogAction;
class LogDetail;
class LogRound;
}  // namespace p13

namespace gm::FightPlugin {

/// Plays logged actions. A record that names an unknown unit, skill or buff is reported and passed over.
class LogPlayer : public ControlMode {
protected:
    using ControlMode::ControlMode;

    /// Whether the attack before has got far enough for this action. One that names no attacker waits only for that
    /// attack to end: held longer, it would hold every record behind it for the rest of the wave.
    bool mayStart(const p13::LogAction& action) const;
    /// Answers the attacker, if an attack has started.
    UnitPtr playByDetailList(const p13::LogAction& action);

private:
    UnitPtr unitOf(int id) const;
    void readDetail(const p13::LogDetail& detail, FightData::SkillUse& use);
    void applyBuff(const p13::LogDetail& detail);

    std::shared_ptr<FightData::FightHandle> _previous;
};

class ControlModeAutoPlay : public LogPlayer {
public:
    explicit ControlModeAutoPlay(FightManager& manager);

    void play() override;

private:
    void onNewRound(int newRound) override;
    /// The next action of this round that is not empty, or null.
    const p13::LogAction* nextDetailList() const;
    void giveUpRound();

    std::shared_ptr<const p13::sc_13001> _setUp;
    const p13::LogRound* _round = nullptr;
    int _taken = 0;
};

}  // namespace gm::FightPlugin
