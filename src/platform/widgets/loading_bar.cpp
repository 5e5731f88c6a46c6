/*
 * Draws the filling on a sprite of its own, fitted to the same box as the track, and then cuts it
 * to the share that the percentage gives.
 */
#include "platform/widgets/loading_bar.h"

#include <algorithm>

#include "platform/nodes/sprite.h"

namespace pf {

LoadingBar::LoadingBar(std::string_view filling, double percent) : _fill(makePart<Sprite>(1)) {
    setFillPicture(filling);
    setPercent(percent);
}

void LoadingBar::setFillPicture(std::string_view picture) {
    _fillFrame = load(picture);
    refresh();
}

void LoadingBar::setDirection(Direction direction) {
    _direction = direction;
    arrange();
}

void LoadingBar::setPercent(double percent) {
    // NaN fails the comparison and becomes 0; a plain clamp would let it through.
    _percent = percent > 0 ? std::min(percent, 100.0) : 0;
    arrange();
}

void LoadingBar::onCloned(const Node& original) {
    clonePart(_fill);
    Image::onCloned(original);
}

void LoadingBar::arrange() {
    Image::arrange();
    showOn(*_fill, _fillFrame, pictureBox());
    const double share = _percent / 100;
    _fill->setVisible(share > 0);
    // From the right, 30 percent shows the part that starts at 0.7 and is 0.3 wide.
    _fill->setShownPart({_direction == Direction::FromLeft ? 0 : 1 - share, 0, share, 1});
}

}  // namespace pf
