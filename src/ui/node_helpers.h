// Small helpers for any node: popping in and out, circling, tiling, centring, grey copies, a hit test and a guide's
// twin of a button.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "framework/timer/timer.h"
#include "platform/nodes/node.h"

namespace pf {
class Image;
class Sprite;
class Widget;
using WidgetPtr = std::shared_ptr<Widget>;
}  // namespace pf

namespace gm::Util {

/// Grows and fades in, with the beginner guide paused meanwhile. Without a node these three do nothing at all.
void runPopupAnimation(const pf::NodePtr& node, std::function<void()> callback = {});
void runPopupAnimationNoRelateGuild(const pf::NodePtr& node, std::function<void()> callback = {});
void runPopupReverseAnimation(const pf::NodePtr& node, std::function<void()> callback = {});

/// A centre with the radius `r`, or with the semi-axes `a` and `b` of an ellipse.
struct CircleConf {
    double x = 0;
    double y = 0;
    std::optional<double> r{};
    std::optional<double> a{};
    std::optional<double> b{};
};

/// Moves the node round by `degrees`, anticlockwise, in `duration` / 0.01 steps, one a frame. `onStep` gets the angle
/// in degrees. The motion ends with the timer that is returned, so keep it.
[[nodiscard]] fw::Timer run_circleBy_action(const pf::NodePtr& node, const CircleConf& circle, double degrees,
                                            double duration, std::function<void(pf::Node&)> onEnd = {},
                                            std::function<void(pf::Node&, double)> onStep = {});

/// Shows or hides the node, and lets it take touches only while shown when it is a widget.
void setShown(pf::Node& node, bool shown);
inline void setShown(const pf::NodePtr& node, bool shown) {
    setShown(*node, shown);
}

/// Lays an unseen twin over the button for a guide to press, where the button's own tap does more than a guide's
/// step means (a close that closes every screen of the state): pressing the twin runs `onPress` alone. The button's
/// parent holds it.
pf::WidgetPtr addGuideTwin(pf::Widget& button, std::function<void()> onPress);

/// Whether a point of the parent's space lies in the node's rectangle, scale and rotation aside.
bool nodeContainsXY(const pf::Node& node, double x, double y);

std::shared_ptr<pf::Sprite> tiledSpriteFromImgFileName(std::string_view file, std::optional<pf::Size> size = {});
/// Covers the widget with repeats of the picture.
void tiledTextureToUIObject(std::string_view file, const pf::NodePtr& widget);

/// The picture in shades of grey. Any node turns grey, and back, with `setGrey`.
std::shared_ptr<pf::Image> createGreyImage(std::string_view picture);

/// Makes a node in the middle of the parent, as an icon goes into a cell: `addCentred<UIItemIcon>(*cell)`.
template <class T, class... Args>
std::shared_ptr<T> addCentred(pf::Node& parent, Args&&... arguments) {
    auto node = parent.add<T>(std::forward<Args>(arguments)...);
    node->setPosition(parent.size().center());
    return node;
}

}  // namespace gm::Util
