// A touch, and the kind of node that can take one.
#pragma once

#include "platform/nodes/node.h"

namespace pf {

/// A touch that is released outside its widget, or taken over by a scroll view, is `Cancelled` and not `Ended`.
enum class TouchPhase : std::uint8_t { Began, Moved, Ended, Cancelled };

/// Positions are screen points.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start;
    Vec2 previous;

    Vec2 delta() const { return position - previous; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What `Input` needs of a node. Code outside the platform derives from `Widget`.
class TouchTarget : public Node {
public:
    /// Whether the node, as it is set now, takes touches at all.
    virtual bool takesTouches() const = 0;
    virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world) && !isClippedAt(world); }

    /// When off, a touch that this node takes is offered to what lies under it as well.
    bool swallowsTouches() const { return _swallows; }
    void setSwallowsTouches(bool swallows) { _swallows = swallows; }
    /// When on, a scroll view around this node does not take a drag away from it.
    void setKeepsDrags(bool keeps) { _keepsDrags = keeps; }

protected:
    TouchTarget();

    /// Asked when a touch begins on the node; false passes it on.
    virtual bool claims(const Touch& /*touch*/) { return true; }
    virtual void handleTouch(const Touch& touch) = 0;
    /// Hears, before its owner does, each phase of a touch that this node or one inside it owns.
    virtual void onTouchWithin(const Touch& /*touch*/) {}
    /// Whether the node wants this moving touch for itself, wherever inside it the touch began.
    virtual bool wantsDrag(const Touch& /*touch*/) const { return false; }
    /// False passes the turn of the wheel on to the node's ancestors.
    virtual bool handleWheel(Vec2 /*notches*/) { return false; }

private:
    friend class Input;

    bool _swallows = true;
    bool _keepsDrags = false;
};

}  // namespace pf
