// Actions: descriptions of how a node changes over time, built from small pieces and given to `Node::runAction`.
//
//     node->runAction(sequence(ease(Ease::BackOut, scaleTo(0.2, 1)), delay(1), fadeOut(0.3), removeSelf()));
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/actions/easing.h"
#include "platform/geometry/color.h"
#include "platform/geometry/geometry.h"

namespace pf {

class Motion;
class Node;

/// A value: it can be kept, and run on any number of nodes at once. The default one does nothing and takes no time.
class Action {
public:
    Action();
    explicit Action(std::shared_ptr<const Motion> motion) : _motion(std::move(motion)) {}

    /// Seconds; infinite when it never ends.
    double duration() const;
    const Motion& motion() const { return *_motion; }

private:
    std::shared_ptr<const Motion> _motion;
};

// Times are in seconds and angles in degrees, clockwise. Movements that run at once on one node add up.

Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 position, double height, int jumps = 1);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps = 1);
/// A cubic curve; the points of `bezierBy` count from where the node starts.
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action scaleBy(double seconds, double factor);
/// Turns the shorter way round.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action skewTo(double seconds, Vec2 degrees);

Action fadeTo(double seconds, double opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
Action blink(double seconds, int times);

Action delay(double seconds);
/// Calls `apply` every frame with the progress from 0 to 1.
Action animate(double seconds, std::function<void(double progress)> apply);
/// Calls `tick` every frame until stopped.
Action everyFrame(std::function<void(double dt)> tick);

/// The node holds its actions, so a callback must not hold the node by `shared_ptr`.
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

Action sequence(const std::vector<Action>& actions);
/// All at once; it ends with the longest.
Action spawn(const std::vector<Action>& actions);
Action repeat(const Action& action, int times);
Action repeatForever(const Action& action);
/// A fixed time scale; `ActionHandle::setSpeed` changes it while the action runs.
Action speed(const Action& action, double factor);
/// See `eased` for the argument.
Action ease(Ease kind, const Action& action, std::optional<double> argument = std::nullopt);

Action sequence(const Action& first, const std::same_as<Action> auto&... rest) {
    return sequence(std::vector<Action>{first, rest...});
}
Action spawn(const Action& first, const std::same_as<Action> auto&... rest) {
    return spawn(std::vector<Action>{first, rest...});
}

}  // namespace pf
