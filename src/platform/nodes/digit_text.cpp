/*
 * Draws a text as a row of cells cut from one picture, each character picking its cell by its
 * distance from the first one. The node's size follows from text and cell, so a new strip sets the
 * text again.
 */
#include "platform/nodes/digit_text.h"

#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"

namespace pf {

DigitText::DigitText() {
    setAnchor(anchor::Center);
}

DigitText::DigitText(std::string text, std::string_view picture, Size cell, char first) : DigitText() {
    _text = std::move(text);
    setStrip(picture, cell, first);
}

void DigitText::setStrip(std::string_view picture, Size cell, char first) {
    _strip = Engine::current().pictures().get(picture);
    _cell = cell;
    _first = first;
    setText(_text);
}

void DigitText::setText(std::string text) {
    _text = std::move(text);
    Node::setSize({_cell.width * static_cast<double>(_text.size()), _cell.height});
}

void DigitText::draw(Renderer& renderer, const DrawState& state) {
    if (!_strip || _cell.isEmpty()) return;
    const int columns = static_cast<int>(_strip->size.width / _cell.width);
    const int rows = static_cast<int>(_strip->size.height / _cell.height);
    for (size_t i = 0; i < _text.size(); ++i) {
        const int index = _text[i] - _first;
        if (index < 0 || index >= columns * rows) continue;
        // Index 0 is in the row with the highest y. With 10x20 cells in a 50x40 picture that
        // starts at '0', '7' has index 7: column 2, row 1, corner (20, 0).
        const Vec2 corner(index % columns * _cell.width, _strip->size.height - (index / columns + 1) * _cell.height);
        renderer.drawFrame(_strip->part({corner, _cell}), {{_cell.width * static_cast<double>(i), 0}, _cell}, state);
    }
}

}  // namespace pf
