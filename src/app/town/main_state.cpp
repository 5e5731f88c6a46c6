/*
 * Runs the town's state: it lists the views and commands and passes each update on to the scene
 * manager.
 */
#include "app/town/main_state.h"

#include "app/town/main_view.h"
#include "app/town/map_command.h"
#include "app/town/opening_command.h"
#include "app/town/progress_command.h"
#include "app/town/scene_view.h"
#include "scene/scene_manager.h"

namespace gm::Main {

void MainState::initialize() {
    SceneManager::getInstance();
    _hasScene = true;
    State::initialize();
}

void MainState::update(double dt) {
    State::update(dt);
    // Skipped until initialize has fetched the scene manager, so that an early update cannot be
    // what creates it.
    if (_hasScene) SceneManager::getInstance().update(dt);
}

fw::State::Views MainState::listViews() {
    return {std::make_shared<SceneView>(), std::make_shared<MainView>()};
}

fw::State::Commands MainState::listCommands() {
    return {std::make_shared<MapCommand>(), std::make_shared<OpeningCommand>(), std::make_shared<ProgressCommand>()};
}

}  // namespace gm::Main
