// What all figures that can be tapped share: a glow that takes the touch, and the own player's walk up to them.
#pragma once

#include <functional>
#include <memory>

#include "platform/widgets/image.h"

namespace gm::Role {

/// The hidden touch area of a figure. It takes no touches while the figure's container is hidden.
std::shared_ptr<pf::Image> addSelectionGlow(pf::Node& container);

/// Lights the glow from the start of a touch to its end.
void lightWhilePressed(pf::Node& glow, const pf::Touch& touch);

/// The own player's distance from a place; nothing when it cannot walk, which on a locked map raises its event.
std::optional<double> walkingDistanceTo(pf::Vec2 place);

/// A point a little below and beside `place`, `spread` to either side and as a rule not under `lowest`.
pf::Vec2 pointNear(pf::Vec2 place, int spread, int lowest);

void walkPlayerTo(pf::Vec2 target, std::function<void()> onArrival);

/// Walks the own player up to an NPC or a monster and then runs `action`, or runs it at once when they are close.
void approach(pf::Vec2 place, const std::function<void()>& action);

}  // namespace gm::Role
