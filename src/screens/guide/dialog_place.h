// Where the guide girl's box stands when the place that a guide gives it would hide part of the screen: the place,
// among a few along the screen's edges and middle, that hides least of what the screen shows, and never the control
// that the guide points at or its pointer.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {
class Label;
class Node;
}  // namespace pf

namespace gm::GuideDialogPlace {

/// What the player taps weighs as much as four captions: the box would rather hide a screen's words than a button
/// beside the lesson.
inline constexpr double CONTROL_WEIGHT = 8;

struct Place {
    pf::Vec2 at;  ///< the box's centre on the screen
    double scale = 1;
    /// The box's width before its scale, when it is cut down to its words; none for the width it was made with.
    std::optional<double> width;
};

struct Keep {
    /// What the box must leave clear: the target, its pointer and its circle.
    std::vector<pf::Rect> clear;
    /// The guide's own layers, which the screen's survey passes over.
    std::vector<const pf::Node*> skip;
    /// What must weigh more than all the rest: the player walking in town.
    pf::Rect heavy;
    /// The figures that the lesson is about, the player's own among them: what they show weighs as much as `heavy`.
    std::vector<const pf::Node*> lessonFigures;
    /// What the screen keeps in view around the lesson, such as the town's HUD: what they show weighs less than the
    /// lesson's figures, and more than anything else.
    std::vector<const pf::Node*> kept;
    /// The screen has a title plate at the top, under which the box may stand.
    bool titled = true;
    /// The box keeps the horizontal centre that it was given, and moves only up or down.
    bool keepsColumn = false;
    /// A word counts where its letters are, rather than its whole area: a pointer is small enough to stand in the
    /// empty end of a wide label, such as a title's.
    bool byLetters = false;
    /// The pointer's target: what lies under all of it, such as the bar that a town's button stands on, lies under the
    /// pointer wherever it points, and hides nothing.
    std::optional<pf::Rect> target;
    /// A figure loses only as much of itself as is hidden: over the town's bar a hand may find no room but over the
    /// feet of a townsman who stands above it.
    bool figuresByShare = false;
};

/// Where a label's letters are drawn on the screen: within its area, and often less wide.
pf::Rect lettersOf(const pf::Label& label);
/// The boxes that a hand hanging from its top left corner passes through on its way from `from` to `to`.
std::vector<pf::Rect> handWay(pf::Vec2 from, pf::Vec2 to, pf::Size hand);
/// What the box at `place` would cover on the screen: its head juts out over the top.
pf::Rect areaOf(pf::Size boxSize, const Place& place);
/// `preferred` when it hides nothing; else the place that hides least of the running scene (a control, a text or a
/// figure counts more than a picture, and a banner or a figure of the lesson more than all), full size before small,
/// nearest first. A box that can be cut down to its words, `narrowWidth` wide, is cut only where that hides less than
/// either size of the whole box does anywhere, and made smaller than the small size only where that hides less by more
/// than a picture.
Place choose(pf::Size boxSize, const Place& preferred, const Keep& keep,
             std::optional<double> narrowWidth = std::nullopt);
struct Least {
    std::size_t index;
    double hidden;  ///< in quarters of a thing's weight; 0 when the area hides nothing
};

/// What the area hides of the running scene, in quarters of a thing's weight, by the weights of `choose`.
double hiddenUnder(const pf::Rect& area, const Keep& keep);

/// Of `areas`, in the order of preference, the first of those that hide least of the running scene by the same
/// weights as `choose`; none when no area fits the screen and leaves `keep.clear` clear.
std::optional<Least> leastHidden(const std::vector<pf::Rect>& areas, const Keep& keep);

}  // namespace gm::GuideDialogPlace
