// The messages of the level race against one other player. What they show waits for a story or battle to end.
#pragma once

#include "framework/command.h"

namespace gm {

class LevelPKCommand : public fw::Command {
public:
    LevelPKCommand();
    void initialize() override;

    /// Asks for the race.
    void send36400() { sendNoDataCmd(36400); }
    /// Claims its reward.
    void send36401() { sendNoDataCmd(36401); }
};

}  // namespace gm
