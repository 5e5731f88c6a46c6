/*
 * Makes labels and rich texts from marked-up strings, often to stand in for a label of a loaded
 * layout. Lang splits the text into runs; a plain label takes the first run, while a rich text
 * takes them all through styledText(). Values that the markup leaves open come from the caller's
 * config, a style or the layout's label, depending on the function. Position, anchor and fixed
 * sides are copied last, and replaceNode() or hideNode() can then swap the result into the tree.
 */
#include "ui/text/label_helpers.h"

#include "model/core/lang.h"
#include "ui/ui_factory.h"

namespace gm::Util {
namespace {

using Common::FontConfig;
using Common::Lang;

// T is deduced from the optional alone, so the fallback may be of another type that converts to
// it.
template <class T>
void fillIn(std::optional<T>& value, const std::type_identity_t<T>& fallback) {
    if (!value) value = fallback;
}

/// Only a side that the layout has fixed is taken over: the others follow the new text.
void copyNodeProperties(const pf::Label& layoutText, pf::Label& label) {
    label.setPosition(layoutText.position());
    label.setAnchor(layoutText.anchor());
    if (layoutText.area() != pf::Size()) label.setArea(layoutText.area());
}

void copyNodeProperties(const pf::Label& layoutText, Common::StyledText& text) {
    text.setPosition(layoutText.position());
    text.setAnchor(layoutText.anchor());
    // The width stays what the text was made with. The new height makes StyledText lift its pieces
    // to the new top edge.
    if (layoutText.area().height > 0) text.setSize({text.width(), layoutText.area().height});
}

/// The height of a rich text of the text table that wraps: its text hangs from the top and may reach below.
constexpr double WRAPPED_RICHTEXT_HEIGHT = 44;

std::vector<Common::TextRun> runsWithDefaults(std::string_view text, std::optional<pf::Color> color,
                                              std::optional<double> fontSize) {
    auto runs = Lang::getTextConfig(text);
    // labelFromMarkup() reads the colour and size of a run unchecked, and relies on this step for
    // them.
    Lang::setDefaultValue(runs, Lang::getDefaultValueTable(color, fontSize));
    return runs;
}

/// One element a run, which keeps what the run's markup leaves unset for the factory to fill.
StyledTextPtr styledText(const std::vector<Common::TextRun>& runs, std::optional<double> maxLineWidth) {
    Common::RichtextConfig config{.maxLineWidth = maxLineWidth};
    for (const Common::TextRun& run : runs) {
        config.elementConfigList.push_back({.text = run.text,
                                            .fontSize = run.fontSize,
                                            .fontColor = run.fontColor,
                                            .outlineColor = run.outlineColor,
                                            .outlineSize = run.outlineSize});
    }
    return Common::LabelFactory::createRichtext(std::move(config));
}

}  // namespace

pf::NodePtr replaceNode(pf::Node& oldNode, pf::NodePtr newNode, int zOrder) {
    // Fetched before the removal, which breaks the link to the parent. If there is no parent, the
    // new node comes back unattached and the old one is left as it is.
    if (pf::Node* parent = oldNode.parent()) {
        oldNode.removeFromParent();
        parent->addChild(newNode, zOrder);
    }
    return newNode;
}

pf::NodePtr hideNode(pf::Node& oldNode, pf::NodePtr newNode, int zOrder) {
    // Without a parent nothing happens to the old node: it is not even hidden.
    if (pf::Node* parent = oldNode.parent()) {
        oldNode.setVisible(false);
        parent->addChild(newNode, zOrder);
    }
    return newNode;
}

// The markup wins over `config`, and `config` over the layout's label. With 20 in `config` and 24
// in the layout the size is 20; a run that sets 30 makes it 30; with neither, the layout's 24 is
// used.
LabelPtr createLabel(std::string_view text, const pf::Label* layoutText, FontConfig config) {
    if (layoutText) {
        fillIn(config.fontColor, layoutText->textColor());
        fillIn(config.fontSize, layoutText->fontSize());
        fillIn(config.hAlignment, layoutText->style().hAlign);
        fillIn(config.vAlignment, layoutText->style().vAlign);
    }
    // A label has a single style, so text after the first run is left out. There must be at least
    // one run.
    const Common::TextRun run = Lang::getTextConfig(text).front();
    config.text = run.text;
    if (run.fontColor) config.fontColor = run.fontColor;
    if (run.fontSize) config.fontSize = run.fontSize;
    auto label = Common::LabelFactory::createLabel(config);
    if (layoutText) copyNodeProperties(*layoutText, *label);
    return label;
}

LabelPtr labelWithStyleID(std::string_view text, const pf::Label* layoutText, int styleId, FontConfig config) {
    const Common::UIStyle::Style style = Common::UIStyle::fromID(styleId);
    // Filled in before createLabel() looks at the layout, so the style's colour and size win over
    // the layout's, which then adds its alignment, position, anchor and area.
    fillIn(config.fontColor, style.fontColor);
    fillIn(config.fontSize, style.fontSize);
    return createLabel(text, layoutText, std::move(config));
}

LabelPtr replaceLabel(pf::Label& layoutText, int styleId, std::string_view text, bool replace, int zOrder) {
    // Made before the swap, because it still reads the old label, which may end with its removal
    // from the parent.
    auto label = labelWithStyleID(text, &layoutText, styleId);
    (replace ? replaceNode : hideNode)(layoutText, label, zOrder);
    return label;
}

StyledTextPtr createRichtext(std::string_view text, const pf::Label* layoutText, std::optional<double> maxLineWidth) {
    // A layout label without a fixed width gives 0 here, which StyledText takes as no wrapping.
    if (layoutText) fillIn(maxLineWidth, layoutText->area().width);
    // The layout's colour and size are not passed on: a run that sets neither gets the factory's
    // 22 points and white. richtextFromUIText() is the one that takes them from the layout.
    auto styled = styledText(Lang::getTextConfig(text), maxLineWidth);
    if (layoutText) copyNodeProperties(*layoutText, *styled);
    return styled;
}

LabelPtr labelFromUIText(const pf::Label& layoutText, std::string_view text) {
    // No line width is passed, since copyNodeProperties() sets the area afterwards. The layout's
    // colour is made opaque, whatever its alpha.
    auto label = labelFromMarkup(text, {}, layoutText.textColor().withAlpha(255), layoutText.fontSize());
    label->setAlignment(layoutText.style().hAlign, layoutText.style().vAlign);
    copyNodeProperties(layoutText, *label);
    return label;
}

StyledTextPtr richtextFromUIText(const pf::Label& layoutText, std::string_view text) {
    auto styled =
        richtextFromText(text, layoutText.area().width, layoutText.textColor().withAlpha(255), layoutText.fontSize());
    // Comes last, so that a height fixed by the layout replaces WRAPPED_RICHTEXT_HEIGHT.
    copyNodeProperties(layoutText, *styled);
    return styled;
}

LabelPtr labelFromText(std::string_view text, int colorId, double fontSize) {
    // The text does not go through Lang here, unlike in the functions around it.
    return UiFactory::createUiText(std::string(text), fontSize, colorId);
}

LabelPtr labelFromMarkup(std::string_view text, std::optional<double> maxLineWidth, std::optional<pf::Color> color,
                         std::optional<double> fontSize) {
    const Common::TextRun run = runsWithDefaults(text, color, fontSize).front();
    auto label = pf::make<pf::Label>(run.text, *run.fontSize, *run.fontColor);
    // An outline size alone draws nothing: the run must name an outline colour.
    if (run.outlineColor) label->setOutline(*run.outlineColor, run.outlineSize.value_or(0));
    if (maxLineWidth) label->setArea({*maxLineWidth, 0});
    return label;
}

StyledTextPtr richtextFromText(std::string_view text, std::optional<double> maxLineWidth,
                               std::optional<pf::Color> color, std::optional<double> fontSize) {
    auto styled = styledText(runsWithDefaults(text, color, fontSize), maxLineWidth);
    // A wrapped text starts 0 high with its pieces below the edge. For a width of 200 the size
    // goes from {200, 0} to {200, 44}, which lifts the pieces by 44.
    if (maxLineWidth) styled->setSize({*maxLineWidth, WRAPPED_RICHTEXT_HEIGHT});
    return styled;
}

}  // namespace gm::Util
