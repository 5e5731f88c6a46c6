/*
 * Builds a fixed set of sprites on one layer and moves each by its own speed every frame. In
 * continuous play an element that leaves the screen goes back to its start at once; in waves a
 * restart is scheduled when none is in view. A play ends through finalize: at a time limit, or
 * once returning has stopped and the last element is gone.
 */
#include "scene/weather/drop.h"

#include <algorithm>

#include "framework/timer/timer_manager.h"
#include "framework/util/math.h"
#include "platform/engine.h"
#include "platform/nodes/sprite.h"
#include "platform/render/pictures.h"

namespace gm::Weather {

namespace {

constexpr double SCREEN_HEIGHT = pf::DESIGN_SIZE.height;
constexpr double OUT_MARGIN = 30;

/// A whole number between whole bounds, and any number between others.
double draw(double a, double b) {
    // Bounds of -1 and 1 give whole speeds only, while -0.5 and 0.5 give any fraction between.
    if (a == fw::toInt(a) && b == fw::toInt(b)) return fw::random(fw::toInt(a), fw::toInt(b));
    return fw::randomReal(std::min(a, b), std::max(a, b));
}

// sizeRate runs from 0 for the smallest element to 1 for the largest. Rising at 1 to 3, the
// largest gets 1 and the smallest 3; a range from 0 would leave the largest at rest, so it takes
// the maximum.
double verticalSpeed(const DropConf& conf, double sizeRate) {
    const double range = conf.speedYMax - conf.speedYMin;
    if (conf.speedYMin < 0) return conf.speedYMin + range * sizeRate;
    const double rise = conf.speedYMax - range * sizeRate;
    return rise < 0.001 ? conf.speedYMax : rise;
}

std::int64_t now() {
    return fw::TimerManager::getInstance().curTime();
}

}  // namespace

Element::Element(std::string fname, double screenWidth)
    : _fname(std::move(fname)), _screenWidth(screenWidth), _sprite(pf::make<pf::Sprite>(_fname)) {}

// Only the side an element moves towards counts, so one that waits above the screen to fall is
// still in view.
bool Element::outView() const {
    const pf::Vec2 at = getPos();
    return (speedY < 0 && at.y < -OUT_MARGIN) || (speedY > 0 && at.y > SCREEN_HEIGHT + OUT_MARGIN) ||
           (speedX < 0 && at.x < -OUT_MARGIN) || (speedX > 0 && at.x > _screenWidth + OUT_MARGIN);
}

void Element::flush() {
    _sprite->setPosition(getPos() + pf::Vec2(speedX, speedY));
    if (speedRot != 0) _sprite->setRotation(_sprite->rotation() + speedRot);
}

void Element::resetPos() {
    // A falling element starts up to a screen above the top edge, a rising one as far below the
    // bottom, so they enter spread over time.
    if (speedY != 0) _sprite->setY(draw(0, SCREEN_HEIGHT) + (speedY < 0 ? SCREEN_HEIGHT : -SCREEN_HEIGHT));
    _sprite->setX(draw(0, _screenWidth));
}

Drop::Drop(DropConf conf)
    : _conf(std::move(conf)), _layer(pf::make()), _deadline(now() + fw::toInt64(_conf.exprTime * 60)) {
    if (_conf.path.empty()) throw fw::Error("gm.Weather.Drop: path must not be empty");
    pf::Engine::current().pictures().loadSheet("weather/weather.plist");
    for (int i = 0; i < _conf.count; ++i) addElement();

    every(0, [this] { update(); });
    // With 10 and 20, returning stops after 10 to 20 seconds and the drop is finalized after 100
    // at the latest.
    if (_conf.durMin != 0 && _conf.durMax != 0) {
        after(draw(_conf.durMin, _conf.durMax), [this] { _ending = true; });
        after(_conf.durMax * 5, [this] { finalize(); });
    }
}

Drop::~Drop() {
    _layer->removeFromParent();
}

void Drop::playOn(pf::Node& parent, DropConf conf, int zorder) {
    // The drop holds its own layer, so another node holds the drop.
    const auto holder = pf::make();
    const auto drop = std::make_shared<Drop>(std::move(conf));
    holder->addChild(drop->ui());
    // The holder owns the drop, which points back without owning, so no cycle keeps them alive.
    holder->keep(drop);
    drop->_holder = holder.get();
    parent.addChild(holder, zorder);
}

void Drop::addElement() {
    const auto picture = static_cast<std::size_t>(fw::random(1, static_cast<int>(_conf.path.size())) - 1);
    Element& element = _elementList.emplace_back(_conf.path[picture], _conf.screenWidth);
    element.speedRot = draw(_conf.speedRotMin, _conf.speedRotMax);
    const int size = fw::random(_conf.sclMin, _conf.sclMax);
    element.ui()->setScale(size * 0.1);
    element.speedX = draw(_conf.speedXMin, _conf.speedXMax);
    // Size 4 of 1 to 10 gives scale 0.4 and rate 3/9; the divisor's floor of 1 covers equal
    // bounds.
    element.speedY = verticalSpeed(_conf, (size - _conf.sclMin) / std::max<double>(1, _conf.sclMax - _conf.sclMin));
    element.resetPos();
    _layer->addChild(element.ui(), size);
}

void Drop::resetElements() {
    for (Element& element : _elementList) element.resetPos();
}

void Drop::update() {
    if (hasFinal()) return;
    if (now() > _deadline) return finalize();

    bool anyInView = false;
    for (Element& element : _elementList) {
        element.flush();
        if (element.outView() && playOnice() && !_ending) element.resetPos();
        anyInView = anyInView || !element.outView();
    }
    if (anyInView) return;
    if (!playOnice()) after(draw(_conf.startMin, _conf.startMax), &Drop::resetElements);
    if (_ending) finalize();
}

void Drop::finalize() {
    if (hasFinal()) return;
    endScope();
    _elementList.clear();
    _layer->removeAllChildren();
    _layer->removeFromParent();
    // Last, because removing the holder can destroy this drop.
    if (_holder) _holder->removeFromParent();
}

}  // namespace gm::Weather
