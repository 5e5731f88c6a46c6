/*
 * Builds a row of star images, and switches the visibility of pictures that a layout already
 * holds. The row's setters clamp their count, reduce the other one by it and repaint all stars
 * through show(), which indexes what initialize() filled, so that must have run. The list's
 * setVisible() goes back through setCurrentValue() to keep unlit pictures hidden.
 */
#include "ui/gauges/stars.h"

#include <algorithm>
#include <utility>

namespace gm::Util {
namespace {

constexpr char LIT[] = "star.png";
constexpr char CLOSED[] = "star2.png";
constexpr char GREY[] = "star3.png";
/// The count may come from the server.
constexpr int MAX_STARS = 100;

}  // namespace

void UIStar::initialize() {
    _count = std::clamp(_count, 0, MAX_STARS);
    for (int number = 1; number <= _count; ++number) {
        _stars.push_back(add<pf::Image>(CLOSED));
        _stars.back()->setPosition(pitch() * number);
    }
}

pf::Vec2 UIStar::pitch() const {
    return _orientation == LEFT_TO_RIGHT ? pf::Vec2(_spacing, 0) : pf::Vec2(0, -_spacing);
}

// Stars sit at 1 to _count pitches, so the middle is at (_count + 1) / 2 pitches: with five stars
// 29 apart, at 87. The offset is scaled too, so set the scale before calling this.
void UIStar::centreOn(pf::Vec2 point) {
    setPosition(point - pitch() * (scale() * (_count + 1) / 2));
}

void UIStar::setOpen(int count) {
    if (count == _open) return;
    _open = std::clamp(count, 0, _count);
    _gray = std::max(0, _gray - _open);
    show(_open, LIT);
}

void UIStar::setGray(int count) {
    if (count == _gray) return;
    _gray = std::clamp(count, 0, _count);
    _open = std::max(0, _open - _gray);
    show(_gray, GREY);
}

void UIStar::show(int count, std::string_view picture) {
    for (int index = 0; index < _count; ++index) _stars[index]->setPicture(index < count ? picture : CLOSED);
}

}  // namespace gm::Util

namespace gm::Common {

void StarsList::append(pf::NodePtr skin, pf::NodePtr bgSkin) {
    if (skin) _skins.push_back(std::move(skin));
    if (bgSkin) _bgSkins.push_back(std::move(bgSkin));
}

void StarsList::setCurrentValue(int value) {
    // With five skins a 7 is kept as 5, and skins appended later don't raise it.
    _currentValue = std::min(value, static_cast<int>(_skins.size()));
    for (int index = 0; index < std::ssize(_skins); ++index) _skins[index]->setVisible(index < _currentValue);
}

void StarsList::setVisible(bool visible) {
    for (const pf::NodePtr& skin : _skins) skin->setVisible(visible);
    for (const pf::NodePtr& skin : _bgSkins) skin->setVisible(visible);
    if (visible) setCurrentValue(_currentValue);
}

void StarsList::dispose() {
    // Each list is emptied as it is read, so a second call finds nothing.
    for (const pf::NodePtr& skin : std::exchange(_skins, {})) skin->removeFromParent();
    for (const pf::NodePtr& skin : std::exchange(_bgSkins, {})) skin->removeFromParent();
}

}  // namespace gm::Common
