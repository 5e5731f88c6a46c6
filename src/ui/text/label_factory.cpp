/*
 * Turns font configs into plain labels or into StyledText, whose runs are laid out by a TextFlow.
 * For a styled text, initialize() completes each run with setDefault(), flows its pieces and then
 * sets the size, upon which onSizeChanged() moves the pieces to the new top. Labels do not pass
 * through setDefault(), so their fallbacks differ: 18 points for a label, 22 for a run.
 */
#include "ui/text/label_factory.h"

#include <array>
#include <cmath>
#include <utility>

#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "ui/text/text_flow.h"
#include "ui/ui_factory.h"

namespace gm::Common {
namespace {

constexpr std::array<pf::Color, 10> PALETTE{{{182, 126, 101},
                                             {232, 200, 25},
                                             {196, 133, 71},
                                             {255, 246, 213},
                                             {1, 158, 56},
                                             {0, 103, 36},
                                             {65, 65, 65},
                                             {108, 108, 108},
                                             {103, 51, 0},
                                             {31, 12, 0}}};
constexpr double LABEL_FONT_SIZE = 18;
constexpr double RUN_FONT_SIZE = 22;
constexpr double ESTIMATED_LINE_GAP = 3;

// Needs a run completed by setDefault(), as both sizes are read unchecked. An outline size without
// an outline colour gives a width of 0.
pf::TextStyle styleOfRun(const FontConfig& run) {
    return {.fontSize = *run.fontSize,
            .color = run.fontColor.value_or(pf::colors::White),
            .outlineColor = run.outlineColor.value_or(pf::colors::Black),
            .outlineWidth = run.outlineColor ? *run.outlineSize : 0};
}

}  // namespace

void StyledText::initialize() {
    // A line width of 0 or less counts as none, so the text stays unwrapped.
    const bool wraps = _config.maxLineWidth.value_or(0) > 0;
    TextFlow flow(wraps ? *_config.maxLineWidth : fw::maxValue);
    int number = 0;
    for (FontConfig& run : _config.elementConfigList) {
        LabelFactory::setDefault(run);
        ++number;
        for (const auto& piece : flow.addText(*run.text, styleOfRun(run))) piece->setTag(number);
    }
    const double height = flow.hangOn(*this, 0);
    // A text that wraps keeps the fixed size it was made with, and hangs from the top of it.
    setSize(wraps ? pf::Size(*_config.maxLineWidth, 0) : pf::Size(std::ceil(flow.usedWidth()), height));
}

// Reads each text unchecked, which holds once initialize() has completed the runs. The runs are
// joined without a separator.
std::string StyledText::shownText() const {
    std::string words;
    for (const FontConfig& run : _config.elementConfigList) words += *run.text;
    return words;
}

void StyledText::onSizeChanged() {
    // Pieces are placed from the bottom, so they must move with the top edge. When the height goes
    // from 0 to 44 they rise by 44; if it then becomes 30, they move by -14.
    const double rise = height() - std::exchange(_top, height());
    for (const pf::NodePtr& piece : children()) piece->setY(piece->y() + rise);
}

void LabelFactory::setDefault(FontConfig& config) {
    if (!config.text) config.text = "";
    if (!config.fontSize) config.fontSize = RUN_FONT_SIZE;
    if (!config.outlineSize) config.outlineSize = 0;
    const int colorId = config.fontColorID.value_or(0);
    // Ids count from 1: 2 takes PALETTE[1], which is {232, 200, 25}. An id outside 1 to 10 leaves
    // the colour unset, and styleOfRun() then uses white. A colour given outright wins over the
    // id.
    if (!config.fontColor && colorId >= 1 && colorId <= std::ssize(PALETTE)) config.fontColor = PALETTE[colorId - 1];
    if (!config.outlineColor && config.outlineColorID) config.outlineColor = UIStyle::outlineColor(1);
}

std::shared_ptr<pf::Label> LabelFactory::createLabel(const FontConfig& config) {
    auto label = UiFactory::createUiText(config.text.value_or(" "), config.fontSize.value_or(LABEL_FONT_SIZE));
    if (config.fontColor) label->setTextColor(config.fontColor->withAlpha(255));  // a label takes only the RGB part
    // Comes after the text and font size are set, because the height is estimated from both.
    if (config.maxLineWidth) setMaxLineWidth(*label, *config.maxLineWidth);
    if (config.hAlignment) label->setAlignment(*config.hAlignment, config.vAlignment.value_or(pf::VAlign::Top));
    return label;
}

std::shared_ptr<StyledText> LabelFactory::createRichtext(RichtextConfig rtConfig) {
    return pf::make<StyledText>(std::move(rtConfig));
}

void LabelFactory::setMaxLineWidth(pf::Label& label, double width) {
    if (width <= 0) return;
    double lines = 1;
    for (const std::string& piece : fw::split(label.text(), "\n")) {
        // Counts each character as wide as the font size. For 12 characters at 20 points in a
        // width of 100, 240 / 100 rounds up to 3 lines; with the spare one that makes 4, and a
        // height of 4 * (20 + 3) = 92.
        lines += std::ceil(fw::utfLen(piece) * label.fontSize() / width);
    }
    label.setArea({width, lines * (label.fontSize() + ESTIMATED_LINE_GAP)});
}

}  // namespace gm::Common
