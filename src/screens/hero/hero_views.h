// The routes of the hero template screens, the contract tabs and their popups, which the folder's screens.cpp fills.
#pragma once

namespace gm {

void registerHeroViewScreens();

}  // namespace gm
