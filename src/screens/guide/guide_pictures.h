// What every guide looks like: the pointers that bob beside a control, the circle under them, and where the guide
// girl's box goes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {
class Node;
class Image;
}  // namespace pf

namespace tables {
struct Guide;
}

namespace gm::GuideResourceFactory {

inline constexpr char GUIDE_PLIST[] = "ui/guide.plist";
inline constexpr char GUIDE_GIRL_BG[] = "new_diban1.png";
inline constexpr char GUIDE_GIRL_BG1[] = "new_diban2.png";
inline constexpr char GUIDE_GIRL[] = "guideGirl.png";
inline constexpr char GUIDE_GIRL_NAME[] = "光之精灵";
inline constexpr char GUIDE_CIRCLE_EFFECT[] = "50087";

/// The kinds of pointer; a pointer whose kind has none is still drawn.
enum class GUIDE_PIC_TYPE { POP = 0, ARROW = 1, HAND = 2 };
std::optional<GUIDE_PIC_TYPE> picTypeOf(std::string_view arrowType);

/// "guide_" + name + ".png".
std::string getPicPath(std::string_view picName);
pf::Size getGuideSize(const pf::Node& target);
/// The target's centre on the screen, from the point of it that the step names; none for a name not known.
std::optional<pf::Vec2> getWorldPos(const pf::Node& target, std::string_view originalPoint);
/// How far a hand bobs for a target of this size.
double getCircleHandMoveOffset(pf::Size targetSize);

/// A pointer of the step's kind, bobbing beside the target's box, in screen coordinates. Null, and reported, for a
/// kind or a point of the target that is not known.
std::shared_ptr<pf::Image> createGuideRes(std::string_view arrowType, const pf::Node& target,
                                          std::string_view originalPoint);
/// Where else a pointer of this kind may stand and still point at the target: at either end of the side at which it
/// stands (half the target's width along a side above or below it, half its height along one beside it), for a hand
/// at a side also in over the target, the corner at which it is pinned on the middle or a quarter past it, and so its
/// drawn finger, which lies `finger` from that corner, too; and for a hand on the centre, at the middle of each edge.
/// None for a pointer on a corner.
std::vector<pf::Vec2> pointerShifts(std::string_view arrowType, pf::Size targetSize, pf::Vec2 finger = {});
/// What the pointer's picture covers on the screen: a hand only the disc that it fills, however it is turned.
pf::Rect drawnBox(const pf::Image& pointer);
/// Where a hand's drawn finger lies on the screen: at the edge of its disc, toward the corner at which it is pinned.
/// Another picture points with that corner itself.
pf::Vec2 fingerOf(const pf::Image& pointer);
/// What the pointer covers as it moves, on the screen: from where it stands to the end of its move.
pf::Rect pointerReach(const pf::Image& pointer, std::string_view arrowType, pf::Size targetSize);
/// The pulsing circle, at `center` on `parent`.
void createGuideCircle(pf::Node& parent, pf::Vec2 center, int zOrder);

/// Puts the centre of the guide girl's box below a target in the upper half of `screen`, above one in the lower.
void setDialogPos(pf::Size screen, pf::Vec2 targetCenter, pf::Node& dialog);
/// The own player walking under the town's HUD, his name included; empty when he is not on the map.
pf::Rect townPlayerBox();
/// Those who stand on the town's map, the own player and the townsmen, with their names; empty off the map.
std::vector<pf::Rect> townFigureBoxes();
/// The townsmen on the town's map, with their names and the plates of what they offer; empty off the map.
std::vector<const pf::Node*> townsmen();
/// The figures of those who still fight, the player's own among them: what a battle's guide is about. Empty outside a
/// battle.
std::vector<const pf::Node*> fighterFigures();
/// What the screen keeps in view around a lesson on the town or the field: the town's HUD over the map, or the
/// battle's panels (the skill bar with its chat strip and 逃跑, the round, the boss's bar). Empty elsewhere.
std::vector<const pf::Node*> lessonHud();
pf::Vec2 dialogPosition(pf::Size screen, pf::Vec2 targetCenter, pf::Size dialogSize);

}  // namespace gm::GuideResourceFactory

namespace gm::GuideTweenScale {

/// Grows the node from nothing to its size, and fades it in, in 0.2 s; then calls `done`.
void pop(const std::shared_ptr<pf::Node>& node, std::function<void()> done = {});

}  // namespace gm::GuideTweenScale
