// The player's gold and crystals.
#pragma once

#include "app/town/hud/hud_part.h"

namespace gm::Main {

class Purse : public HudPart {
public:
    using HudPart::HudPart;

    void initialize() override;

private:
    void showAmounts();
};

}  // namespace gm::Main
