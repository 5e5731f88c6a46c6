#include "ui/gauges/progress_bar.h"

#include <algorithm>

#include "framework/error.h"
#include "platform/actions/actions.h"
#include "platform/nodes/sprite.h"

namespace gm::Common {
namespace {

constexpr double MOVE_TIME = 0.5;

}  // namespace

/// Clips to the uncovered part of the skin's box, while the skin keeps the coordinates that it had in its parent.
class ProgressBar::Mask : public pf::Node {
public:
    Mask(pf::Rect box, Orientation orientation) : _box(box), _orientation(orientation) {}

    void hold(const pf::NodePtr& skin) {
        // A clip costs two draw calls, and a battle shows dozens of bars: a bare sprite is cut instead.
        if (skin->children().empty()) _sprite = std::dynamic_pointer_cast<pf::Sprite>(skin);
        setClipsChildren(!_sprite);
        _holder = add();
        _holder->addChild(skin);
        uncover(0);
    }

    double shown() const { return _shown; }

    /// An earlier move still calls back in its time, but only the latest change is drawn.
    void moveTo(double fraction, double seconds, const std::function<void()>& callback) {
        const int change = ++_changes;
        if (seconds == 0) {
            uncover(fraction);
            if (callback) callback();
            return;
        }
        const auto slide = pf::animate(seconds, [this, change, fraction, from = _shown](double progress) {
            if (change == _changes) uncover(pf::mix(from, fraction, progress));
        });
        runAction(callback ? pf::sequence(slide, pf::call(callback)) : slide);
    }

private:
    void uncover(double fraction) {
        _shown = fraction;
        setSize({_box.width * fraction, _box.height});
        setPosition(_orientation == LEFT_TO_RIGHT ? _box.x : _box.right() - width(), _box.y);
        _holder->setPosition(-position());
        if (_sprite) _sprite->setShownPart({_orientation == LEFT_TO_RIGHT ? 0 : 1 - fraction, 0, fraction, 1});
    }

    pf::Rect _box;
    Orientation _orientation;
    pf::NodePtr _holder;
    std::shared_ptr<pf::Sprite> _sprite;
    double _shown = 0;
    int _changes = 0;
};

ProgressBar::ProgressBar(pf::NodePtr skin, Orientation orientation) : _skin(std::move(skin)) {
    pf::Node* parent = _skin->parent();
    if (!parent) throw fw::Error("gm.Common.ProgressBar: you must add the skin before create progressBar!");
    _mask = pf::make<Mask>(_skin->boundingBox(), orientation);
    _skin->removeFromParent(pf::Cleanup::KeepActions);
    _mask->hold(_skin);
    parent->addChild(_mask, _skin->zOrder());
}

void ProgressBar::setPercent(double value, bool isAnimation, std::function<void()> callback) {
    const double fraction = value > 0 ? std::min(value, 1.0) : 0;
    if (fraction != _fraction) {
        _fraction = fraction;
        _mask->moveTo(fraction, isAnimation ? MOVE_TIME : 0, callback);
    } else if (callback) {
        callback();
    }
}

double ProgressBar::shownPercent() const {
    return _mask->shown();
}

}  // namespace gm::Common
