// The state that the game is played in: the scene, the main view over it, and every screen that opens over those.
#pragma once

#include "framework/game/state.h"

namespace gm::Main {

class MainState : public fw::State {
public:
    void initialize() override;
    void update(double dt) override;

protected:
    Views listViews() override;
    Commands listCommands() override;

private:
    bool _hasScene = false;
};

}  // namespace gm::Main
