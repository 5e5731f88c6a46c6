// Asks the server, once the player is in the game, for everything that it does not push by itself.
#pragma once

#include "framework/command.h"

namespace gm::Main {

class OpeningCommand : public fw::Command {
public:
    OpeningCommand() : Command("Main.OpeningCommand") {}

    void initialize() override;
};

}  // namespace gm::Main
