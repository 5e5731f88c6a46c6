/*
 * Turns marked-up text into child pieces and keeps the plain words and measurements beside them.
 * `setText` does the work: it rewrites and splits the markup, lets a `TextFlow` wrap the runs at
 * the given width, and hangs the result on the field. The touch, tap and outline setters change
 * the children present at the call, so they have to follow `setText`, which starts again with new
 * ones.
 */
#include "ui/text/rich_text_field.h"

#include <algorithm>
#include <optional>

#include "framework/util/strings.h"
#include "model/core/markup.h"
#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/nodes/scene.h"
#include "platform/text/font.h"
#include "platform/widgets/label.h"
#include "ui/text/rich_text_links.h"
#include "ui/text/rich_text_markup.h"
#include "ui/text/rich_text_pictures.h"

namespace gm {
namespace {

using Run = RichTextMarkup::Run;

/// Without guards, and with a replacement mark for each invalid byte.
std::string literal(std::string_view text) {
    return pf::utf8::encode(pf::utf8::decode(unescapeMarkup(text)));
}

// Runs once for each piece, so a link wrapped over two lines is underlined and can be tapped on
// both.
void decorate(pf::Label& piece, const Run& run) {
    // The underline is never thicker than its piece: 30 on a label 24 high becomes 24.
    if (run.underline.value_or(0) > 0) {
        piece.add<pf::ColorLayer>(piece.textColor(), pf::Size(piece.width(), std::min(*run.underline, piece.height())));
    }
    if (!run.linkId) return;
    piece.setTag(RichTextField::LINK_TAG);
    // The handler keeps its own copy of the id, since it outlives the run.
    piece.setOnTap([id = std::string(*run.linkId)] { followLink(id); });
}

// The pointers are borrowed from the children, so they must not be kept past the next `setText`.
std::vector<pf::Widget*> piecesOf(const pf::Node& field) {
    std::vector<pf::Widget*> pieces;
    for (const pf::NodePtr& child : field.children()) {
        if (auto* piece = dynamic_cast<pf::Widget*>(child.get())) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

RichTextPtr RichTextField::addTo(pf::Node& box, std::string_view content, double size, int color) {
    auto field = box.add<RichTextField>();
    field->setText(content, box.width(), size, color);
    // The text hangs below the field's origin, so the origin goes to the top edge of the box.
    field->setPosition(0, box.height());
    return field;
}

void RichTextField::setText(std::string_view content, double width, double size, int color, int lineNum,
                            double leading) {
    _content = RichTextMarkup::rewrite(content);
    _plainWords.clear();
    removeAllChildren();

    TextFlow flow(width);
    const auto isShown = [&](int line) { return lineNum <= 0 || line <= lineNum; };
    for (const Run& run : RichTextMarkup::split(_content)) {
        if (run.kind == Run::Kind::Break) {
            flow.newLine(DEF_LINE_HEIGHT);
            // Asked after the break, so the line feed counts with the line it begins. Wrapping
            // adds no line feed.
            if (isShown(flow.lineCount())) _plainWords += '\n';
        } else if (run.kind == Run::Kind::Picture) {
            if (const auto picture = RichTextPictures::create(run.picture)) flow.addPicture(*picture);
        } else {
            const pf::Color ink = Common::UIStyle::fontColorByRichText(run.color.value_or(color));
            const auto pieces = flow.addText(unescapeMarkup(run.text), {.fontSize = size, .color = ink});
            int line = flow.lineCount() - static_cast<int>(pieces.size());
            for (const auto& piece : pieces) {
                decorate(*piece, run);
                if (isShown(++line)) _plainWords += piece->text();
            }
        }
    }
    _blockSize = {width, flow.hangOn(*this, leading, lineNum)};
    _usedWidth = flow.usedWidth();
    _lineCount = flow.lineCount();
}

void RichTextField::setPlayerText(std::string_view words, double width, double size, int color, int lineNum,
                                  double leading) {
    setText(escapeMarkup(words, PLAYER_TEXT), width, size, color, lineNum, leading);
}

pf::Size RichTextField::getWordSize(std::string_view word, double fontSize) {
    // Breaks are replaced before the guards go, so a guarded "<br>" is measured as letters.
    return pf::Engine::current().font().measure(literal(fw::join(fw::split(word, "<br>"), "\n")), fontSize);
}

void RichTextField::setUnderLineTouchEnable(bool enable) {
    for (pf::Widget* piece : piecesOf(*this)) {
        if (piece->tag() == LINK_TAG) piece->setTouchEnabled(enable);
    }
}

void RichTextField::setRichTextTouchEnable(bool enable, const PieceHandler& onClickLabel) {
    for (pf::Widget* piece : piecesOf(*this)) {
        piece->setTouchEnabled(enable);
        if (!enable || !onClickLabel) continue;
        // Otherwise a tap on a link would follow it besides calling the handler.
        piece->setOnTap({});
        // The field is held weakly, because its own child keeps this handler and a shared pointer
        // would close a cycle.
        piece->setOnTouch(
            [field = std::weak_ptr(shared<RichTextField>()), piece, onClickLabel](const pf::Touch& touch) {
                if (const auto held = field.lock()) onClickLabel(*piece, touch, *held);
            });
    }
}

void RichTextField::setOnTextTap(std::function<void()> handler) {
    for (pf::Widget* piece : piecesOf(*this)) {
        // An empty handler turns touch off and drops the links' actions too.
        piece->setTouchEnabled(static_cast<bool>(handler));
        piece->setOnTap(handler);
    }
}

void RichTextField::setOutline(pf::Color color, double width) {
    for (pf::Widget* piece : piecesOf(*this)) {
        if (auto* label = dynamic_cast<pf::Label*>(piece)) label->setOutline(color, width);
    }
}

std::vector<std::u32string> RichTextField::lineTexts() const {
    std::vector<std::u32string> lines;
    std::optional<double> row;
    for (const pf::NodePtr& child : children()) {
        const auto* piece = dynamic_cast<const pf::Label*>(child.get());
        if (!piece) continue;
        // Labels of one line share exactly the same y and follow each other: heights -25, -25, -58
        // give two lines. A line without a label gets no entry.
        if (!row || *row != piece->y()) lines.emplace_back();
        row = piece->y();
        lines.back() += pf::utf8::decode(piece->text());
    }
    return lines;
}

}  // namespace gm
