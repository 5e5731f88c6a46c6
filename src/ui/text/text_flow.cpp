#include "ui/text/text_flow.h"

#include <algorithm>
#include <optional>

#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/text/font.h"
#include "platform/text/line_breaks.h"

namespace gm {
namespace {

constexpr double PICTURE_SHIFT = 5;
/// Sums of advances differ in their last bits with the order of adding.
constexpr double TOLERANCE = 1e-6;

/// Within a run of these, a line is not cut: a number with its sign and its unit, or a Latin word.
bool isWordCharacter(char32_t character) {
    return character > U' ' && character < 0x7f;
}

double widthOf(std::u32string_view characters, const pf::TextStyle& style) {
    pf::Font& font = pf::Engine::current().font();
    double width = 0;
    for (const char32_t character : characters) width += font.advance(character, style.fontSize);
    return width;
}

/// How many characters at the end of a line go along to the next, which begins with `next`: a closing mark takes
/// the character before it (and the closing marks before that), a word character the word it continues, and an
/// opening bracket goes with what follows.
/// None when that would empty the line, of which `line` is the end, or the whole when `isWhole`.
std::size_t carriedCount(std::u32string_view line, char32_t next, bool isWhole) {
    std::size_t count = 0;
    if (pf::mayNotBeginLine(next)) {
        count = 1;
        while (count < line.size() && pf::mayNotBeginLine(line[line.size() - count])) ++count;
    }
    // A number or a Latin word that a change of colour ends goes along whole.
    if (isWordCharacter(count > 0 ? line[line.size() - count] : next)) {
        while (count < line.size() && isWordCharacter(line[line.size() - count - 1])) ++count;
    }
    while (count < line.size() && pf::mayNotEndLine(line[line.size() - count - 1])) ++count;
    return count < line.size() || !isWhole ? count : 0;
}

}  // namespace

std::vector<std::shared_ptr<pf::Label>> TextFlow::addText(std::string_view text, const pf::TextStyle& style) {
    pf::Font& font = pf::Engine::current().font();
    const double lineHeight = font.lineHeight(style.fontSize);
    std::vector<std::shared_ptr<pf::Label>> labels;
    std::u32string piece;
    double width = 0;
    // Where the run of word characters that ends the piece begins, and how wide it is.
    std::optional<std::size_t> wordStart;
    double wordWidth = 0;

    const auto endPiece = [&] {
        if (piece.empty()) return;
        placeText(std::exchange(piece, {}), width, style, labels);
        width = 0;
    };
    const auto cutLine = [&] {
        endPiece();
        newLine(lineHeight);
        wordStart.reset();
    };
    // Cuts before `next`, carrying along what the rules of line breaking want on the next line with it.
    const auto cutBefore = [&](char32_t next) {
        const std::size_t elementsBefore = _lines.back().elements.size() - (_tail.label ? 1 : 0);
        const std::size_t carried = carriedCount(_tail.characters + piece, next, elementsBefore == 0);
        const std::size_t fromPiece = std::min(carried, piece.size());
        std::u32string carriedPiece = piece.substr(piece.size() - fromPiece);
        piece.resize(piece.size() - fromPiece);
        width -= widthOf(carriedPiece, style);
        // Only a piece that goes along whole leaves characters to take from the label before it.
        const pf::TextStyle tailStyle = _tail.style;
        const std::u32string carriedTail = shortenTail(carried - fromPiece);
        cutLine();
        if (!carriedTail.empty()) placeText(carriedTail, widthOf(carriedTail, tailStyle), tailStyle, labels);
        width = widthOf(carriedPiece, style);
        piece = std::move(carriedPiece);
    };
    // Moves the word that ends the piece to a new line; false when there is none, or it begins its line already.
    const auto carryWord = [&] {
        if (!wordStart || (*wordStart == 0 && _lines.back().elements.empty())) return false;
        std::u32string word = piece.substr(*wordStart);
        piece.resize(*wordStart);
        width -= wordWidth;
        endPiece();
        newLine(lineHeight);
        piece = std::move(word);
        width = wordWidth;
        wordStart = 0;
        return true;
    };

    for (const char32_t character : pf::utf8::decode(text)) {
        if (character == '\n') {
            cutLine();
            continue;
        }
        const double advance = font.advance(character, style.fontSize);
        const bool lineIsEmpty = piece.empty() && _lines.back().elements.empty();
        if (!lineIsEmpty && !fits(width + advance)) {
            if (!isWordCharacter(character) || !carryWord()) cutBefore(character);
            // A word longer than a line is cut where it overflows.
            if (!piece.empty() && !fits(width + advance)) cutLine();
        }
        if (!isWordCharacter(character)) {
            wordStart.reset();
        } else if (!wordStart) {
            wordStart = piece.size();
            wordWidth = 0;
        }
        piece += character;
        width += advance;
        if (wordStart) wordWidth += advance;
    }
    endPiece();
    return labels;
}

void TextFlow::placeText(std::u32string characters, double width, const pf::TextStyle& style,
                         std::vector<std::shared_ptr<pf::Label>>& labels) {
    const auto label = labels.emplace_back(pf::make<pf::Label>(pf::utf8::encode(characters), style));
    label->setAnchor(pf::anchor::BottomLeft);
    place(label, {width, label->height()}, {});
    _tail = {label, std::move(characters), style};
}

std::u32string TextFlow::shortenTail(std::size_t count) {
    if (count == 0 || !_tail.label) return {};
    std::u32string taken = _tail.characters.substr(_tail.characters.size() - count);
    _tail.characters.resize(_tail.characters.size() - count);
    _tail.label->setText(pf::utf8::encode(_tail.characters));
    Line& line = _lines.back();
    line.hOffset -= widthOf(taken, _tail.style);
    if (_tail.characters.empty()) std::erase(line.elements, _tail.label);
    return taken;
}

void TextFlow::addPicture(const Picture& picture) {
    if (!fits(picture.room.width)) newLine();
    const double shift = picture.room.width > _lineWidth ? 0 : PICTURE_SHIFT;
    place(picture.node, picture.room, picture.offset + pf::Vec2(shift, 0));
}

double TextFlow::hangOn(pf::Node& parent, double leading, int shownLines) const {
    double depth = 0;
    int number = 0;
    for (const Line& line : _lines) {
        depth += line.height + leading;
        if (shownLines > 0 && ++number > shownLines) continue;
        for (const pf::NodePtr& element : line.elements) {
            element->setY(element->y() - depth);
            parent.addChild(element);
        }
    }
    return depth;
}

double TextFlow::usedWidth() const {
    double width = 0;
    for (const Line& line : _lines) width = std::max(width, line.hOffset);
    return width;
}

bool TextFlow::fits(double width) const {
    return _lines.back().hOffset + width <= _lineWidth + TOLERANCE;
}

void TextFlow::place(pf::NodePtr node, pf::Size room, pf::Vec2 offset) {
    _tail = {};
    Line& line = _lines.back();
    node->setPosition(line.hOffset + offset.x, offset.y);
    line.elements.push_back(std::move(node));
    line.hOffset += room.width;
    line.height = std::max(line.height, room.height);
}

}  // namespace gm
