// Finds the moment for the level-up dialog and the growth targets' shows: on the map, with no story, battle or reward
// screen in the way.
#pragma once

#include <optional>

#include "framework/command.h"

namespace gm::Main {

class ProgressCommand : public fw::Command {
public:
    ProgressCommand();
    void initialize() override;

private:
    void update();
    void holdTargets(bool hold);

    /// The level before the rises that are still to be announced.
    std::optional<int> _oldLevel;
    bool _holdsTargets = false;
};

}  // namespace gm::Main
