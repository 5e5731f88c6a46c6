// Carries the messages of the growth targets.
#pragma once

#include "framework/command.h"

namespace gm {

class TargetCommand : public fw::Command {
public:
    TargetCommand();
    void initialize() override;

    /// Asks for every target's state.
    void send32020();
    /// Claims a reward; `fashionID` is the suit chosen for a suit target.
    void send32021(int targetID, int fashionID = 0);
};

}  // namespace gm
