// The actions that change one thing about a node.
#include <cmath>

#include "platform/actions/motion.h"
#include "platform/nodes/node.h"

namespace pf {
namespace {

using Apply = std::function<void(double progress)>;

class Tween : public Playback {
public:
    Tween(double seconds, Apply apply) : _seconds(seconds), _apply(std::move(apply)) {}

    void seek(double time) override {
        // An action of no length has no progress to divide out; only `finish` applies it.
        if (_seconds > 0) _apply(time / _seconds);
    }
    void finish() override { _apply(1); }

private:
    double _seconds;
    Apply _apply;
};

/// `begin` looks at the node when the action starts, and answers what to do with the progress.
Action tween(double seconds, std::function<Apply(Node&)> begin) {
    // The starter runs once for each run, so runs of the same action share `begin` but each gets
    // its own `Apply`, with its own starting values.
    return makeAction(seconds, [seconds, begin = std::move(begin)](const ActionRun& run) {
        return std::make_unique<Tween>(seconds, begin(run.node()));
    });
}

/// Moves along `path(start, progress)`, and keeps whatever else moves the node meanwhile.
Action travel(double seconds, auto path) {
    return tween(seconds, [path](Node& node) {
        return [path, &node, start = node.position(), last = node.position(), drift = Vec2()](double t) mutable {
            // Whatever moved the node since the last step is gathered here, before `last` is
            // overwritten. Going from 0 to 100, the node stands at 50 halfway; if something else
            // puts it at 57, the drift becomes 7 and the move ends at 107.
            drift += node.position() - last;
            last = path(start, t) + drift;
            node.setPosition(last);
        };
    });
}

Vec2 jumpLift(double height, int jumps, double t) {
    // Each jump is a parabola over its share of the progress. With 2 jumps, t = 0.25 gives phase
    // 0.5 and the full height; t = 1 gives phase 0, so the node lands exactly.
    const double phase = std::fmod(t * jumps, 1);
    return {0, 4 * height * phase * (1 - phase)};
}

// A cubic Bezier curve, found by repeated mixing between neighbouring points; `middle` serves both
// halves.
Vec2 onCurve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, double t) {
    const Vec2 middle = mix(control1, control2, t);
    return mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t);
}

// The starting scale is read when this is called, so it must be called as the action starts, not
// when it is described.
Apply scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2(node.scaleX(), node.scaleY()), to](double t) {
        const Vec2 scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

}  // namespace

// A default action is a delay of no length, so `_motion` is set here too and `duration` can rely
// on it.
Action::Action() : Action(delay(0)) {}

double Action::duration() const {
    return _motion->duration();
}

Action moveTo(double seconds, Vec2 position) {
    return travel(seconds, [=](Vec2 start, double t) { return mix(start, position, t); });
}

Action moveBy(double seconds, Vec2 offset) {
    return travel(seconds, [=](Vec2 start, double t) { return start + offset * t; });
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps) {
    return travel(seconds, [=](Vec2 start, double t) { return mix(start, position, t) + jumpLift(height, jumps, t); });
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    return travel(seconds, [=](Vec2 start, double t) { return start + offset * t + jumpLift(height, jumps, t); });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 start, double t) { return onCurve(start, control1, control2, end, t); });
}

Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The control points and the end are relative to the start, so the curve is drawn from zero
    // and then shifted.
    return travel(seconds, [=](Vec2 start, double t) { return start + onCurve({}, control1, control2, end, t); });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(double seconds, double factor) {
    // The target is worked out from the scale at the start of each run: a factor of 2 run twice
    // from 1 ends at 4.
    return tween(seconds, [=](Node& node) { return scaling(node, Vec2(node.scaleX(), node.scaleY()) * factor); });
}

Action rotateTo(double seconds, double degrees) {
    return tween(seconds, [=](Node& node) {
        // Picks the shorter way round. From 350 to 10 the remainder is -340, which becomes 20, so
        // the rotation runs from -10, the same angle as 350, up to exactly 10.
        double turn = std::fmod(degrees - node.rotation(), 360);
        if (std::abs(turn) > 180) turn -= std::copysign(360, turn);
        return [=, &node](double t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Action rotateBy(double seconds, double degrees) {
    return tween(seconds, [=](Node& node) {
        // Unlike `rotateTo`, this keeps the whole angle: 720 makes two full turns.
        return [=, &node, from = node.rotation()](double t) { node.setRotation(from + degrees * t); };
    });
}

Action skewTo(double seconds, Vec2 degrees) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.skew()](double t) { node.setSkew(mix(from, degrees, t)); };
    });
}

Action fadeTo(double seconds, double opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](double t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action fadeIn(double seconds) {
    // The fade begins at the opacity the node has, so one that is already opaque shows no change.
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.color()](double t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

Action blink(double seconds, int times) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, wasVisible = node.isVisible()](double t) {
            // Each blink is hidden for its first half and shown for its second. At the end the
            // phase would be 0 and leave the node hidden, so the visibility from the start is put
            // back instead.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1) > 0.5);
        };
    });
}

Action delay(double seconds) {
    return animate(seconds, [](double) {});
}

Action animate(double seconds, std::function<void(double)> apply) {
    return tween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action callWithNode(std::function<void(Node&)> callback) {
    return tween(0, [callback = std::move(callback)](Node& node) {
        // The callback may be held by reference because it lives in the motion, which the run
        // keeps alive. With a length of 0, only `finish` reaches it, once.
        return [&callback, &node](double) {
            if (callback) callback(node);
        };
    });
}

Action call(std::function<void()> callback) {
    // This must be tested before wrapping: the lambda below is never empty, so the check in
    // `callWithNode` would let it through.
    if (!callback) return {};
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Vec2 position) {
    // A move running on the same node takes this jump as drift and carries on from there.
    return callWithNode([=](Node& node) { node.setPosition(position); });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

}  // namespace pf
