// Offers newly gained equipment for wearing, piece by piece, whenever nothing but the town is on the screen.
#pragma once

#include "app/town/hud/hud_part.h"

namespace gm::Main {

class EquipOffers : public HudPart {
public:
    using HudPart::HudPart;

    void initialize() override;

private:
    void offerNext();
};

}  // namespace gm::Main
