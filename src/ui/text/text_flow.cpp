#include "ui/text/text_flow.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/text/font.h"

namespace gm {
namespace {

constexpr double PICTURE_SHIFT = 5;
/// Sums of advances differ in their last bits with the order of adding.
constexpr double TOLERANCE = 1e-6;

}  // namespace

std::vector<std::shared_ptr<pf::Label>> TextFlow::addText(std::string_view text, const pf::TextStyle& style) {
    pf::Font& font = pf::Engine::current().font();
    std::vector<std::shared_ptr<pf::Label>> labels;
    std::u32string piece;
    double width = 0;
    const auto endPiece = [&] {
        if (piece.empty()) return;
        const auto label = labels.emplace_back(pf::make<pf::Label>(pf::utf8::encode(piece), style));
        label->setAnchor(pf::anchor::BottomLeft);
        place(label, {width, label->height()}, {});
        piece.clear();
        width = 0;
    };

    for (const char32_t character : pf::utf8::decode(text)) {
        const double advance = font.advance(character, style.fontSize);
        const bool lineIsEmpty = piece.empty() && _lines.back().elements.empty();
        if (character == '\n' || (!lineIsEmpty && !fits(width + advance))) {
            endPiece();
            newLine(font.lineHeight(style.fontSize));
        }
        if (character == '\n') continue;
        piece += character;
        width += advance;
    }
    endPiece();
    return labels;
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
    Line& line = _lines.back();
    node->setPosition(line.hOffset + offset.x, offset.y);
    line.elements.push_back(std::move(node));
    line.hOffset += room.width;
    line.height = std::max(line.height, room.height);
}

}  // namespace gm
