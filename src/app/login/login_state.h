// The state that the game starts in: the log-in screen and its command.
#pragma once

#include "framework/game/state.h"

namespace gm {

class LoginState : public fw::State {
protected:
    Views listViews() override;
    Commands listCommands() override;
};

}  // namespace gm
