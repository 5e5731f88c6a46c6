// A thin upright bar at the right of a scrolling widget, which shows what part of the content is in view.
#pragma once

#include "platform/widgets/scroll_view.h"

namespace gm {

/// It follows the scrolling by itself; call `updateScrollBar` when the content's length has changed.
class BaseScrollBar : public pf::Node {
public:
    static constexpr double BAR_SIZE = 7;

    /// For a vertical recycling list: `Horizontal` and `isCircleList`. The bar then stands on its parent's lower edge.
    explicit BaseScrollBar(pf::Vec2 offset = {2, 0}, pf::ScrollDirection direction = pf::ScrollDirection::Vertical,
                           bool isCircleList = false)
        : _offset(offset), _direction(direction), _isCircleList(isCircleList) {}

    /// Adds the bar to `layer`, which must lie at the screen's origin, or else beside the target.
    void setTarget(const std::shared_ptr<pf::ScrollView>& target, pf::Node* layer = nullptr);
    void updateScrollBar();
    /// The length that suits a content of that length; by default the measured one.
    void setBarSize(std::optional<double> contentLength = {});
    /// Puts a groove behind the bar.
    void initBg();
    void finalize() { removeFromParent(); }

    const pf::Image& bar() const { return *_bar; }

protected:
    void initialize() override;
    void onFrame(double /*dt*/) override { followTarget(); }

private:
    bool isTurned() const { return _direction == pf::ScrollDirection::Horizontal; }
    void refreshScrollView(pf::ScrollView& target);
    void updateBarPos(const pf::ScrollView& target);
    void followTarget();

    pf::Vec2 _offset;
    pf::ScrollDirection _direction;
    bool _isCircleList;
    bool _onLayer = false;
    std::shared_ptr<pf::Image> _bg;
    std::shared_ptr<pf::Image> _bar;
    std::weak_ptr<pf::ScrollView> _target;
    pf::Size _targetSize;
    double _targetInnerHigh = 0;
};

}  // namespace gm
