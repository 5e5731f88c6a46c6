/*
 * Passes the strip and the text on to a digit text part and then takes over that part's size, so
 * the widget measures what the part draws.
 */
#include "platform/widgets/digit_label.h"

#include "platform/nodes/digit_text.h"

namespace pf {

DigitLabel::DigitLabel() : _digits(makePart<DigitText>(0)) {
    _digits->setAnchor(anchor::BottomLeft);
}

DigitLabel::DigitLabel(std::string text, std::string_view picture, Size cell, char first) : DigitLabel() {
    setStrip(picture, cell, first);
    setText(std::move(text));
}

void DigitLabel::setStrip(std::string_view picture, Size cell, char first) {
    _digits->setStrip(picture, cell, first);
    Widget::setSize(_digits->size());
}

const std::string& DigitLabel::text() const {
    return _digits->text();
}

void DigitLabel::setText(std::string text) {
    _digits->setText(std::move(text));
    Widget::setSize(_digits->size());
}

void DigitLabel::onCloned(const Node& original) {
    // `cloneSelf` copies the shared pointer, so until this runs the copy still points at the
    // original's part.
    clonePart(_digits);
    Widget::onCloned(original);
}

}  // namespace pf
