/*
 * Checks how a rich text field turns marked-up strings into child widgets: escapes into tags, tags
 * into coloured or underlined labels, long text into lines, face codes into pictures and ids into
 * links. The fixture puts one field on the stage; a test sets a text and reads the children back
 * through small readers that flatten them to strings, so one literal can state a whole layout.
 * Table tests set text after text on that same field, so each new text must also replace what the
 * one before it left. Later tests cover another player's text, random markup and the pool that
 * hands fields out again.
 */
#include <fmt/core.h>
#include <functional>
#include <random>

#include "framework/util/strings.h"
#include "model/core/markup.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/label.h"
#include "support/ui/ui_test.h"
#include "ui/pools/rich_text_pool.h"
#include "ui/text/label_helpers.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

using testing::ElementsAre;

class RichText : public test::UiTest {
protected:
    // The member initializer of `field` runs before this body, so the field is already on the
    // stage here.
    RichText() { field->setPosition(100, 500); }

    std::vector<std::string> pieces() const {
        std::vector<std::string> all;
        for (const auto& child : field->children()) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(child);
            all.push_back(label ? label->text() : "(picture)");
        }
        return all;
    }
    /// The texts of the lines, each ended by "|".
    std::string lines() const {
        std::string all;
        // Empty until the first label, so that no "|" comes before the first line.
        std::optional<double> y;
        for (const auto& child : field->children()) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(child);
            if (!label) continue;
            // A change of y between two labels ends a line, so labels of one line must share
            // exactly the same y. Pictures are skipped above and neither add text nor break a
            // line.
            if (y && *y != label->y()) all += "|";
            y = label->y();
            all += label->text();
        }
        return all + "|";
    }
    /// Each piece as its text, its colour code among those of `LCColor`, "_" when underlined and "link" when a link.
    std::string looks() const {
        std::vector<std::string> all;
        for (const auto& child : field->children()) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(child);
            if (!label) {
                all.emplace_back("(picture)");
                continue;
            }
            // The search stops at the first code whose colour matches; a colour that matches none
            // of 1 to 11 reads as 12.
            int code = 1;
            while (code < 12 && Common::UIStyle::fontColorByRichText(code) != label->textColor()) ++code;
            // Any child of a label counts as its underline. The link mark is read from the tag
            // instead, so the two can vary independently.
            all.push_back(fmt::format("{}:{}{}{}", label->text(), code, label->children().empty() ? "" : "_",
                                      label->tag() == RichTextField::LINK_TAG ? "link" : ""));
        }
        return fw::join(all, " ");
    }
    // A bad index or a child that is not a label throws here, which fails the test instead of
    // reading a wrong object.
    pf::Label& piece(int index) const { return dynamic_cast<pf::Label&>(*field->children().at(index)); }

    /// A text and what one of the readers above should read of the field once it is set.
    struct Case {
        const char* text;
        const char* expected;
    };
    /// Sets each case's text in turn, `width` wide at `size`, and compares what `read` gives with what it expects.
    void expectEach(std::initializer_list<Case> cases, double width, double size, int colour,
                    const std::function<std::string()>& read) {
        for (const auto& each : cases) {
            field->setText(each.text, width, size, colour);
            EXPECT_EQ(read(), each.expected) << each.text;
        }
    }

    RichTextPtr field = stage().add<RichTextField>();
};

TEST_F(RichText, RewritesEscapesToTags) {
    // The escape takes colour, width and id between its @ signs: "@U@3@1@1_2@exit@e" gives 3, 1
    // and 1_2. Empty parts stay as empty attributes, while a blank id is dropped. A colour of "x"
    // leaves the opening as typed although its @e is still rewritten, and an opening with no @e
    // after it stays as typed too.
    const std::pair<const char*, const char*> cases[] = {
        {"a\n#Gb#n#H", "a<br><font color = 3>b</font><font color = 10>"},
        {"@U@@@@go@e", "<underline color =  width =  id =>go</underline>"},
        {"@U@3@1@1_2@exit@e", "<underline color = 3 width = 1 id =1_2>exit</underline>"},
        {"@U@3@1@ @go@e", "<underline color = 3 width = 1>go</underline>"},
        {"@U@x@1@2@go@e", "@U@x@1@2@go</underline>"},
        {"@e@U@1@1@2@go", "</underline>@U@1@1@2@go"},
        {"# #g#", "# #g#"},
    };
    for (const auto& [content, rewritten] : cases) {
        field->setText(content);
        EXPECT_EQ(field->getText(), rewritten);
    }
}

TEST_F(RichText, ShowsBrokenMarkupAsText) {
    // Tags that find no partner are shown in their rewritten form, so "#Ropen" shows the font tag.
    // A closed tag that begins with "br" in either case breaks the line, an unclosed one is text.
    // Each of the two broken bytes in the last row becomes its own U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"#Ropen", "<font color = 2>open"},
        {"shut#n", "shut</font>"},
        {"#Ra#n#Gb", "a<font color = 3>b"},
        {"#Ra#n#nb", "a</font>b"},
        {"a<BRoken tag>b<br", "a\nb<br"},
        {"#00#24#25#27#28#31#2", "#31#2"},
        {"#Ga\nb#n", "a\nb"},
        {"< font color=99999999999999999999>x</ font >", "x"},
        {"a\xFF\xE4z", "a\uFFFD\uFFFDz"},
    };
    for (const auto& [content, shown] : cases) {
        field->setText(content);
        EXPECT_EQ(field->shownText(), shown);
    }
}

TEST_F(RichText, SurvivesAbsurdInput) {
    // None of these units finds its closing part, so all 3000 copies must come out as typed.
    for (const char* unit : {"<font>", "<br", "@U@1@1@", "</", "<underline "}) {
        field->setText(fw::repeats(unit, 3000));
        EXPECT_EQ(field->shownText(), fw::repeats(unit, 3000));
    }
    // No character fits a width of 0, yet each line still takes one, so wrapping moves on and
    // ends.
    field->setText("一二三", 0);
    EXPECT_THAT(pieces(), ElementsAre("一", "二", "三"));
}

TEST_F(RichText, ColoursSpansAndFallsBackToTheBase) {
    // A font tag without a colour keeps the base yellow, but code 40 gives (96, 57, 28) and not
    // the base.
    field->setText("a#Rb#n<font>c</font><font color = 40>d</font>", 960, 24, LCColor::YELLOW);
    EXPECT_EQ(piece(0).textColor(), pf::Color(255, 240, 0));
    EXPECT_EQ(piece(1).textColor(), pf::Color(255, 0, 0));
    EXPECT_EQ(piece(2).textColor(), pf::Color(255, 240, 0));
    EXPECT_EQ(piece(3).textColor(), pf::Color(96, 57, 28));
}

TEST_F(RichText, NestsSpansSoThatAnInnerLookHoldsUntilItsEnd) {
    // With a yellow base, plain text reads as 5, and each #n returns to the look around its span:
    // in "#Ra#Gb#Bc#nd#ne#n" the codes go 2, 3, 4, 3, 2. An underline's own colour wins over the
    // one around it, and an empty colour takes the outer one. Spans may also overlap: where
    // </font> comes before </underline>, "c" loses the colour and keeps the line.
    expectEach(
        {
            {"x#Ra#Gb#nc#nd", "x:5 a:2 b:3 c:2 d:5"},
            {"#Ra#Gb#Bc#nd#ne#n", "a:2 b:3 c:4 d:3 e:2"},
            {"#Ga#Rb#n", "a:3 b:2"},
            {"#Ra#01b\nc#n", "a:2 (picture) b:2 c:2"},
            {"#Rgo@U@@@6_5@here@enow#n", "go:2 here:2_link now:2"},
            {"#R@U@3@@6_5@here@e#n", "here:3_link"},
            {"@U@3@2@6_5@a#Rb#nc@e", "a:3_link b:2_link c:3_link"},
            {"@U@3@2@6_5@a<underline color = 2>b</underline>c@e", "a:3_link b:2_link c:3_link"},
            {"<font color = 2>a<underline>b</font>c</underline>d", "a:2 b:2_ c:5_ d:5"},
            {"#Ga#n#Rb", "a:3 <font color = 2>b:5"},
        },
        960, 24, LCColor::YELLOW, [this] { return looks(); });
    // The first #n has nothing to close. Of the three openings #B and #G take the two ends,
    // innermost first, which leaves #R without one, so "#n" and "#R" stay as typed.
    field->setPlayerText("y#n#Rx#Ga#Bb#nc#nd");
    EXPECT_EQ(looks(), "y#n#Rx:1 a:3 b:4 c:3 d:1") << "another player's colours work only where they pair up";
}

// A span's look comes from its tag alone, never from words inside it.
TEST_F(RichText, TakesASpansLookFromItsTagAlone) {
    expectEach(
        {
            {"<underline>id = 5</underline>", "id = 5:5_"},
            {"<font>color = 2</font>", "color = 2:5"},
            {"<underline color = 3 width = 1>said id=7</underline>", "said id=7:3_"},
        },
        960, 24, LCColor::YELLOW, [this] { return looks(); });
}

TEST_F(RichText, WrapsByCharacterAndStacksLinesDownwards) {
    // Three characters of 20 fill the width of 60. With 2 as the fifth argument only two lines get
    // labels, so "七" has none, yet the line count and the height still include its line.
    field->setText("一二#G三四#n五六#R七#n", 60, 20, LCColor::WHITE, 2, 4);
    const double line = piece(0).height() + 4;
    EXPECT_THAT(pieces(), ElementsAre("一二", "三", "四", "五六"));
    // "三" follows two characters, hence x = 40. The y values are negative because lines hang down
    // from the field's position, the first at one line height below it.
    EXPECT_EQ(piece(1).position(), pf::Vec2(40, -line));
    EXPECT_EQ(piece(2).position(), pf::Vec2(0, -2 * line));
    EXPECT_EQ(field->getLineNum(), 3);
    EXPECT_EQ(field->getSize(), pf::Size(60, 3 * line));
    EXPECT_THAT(texts(), ElementsAre("一二三四五六"));

    field->setText("");
    EXPECT_EQ(field->getSize().height, 8);
    field->setText("\n");
    EXPECT_EQ(field->getSize().height, 8 + 25 + 8);
}

TEST_F(RichText, KeepsANumberOrALatinWordOnOneLineUnlessItIsLongerThanALine) {
    // "造成" leaves 20 of the 60 free, which is too little for "240%", so the whole word moves down.
    field->setText("造成240%的", 60, 20, LCColor::WHITE);
    EXPECT_THAT(pieces(), ElementsAre("造成", "240%", "的"));
    field->setText("一二#G34#n", 60, 20, LCColor::WHITE);
    EXPECT_THAT(pieces(), ElementsAre("一二", "34")) << "a word that a colour begins moves whole";
    // The "%" lies outside the coloured span but belongs to the same word, so it must not part
    // from "280".
    field->setText("造成#G280#n%的物理", 80, 20, LCColor::WHITE);
    EXPECT_EQ(lines(), "造成|280%的|物理|") << "so does one that a colour ends";
    // A word wider than a line has to be cut, and every piece must still fit. The text has one
    // colour, so each line is one label and the loop can use the line number as the piece index.
    field->setText("一 abcdefghijklmnopqrstuvwxyz", 60, 20, LCColor::WHITE);
    EXPECT_GT(field->getLineNum(), 3);
    for (int index = 0; index < field->getLineNum(); ++index) EXPECT_LE(piece(index).width(), 60);
}

TEST_F(RichText, BreaksChineseLinesByTheUsualRulesAlsoWhereASpanEnds) {
    // Closing marks such as 。 and ” may not begin a line, and （ may not end one. In "一二三。" three
    // characters fit, but 。 would then begin the second line, so "三" goes down with it: "一二|三。|".
    expectEach(
        {
            {"一二三。", "一二|三。|"},
            {"一二#G三#n。四", "一二|三。四|"},
            {"一二#G三#n！”四", "一二|三！”|四|"},
            {"一#G二三#n，四", "一二|三，四|"},
            {"一二（三）", "一二|（三）|"},
            {"一二#G（#n三", "一二|（三|"},
            {"一二三，。", "一二|三，。|"},
            {"一二三", "一二三|"},
        },
        60, 20, LCColor::WHITE, [this] { return lines(); });
}

TEST_F(RichText, PlacesFacesInTheLine) {
    field->setText("一#05二#06", 80, 20);
    // This must stop the test on a wrong count, since the lines below index the children up to 3.
    ASSERT_THAT(pieces(), ElementsAre("一", "(picture)", "二", "(picture)"));
    // The picture stands 15 past the end of the text before it: 20 + 15 = 35, or 15 where it
    // begins a line. The next text starts at 45, so a face takes up 25; after "二" the second one
    // would reach 90, beyond 80, and wraps.
    EXPECT_EQ(field->children()[1]->position(), pf::Vec2(35, piece(0).y() + 10));
    EXPECT_EQ(piece(2).x(), 45);
    EXPECT_EQ(field->children()[3]->x(), 15);
}

TEST_F(RichText, AWrappedLinkWorksOnEveryLineUntilSwitchedOffOrReplaced) {
    int walks = 0;
    world().actions.findPathToNpc = [&](int, auto) { ++walks; };
    // The link is split over two lines, so it becomes two labels that both have to work. The
    // second span has a width of 0 and only mentions an id in its words, so it gets neither a line
    // nor a link; tapping every child therefore walks twice.
    field->setText("去@U@3@2@6_5@竞技场@e<underline width = 0>id=6_5</underline>", 72);
    EXPECT_EQ(piece(2).children().size(), 1);
    EXPECT_TRUE(piece(3).children().empty());
    for (const auto& child : field->children()) pilot::tap(*child);
    EXPECT_EQ(walks, 2);

    field->setUnderLineTouchEnable(false);
    tap("场");
    std::vector<pf::TouchPhase> heard;
    // The handler hears the touch while links are still off; the last check of `walks` covers both
    // taps on "场".
    field->setRichTextTouchEnable(true, [&](auto&, const pf::Touch& touch, auto&) { heard.push_back(touch.phase); });
    tap("场");
    EXPECT_THAT(heard, ElementsAre(pf::TouchPhase::Began, pf::TouchPhase::Ended));
    EXPECT_EQ(walks, 2);
}

TEST_F(RichText, AnotherPlayersWordsMakeNoLinks) {
    const std::string links = "@U@3@2@7_evil@x@e<underline id=7_evil>y</underline>#01";
    // Colours and line breaks work in a player's text, while links, underlines and face codes are
    // shown as typed.
    field->setPlayerText("#R红#n\n" + links);
    EXPECT_THAT(pieces(), ElementsAre("红", links));
    field->setText("#G" + escapeMarkup("#n@e<br>") + "#n");
    EXPECT_THAT(pieces(), ElementsAre("#n@e<br>"));
}

/// Texts of markup fragments and broken bytes, the same ones every run.
std::vector<std::string> scrambledTexts(int count) {
    // Most entries are parts of tags and escapes, so that joining them yields whole, half and
    // wrongly nested markup.
    static const char* const fragments[] = {"#",    "R",    "n",    "#n",   "#G",         "#01",         "#26", "@",
                                            "U",    "@U@",  "@e",   "3",    "_",          "7_x",         "<",   ">",
                                            "br",   "<br>", "</",   "font", " ",          "=",           "字",  "\xFF",
                                            "\xE4", "\xC0", "\x80", "\"",   "<underline", "</underline>"};
    // The fixed seed repeats the texts from run to run. How a distribution maps the numbers is
    // left to the standard library, so another library may give other texts.
    std::mt19937 random(5);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(fragments) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::vector<std::string> texts(count);
    for (std::string& text : texts) {
        for (int n = length(random); n > 0; --n) text += fragments[pick(random)];
    }
    return texts;
}

TEST_F(RichText, AnyTextShowsWithoutFaultAndAPlayersTextNeverLinks) {
    for (const std::string& text : scrambledTexts(600)) {
        EXPECT_EQ(unescapeMarkup(escapeMarkup(text)), text);
        EXPECT_NO_THROW(Util::richtextFromText(text, 200)) << text;
        field->setText(text, 200);
        // This replaces what setText left, so the loop below inspects the player's text only; for
        // setText it is enough to get through.
        field->setPlayerText(text, 200);
        for (const auto& child : field->children()) {
            EXPECT_NE(child->tag(), RichTextField::LINK_TAG) << text;
            EXPECT_NE(std::dynamic_pointer_cast<pf::Label>(child), nullptr) << text << " shows a picture";
        }
    }
}

TEST_F(RichText, ThePoolReusesAFieldForTheSameTextWithItsOldLayout) {
    const auto first = fw::RichTextPool::getLabel("你好", 100);
    first->setPosition(5, 5);
    fw::RichTextPool::freeLabel(first);
    EXPECT_NE(fw::RichTextPool::getLabel("再见"), first);
    // The text alone is the key: the 300 asked for is ignored and the old width of 100 stays,
    // while the position is reset. A caller that needs another width has to lay the text out
    // again.
    EXPECT_EQ(fw::RichTextPool::getLabel("你好", 300), first);
    EXPECT_EQ(first->getSize().width, 100);
    EXPECT_EQ(first->position(), pf::Vec2());
}

}  // namespace
}  // namespace gm
