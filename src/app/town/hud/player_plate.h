// The player's head, name, level, experience, VIP level and power.
#pragma once

#include "app/town/hud/hud_part.h"

namespace gm::Main {

class PlayerPlate : public HudPart {
public:
    using HudPart::HudPart;

    void initialize() override;

private:
    void showIdentity();
    void showLevel();
};

}  // namespace gm::Main
