// What the battle's screens ask of the stage's story.
#pragma once

#include <optional>

namespace gm::Fight::StageStory {

/// The stage being played; 0 for none.
int curDupId();
bool isCampaign();
bool isInDarkAbyss();
/// The fights of the stage that are not won yet; nothing without a stage.
std::optional<int> fightsLeft();
/// Walks the player into the next fight; false when there is none.
bool startNextFight();
void cancelPathFinding();

}  // namespace gm::Fight::StageStory
