// The ways in which the game itself opens the screens that their route alone does not show, or shows over nothing:
// for the journeys that go over every screen, the monkey's visits to what its taps did not reach and the long run.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/nodes/node.h"

namespace test {

class Journey;

/// What the player does, and the game then, until the screen opens as it would for him.
using Opening = std::function<void()>;

/// The ways to try in turn until the screen shows, since some show only for some heroes or in some states; empty for
/// a screen that its route opens alone. A screen that the player's level or state keeps shut does not show.
std::vector<Opening> waysToOpen(Journey& journey, std::string_view view);

/// The guild's activities tell of themselves in a box, not in a view of their name: they count when it shows.
inline constexpr std::string_view SHOWN_IN_A_BOX[] = {"UnionActivityIntroduce", "UnionBattleIntroduce"};

inline bool isShownInABox(std::string_view view) {
    return std::ranges::find(SHOWN_IN_A_BOX, view) != std::end(SHOWN_IN_A_BOX);
}

/// Opens a guild activity's introduction by its route; whether its box showed.
bool openTheIntroduction(Journey& journey, std::string_view view);

struct Drag {
    pf::Vec2 from;
    pf::Vec2 to;
};

/// The drag that the battle's slide guide shows: the skill bar's third skill onto the enemy that it marks. None while
/// the skill bar holds no third skill.
std::optional<Drag> theSlideGuidesDrag();

}  // namespace test
