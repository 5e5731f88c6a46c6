// The one way a role changes place: it tweens the role's node, turns and animates its model, and tells observers.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/scope.h"
#include "platform/actions/easing.h"
#include "platform/nodes/node.h"

namespace gm::Plugin {

class Armature;

struct MoveOptions {
    bool autoFace = true;  ///< Turns the model toward the destination.
    pf::Ease ease = pf::Ease::Linear;
    std::optional<double> easeArg{};
    bool callPreCb = false;  ///< Calls the callback of the move that this one cuts short.
    bool autoAct = true;     ///< Plays "move" on the way and "stand" on arrival.
};

/// A move of no time, or to where the role stands, ends and calls back inside the call.
class Move : public fw::Scope {
public:
    using Callback = std::function<void()>;

    Move(pf::NodePtr target, std::shared_ptr<Armature> plugArmature);

    void finalize();
    bool hasFinal() const { return hasEnded(); }

    void moveBySpeed(double x, double y, Callback cb, double speed, const MoveOptions& options = {});
    void moveByTime(double x, double y, double time = 0, Callback cb = {}, const MoveOptions& options = {});
    void moveByEase(double x, double y, double time, Callback cb, const MoveOptions& options);
    /// The two halves of a jump. Of the options they read `autoFace` and `callPreCb`.
    void moveBySineUp(double throwX, double throwY, double time, Callback cb = {}, const MoveOptions& options = {});
    void moveBySineDown(double x, double y, double time, Callback cb = {}, const MoveOptions& options = {});
    /// Only places the node: nothing stops, turns or is announced.
    void jumpTo(double x, double y);
    /// A jump goes on to its height.
    void stop(bool callPreCb = false);

    bool moving() const { return _moving; }
    /// Zero after `finalize`.
    pf::Vec2 position() const { return _target ? _target->position() : pf::Vec2(); }
    double x() const { return position().x; }
    double y() const { return position().y; }
    /// Zero once the move has ended.
    double destX() const { return _dest.x; }
    double destY() const { return _dest.y; }

    /// At the end of each move; with `openBinding` also on each of its frames.
    fw::Signal<> positionChanged;
    bool openBinding() const { return _announcer.isRunning(); }
    void setOpenBinding(bool open);

private:
    /// False when there is nothing left to tween.
    bool begin(pf::Vec2 dest, double time, Callback cb, const MoveOptions& options);
    void jumpHalf(pf::Vec2 dest, double time, Callback cb, const MoveOptions& options, pf::Ease verticalEase);
    void track(const pf::Action& action);
    void arrive();
    void act(const char* action);

    pf::NodePtr _target;
    std::shared_ptr<Armature> _model;
    pf::ActionHandle _moveAction;
    Callback _curMoveEndCb;
    fw::Timer _announcer;
    pf::Vec2 _dest;
    bool _moving = false;
    bool _autoAct = true;
};

}  // namespace gm::Plugin
