/*
 * Checks how text gets its colour, size, place and line breaks, from style tables and markup up to
 * finished labels, underlines and notice marks. The tests in Labels build real labels and compare
 * boxes, texts and child nodes, and some put them on the stage to step or tap. Two helpers work
 * out colour contrast, so that the greens are judged by how readable they are and not by fixed
 * values.
 */
#include <algorithm>
#include <cmath>

#include "framework/util/strings.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/label.h"
#include "support/ui/ui_test.h"
#include "ui/text/label_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

using namespace Common;
using Labels = test::UiTest;

TEST(Styles, FallBackOutsideTheirTables) {
    // The ids 0 and 21 lie just outside the table and give no colour at all, so a caller must test
    // the result before using it.
    EXPECT_FALSE(UIStyle::fontColor(0));
    EXPECT_FALSE(UIStyle::fontColor(21));
    EXPECT_EQ(UIStyle::qualityColor("golden"), pf::Color(255, 78, 0));
    // Names are matched by exact case: "Green" is unknown and falls back to white, although
    // "green" has a colour.
    EXPECT_EQ(UIStyle::qualityColor("Green"), pf::colors::White);
    EXPECT_EQ(UIStyle::qualityColor(8), pf::colors::White);
    EXPECT_EQ(UIStyle::fromID(14).outlineColor, pf::Color(123, 10, 0));
    EXPECT_EQ(UIStyle::fromID(26).fontColor, pf::Color(101, 101, 101));
    // 26 still has a style of its own; 27 has none and gets a plain white one.
    EXPECT_EQ(UIStyle::fromID(27), UIStyle::Style{.fontColor = pf::colors::White});
    EXPECT_EQ(UIStyle::getColorStr(3), R"(<fontcolor="#00aeff">)");
    EXPECT_EQ(UIStyle::getColorStr(7), R"(<fontcolor="#60391c">)");
}

// Relative luminance as WCAG defines it: black gives 0 and white 1, because the three weights add
// up to 1.
double luminance(pf::Color color) {
    // Undoes the sRGB curve, since brightness may only be added up in linear light. Very dark
    // channels lie on the straight part of the curve.
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// The order of the arguments does not matter. The ratio runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black on white, and the 0.05 keeps a black colour from causing a division by zero.
double contrast(pf::Color one, pf::Color other) {
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Green names, counts and links stand on parchment panels and on dark wells alike; on both it keeps the contrast of
// large text. The parchment and the well are the colours of the theme's panel and well pictures.
TEST(Styles, GreenReadsOnParchmentAndOnDarkWells) {
    constexpr auto PARCHMENT = pf::Color::hex(0xf3e5c4);
    constexpr auto WELL = pf::Color::hex(0x34251d);
    // The same green comes from three separate sources, so changing one of them alone can still
    // fail here.
    for (const pf::Color green :
         {UIStyle::qualityColor("green"), *UIStyle::fontColor(5), UIStyle::fontColorByRichText(3)}) {
        EXPECT_GE(contrast(green, PARCHMENT), 3.0);
        EXPECT_GE(contrast(green, WELL), 3.0);
    }
}

TEST_F(Labels, MarkupWinsOverConfigOverStyle) {
    const FontConfig blue{.fontColor = pf::colors::Blue};
    EXPECT_EQ(Util::labelWithStyleID("a", 9)->textColor(), pf::colors::Red);
    EXPECT_EQ(Util::labelWithStyleID("a", nullptr, 9, blue)->textColor(), pf::colors::Blue);
    // The tag's green beats the config's blue, which itself beat the red. The label shows just the
    // tagged run: the "b" after the closing tag is left out.
    const auto label = Util::labelWithStyleID(R"(<fontColor="green">a<>b)", nullptr, 16, blue);
    EXPECT_EQ(label->textColor(), pf::colors::Green);
    EXPECT_EQ(label->fontSize(), 16);
    EXPECT_EQ(label->text(), "a");
}

TEST_F(Labels, AReplacementSitsWhereTheLayoutsLabelSat) {
    const auto old = stage().add<pf::Label>("old");
    old->setArea({120, 40});
    // An anchor at the top left and an area larger than the word make the old box differ from a
    // default label's, so equal world boxes prove that the placement was carried over.
    old->setAnchor({0, 1});
    old->setPosition(30, 300);
    old->setAlignment(pf::HAlign::Right);
    // The false keeps the old label in the tree, though its text no longer shows; the call without
    // it takes the old label out.
    const auto label = Util::replaceLabel(*old, 2, "new", false);
    EXPECT_EQ(label->worldBox(), old->worldBox());
    EXPECT_EQ(label->style().hAlign, pf::HAlign::Right);
    EXPECT_THAT(texts(), testing::ElementsAre("new"));
    EXPECT_TRUE(old->parent());
    Util::replaceLabel(*old);
    EXPECT_FALSE(old->parent());
}

TEST_F(Labels, AStyledTextWrapsEveryRunAndHangsFromTheTopOfItsBox) {
    const std::string markup = R"(一二<fontColor="red">三四<>)";
    const struct {
        Util::StyledTextPtr text;
        pf::Size size;
        // A piece carries the number of its markup run. At size 20 three characters fill the width
        // of 60, so the red run is split over two lines and its tag appears twice; two lines of 22
        // make the height of 44.
        std::vector<int> tags;
    } cases[] = {
        {Util::richtextFromText(markup, 60, {}, 20), {60, 44}, {1, 2, 2}},
        {Util::createRichtext(markup, nullptr, 60), {60, 0}, {1, 2}},
    };
    for (const auto& [text, size, expectedTags] : cases) {
        EXPECT_EQ(text->size(), size);
        std::vector<int> tags;
        // Starting from 0 suits the box of height 0 as well: its pieces hang below the origin, and
        // one that rose above it would raise top and fail the check.
        double top = 0;
        for (const auto& piece : text->children()) {
            tags.push_back(piece->tag());
            EXPECT_GE(piece->boundingBox().x, 0);
            EXPECT_LE(piece->boundingBox().right(), 60);
            top = std::max(top, piece->boundingBox().top());
        }
        EXPECT_EQ(tags, expectedTags);
        EXPECT_DOUBLE_EQ(top, size.height);
    }
}

TEST_F(Labels, AbsurdMarkupShowsAsTextAndAbsurdSizesStayDrawable) {
    // An opening tag closes the one before it, so only the last of an odd number is left unclosed.
    const std::string tag = R"(<fontColor="red">)";
    // The cases cover 501 opening tags, a tag inside another with a stray close, bytes that are
    // not valid UTF-8, impossible font sizes, and a huge outline with a bad colour.
    const std::pair<std::string, std::string> cases[] = {
        {fw::repeats(tag, 501) + "a", tag + "a"},
        {R"(<fontColor="red"><fontColor="blue">a<>b<>)", "ab"},
        {"\xFF<fontColor=\"red\">\xE4<>", "\xFF\xE4"},
        {R"(<fontSize="-5">a<><fontSize="1e300">b<><fontSize="nan">c<>)", "abc"},
        {R"(<outlineSize="1e300" outlineColor="#zz">d<>)", "d"},
    };
    for (const auto& [markup, shown] : cases) {
        const auto text = Util::richtextFromText(markup, 300);
        stage().addChild(text);
        // A frame has to run with the text on the stage, so that absurd sizes reach the layout and
        // drawing code too.
        step();
        EXPECT_EQ(text->shownText(), shown) << markup.substr(0, 40);
        for (const auto& piece : text->children()) {
            // The cast to a reference throws if a piece is not a label, which fails the test.
            const auto& label = dynamic_cast<const pf::Label&>(*piece);
            // Sizes of -5, 1e300 and nan are all dropped in favour of 22, the same size that text
            // without a size tag gets.
            EXPECT_EQ(label.fontSize(), 22) << markup;
            EXPECT_LE(label.style().outlineWidth, 20) << markup;
        }
    }
}

TEST_F(Labels, TheHeightEstimateSkipsBlankLines) {
    // The estimate is 23 for each line that has text, plus one more 23: no such line gives 23, one
    // gives 46, and "a\n\nb" counts two and gives 69.
    for (const auto& [text, height] : {std::pair{"", 23}, {"abc", 46}, {"a\n\nb", 69}}) {
        EXPECT_EQ(LabelFactory::createLabel({.text = text, .fontSize = 20, .maxLineWidth = 100})->height(), height);
    }
}

TEST_F(Labels, MarksAndUnderlinesNeverDouble) {
    const auto label = UiFactory::createUiText("背包");
    EXPECT_TRUE(UiFactory::handleNoticeWidget(label, true));
    // The second call finds the mark in place and returns nothing, so callers can tell a new mark
    // from an old one. The two children counted below are one mark and one underline.
    EXPECT_FALSE(UiFactory::handleNoticeWidget(label, true));
    UiFactory::addUnderLineToLabel(*label);
    UiFactory::addUnderLineToLabel(*label);
    EXPECT_EQ(label->children().size(), 2);
    UiFactory::handleNoticeWidget(label, false);
    UiFactory::removeUnderLineToLabel(*label);
    EXPECT_TRUE(label->children().empty());
}

TEST_F(Labels, ANoticeMarkStaysOnItsWidgetWhereverTheWidgetStands) {
    std::vector<pf::Vec2> places;
    for (const pf::Vec2 at : {pf::Vec2(0, 0), pf::Vec2(200, 300)}) {
        const auto widget = pf::make<pf::Widget>();
        widget->setSize({100, 40});
        widget->setPosition(at);
        const pf::NodePtr mark = UiFactory::handleNoticeWidget(widget, true)->children().front();
        // The rectangle starts at the origin because the mark's position is in the widget's own
        // space; one worked out from where the widget stands would miss it at (200, 300).
        EXPECT_TRUE(pf::Rect({}, widget->size()).contains(mark->position())) << at.x;
        places.push_back(mark->position());
    }
    EXPECT_EQ(places[0], places[1]);
}

// A layout may give a label more room than its words: the line stays under the words, wherever they are aligned.
TEST_F(Labels, AnUnderlineRunsUnderTheWordsOnly) {
    // The share is the part of the spare room that lies left of the words: with words 40 wide in
    // 200, the line starts at 0, 80 or 160.
    for (const auto& [align, share] :
         {std::pair{pf::HAlign::Left, 0.0}, {pf::HAlign::Center, 0.5}, {pf::HAlign::Right, 1.0}}) {
        const auto label = std::make_shared<pf::Label>("设置", 20.0);
        label->setArea({200, 0});
        label->setAlignment(align);
        UiFactory::addUnderLineToLabel(*label);
        const auto line = label->child("colorLayer");
        const double words = label->textSize().width;
        // Without spare room the three alignments would coincide and the check on x would prove
        // nothing.
        ASSERT_LT(words, 200);
        EXPECT_DOUBLE_EQ(line->width(), words);
        EXPECT_DOUBLE_EQ(line->x(), (200 - words) * share);
    }
}

TEST_F(Labels, AnUnderlinedTextStaysOnOneLineAndAnswersTaps) {
    int taps = 0;
    const auto field = UiFactory::createUnderLineText(
        "go", {.pos = {100, 100}}, [&] { ++taps; }, "Let's ", " now");
    stage().addChild(field);
    tap("go");
    // The words after the link answer taps as well, not only the underlined part.
    tap(" now");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(field->getLineNum(), 1);
}

}  // namespace
}  // namespace gm
