/*
 * Chooses a button's picture by its state and fits a centred title over it. Setters store a frame
 * or change the label, then have the button laid out again; the layout sets tint, title scale and
 * title position from the current state each time.
 */
#include "platform/widgets/button.h"

#include "platform/nodes/sprite.h"

namespace pf {
namespace {

constexpr Color PRESSED_TINT{190, 190, 190};
constexpr double TITLE_SHARE = 0.86;
constexpr double PRESSED_TITLE_DROP = 1.5;

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled)
    : _title(makePart<Label>(2)), _pressed(load(pressed)), _disabled(load(disabled)) {
    setPicture(normal);
}

void Button::setPressedPicture(std::string_view picture) {
    _pressed = load(picture);
    arrange();
}

void Button::setDisabledPicture(std::string_view picture) {
    _disabled = load(picture);
    // Whether a disabled button is grey depends on its having this picture, so the grey is decided
    // again.
    if (!isBright()) onBrightChanged();
    arrange();
}

void Button::setTitle(std::string title) {
    _title->setText(std::move(title));
    refresh();
}

void Button::setTitleStyle(TextStyle style) {
    style.hAlign = HAlign::Center;
    _title->setStyle(style);
    refresh();
}

void Button::setTitleFontSize(double fontSize) {
    _title->setFontSize(fontSize);
    refresh();
}

// The copy made by `cloneSelf` still points at the original's label until this runs.
void Button::onCloned(const Node& original) {
    clonePart(_title);
    Image::onCloned(original);
}

void Button::arrange() {
    Image::arrange();
    if (sprite()) sprite()->setColor(isPressed() && !_pressed ? PRESSED_TINT : colors::White);
    const double room = sprite() ? width() * TITLE_SHARE : width();
    // At width 100 the room is 86, so a title 172 wide is drawn at 0.5. Without room the scale
    // stays 1.
    _title->setScale(room > 0 && _title->width() > room ? room / _title->width() : 1);
    _title->setPosition(width() / 2, height() / 2 - (isPressed() ? PRESSED_TITLE_DROP : 0));
}

// Disabled wins over pressed.
FramePtr Button::shownFrame() const {
    if (!isBright() && _disabled) return _disabled;
    return isPressed() && _pressed ? _pressed : Image::shownFrame();
}

Size Button::naturalSize() const {
    return pictureSize().isEmpty() ? _title->size() : pictureSize();
}

}  // namespace pf
