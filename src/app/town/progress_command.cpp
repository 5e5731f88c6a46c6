/*
 * Rises in level are remembered as they come, and a check made every frame opens the dialog once
 * the map is at rest. The same check holds or frees the targets' shows.
 */
#include "app/town/progress_command.h"

#include "app/town/bare_screen.h"
#include "model/core/character_data_proxy.h"
#include "model/core/loading_route.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/target/target_data_proxy.h"
#include "model/unlock/unlock_routes.h"

namespace gm::Main {
namespace {

bool isMapAtRest() {
    const WorldStatus& world = worldStatus();
    return world.sceneStatus() == SceneStatus::MAP && !world.inStory() && !world.isBattleShown() &&
           !LOADING_VIEW.isOpen() && !TURN_REWARD_VIEW.isOpen() && !HUNTER_SWEEPING_VIEW.isOpen() &&
           !HUNTER_SWEEP_AWARD_VIEW.isOpen();
}

}  // namespace

ProgressCommand::ProgressCommand() : Command("Main.ProgressCommand") {}

void ProgressCommand::initialize() {
    bind(fw::getDataProxy<Character::CharacterDataProxy>().levelReached, [this](int level) {
        // Only the first rise of a run sets this: going from 5 to 6 and then 7 before the dialog
        // opens leaves 5. The test is for an empty optional, not for level 0.
        if (!_oldLevel) _oldLevel = level - 1;
        holdTargets(true);
    });
    everyFrame(&ProgressCommand::update);
}

/// A new target closes every screen, so a run of shows starts only when none is open; once started it goes first.
void ProgressCommand::update() {
    const bool atRest = isMapAtRest();
    const bool targetsPlay = fw::getDataProxy<TargetDataProxy>().isRunAction();
    if (_oldLevel && atRest && !targetsPlay && !LEVELUP_DIALOG_VIEW.isOpen()) {
        // The exchange empties the field, so one run of rises opens one dialog.
        LEVELUP_DIALOG_VIEW.open({std::exchange(_oldLevel, std::nullopt)});
    }
    holdTargets(!atRest || (!targetsPlay && !isMainScreenBare()));
}

void ProgressCommand::holdTargets(bool hold) {
    // Called every frame, but the proxy hears only of a change.
    if (std::exchange(_holdsTargets, hold) != hold) fw::getDataProxy<TargetDataProxy>().enable(!hold);
}

}  // namespace gm::Main
