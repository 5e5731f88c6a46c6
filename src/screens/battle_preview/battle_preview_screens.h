// Fills the routes of the developers' previews.
#pragma once

namespace gm::BattlePreview {

void registerScreens();

}  // namespace gm::BattlePreview
