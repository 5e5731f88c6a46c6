// A window onto a larger content that is dragged, flung or wheeled, and bounces at its ends.
#pragma once

#include "platform/widgets/panel.h"

namespace pf {

enum class ScrollDirection : std::uint8_t { None, Vertical, Horizontal, Both };

enum class ScrollEvent : std::uint8_t {
    Scrolling,   ///< The content has moved.
    ReachedTop,  ///< The view has come to that end of the content, or gone past it.
    ReachedBottom,
    ReachedLeft,
    ReachedRight,
    Stopped,  ///< The content has come to rest, and no finger holds it.
};

/// A child added to the view goes into its content. Directions are the view's own, so it may be turned.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    ScrollDirection direction() const { return _direction; }
    virtual void setDirection(ScrollDirection direction) { _direction = direction; }
    /// On unless switched off.
    void setBounces(bool bounces) { _bounces = bounces; }
    /// Listeners add up, and a clone has none.
    void addScrollListener(std::function<void(ScrollEvent)> listener);

    Node& content() const { return *_content; }
    /// Empties the content.
    void removeAllChildren() { _content->removeAllChildren(); }
    /// Never smaller than the view. A change keeps the view's distance from the top left as far as it can.
    Size contentSize() const { return _content->size(); }
    void setContentSize(Size size);

    /// Of the content's bottom left: x is 0 at the left end and y is 0 at the bottom end; both are negative elsewhere.
    Vec2 contentPosition() const { return _content->position(); }
    /// Stops any movement; sends no event, and does not keep the content within its range.
    void setContentPosition(Vec2 position);

    /// How far the view is from the content's top left, to the right and downwards, and how far it can be.
    Vec2 scrollOffset() const;
    Vec2 scrollRange() const;
    /// Along the view's direction: 0 at the top or left, 100 at the other end.
    double scrollPercent() const;

    /// These stay within the range, send events, and with no time given are there at once.
    void scrollToOffset(Vec2 offset, double seconds = 0);
    void scrollToPercent(double percent, double seconds = 0);
    void scrollToStart(double seconds = 0) { scrollToPercent(0, seconds); }
    void scrollToEnd(double seconds = 0) { scrollToPercent(100, seconds); }
    /// Scrolls no further than needed to show a node that lies inside the content.
    void scrollToShow(const Node& node, double seconds = 0);
    void stopScrolling();

    bool isDragging() const { return _motion == Motion::Dragged; }
    bool isScrolling() const { return _motion != Motion::Rest; }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<ScrollView>(*this); }
    void onCloned(const Node& original) override;
    void onChildAdded(Node& child) override;
    void onFrame(double dt) override;
    void arrange() override;

    bool isControl() const override { return true; }
    void handleTouch(const Touch& touch) override;
    void onTouchWithin(const Touch& touch) override;
    bool wantsDrag(const Touch& touch) const override;
    bool handleWheel(Vec2 notches) override;

private:
    enum class Motion : std::uint8_t { Rest, Held, Dragged, Coasting, Gliding };

    struct Glide {
        Vec2 from;
        Vec2 to;
        double seconds = 0;
        double elapsed = 0;
    };

    Vec2 alongDirection(Vec2 vector) const;
    Vec2 withinRange(Vec2 offset) const;
    Vec2 fingerTravel(Vec2 fromWorld, Vec2 toWorld) const;
    void placeContent(Vec2 offset);
    void moveTo(Vec2 offset);
    void drag(Vec2 travel);
    void coast(double dt);
    void glide(double dt);
    void comeToRest();
    void announce(ScrollEvent event);

    NodePtr _content;
    Size _wantedSize;
    Size _viewSize;
    ScrollDirection _direction;
    bool _bounces = true;
    Motion _motion = Motion::Rest;
    Vec2 _velocity;
    Vec2 _frameTravel;
    Glide _glide;
    std::vector<std::function<void(ScrollEvent)>> _listeners;
};

}  // namespace pf
