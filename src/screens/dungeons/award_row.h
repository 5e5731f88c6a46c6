// A row of item icons, as the dungeon screens show what can be won.
#pragma once

#include "model/dungeons/records.h"
#include "platform/nodes/node.h"

namespace gm::Dungeons {

inline constexpr double AWARD_ICON_SIZE = 78;

/// Lines the icons up from the holder's left edge. Each shows its count, and its tip when tapped.
void addAwardRow(pf::Node& holder, const Items& items, double pitch);

/// What a drop always gives; nothing when there is no such drop.
std::optional<Items> certainDropOf(int dropId);

}  // namespace gm::Dungeons
