/*
 * Hands text and style to a text part and lets `arrange` derive the wrapping, the scale, the
 * widget's size and the text's place from them. Setters that can change a measurement call
 * `arrange`; those for colour and outline do not.
 */
#include "platform/widgets/label.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/nodes/text.h"

namespace pf {

Label::Label(std::string text, const TextStyle& style) : _text(makePart<Text>(0, std::move(text), style)) {
    arrange();
}

Label::Label(std::string text, double fontSize, Color color)
    : Label(std::move(text), TextStyle{.fontSize = fontSize, .color = color}) {}

const std::string& Label::text() const {
    return _text->text();
}

void Label::setText(std::string text) {
    _text->setText(std::move(text));
    arrange();
}

const TextStyle& Label::style() const {
    return _text->style();
}

void Label::setStyle(const TextStyle& style) {
    _text->setStyle(style);
    arrange();
}

void Label::setFontSize(double fontSize) {
    _text->setFontSize(fontSize);
    arrange();
}

void Label::setTextColor(Color color) {
    _text->setTextColor(color);
}

void Label::setOutline(Color color, double width) {
    _text->setOutline(color, width);
}

void Label::setDrawnWhole(bool whole) {
    _text->setDrawnWhole(whole);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    _text->setAlignment(horizontal, vertical);
    arrange();
}

void Label::setArea(Size area) {
    _area = area;
    arrange();
}

void Label::setShrinksToFit(bool shrinks) {
    _shrinks = shrinks;
    arrange();
}

Size Label::textSize() const {
    return _text->textSize() * _text->scale();
}

void Label::onCloned(const Node& original) {
    clonePart(_text);
    Widget::onCloned(original);
}

void Label::arrange() {
    // Shrinking needs the width of the unwrapped text, so no wrap width is set then.
    const Size wrapArea{_shrinks ? 0 : _area.width, 0};
    if (_text->area() != wrapArea) _text->setArea(wrapArea);
    const bool tooWide = _shrinks && _area.width > 0 && _text->width() > _area.width;
    // A text 250 wide in an area of 100 is drawn at 0.4.
    _text->setScale(tooWide ? _area.width / _text->width() : 1);

    const double ownHeight = std::max(_text->height(), Engine::current().font().lineHeight(fontSize()));
    // The base is called by name: the label's own `setSize` sets the area and would come back
    // here.
    Widget::setSize({_area.width > 0 ? _area.width : _text->width(), _area.height > 0 ? _area.height : ownHeight});

    // Relies on the order of the alignment values: 0, 1 and 2 become 0, 0.5 and 1 across, and 1,
    // 0.5 and 0 upwards. The same share serves as anchor and as place, so the text touches the
    // side it is aligned to.
    const Vec2 side{static_cast<int>(style().hAlign) / 2.0, 1 - static_cast<int>(style().vAlign) / 2.0};
    _text->setAnchor(side);
    _text->setPosition(width() * side.x, height() * side.y);
}

}  // namespace pf
