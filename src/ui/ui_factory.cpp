/*
 * Builds images, buttons, labels, edit boxes and underlined texts from their options and returns
 * them without a parent, for the caller to add. The notice mark, the guide hand and a label's
 * underline are attached to a node here instead. The mark and the underline are found again by
 * their child names, which are all that links one call to the next: a second call neither doubles
 * the mark nor stacks lines.
 */
#include "ui/ui_factory.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/actions/actions.h"
#include "platform/base/log.h"
#include "platform/nodes/scene.h"
#include "platform/widgets/label.h"
#include "ui/models/effect_helpers.h"
#include "ui/text/rich_text_field.h"

namespace gm::UiFactory {
namespace {

constexpr std::string_view NOTICE_EFFECT = "814105_a";
constexpr std::string_view UNDERLINE_NAME = "colorLayer";
constexpr int HAND_Z_ORDER = 100;

struct HandMotion {
    double rotation;
    pf::Vec2 stroke;
};

// The stroke is the first half of the motion; the way back is its negative. Any other direction,
// the empty default included, gives an unrotated hand that moves 15 right and 15 down.
HandMotion handMotion(std::string_view guideDir) {
    if (guideDir == "handDown") return {215, {0, 45}};
    if (guideDir == "handUp") return {30, {0, -45}};
    return {0, {15, -15}};
}

}  // namespace

std::shared_ptr<pf::Image> createImage(std::string_view picture, const ImageOptions& options) {
    auto image = pf::make<pf::Image>(picture);
    image->setAnchor(options.anchorPoint);
    image->setPosition(options.x, options.y);
    image->setOpacity(options.opacity);
    image->setScale(options.scaleX, options.scaleY);
    return image;
}

std::shared_ptr<pf::Button> createButton(std::string_view normalImage, std::string_view selectedImage,
                                         std::string_view disableImage, const ButtonOptions& options) {
    auto button = pf::make<pf::Button>(normalImage, selectedImage, disableImage);
    button->setTitle(options.name);
    button->setAnchor(options.anchorPoint);
    button->setPosition(options.x, options.y);
    return button;
}

// These options have no anchor, so the button keeps the centre anchor of `ButtonOptions`. Without
// a size, none is set here.
std::shared_ptr<pf::Button> createTextScale9Button(std::string_view normalImage, std::string_view selectedImage,
                                                   std::string_view disableImage, const TextButtonOptions& options) {
    auto button =
        createButton(normalImage, selectedImage, disableImage, {.name = options.text, .x = options.x, .y = options.y});
    button->setNineSlice();
    if (options.size) button->setSize(*options.size);
    button->setTitleFontSize(options.fontSize);
    return button;
}

// An id outside the font colour table gives white text, since `colorWithId` falls back to it.
std::shared_ptr<pf::Label> createUiText(std::string text, double fontSize, int fontColorType) {
    return pf::make<pf::Label>(std::move(text), fontSize, Util::colorWithId(fontColorType));
}

// Null comes back for a missing parent, after a removal, and when the mark is already there. In
// the last case a new `pos` is ignored: to move a mark, remove it and add it again.
pf::NodePtr handleNoticeWidget(const pf::NodePtr& parent, bool isShow, std::optional<pf::Vec2> pos) {
    if (!parent) {
        pf::log("UiFactory", "【警告】传递给 handleNoticeWidget 的 parent 已经无效");
        return nullptr;
    }
    if (!isShow) parent->removeChildByName(NOTICE_WIDGET_NAME);
    if (!isShow || parent->childByName(NOTICE_WIDGET_NAME)) return nullptr;

    // By default, on a parent of 100 by 80, an effect of 30 by 40 goes to (70, 52): 100 - 30
    // across, and 80 - 20 - 8 up.
    const auto effect = Util::getEffectArmatureWithName(NOTICE_EFFECT);
    effect->playIndex(0);
    // Near the parent's top right corner in its own coordinates: adding its place in its own parent would put the
    // mark off a widget that does not stand at its parent's origin.
    effect->setPosition(
        pos.value_or(pf::Vec2(parent->width() - effect->width(), parent->height() - effect->height() / 2 - 8)));
    // The name goes on the holder, not on the effect, so removing the holder by name takes the
    // effect with it.
    auto holder = parent->add();
    holder->setName(std::string(NOTICE_WIDGET_NAME));
    holder->addChild(effect);
    return holder;
}

std::shared_ptr<pf::EditBox> createEditBox(double width, double height, const EditBoxOptions& options) {
    auto box = pf::make<pf::EditBox>(pf::Size(width, height));
    box->setPlaceholder(options.placeHolder);
    // The size and the two colours are set only when given; otherwise the box keeps its own.
    if (options.fontSize) box->setFontSize(*options.fontSize);
    if (options.fontColor) box->setTextColor(*options.fontColor);
    if (options.placeholderFontColor) box->setPlaceholderColor(*options.placeholderFontColor);
    box->setMaxLength(options.maxLeng);
    box->setMode(options.inputMode);
    box->setAllCapitals(options.allCapitals);
    box->setAnchor(options.anchorPoint);
    box->setPosition(options.x, options.y);
    return box;
}

std::shared_ptr<pf::Image> createHandGuideWidget(pf::Node& target, std::optional<pf::Vec2> pos, pf::Node* parent,
                                                 std::string_view guideDir) {
    auto hand = createImage("guide_handRight.png", {.anchorPoint = {0, 1}});
    const HandMotion motion = handMotion(guideDir);
    hand->setRotation(motion.rotation);
    // The position counts in the node that the hand is added to. With a separate `parent`, pass
    // `pos` in that parent's coordinates, as the default is half the target's size.
    hand->setPosition(pos.value_or(target.size().center()));
    // The two moves cancel out, so the hand is back at its start after each second and does not
    // drift however long it runs.
    hand->runAction(pf::repeatForever(pf::sequence(pf::moveBy(0.5, motion.stroke), pf::moveBy(0.5, -motion.stroke))));
    (parent ? *parent : target).addChild(hand, HAND_Z_ORDER);
    return hand;
}

RichTextPtr createUnderLineText(std::string_view content, const UnderLineTextOptions& options,
                                std::function<void()> onTap, std::string_view preContent,
                                std::string_view afterContent) {
    // The width is measured on the plain words, because the underline tags in the field's text are
    // not shown and would make the line too wide.
    const std::string words = fmt::format("{}{}{}", preContent, content, afterContent);
    auto field = pf::make<RichTextField>();
    field->setText(fmt::format("{}@U@@@@{}@e{}", preContent, content, afterContent),
                   options.maxLength.value_or(RichTextField::getWordSize(words, options.wordSize).width),
                   options.wordSize, options.wordColor, options.lineNum);
    field->setOnTextTap(std::move(onTap));
    field->setPosition(options.pos);
    return field;
}

void addUnderLineToLabel(pf::Node& label, int color, double height) {
    // The new line takes the same name as the old one, so the old one has to go first or both
    // would stay on the label.
    removeUnderLineToLabel(label);
    // A label whose layout gives it a wider area than its text is underlined under the text only.
    double width = label.width();
    // In a label 200 wide with text 120 wide, the line starts at 0 for left, 40 for centred and 80
    // for right alignment. A node that is not a `pf::Label` is underlined over its whole width.
    double left = 0;
    if (const auto* text = dynamic_cast<const pf::Label*>(&label)) {
        width = std::min(width, text->textSize().width);
        const pf::HAlign align = text->style().hAlign;
        if (align != pf::HAlign::Left) left = (label.width() - width) / (align == pf::HAlign::Center ? 2 : 1);
    }
    const auto line = label.add<pf::ColorLayer>(Util::colorWithId(color), pf::Size(width, height));
    // Only the horizontal place changes; the line keeps the height it was created at.
    line->setPosition(left, line->y());
    line->setName(std::string(UNDERLINE_NAME));
}

// This also runs before every new underline, so it is called on labels that have none yet.
void removeUnderLineToLabel(pf::Node& label) {
    label.removeChildByName(UNDERLINE_NAME);
}

}  // namespace gm::UiFactory
