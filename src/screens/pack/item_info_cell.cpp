/*
 * Builds one row of a detail list and sizes it to its text. The kind given at construction decides
 * the margins: a heading gets extra room, while a plain content text gives up the blank line at
 * its end.
 */
#include "screens/pack/item_info_cell.h"

#include "platform/widgets/label.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm::Pack {
namespace {

constexpr double TEXT_WIDTH = 400;
constexpr double RICH_FONT_SIZE = 20;
constexpr double MARGIN = 10;
constexpr double RICH_TITLE_MARGIN = 32;

// Turns each brace and line break into the rich field's markup, so "{7}" becomes
// "@U@3@@1_7@前往获取@e#26". Braces are not checked for pairs.
std::string withSourceLinks(std::string_view text) {
    std::string markup;
    for (const char letter : text) {
        switch (letter) {
            case '{': markup += "@U@3@@1_"; break;
            case '}': markup += "@前往获取@e#26"; break;
            case '\n': markup += "<br>"; break;
            default: markup += letter;
        }
    }
    return markup;
}

}  // namespace

ItemInfoCell::ItemInfoCell(pf::Size size, Kind kind) : Panel(size), _kind(kind) {}

void ItemInfoCell::addImage(std::string_view frame, pf::Vec2 position) {
    const auto image = UiFactory::createImage(std::string(frame));
    image->setAnchor(pf::anchor::BottomLeft);
    image->setPosition(position);
    addChild(image);
}

void ItemInfoCell::addText(const std::string& text, int styleId, pf::Vec2 position) {
    // A plain label: a ring's description holds the names of two players, which are no markup.
    const auto label = add<pf::Label>(text);
    Common::UIStyle::apply(*label, styleId);
    // In a row 420 wide, a text at x 50 may take 370; a shorter one keeps its natural width.
    const double room = std::min(TEXT_WIDTH, width() - position.x);
    if (label->width() > room) label->setArea({room, 0});
    label->setAnchor(pf::anchor::BottomLeft);
    label->setPosition(position.x, position.y - BLANK_LINE);
    // A content label 62 high gives a row of 42 and hangs 20 below its position; a heading 28 high
    // gives 38.
    setRowHeight(label->height() + (_kind == Kind::TITLE ? MARGIN : -BLANK_LINE));
}

void ItemInfoCell::addRichText(std::string_view text, pf::Vec2 position) {
    const auto field = add<RichTextField>();
    field->setText(withSourceLinks(text), TEXT_WIDTH, RICH_FONT_SIZE, LCColor::BROWN);
    const double textHeight = field->getSize().height;
    // The row is sized before the field is placed, because a content field is positioned at the
    // row's new height: text 60 high makes a row of 70, with the field at y 70.
    setRowHeight(textHeight + (_kind == Kind::TITLE ? RICH_TITLE_MARGIN : MARGIN));
    field->setPosition(position.x, _kind == Kind::TITLE ? position.y + 2 : height());
}

}  // namespace gm::Pack
