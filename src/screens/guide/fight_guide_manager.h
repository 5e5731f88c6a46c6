// Decides, in the first campaign battles, at which round a new skill is announced or the skill bar is pointed at, and
// shows each of them once for a player. It also builds the slide guide that teaches dropping a skill on an enemy.
#pragma once

#include <optional>

#include "framework/command.h"

namespace gm {

class FightGuideViewManager : public fw::Command {
public:
    FightGuideViewManager() : Command("FightGuideViewManager") {}

    void initialize() override;

    void showFightGuide(int curRound);
    void showSkillPopGuide(int round);
    static void showSlideGuide();

private:
    /// The combat and round of a skill-bar guide that waits in this battle for its skill to be ready.
    struct Waiting {
        int combatId;
        int round;
    };
    std::optional<Waiting> _waiting;
};

}  // namespace gm
