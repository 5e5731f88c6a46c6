/*
 * Checks text from the line breaks the font chooses, through the size a text node takes from them,
 * to the ink of single glyphs. The fixture is an engine rig, so wrapping and rendering go through
 * the engine's own font, and faults that the engine reports are gathered in the rig.
 */
#include "platform/nodes/text.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/text/font.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

class TextTest : public testing::Test, public test::EngineRig {};

TEST_F(TextTest, WrapsBetweenWordsAndChineseCharacters) {
    // At size 20 a Chinese character is 20 wide, so 60 holds three. In the second case the comma
    // may not begin a line and takes the third character down with it. A width of 0 breaks only at
    // newlines, and 5 still gets one character a line.
    const struct {
        const char* text;
        double width;
        const char* lines;
    } cases[] = {
        {"一二三四五", 60, "一二三|四五|"},
        {"一二三，四", 60, "一二|三，四|"},
        {"一二（三）", 60, "一二|（三）|"},
        {"一二三。」", 60, "一二|三。」|"},
        {"一二〔三〕", 60, "一二|〔三〕|"},
        {"一二三～", 60, "一二|三～|"},
        {"hello big world", 90, "hello big|world|"},
        {"等级 12345", 80, "等级|12345|"},
        {"00000", 30, "00|00|0|"},
        {"一二", 5, "一|二|"},
        {"a\n\nb\n", 0, "a||b||"},
        {"", 50, ""},
    };
    // Each line is closed with a bar, so an empty line shows as a bar and no line at all as an
    // empty string.
    for (const auto& c : cases) {
        std::string lines;
        for (const auto& line : engine.font().wrap(c.text, 20, c.width)) lines += utf8::encode(line.characters) + "|";
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(TextTest, SizeFollowsTheTextExceptWhereTheAreaFixesIt) {
    const auto text = make<Text>("星岚奇谭", 20);
    const double line = engine.font().lineHeight(20);
    EXPECT_EQ(text->size(), Size(80, line));
    // Four characters of 20 make 80; a width of 50 holds two, hence two lines. The height of 0 is
    // left to the text.
    text->setArea({50, 0});
    EXPECT_EQ(text->size(), Size(50, 2 * line));
    text->setSize({200, 100});
    EXPECT_EQ(text->size(), Size(200, 100));
    EXPECT_EQ(text->textSize(), Size(80, line));
}

TEST_F(TextTest, InvalidUtf8IsReportedAndStillShown) {
    // The last two bytes begin a three-byte character that never ends. Only the first replacement
    // character is checked, not how many follow.
    EXPECT_EQ(make<Text>("a\xE4\xB8")->lines().at(0).characters.substr(0, 2), U"a\uFFFD");
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("UTF-8")));
}

// The font maps five and ten to empty glyphs; a look-alike is drawn in the space of each.
TEST_F(TextTest, EveryRomanNumeralOfTheDifficultiesHasInk) {
    const double fullWidth = engine.font().advance(U'\u2160', 20);
    for (char32_t numeral = U'\u2160'; numeral <= U'\u2169'; ++numeral) {
        const GlyphBitmap glyph = engine.font().render(numeral, 20, 0);
        const int ink = std::count_if(glyph.coverage.begin(), glyph.coverage.end(), [](auto c) { return c > 128; });
        EXPECT_GT(ink, 20) << "numeral " << numeral - U'\u2160' + 1;
        EXPECT_GE(glyph.left, 0) << "numeral " << numeral - U'\u2160' + 1;
        EXPECT_LE(glyph.left + glyph.width, fullWidth + 1) << "numeral " << numeral - U'\u2160' + 1;
        EXPECT_EQ(engine.font().advance(numeral, 20), fullWidth);
    }
}

}  // namespace
}  // namespace pf
