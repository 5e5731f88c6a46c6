// The inside of actions: a motion describes a change, and each time it is run it makes a playback.
#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "platform/actions/actions.h"

namespace pf {

inline constexpr double FOREVER = std::numeric_limits<double>::infinity();

/// Frame times do not add up exactly, so an end counts as reached a hair early.
constexpr bool hasReached(double time, double end) {
    return time >= end - 1e-7;
}

class Playback {
public:
    virtual ~Playback() = default;

    /// Shows the state at that many seconds from the start. An easing may overshoot either end.
    virtual void seek(double time) = 0;
    /// Shows the final state; called once, last.
    virtual void finish() = 0;
};

/// One running action of one node.
class ActionRun {
public:
    ActionRun(Node& node, Action action, int tag) : _node(&node), _action(std::move(action)), _tag(tag) {}

    /// Only while the run has not stopped. Any callback may stop it, so playbacks check between their steps.
    Node& node() const { return *_node; }
    bool isStopped() const { return !_node; }
    void stop() { _node = nullptr; }
    int tag() const { return _tag; }
    void setSpeed(double factor) { _speed = factor; }

    /// The first call starts the action, from the state that the node has then.
    void advance(double dt);

private:
    Node* _node;
    Action _action;
    std::unique_ptr<Playback> _playback;
    double _time = 0;
    double _speed = 1;
    int _tag;
};

class Motion {
public:
    using Starter = std::function<std::unique_ptr<Playback>(const ActionRun&)>;

    Motion(double duration, Starter starter) : _duration(duration > 0 ? duration : 0), _starter(std::move(starter)) {}

    double duration() const { return _duration; }
    /// The playback may refer to what the starter holds: the run keeps the motion alive.
    std::unique_ptr<Playback> start(const ActionRun& run) const { return _starter(run); }

private:
    double _duration;
    Starter _starter;
};

inline Action makeAction(double duration, Motion::Starter starter) {
    return Action(std::make_shared<const Motion>(duration, std::move(starter)));
}

}  // namespace pf
