/*
 * Shows a row of icons on a bent track, largest in the middle, with lines between neighbours.
 * `_scrollOffset`, the x of the first icon, fixes the whole row, and `moveIcon` is where it
 * changes. A drag shifts it and selects the icon nearest the middle; when the drag ends, `jumpTo`
 * slides that icon to the centre. The lines are redrawn by a repeating call of their own, as the
 * icons bob even while the row rests.
 */
#include "ui/motion/link_icon.h"

#include <utility>

#include <algorithm>
#include <cmath>

#include "framework/util/math.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"

namespace gm::Util {
namespace {

constexpr double HOR_WIDTH = 200;
constexpr double POINT_LIST[] = {178, 145, 100};
constexpr int ICON_TWEEN_OFT_MIN = 2;
constexpr int ICON_TWEEN_OFT_MAX = 5;
constexpr int ICON_TWEEN_TIME_MIN = 1000;
constexpr int ICON_TWEEN_TIME_MAX = 1500;
constexpr double ICON_SCALE_SELECT = 1.1;
constexpr double SHRINK_PER_WIDTH = 1.2;
constexpr double SKEW_PER_WIDTH = 30;
constexpr int SLIDE_FRAMES = 10;

double trackHeight(double x) {
    // The heights repeat after three points and mirror around zero: point 3 is 178 again, and
    // point -1 is 145 like point 1.
    const auto heightOf = [](int point) { return POINT_LIST[std::abs(point) % std::ssize(POINT_LIST)]; };
    const int left = fw::toInt(x / HOR_WIDTH);
    // Blends the two nearest heights: x = 250 lies a quarter of the way from 145 to 100, which
    // gives 133.75.
    return pf::mix(heightOf(left), heightOf(left + 1), x / HOR_WIDTH - left);
}

void bob(pf::Node& icon) {
    const int height = fw::random(ICON_TWEEN_OFT_MIN, ICON_TWEEN_OFT_MAX);
    // Drawn in milliseconds, so a swing takes between 1 and 1.5 seconds, and icons seldom move in
    // step.
    const double seconds = fw::random(ICON_TWEEN_TIME_MIN, ICON_TWEEN_TIME_MAX) / 1000.0;
    icon.runAction(pf::repeatForever(
        pf::sequence(pf::moveTo(seconds, {icon.x(), height}), pf::moveTo(seconds, {icon.x(), -height}))));
}

}  // namespace

UILinkIcon::UILinkIcon(pf::Vec2 leftDown, pf::Vec2 rightUp, CreateIcon createIconCb, SelectIcon selectIconCb,
                       int defIndex, double trackBase)
    : Panel({rightUp.x - leftDown.x, rightUp.y - leftDown.y}),
      _createIconCb(std::move(createIconCb)),
      _selectIconCb(std::move(selectIconCb)),
      _defIndex(defIndex),
      _trackBase(trackBase) {
    setPosition(leftDown);
}

void UILinkIcon::initialize() {
    setClipsChildren(true);
    setOnTouch([this](const pf::Touch& touch) { forwardTouch(touch); });
    initIcons();
    // Needs the icons, as their number decides how many lines there are.
    initLines();
    _scope.every(0, [this] { redrawLine(); });
    jumpTo(_defIndex, false);
    // Places the lines at once rather than leaving them unplaced until the first timed call.
    redrawLine();
}

void UILinkIcon::initIcons() {
    // Takes the callback out of the member, so whatever it captured is released when this method
    // ends.
    const CreateIcon createIcon = std::exchange(_createIconCb, {});
    for (int index = 1; index <= ICON_MAX; ++index) {
        const pf::NodePtr icon = createIcon(index);
        // The first null ends the row, even if later indexes would give icons.
        if (!icon) break;
        // The holder follows the track while the icon bobs inside it, so `moveIcon` and the
        // endless action never write the same position.
        _iconLayerList.push_back(add());
        _iconLayerList.back()->addChild(icon);
        _iconUiList.push_back(icon);
        bob(*icon);
    }
    moveIcon(0);
}

void UILinkIcon::initLines() {
    for (int i = 1; i < iconCount(); ++i) {
        const auto line = pf::make<pf::Image>("arm_xian.png");
        // Anchored at its left end, so that the line turns and stretches from the icon it starts
        // at.
        line->setAnchor(pf::anchor::Left);
        addChild(line, -1);
        _lineList.push_back(line);
    }
}

void UILinkIcon::moveIcon(double offset) {
    _scrollOffset = offset;
    for (int i = 0; i < iconCount(); ++i) {
        const double x = offset + i * HOR_WIDTH;
        // 0 in the middle and 0.5 at the right edge. In a panel 600 wide, an icon at x = 600 gets
        // the scale 1.1 - 0.6 = 0.5 and a skew of 15.
        const double offCentre = x / width() - 0.5;
        pf::Node& holder = *_iconLayerList[i];
        holder.setPosition(x, _trackBase + trackHeight(x));
        holder.setScale(ICON_SCALE_SELECT - std::abs(offCentre) * SHRINK_PER_WIDTH);
        holder.setSkew({0, SKEW_PER_WIDTH * offCentre});
    }
}

void UILinkIcon::redrawLine() {
    const auto pointOf = [this](std::size_t i) {
        return _iconLayerList[i]->position() + pf::Vec2(0, _iconUiList[i]->y());
    };
    for (std::size_t i = 0; i < _lineList.size(); ++i) {
        const pf::Vec2 from = pointOf(i);
        const pf::Vec2 to = pointOf(i + 1);
        pf::Image& line = *_lineList[i];
        line.setPosition(from);
        line.setRotation(fw::getAngleBy2Point(from.x, from.y, to.x, to.y));
        // A picture without width would make this a division by zero.
        if (line.width() > 0) line.setScaleX(from.distanceTo(to) / line.width());
    }
}

int UILinkIcon::getCenterIconIndex() const {
    if (iconCount() == 0) return NONE;
    // The reverse of the layout in `moveIcon`: with width 600 and offset -100, 400 / 200 + 0.5 =
    // 2.5 rounds up to icon 3, which stands at x = 300. The clamp keeps the first or last icon
    // selected when the row is dragged past its ends.
    return std::clamp(fw::toInt(std::ceil((width() / 2 - _scrollOffset) / HOR_WIDTH + 0.5)), 1, iconCount());
}

pf::NodePtr UILinkIcon::curSelectIcon() const {
    return _selected == NONE ? nullptr : _iconLayerList[_selected - 1];
}

void UILinkIcon::selectIcon(int index) {
    const int previous = std::exchange(_selected, index);
    // Runs even if the selection stays the same, as after a drag, so both arguments may be equal.
    if (_selectIconCb) _selectIconCb(previous, index);
}

void UILinkIcon::jumpTo(int index, bool tween) {
    if (index < 1 || index > iconCount()) return;
    // The offset that puts the icon in the middle: icon 3 in a width of 600 needs 300 - 400 =
    // -100.
    const double target = width() / 2 - (index - 1) * HOR_WIDTH;
    // An earlier slide would otherwise go on pulling the row to its own target.
    _jumpToTimer.remove();
    if (tween) {
        const auto slide = [this, from = _scrollOffset, target](const fw::Tick& tick) {
            if (_drag) return tick.stop();
            moveIcon(pf::mix(from, target, tick.times / double{SLIDE_FRAMES}));
        };
        _jumpToTimer = _scope.every(0, slide, SLIDE_FRAMES);
    } else {
        moveIcon(target);
    }
    // Reported at once, while the slide may still be under way.
    selectIcon(index);
}

void UILinkIcon::forwardTouch(const pf::Touch& touch) {
    if (touch.phase == pf::TouchPhase::Began) beganTouch(touch.position);
    if (touch.phase == pf::TouchPhase::Moved) moveTouch(touch.position);
    if (touch.isOver()) endTouch();
}

bool UILinkIcon::beganTouch(pf::Vec2 point) {
    if (_scope.hasEnded() || !containsWorldPoint(point)) return false;
    _jumpToTimer.remove();
    // Moves are measured from this start, not from the previous move, so no error adds up: an
    // offset of 100, begun at x = 250 and now at 210, becomes 60.
    _drag = Drag{_scrollOffset, toLocal(point).x};
    return true;
}

void UILinkIcon::moveTouch(pf::Vec2 point) {
    const std::int64_t frame = pf::Engine::current().frameCount();
    // Several moves may arrive in one frame; only the first of them lays out the row and reports a
    // selection.
    if (!_drag || std::exchange(_lastMoveFrame, frame) == frame) return;
    moveIcon(_drag->offset + toLocal(point).x - _drag->x);
    selectIcon(getCenterIconIndex());
}

void UILinkIcon::endTouch() {
    // Must come before `jumpTo`, whose slide stops itself while a drag is set.
    _drag.reset();
    jumpTo(_selected);
}

void UILinkIcon::finalize() {
    // Once the scope has ended, `beganTouch` refuses, so later moves find no drag to follow.
    _scope.endScope();
    _drag.reset();
    _selected = NONE;
    _iconLayerList.clear();
    _iconUiList.clear();
    _lineList.clear();
    removeAllChildren();
}

}  // namespace gm::Util
