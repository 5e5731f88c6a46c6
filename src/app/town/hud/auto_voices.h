// Plays the voice lines that the chat queues for automatic playing, one after another.
#pragma once

#include "app/town/hud/hud_part.h"

namespace gm::Main {

class AutoVoices : public HudPart {
public:
    using HudPart::HudPart;

    void initialize() override;

private:
    void playNext();
    void onPlayed(int play);

    /// The play that is under way, if any; a later end of an earlier one is ignored.
    std::optional<int> _playing;
    int _plays = 0;
    fw::Timer _retry;
    fw::Timer _giveUp;
};

}  // namespace gm::Main
