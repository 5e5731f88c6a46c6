/*
 * Keeps the typed characters, an unfinished composition and a caret index, and rebuilds the label
 * and the caret mark from them in `arrange`. Editing starts by taking the input focus and is wound
 * up in `onFocusLost`, which resets the state and sends `Returned`; `endEditing` merely gives the
 * focus up. In between, text, compositions and keys arrive through the receiver's callbacks.
 * Characters are held as UTF-32, so the caret and the length limit count code points, and become
 * UTF-8 again for the label and the callers.
 */
#include "platform/widgets/edit_box.h"

#include <algorithm>
#include <cmath>

#include "platform/base/utf8.h"
#include "platform/nodes/text.h"

namespace pf {
namespace {

constexpr double MARGIN = 10;
constexpr double CARET_WIDTH = 2;
constexpr char32_t PASSWORD_DOT = U'•';

double widthOf(std::u32string_view characters, double fontSize) {
    double width = 0;
    for (const char32_t character : characters) width += Engine::current().font().advance(character, fontSize);
    return width;
}

}  // namespace

EditBox::EditBox(Size size) : _label(makePart<Text>(1)), _caretMark(makePart<ColorLayer>(2, colors::White)) {
    _label->setAnchor(anchor::TopLeft);
    _caretMark->setAnchor(anchor::TopLeft);
    Image::setSize(size);
    EditBox::arrange();
}

std::string EditBox::text() const {
    return utf8::encode(_characters);
}

void EditBox::setText(std::string_view text) {
    _characters = utf8::decode(_maxLength > 0 ? utf8::prefix(text, _maxLength) : text);
    // The old index could lie beyond a shorter text, and the `insert` in `displayed` would then
    // throw.
    _caret = _characters.size();
    _composition.clear();
    arrange();
}

void EditBox::setPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    arrange();
}

void EditBox::setMaxLength(int characters) {
    _maxLength = std::max(characters, 0);
    // Setting the same text again cuts it to the new limit; it also moves the caret to the end.
    setText(text());
}

void EditBox::setMode(Mode mode) {
    _mode = mode;
    setClipsChildren(mode == Mode::MultiLine);
    arrange();
}

void EditBox::setFontSize(double fontSize) {
    _label->setFontSize(fontSize);
    arrange();
}

void EditBox::setTextColor(Color color) {
    _textColor = color;
    arrange();
}

void EditBox::setPlaceholderColor(Color color) {
    _placeholderColor = color;
    arrange();
}

void EditBox::beginEditing() {
    if (_editing) return;
    Engine::current().service<Input>().setFocus(*this, *this);
    _editing = true;
    _caret = _characters.size();
    setFrameCalls(true);
    arrange();
    _onEdit(EditEvent::Began);
}

void EditBox::endEditing() {
    if (_editing) Engine::current().service<Input>().clearFocus();
}

std::string EditBox::shownText() const {
    const std::u32string characters = displayed();
    return characters.empty() ? _placeholder : utf8::encode(characters);
}

void EditBox::onCloned(const Node& original) {
    // The parts are replaced before `arrange` runs, which would otherwise write into the
    // original's label. The focus stays with the original, so the clone starts without editing or
    // composition.
    clonePart(_label);
    clonePart(_caretMark);
    _editing = false;
    _composition.clear();
    Image::onCloned(original);
    arrange();
}

void EditBox::onFrame(double dt) {
    _blinkTime += dt;
    // Visible in the first half of each second: at 1.3 the remainder is 0.3 and the mark shows, at
    // 1.7 it is hidden. `arrange` restarts the time, so the caret is seen right after a key.
    _caretMark->setVisible(_editing && std::fmod(_blinkTime, 1) < 0.5);
}

void EditBox::arrange() {
    Image::arrange();
    const bool empty = _characters.empty() && _composition.empty();
    const std::u32string characters = empty ? utf8::decode(_placeholder) : displayed();
    // The caret stands behind the composition: index 3 with 2 composed characters gives 5. Outside
    // editing it counts as 0, which makes a long line show its beginning.
    const size_t caret = _editing && !empty ? _caret + _composition.size() : 0;
    // Stays positive in a box narrower than its two margins: a width of 15 would give -5 and
    // becomes 1.
    const double room = std::max(width() - 2 * MARGIN, 1.0);
    const Vec2 caretPlace =
        _mode == Mode::MultiLine ? showLines(characters, caret, room) : showLine(characters, caret, room);
    _label->setTextColor(empty ? _placeholderColor : _textColor);

    _blinkTime = 0;
    _caretMark->setVisible(_editing);
    _caretMark->setColor(_textColor);
    _caretMark->setSize({CARET_WIDTH, Engine::current().font().lineHeight(_label->fontSize())});
    _caretMark->setPosition(caretPlace);
}

/// Shows as much of one line as fits around the caret, and answers where the caret's top is.
Vec2 EditBox::showLine(const std::u32string& characters, size_t caret, double room) {
    const std::u32string_view all = characters;
    const double fontSize = _label->fontSize();
    // The visible stretch starts empty at the caret, grows to the left while it fits and then to
    // the right. With room for 10 equally wide characters out of 30, a caret at 25 shows 15 to 25,
    // and a caret at 4 shows 0 to 10.
    size_t first = caret;
    size_t end = caret;
    while (first > 0 && widthOf(all.substr(first - 1, end - first + 1), fontSize) <= room) --first;
    while (end < all.size() && widthOf(all.substr(first, end - first + 1), fontSize) <= room) ++end;

    // Centres the line: a box 44 high with a line height of 24 puts the top at 34, leaving 10
    // above and 10 below.
    const double top = (height() + Engine::current().font().lineHeight(fontSize)) / 2;
    _label->setArea({});
    _label->setText(utf8::encode(all.substr(first, end - first)));
    _label->setPosition(MARGIN, top);
    return {MARGIN + widthOf(all.substr(first, caret - first), fontSize), top};
}

/// Shows the wrapped text, moved up as far as the caret's line needs, and answers where the caret's top is.
Vec2 EditBox::showLines(const std::u32string& characters, size_t caret, double room) {
    Font& font = Engine::current().font();
    const double lineHeight = font.lineHeight(_label->fontSize());
    // Wrapping only the text before the caret tells the caret's line and, by the last line's
    // width, its place in it. No lines at all count as one.
    const auto before = font.wrap(utf8::encode(characters.substr(0, caret)), _label->fontSize(), room);
    const double depth = lineHeight * static_cast<double>(std::max<size_t>(before.size(), 1));
    const double top = std::max(height() - MARGIN, depth + MARGIN);
    _label->setArea({room, 0});
    _label->setText(utf8::encode(characters));
    _label->setPosition(MARGIN, top);
    return {MARGIN + (before.empty() ? 0 : before.back().width), top - depth + lineHeight};
}

std::u32string EditBox::displayed() const {
    std::u32string characters = _characters;
    characters.insert(_caret, _composition);
    // One dot for each character keeps the caret's index valid.
    if (_mode == Mode::Password) characters.assign(characters.size(), PASSWORD_DOT);
    return characters;
}

bool EditBox::accepts(char32_t character) const {
    if (_mode == Mode::Numeric) return character >= U'0' && character <= U'9';
    // Enter ends the editing, so a line break can only come in with a text, such as a pasted one.
    if (character == U'\n') return _mode == Mode::MultiLine;
    return character >= U' ' && character != U'\x7f' && character != utf8::REPLACEMENT;
}

void EditBox::onText(const std::string& text) {
    std::u32string typed;
    for (char32_t character : utf8::decode(text)) {
        // Counts what is stored and what was accepted so far; refused characters use up none of
        // the limit.
        if (_maxLength > 0 && _characters.size() + typed.size() >= _maxLength) break;
        if (_capitals && character >= U'a' && character <= U'z') character -= U'a' - U'A';
        if (accepts(character)) typed += character;
    }
    _characters.insert(_caret, typed);
    _caret += typed.size();
    // The text that arrives takes the place of the composition, even if none of it was accepted.
    _composition.clear();
    arrange();
    if (!typed.empty()) _onEdit(EditEvent::Changed);
}

void EditBox::onComposition(const std::string& text) {
    _composition = utf8::decode(text);
    arrange();
}

void EditBox::onKey(KeyEvent::Key key) {
    using Key = KeyEvent::Key;
    if (!_composition.empty()) return;  // The keys belong to the input method.
    switch (key) {
        case Key::Backspace:
            // The caret steps back first, so it is within the shortened text when the handler of
            // `Changed` runs. From caret 3, character 2 goes and the caret stays at 2.
            if (_caret > 0) erase(--_caret);
            break;
        case Key::Delete:
            if (_caret < _characters.size()) erase(_caret);
            break;
        case Key::Left: _caret -= _caret > 0 ? 1 : 0; break;
        case Key::Right: _caret = std::min(_caret + 1, _characters.size()); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _characters.size(); break;
        case Key::Escape:
        case Key::Tab: endEditing(); break;
        case Key::Enter:
            // Losing the focus sends `Returned`, so this has to come before `Submitted`.
            endEditing();
            _onEdit(EditEvent::Submitted);
            break;
    }
    arrange();
}

void EditBox::erase(size_t index) {
    _characters.erase(index, 1);
    _onEdit(EditEvent::Changed);
}

void EditBox::onFocusLost() {
    _editing = false;
    _composition.clear();
    setFrameCalls(false);
    arrange();
    _onEdit(EditEvent::Returned);
}

}  // namespace pf
