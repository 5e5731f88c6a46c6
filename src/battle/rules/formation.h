// Where the formation's slots lie on the screen, and how large a figure looks in each row.
#pragma once

#include <optional>

#include "battle/rules/fight_config.h"
#include "battle/rules/fwd.h"
#include "platform/geometry/geometry.h"

namespace gm::Fight {

/// The screen's centre plus the slot's offset; nothing for a slot outside the grid.
std::optional<pf::Vec2> slotPosition(Config::Style style, int side, int row, int col);

/// Scales the role's model for that row, or else for the row at whose height it stands.
void scaleForRow(Role::RoleBase& role, Config::Style style, std::optional<int> row = {});

}  // namespace gm::Fight
