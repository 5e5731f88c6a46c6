/*
 * Shows a frame on a sprite part that is made when the first frame arrives. Setters store their
 * value and lead to `arrange`, which fits the sprite into `pictureBox`. Where the natural size may
 * have changed they go through `refresh`, which takes that size over first unless `setSize` has
 * fixed one.
 */
#include "platform/widgets/image.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/nodes/sprite.h"
#include "platform/render/pictures.h"

namespace pf {

Image::Image(std::string_view picture) {
    if (!picture.empty()) setPicture(picture);
}

void Image::setPicture(std::string_view picture) {
    // Copied first because `picture` may be a view of `_picture`, which `setFrame` clears. For the
    // same reason the name is stored only after that call.
    std::string name(picture);
    setFrame(load(name));
    _picture = std::move(name);
}

void Image::setFrame(FramePtr frame) {
    _picture.clear();
    _frame = std::move(frame);
    refresh();
}

void Image::setSize(Size size) {
    _sizeFixed = true;
    Widget::setSize(size);
}

void Image::useNaturalSize() {
    _sizeFixed = false;
    refresh();
}

void Image::setNineSlice(std::optional<Insets> insets) {
    _sliced = true;
    _insets = insets;
    arrange();
}

void Image::setKeepsAspect(bool keeps) {
    _keepsAspect = keeps;
    arrange();
}

void Image::onCloned(const Node& original) {
    clonePart(_sprite);
    Widget::onCloned(original);
}

void Image::arrange() {
    const FramePtr frame = shownFrame();
    if (frame && !_sprite) _sprite = makePart<Sprite>(0);
    if (_sprite) showOn(*_sprite, frame, pictureBox());
}

void Image::refresh() {
    if (!_sizeFixed) Widget::setSize(naturalSize());
    arrange();
}

void Image::showOn(Sprite& part, const FramePtr& frame, const Rect& box) const {
    part.setFrame(frame);
    if (!frame) return;
    Size shown = box.size();
    part.setFill(Sprite::Fill::Stretch);
    if (_keepsAspect && !frame->size.isEmpty()) {
        // The smaller ratio keeps both sides inside the box: a 100 by 50 picture in a 200 by 200
        // box is doubled to 200 by 100.
        shown = frame->size * std::min(box.width / frame->size.width, box.height / frame->size.height);
    } else if (_sliced || frame->insets) {
        part.setNineSlice(_insets);
    }
    part.setSize(shown);
    part.setPosition(box.center());
}

FramePtr Image::load(std::string_view picture) {
    return picture.empty() ? nullptr : Engine::current().pictures().get(picture);
}

}  // namespace pf
