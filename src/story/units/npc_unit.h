// A foe that waits in a story scene: reaching it plays its scene and starts its fight, and beating it removes it.
#pragma once

#include "story/units/unit_base.h"

namespace gm::WorldStoryUnit {

class WorldStoryUnitNpc : public WorldStoryUnitBase {
public:
    using WorldStoryUnitBase::WorldStoryUnitBase;

    void autoDeal() override;
    void callFight() override;
    void onFightRefused() override;

private:
    /// UNANSWERED is as WAITING, but a battle that starts after all is still this unit's.
    enum class Phase { WAITING, MET, REQUESTED, UNANSWERED, FIGHTING, BEATEN };

    void flush() override;
    void onFightEnd(BattleState state) override;
    void onAuto(bool isAuto) override;

    bool canBeMet() const;
    bool ownsStartingBattle() const;
    pf::Vec2 meetingPoint() const;
    void meet();
    void onBeaten();
    void turnPlayerAway();
    void stepBack();

    Phase _phase = Phase::WAITING;
    /// Set when a loss, flight or refusal sent the player back: only his own walk brings him to the foe again.
    bool _turnedAway = false;
    fw::Timer _answerTimeout;
};

}  // namespace gm::WorldStoryUnit
