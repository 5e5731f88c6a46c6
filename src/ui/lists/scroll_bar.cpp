/*
 * Each frame the bar is sized and placed from the target's content position, while
 * `updateScrollBar` measures the content anew, moves the whole node and hides the bar when
 * everything fits. For a horizontal direction width and height are swapped in `setTarget`, so that
 * `_targetSize.height` is the length along the scroll in the sums that follow. The target is held
 * weakly, and once it is gone the updates do nothing.
 */
#include "ui/lists/scroll_bar.h"

#include "framework/error.h"
#include "platform/nodes/reparent.h"
#include "platform/widgets/list_view.h"

namespace gm {

void BaseScrollBar::initialize() {
    _bar = add<pf::Image>("common_gundongtiao.png");
    _bar->setNineSlice(pf::Insets{1, 1, 1, 1});
    _bar->setAnchor(pf::anchor::BottomLeft);
    setFrameCalls(true);
}

void BaseScrollBar::initBg() {
    _bg = add<pf::Image>("ui/scrollBarBg.png");
    _bg->setNineSlice(pf::Insets{2, 2, 2, 2});
    _bg->setAnchor(pf::anchor::BottomLeft);
    _bg->setZOrder(-1);
    _bg->setSize({BAR_SIZE, _targetSize.height});
}

void BaseScrollBar::setTarget(const std::shared_ptr<pf::ScrollView>& target, pf::Node* layer) {
    if (!target->parent()) throw fw::Error("gm.BaseScrollBar:setTarget the target has no parent");
    _target = target;
    _targetSize = isTurned() ? pf::Size(target->height(), target->width()) : target->size();
    _onLayer = layer != nullptr;
    if (_bg) _bg->setSize({BAR_SIZE, _targetSize.height});

    pf::reparent(*this, *(layer ? layer : target->parent()), target->zOrder() + (layer ? 100 : 1));
    updateScrollBar();
}

void BaseScrollBar::updateScrollBar() {
    const auto target = _target.lock();
    if (!target || !target->parent()) return;
    refreshScrollView(*target);
    updateBarPos(*target);
    _bar->setVisible(_targetInnerHigh > _targetSize.height);
    followTarget();
}

void BaseScrollBar::refreshScrollView(pf::ScrollView& target) {
    // The rows must be laid out first, or the content size read below could be out of date.
    if (auto* list = dynamic_cast<pf::ListView*>(&target)) list->layOutItems();
    _targetInnerHigh = isTurned() ? target.contentSize().width : target.contentSize().height;
}

void BaseScrollBar::updateBarPos(const pf::ScrollView& target) {
    const pf::Vec2 corner{target.x(), _isCircleList ? 0 : target.y()};
    setPosition((_onLayer ? target.parent()->toWorld(corner) : corner) + pf::Vec2(_targetSize.width, 0) + _offset);
}

void BaseScrollBar::setBarSize(std::optional<double> contentLength) {
    const double length = contentLength.value_or(_targetInnerHigh);
    // A view of 400 on a content of 1000 gives 400 * 400 / 1000 = 160.
    if (length > 0) _bar->setSize({BAR_SIZE, _targetSize.height * _targetSize.height / length});
}

void BaseScrollBar::followTarget() {
    const auto target = _target.lock();
    if (!target || _targetInnerHigh <= 0) return;
    const double view = _targetSize.height;
    const double position = isTurned() ? target->contentPosition().x : target->contentPosition().y;

    // Pulled beyond an end, the bar shortens and stays at that end.
    double y = -view * position / _targetInnerHigh;
    // With view 400 and content 1000, a position of -600 gives y = 240, and the bar of 160 ends at
    // 400. At a position of 50 the bar shrinks to 160000 / 1050, about 152, and stays at 0.
    if (y < 0) {
        setBarSize(_targetInnerHigh + position);
        y = 0;
    } else if (view - position > _targetInnerHigh) {
        setBarSize(view - position);
        y = view - _bar->height();
    } else {
        setBarSize();
    }
    // When turned, position 0 puts the bar at the upper end.
    _bar->setPosition(0, isTurned() ? view - y - _bar->height() : y);
}

}  // namespace gm
