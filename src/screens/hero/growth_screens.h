// Fills the routes of the hero screen's growth tabs and their popups.
#pragma once

namespace gm {

void registerHeroGrowthScreens();

}  // namespace gm
