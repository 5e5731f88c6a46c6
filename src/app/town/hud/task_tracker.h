// The main task's button, which leads the player on or claims the reward, and the button of the branch tasks.
#pragma once

#include "app/town/hud/hud_part.h"

namespace gm::Main {

class TaskTracker : public HudPart {
public:
    using HudPart::HudPart;

    void initialize() override;

private:
    void refresh();
    void showMainTask();
    static void followMainTask();
};

}  // namespace gm::Main
