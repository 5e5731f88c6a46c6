// The global commands of the features' models, in the order that the start-up makes them.
#pragma once

#include <functional>

namespace gm::StartUp {

/// Makes every model's global command, each initialized as it is added; one that is there already is kept.
/// `makeBattleManagers` runs where the start-up makes the battle's and the world story's managers, which lie above the
/// models.
void makeGlobalCommands(const std::function<void()>& makeBattleManagers = {});

}  // namespace gm::StartUp
