// A hero of the line-up's list, and the handle that drags it out of the list onto the board.
#pragma once

#include <functional>

#include "model/hero/fighter.h"
#include "platform/widgets/widget.h"

namespace pf {
class Label;
}

namespace gm::Star {

/// Claims a touch that moves sideways before it moves along the list; a dragged touch ends wherever it is released.
class DragHandle : public pf::Widget {
public:
    static constexpr double DECIDE_DISTANCE = 50;

    struct Callbacks {
        std::function<void(pf::Vec2 point)> move;
        std::function<void(pf::Vec2 point)> drop;
        std::function<void()> cancel;
    };

    explicit DragHandle(pf::Size size) { setSize(size); }
    void setCallbacks(Callbacks callbacks) { _callbacks = std::move(callbacks); }
    /// A placed fighter is not dragged out of the list.
    void setDraggable(bool draggable) { _draggable = draggable; }
    bool isDragging() const { return _decision == Decision::Dragging; }

protected:
    bool takesTouches() const override { return isVisible(); }
    bool hitTest(pf::Vec2 world) const override { return isDragging() || Widget::hitTest(world); }
    bool wantsDrag(const pf::Touch& touch) const override;
    void handleTouch(const pf::Touch& touch) override;
    pf::NodePtr cloneSelf() const override { return std::make_shared<DragHandle>(*this); }

private:
    enum class Decision { Undecided, Scrolling, Dragging };

    Decision decide(const pf::Touch& touch) const;

    Callbacks _callbacks;
    bool _draggable = true;
    Decision _decision = Decision::Undecided;
    std::int64_t _lastMoveFrame = -1;
};

/// The board's touch layer: a model that is being dragged is let go wherever the finger leaves the screen.
class BoardTouchLayer : public pf::Widget {
public:
    explicit BoardTouchLayer(std::function<bool()> isDragging) : _isDragging(std::move(isDragging)) {}

protected:
    bool hitTest(pf::Vec2 world) const override { return (_isDragging && _isDragging()) || Widget::hitTest(world); }
    pf::NodePtr cloneSelf() const override { return std::make_shared<BoardTouchLayer>(*this); }

private:
    std::function<bool()> _isDragging;
};

/// One row of the hero list.
struct StarHeroItem {
    explicit StarHeroItem(pf::Widget& item);

    /// `deployed` says whether the fighter stands on the shown line-up.
    void show(const Hero::Fighter& fighter, bool deployed);

    pf::Widget& widget;
    pf::WidgetPtr view, iconCell;
    std::shared_ptr<pf::Label> name, level;
    std::shared_ptr<DragHandle> handle;
    std::optional<Hero::Fighter> fighter;
};

}  // namespace gm::Star
