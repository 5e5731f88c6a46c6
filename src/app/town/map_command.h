// Keeps the scene's map in step with the server: which map it is, who stands on it, and where the player walks.
#pragma once

#include "framework/command.h"

namespace p11 {
class sc_11008;
}
namespace p36 {
class sc_36203;
}

namespace gm {
struct MoveSync;
}

namespace gm::Main {

class MapCommand : public fw::Command {
public:
    MapCommand() : Command("Main.MapCommand") {}

    void initialize() override;

private:
    void followPlayers();
    void followMonsters();
    void enterMap(const p11::sc_11008& place);
    void reportPosition(const MoveSync& position);
    void askForTrader();
    void showTrader(const p36::sc_36203& trader);

    fw::Timer _traderCheck;
};

}  // namespace gm::Main
