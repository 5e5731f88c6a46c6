// Where the view of a town stands as the player arrives in it: clear of cutting a townsman in two.
#pragma once

namespace gm::Role {

/// How far to move the view from where it is going, centred on the own player, so that every townsman shows whole or
/// not at all: 0 where none is cut, else the least move that does it within reach, or 0 when none does.
double viewShiftShowingTownsmenWhole();

}  // namespace gm::Role
