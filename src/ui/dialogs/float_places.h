// Where a float or a tip may stand: what the screen keeps in view (the guide's box, a window's title, the town's HUD)
// and, under a popup, what the popup shows a player to read or tap (its rows' words, prices, icons and buttons) and
// what shows through its dim, each with a weight, and the places near a start, of which a float takes the nearest of
// those that hide least.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {
class Node;
}

namespace gm::Common::FloatPlaces {

/// What the screen keeps in view: a float hides any amount of the rest before it.
inline constexpr int KEPT_WEIGHT = 1000;
/// In a popup, what a player reads or taps: words, figures, icons and controls.
inline constexpr int WORDS_WEIGHT = 20;
/// A float still showing where another would stand: that reads better beside it, fading, than over the guide's words,
/// and worse than over a popup's words.
inline constexpr int FLOAT_WEIGHT = KEPT_WEIGHT / 10;

/// What a float would hide, in the parent's coordinates, and how much that weighs.
struct Seen {
    pf::Rect box;
    int weight;
};

/// The shown nodes of the keep-clear tag, which weigh most. Under a modal or full-screen view (a window) also all that
/// it and the views above it show, words, figures, icons, controls and the edges of frames and wells more than
/// pictures, and what shows beneath it through its dim, such as the mall's counters under a gift's popup or the town's
/// HUD under a ceremony, which weighs less.
std::vector<Seen> keptInView(const pf::Node& parent);

/// What a box over `seen` hides: the weights of all it meets, each whole.
int weightUnder(const pf::Rect& box, const std::vector<Seen>& seen);

bool meetsAny(const pf::Rect& box, const std::vector<pf::Rect>& others);

/// While a node that the screen keeps in view grows or flies to its place, what floats meanwhile leaves clear the room
/// it will take there: for that long an empty node of its size, at that place and scale, stands in for it beside it.
void keepRoom(const pf::Node& node, pf::Vec2 position, double scale, double seconds);

/// How much a thing at a place would hide, or nothing where it may not stand.
using Hiding = std::function<std::optional<int>(pf::Vec2)>;

/// Of the places where `hides` lets a thing stand, the nearest `start` of those that hide least: places lie half a
/// lane apart up and down and a lane apart across the parent, the start first, then below before above and left
/// before right at equal distances. None where it may stand nowhere.
std::optional<pf::Vec2> leastHiding(const pf::Node& parent, pf::Vec2 start, const Hiding& hides);

}  // namespace gm::Common::FloatPlaces
