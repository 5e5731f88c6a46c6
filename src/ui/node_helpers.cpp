/*
 * These helpers work on nodes handed in by the caller and keep no state of their own between
 * calls. The pop-in with the guide builds on the plain one and adds a pause that ends on
 * completion or on the node's exit, whichever comes first. Circling hands a small functor to a
 * timer, which recomputes the position at each tick until its steps are used up.
 */
#include "ui/node_helpers.h"

#include <utility>

#include <cmath>
#include <numbers>

#include "framework/error.h"
#include "framework/tween.h"
#include "model/core/guide_pauses.h"
#include "platform/nodes/sprite.h"
#include "platform/widgets/image.h"
#include "platform/widgets/widget.h"

namespace gm::Util {
namespace {

constexpr double POPUP_SECONDS = 0.2;
constexpr double CIRCLE_STEP_SECONDS = 0.01;
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// The state of one circling motion, called by its timer. The node is held weakly: if it dies, the
// next tick stops the timer without calling `onEnd`.
struct CircleMotion {
    std::weak_ptr<pf::Node> node;
    pf::Vec2 centre;
    pf::Vec2 axes;
    double startDegrees = 0;
    double stepDegrees = 0;
    double steps = 0;
    std::function<void(pf::Node&)> onEnd;
    std::function<void(pf::Node&, double)> onStep;
    int taken = 0;

    void operator()(const fw::Tick& tick) {
        const auto moved = node.lock();
        // The end is noticed on the tick after the last step. With 0 steps the first tick ends the
        // motion, so `onEnd` still runs and the node does not move.
        if (!moved || taken >= steps) {
            tick.stop();
            if (moved && onEnd) onEnd(*moved);
            return;
        }
        // The angle comes from the start and the step count, not from the node's present position,
        // so rounding does not build up.
        const double degrees = startDegrees + stepDegrees * ++taken;
        const double radians = degrees * RADIANS_PER_DEGREE;
        moved->setPosition(centre + pf::Vec2(axes.x * std::cos(radians), axes.y * std::sin(radians)));
        if (onStep) onStep(*moved, degrees);
    }
};

}  // namespace

void runPopupAnimation(const pf::NodePtr& node, std::function<void()> callback) {
    if (!node) return;
    guidePauses().enableGuide(false, true);
    // A panel that closes while it pops in must not leave the guide paused.
    const auto resumeOnce = [paused = std::make_shared<bool>(true)] {
        // The flag is shared because this lambda is copied into both the exit listener and the
        // completion. The first to run resumes the guide, and the other finds the flag cleared.
        if (std::exchange(*paused, false)) guidePauses().enableGuide(true, true);
    };
    const int onExit = node->addListener(pf::NodeEvent::Exit, resumeOnce);
    runPopupAnimationNoRelateGuild(node, [panel = node.get(), onExit, resumeOnce, callback = std::move(callback)] {
        // The listener goes first, so a callback that closes the panel does not resume the guide
        // halfway through; the guide resumes after the callback.
        panel->removeListener(onExit);
        if (callback) pf::guarded("runPopupAnimation", callback);
        resumeOnce();
    });
}

void runPopupAnimationNoRelateGuild(const pf::NodePtr& node, std::function<void()> callback) {
    if (!node) return;
    node->setScale(0);
    node->setOpacity(0);
    fw::Tween::to(node, POPUP_SECONDS, {.opacity = 255, .scale = 1, .onComplete = std::move(callback)});
}

void runPopupReverseAnimation(const pf::NodePtr& node, std::function<void()> callback) {
    fw::Tween::to(node, POPUP_SECONDS, {.opacity = 0, .scale = 0, .onComplete = std::move(callback)});
}

fw::Timer run_circleBy_action(const pf::NodePtr& node, const CircleConf& circle, double degrees, double duration,
                              std::function<void(pf::Node&)> onEnd, std::function<void(pf::Node&, double)> onStep) {
    // Written as a negation so that a NaN duration is refused too. The radius and semi-axes are
    // tested for presence, not for size, and `r` wins when all are given.
    if (!(duration > 0) || !(circle.r || (circle.a && circle.b))) {
        throw fw::Error("gm.Util.run_circleBy_action needs a duration, and a radius or two semi-axes");
    }
    constexpr double roundingSlack = 1e-6;
    // A duration of 0.2 gives 20 steps, so 90 degrees go in steps of 4.5. Should the division give
    // a hair over 20, a 21st step would follow; taking the slack off the limit prevents that.
    const double steps = duration / CIRCLE_STEP_SECONDS;
    fw::Timer timer(
        CircleMotion{.node = node,
                     .centre = {circle.x, circle.y},
                     .axes = circle.r ? pf::Vec2(*circle.r, *circle.r) : pf::Vec2(*circle.a, *circle.b),
                     .startDegrees = std::atan2(node->y() - circle.y, node->x() - circle.x) / RADIANS_PER_DEGREE,
                     .stepDegrees = degrees / steps,
                     .steps = degrees == 0 ? 0 : steps - roundingSlack,
                     .onEnd = std::move(onEnd),
                     .onStep = std::move(onStep)},
        CIRCLE_STEP_SECONDS);
    timer.fire();
    timer.setCallNow();
    return timer;
}

void setShown(pf::Node& node, bool shown) {
    node.setVisible(shown);
    if (auto* widget = dynamic_cast<pf::Widget*>(&node)) widget->setTouchEnabled(shown);
}

pf::WidgetPtr addGuideTwin(pf::Widget& button, std::function<void()> onPress) {
    auto twin = pf::make<pf::Widget>();
    // The twin copies the button's geometry once, so it does not follow later moves or resizing.
    // The button must already have a parent.
    twin->setName(button.name() + "_guided");
    twin->setAnchor(button.anchor());
    twin->setSize(button.size());
    twin->setPosition(button.position());
    twin->setVisible(false);
    twin->setOnTap(std::move(onPress));
    button.parent()->addChild(twin);
    return twin;
}

bool nodeContainsXY(const pf::Node& node, double x, double y) {
    // With the anchor in the middle, a 40 x 20 node at (100, 50) covers x from 80 to 120 and y
    // from 40 to 60.
    const pf::Vec2 toAnchor(node.width() * node.anchor().x, node.height() * node.anchor().y);
    return pf::Rect(node.position() - toAnchor, node.size()).contains({x, y});
}

std::shared_ptr<pf::Sprite> tiledSpriteFromImgFileName(std::string_view file, std::optional<pf::Size> size) {
    auto sprite = pf::make<pf::Sprite>(file);
    sprite->setFill(pf::Sprite::Fill::Repeat);
    if (size) sprite->setSize(*size);
    return sprite;
}

void tiledTextureToUIObject(std::string_view file, const pf::NodePtr& widget) {
    if (!widget) throw fw::Error("gm.Util.tiledSprite -- Invalid argument!");
    // The size is read once, and each call adds another sprite.
    const auto sprite = tiledSpriteFromImgFileName(file, widget->size());
    sprite->setPosition(widget->size().center());
    widget->addChild(sprite);
}

std::shared_ptr<pf::Image> createGreyImage(std::string_view picture) {
    auto image = pf::make<pf::Image>(picture);
    image->setGrey(true);
    return image;
}

}  // namespace gm::Util
