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

class RoleBase;

/// How far a figure's pictures reach either side of its feet as it stands at rest, swaying, at its scale: 0 without a
/// model.
double restingHalfWidth(const RoleBase& figure);

/// How far a role's figure and name reach above its feet on the screen.
double heightOnScreen(const RoleBase& role);

/// Where the own player stops when he walks up to a figure at `place`, aiming at `aim`: no lower than the town's HUD
/// leaves him in view and, when the figure asks for a `clearance` either side of its x, clear of it and of his own
/// width, on the side he comes from.
pf::Vec2 stopBeside(pf::Vec2 place, pf::Vec2 aim, double clearance = 0);

/// The x nearest to `x` at which the own player stands clear of every townsman who shows, each with his clearance
/// and the player's own width: `x` itself where no townsman is near.
double clearOfTownsmen(double x);

void walkPlayerTo(pf::Vec2 target, std::function<void()> onArrival);

/// Walks the own player up to an NPC or a monster and then runs `action`, or runs it at once when they are close.
void approach(pf::Vec2 place, const std::function<void()>& action, double clearance = 0);

}  // namespace gm::Role
