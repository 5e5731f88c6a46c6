// Carries the protagonist's skill requests (a level up, a change of the skill bar) to the server and turns the
// answers into state events. It lives while the hero screen is open; it checks and interprets nothing.
#pragma once

#include "framework/command.h"

namespace p17 {
class sc_17012;
class sc_17016;
}  // namespace p17

namespace gm::Hero {

class SkillFitCommand : public fw::Command {
public:
    static constexpr char NAME[] = "skillfitcommand";

    SkillFitCommand();
    void initialize() override;

private:
    void handleProtocolId17012(const p17::sc_17012& answer);
    void handleProtocolId17016(const p17::sc_17016& answer);
};

}  // namespace gm::Hero
