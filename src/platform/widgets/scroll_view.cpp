/*
 * Moves a content node behind a clipped view. A touch holds or drags it, its release lets it
 * coast, and a timed scroll or the wheel makes it glide; `onFrame` carries out the coasting and
 * gliding. These movements go through `moveTo`, which tells the listeners, whereas `placeContent`
 * alone moves silently. Offsets count right and down from the content's top left while node
 * positions count upwards; `scrollOffset` and `placeContent` convert between the two.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/nodes/reparent.h"

namespace pf {
namespace {

constexpr double DRAG_THRESHOLD = 10;
constexpr double WHEEL_STEP = 64;
constexpr double OVER_DRAG_SHARE = 0.4;  ///< Of the finger's travel that the content follows beyond an end.
constexpr double MAX_SPEED = 4000;
constexpr double REST_SPEED = 20;
// Rates of exponential decay, per second.
constexpr double FRICTION = 3;
constexpr double FRICTION_BEYOND_END = 30;
constexpr double SPRING_BACK = 12;

/// One frame of free movement along one axis; false once there is nothing left to do.
bool coastAxis(double& offset, double& speed, double range, double dt) {
    offset += speed * dt;
    const double end = std::clamp(offset, 0.0, range);
    // Exponential decay makes the result of the braking independent of the frame rate: two steps
    // of 0.01 s slow down as much as one of 0.02 s. Beyond an end the rate is ten times as high.
    speed *= std::exp(-dt * (offset == end ? FRICTION : FRICTION_BEYOND_END));
    // Only the part beyond the end shrinks; after 0.1 s about 30 percent of it is left.
    offset = end + (offset - end) * std::exp(-dt * SPRING_BACK);
    if (std::abs(speed) > REST_SPEED || std::abs(offset - end) > 0.5) return true;
    offset = end;
    speed = 0;
    return false;
}

}  // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction) : Panel(size), _content(make()), _direction(direction) {
    addChild(_content);
    setClipsChildren(true);
    setFrameCalls(true);
    setContentSize({});
}

void ScrollView::addScrollListener(std::function<void(ScrollEvent)> listener) {
    _listeners.push_back(std::move(listener));
}

void ScrollView::setContentSize(Size size) {
    // Read before the sizes change, since it is derived from them. Putting it back keeps the same
    // top in view: at offset 50 in a view 100 high, content growing from 300 to 400 moves from
    // -150 to -250.
    const Vec2 offset = scrollOffset();
    _wantedSize = size;
    // Kept apart from `size()`, which is already the new one when `arrange` gets here after a
    // resize, while the old offset needs the old view.
    _viewSize = this->size();
    // Content at least as large as the view keeps the range from going negative, which
    // `std::clamp` in `withinRange` requires.
    _content->setSize({std::max(size.width, width()), std::max(size.height, height())});
    // During a drag the content may be beyond an end and must not jump away from the finger.
    placeContent(isDragging() ? offset : withinRange(offset));
}

void ScrollView::setContentPosition(Vec2 position) {
    stopScrolling();
    _content->setPosition(position);
}

Vec2 ScrollView::scrollOffset() const {
    return {-_content->x(), _content->y() + scrollRange().y};
}

Vec2 ScrollView::scrollRange() const {
    return {_content->width() - _viewSize.width, _content->height() - _viewSize.height};
}

double ScrollView::scrollPercent() const {
    const bool sideways = _direction == ScrollDirection::Horizontal;
    const double range = sideways ? scrollRange().x : scrollRange().y;
    const Vec2 offset = withinRange(scrollOffset());
    return range > 0 ? 100 * (sideways ? offset.x : offset.y) / range : 0;
}

void ScrollView::scrollToOffset(Vec2 offset, double seconds) {
    stopScrolling();
    if (seconds > 0) {
        _glide = {scrollOffset(), offset, seconds};
        _motion = Motion::Gliding;
    } else {
        moveTo(withinRange(offset));
    }
}

void ScrollView::scrollToPercent(double percent, double seconds) {
    const Vec2 wanted = scrollRange() * (percent > 0 ? std::min(percent, 100.0) / 100 : 0);
    const bool sideways = _direction == ScrollDirection::Horizontal;
    scrollToOffset(sideways ? Vec2(wanted.x, scrollOffset().y) : Vec2(scrollOffset().x, wanted.y), seconds);
}

void ScrollView::scrollToShow(const Node& node, double seconds) {
    // A view scaled to nothing has no inverse, and then nothing is scrolled.
    const auto toView = worldTransform().inverse();
    if (!toView) return;
    const Rect box = (*toView * node.worldTransform()).apply(Rect({}, node.size()));
    // Moves no further than needed. In a view 200 wide, a node from 180 to 230 gives 30 and one
    // starting at -20 gives -20. A node too wide to fit, from 10 to 260, gives 10, so its left
    // side is shown; upright, the top takes precedence likewise.
    const Vec2 shift{std::min(box.x, std::max(0.0, box.right() - width())),
                     std::min(height() - box.top(), std::max(0.0, -box.y))};
    scrollToOffset(scrollOffset() + shift, seconds);
}

void ScrollView::stopScrolling() {
    _velocity = {};
    // A drag goes on, because the finger is still down.
    if (!isDragging()) _motion = Motion::Rest;
}

void ScrollView::onCloned(const Node& original) {
    // The constructor adds the content before any other child, so it is the clone's first one too.
    _content = children().front();
    _listeners.clear();
    _motion = Motion::Rest;
    setFrameCalls(true);
    Panel::onCloned(original);
}

void ScrollView::onChildAdded(Node& child) {
    // A clone's content arrives while the pointer is still the original's.
    if (&child == _content.get() || _content->parent() != this) return;
    reparent(child, *_content);
}

void ScrollView::onFrame(double dt) {
    if (_motion == Motion::Coasting) {
        coast(dt);
    } else if (_motion == Motion::Gliding) {
        glide(dt);
    } else if (isDragging() && dt > 0) {
        // Takes 60 percent of the newest speed to even out jerky touches: a finger moving at 1000
        // from rest gives 600, 840, 936. `_frameTravel` collects all drag steps since the last
        // frame.
        _velocity = mix(_velocity, _frameTravel / dt, 0.6);
        _frameTravel = {};
    }
}

void ScrollView::arrange() {
    Panel::arrange();
    // The size asked for is applied again, not the widened one, so the content can shrink along
    // with the view.
    setContentSize(_wantedSize);
}

void ScrollView::handleTouch(const Touch& touch) {
    Touch passed = touch;
    if (touch.phase == TouchPhase::Moved && wantsDrag(touch)) {
        // The first step counts from where the touch began, so the travel up to the threshold is
        // not lost.
        const Vec2 from = isDragging() ? touch.previous : touch.start;
        _motion = Motion::Dragged;
        drag(fingerTravel(from, touch.position));
    } else if (touch.isOver() && isDragging()) {
        if (_velocity.length() > MAX_SPEED) _velocity = _velocity.normalized() * MAX_SPEED;
        _motion = Motion::Coasting;
        passed.phase = TouchPhase::Cancelled;  // A drag is no tap.
    }
    Panel::handleTouch(passed);
}

void ScrollView::onTouchWithin(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        _velocity = _frameTravel = {};
        // `onFrame` has no step for `Held`, so moving content stands still under the finger.
        if (isScrolling()) _motion = Motion::Held;
    } else if (touch.isOver() && _motion == Motion::Held) {
        // With no speed left, coasting brings content back from beyond an end and then announces
        // the stop.
        _motion = Motion::Coasting;
    }
}

bool ScrollView::wantsDrag(const Touch& touch) const {
    return isDragging() || fingerTravel(touch.start, touch.position).length() > DRAG_THRESHOLD;
}

bool ScrollView::handleWheel(Vec2 notches) {
    if (alongDirection(scrollRange()) == Vec2() || isDragging()) return false;
    // Either wheel axis scrolls a view with one direction: a notch of -1 in y goes 64 forward,
    // sideways too.
    const double forward = (notches.x - notches.y) * WHEEL_STEP;
    const Vec2 step = _direction == ScrollDirection::Both ? Vec2(notches.x, -notches.y) * WHEEL_STEP
                                                          : alongDirection({forward, forward});
    // Quick notches add up, as each starts from the goal of the running glide: three of them go
    // 192, not a little more than 64.
    const Vec2 from = _motion == Motion::Gliding ? withinRange(_glide.to) : scrollOffset();
    scrollToOffset(from + step, 0.15);
    return true;
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    const bool both = _direction == ScrollDirection::Both;
    return {both || _direction == ScrollDirection::Horizontal ? vector.x : 0,
            both || _direction == ScrollDirection::Vertical ? vector.y : 0};
}

Vec2 ScrollView::withinRange(Vec2 offset) const {
    return {std::clamp(offset.x, 0.0, scrollRange().x), std::clamp(offset.y, 0.0, scrollRange().y)};
}

/// The change of offset that keeps the content under a finger.
Vec2 ScrollView::fingerTravel(Vec2 fromWorld, Vec2 toWorld) const {
    const Vec2 local = toLocal(toWorld) - toLocal(fromWorld);
    return alongDirection({-local.x, local.y});
}

void ScrollView::placeContent(Vec2 offset) {
    // Subtracting from 0 gives a plain 0 for offset 0, where a minus sign would give negative
    // zero.
    _content->setPosition(0 - offset.x, offset.y - scrollRange().y);
}

void ScrollView::moveTo(Vec2 offset) {
    const Vec2 before = scrollOffset();
    const Vec2 range = scrollRange();
    if (offset == before) return;
    placeContent(offset);
    announce(ScrollEvent::Scrolling);

    // True on arriving at an end, not while moving further beyond it; top and left use it with the
    // signs turned. From 30 to -4 announces the top, from -4 to -8 does not.
    const auto reaches = [](double from, double to, double end) { return from <= end && to >= end && from != to; };
    if (reaches(-before.y, -offset.y, 0)) announce(ScrollEvent::ReachedTop);
    if (reaches(before.y, offset.y, range.y)) announce(ScrollEvent::ReachedBottom);
    if (reaches(-before.x, -offset.x, 0)) announce(ScrollEvent::ReachedLeft);
    if (reaches(before.x, offset.x, range.x)) announce(ScrollEvent::ReachedRight);
}

void ScrollView::drag(Vec2 travel) {
    const Vec2 before = scrollOffset();
    const Vec2 beyond = before - withinRange(before);
    // Content beyond an end has followed only a share of the finger, so that part is scaled back
    // before the travel is added. At 20 beyond the end the finger is 50 beyond; 10 more make 60,
    // shown as 24.
    const Vec2 wanted = withinRange(before) + beyond / OVER_DRAG_SHARE + travel;
    const Vec2 inside = withinRange(wanted);
    const Vec2 offset = _bounces ? inside + (wanted - inside) * OVER_DRAG_SHARE : inside;
    _frameTravel += offset - before;
    moveTo(offset);
}

void ScrollView::coast(double dt) {
    Vec2 offset = scrollOffset();
    const bool movesX = coastAxis(offset.x, _velocity.x, scrollRange().x, dt);
    const bool movesY = coastAxis(offset.y, _velocity.y, scrollRange().y, dt);
    moveTo(_bounces ? offset : withinRange(offset));
    // A listener called by `moveTo` may have stopped the scrolling or begun a glide, which must
    // not be ended here.
    if (!movesX && !movesY && _motion == Motion::Coasting) comeToRest();
}

void ScrollView::glide(double dt) {
    _glide.elapsed += dt;
    const double left = std::max(0.0, 1 - _glide.elapsed / _glide.seconds);
    // Slows down towards the goal: after half the time 75 percent of the way is done. The goal is
    // limited in each frame because the range may change during the glide.
    moveTo(mix(_glide.from, withinRange(_glide.to), 1 - left * left));
    if (_motion == Motion::Gliding && _glide.elapsed >= _glide.seconds) comeToRest();
}

void ScrollView::comeToRest() {
    // At rest before the announcement, so that a listener can start a new scroll.
    stopScrolling();
    announce(ScrollEvent::Stopped);
}

void ScrollView::announce(ScrollEvent event) {
    // A listener may add another.
    for (const auto& listener : std::vector(_listeners)) listener(event);
}

}  // namespace pf
