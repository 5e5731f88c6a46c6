// Where the formation's slots lie on the screen, and how large a figure looks in each row.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/fight_config.h"
#include "battle/rules/fwd.h"
#include "platform/geometry/geometry.h"

namespace pf {
class Skeleton;
}

namespace gm::Fight {

/// The screen's centre plus the slot's offset; nothing for a slot outside the grid.
std::optional<pf::Vec2> slotPosition(Config::Style style, int side, int row, int col);

/// Scales the role's model for that row, or else for the row at whose height it stands.
void scaleForRow(Role::RoleBase& role, Config::Style style, std::optional<int> row = {});

/// The box round what a figure's pictures draw in their present pose, on the screen.
pf::Rect inkOf(const pf::Skeleton& figure);

/// How far a fighter's name and his bars are moved from where they hang by rule.
struct PlatesShift {
    pf::Vec2 nick, bars;

    PlatesShift reversed() const { return {-nick, -bars}; }
    bool operator==(const PlatesShift&) const = default;
};

/// The box round a fighter's name and bars, which hang below his feet, on the screen.
pf::Rect platesOf(const Role::RoleBase& role);

/// Those plates where they hang while he stands on that slot, less a shift that they hang by for now.
pf::Rect platesOnSlot(const Role::RoleBase& role, pf::Vec2 slot, const PlatesShift& less = {});

/// The part of a figure's box that another figure may not reach: the strip along its edges is shared.
pf::Rect withinSharedStrip(const pf::Rect& figure);

/// A fighter's name and bars hang over the row below, where a tall neighbour's head may reach them, and rows stand
/// close enough for one figure to reach another. A figure that on its slot would touch one of these boxes, each placed
/// where its owner stands on his slot, is drawn just small enough to keep clear, by at most a fifth; boxes that a fifth
/// would not clear leave its size alone.
void keepClearOf(Role::RoleBase& role, pf::Vec2 slot, const std::vector<pf::Rect>& boxes);

/// The box round what the figure draws, in its present pose, while it stands on that slot; empty without a model.
pf::Rect figureOnSlot(const Role::RoleBase& role, pf::Vec2 slot);

/// The part of a figure's box that stands above the feet at `feetY`. What a paw or a foot draws below them, a few
/// points that change with the pose, lies where names hang by rule beside him, and crowds no one's name.
pf::Rect aboveFeet(const pf::Rect& figure, double feetY);

/// A fighter whose name and bars, on his slot, would lie on another's figure or plates hangs them over his head
/// instead, when they lie clear there, a few points aside at most, and below `ceiling`: how far to move them, or
/// nothing to leave them.
PlatesShift roomOverHead(const Role::RoleBase& role, pf::Vec2 slot, const std::vector<pf::Rect>& taken, double ceiling);

/// The box grown at its sides so far that names side by side with less between them than a grid step touch it: they
/// would read as one name.
pf::Rect withNameGap(const pf::Rect& plates);

void movePlates(Role::RoleBase& role, const PlatesShift& by);

}  // namespace gm::Fight
