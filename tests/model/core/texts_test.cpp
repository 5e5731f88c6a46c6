/*
 * Checks the path a text takes before it is shown: slots are filled, font tags split it into
 * styled runs or are stripped, and rich markup is escaped or restored. The first tests call these
 * steps directly with literal input. Those built on the fixture look texts up by id, name or code
 * in tables and language files, two of them after writing a small table of their own. Words put in
 * as parameters must come out as plain words, whatever tags or slots they seem to hold.
 */
#include "model/core/texts.h"

#include <nlohmann/json.hpp>

#include "model/core/context.h"
#include "model/core/lang.h"
#include "model/core/markup.h"
#include "model/core/new_lang.h"
#include "model/core/word_filter.h"
#include "support/model/model_test.h"
#include "tables/formula.h"

namespace gm {
namespace {

using Common::Lang;
using Common::TextRun;
using namespace testing;
using tables::evaluateArithmetic;

// Values are bent to the slot: the text "8" serves `%i`, and 3.9 under `%02d` is cut to 03, not
// rounded. 2.25 is exact in binary, so the tie goes to the even digit and gives 2.2. The value
// left over is ignored, and the lone percent sign at the end stays.
TEST(TextFormat, FillsSlotsInOrder) {
    EXPECT_EQ(formatText("%s %d/%i %02d %.1f%% 5%", {"a", 7, "8", 3.9, 2.25, "spare"}), "a 7/8 03 2.2% 5%");
    // Cutting goes towards zero, so -3.5 gives -3. A word in a number slot is shown as it is, and
    // a `%d` that came in as a value is not filled again.
    EXPECT_EQ(formatText("%d %d %s", {-3.5, "many", "%d"}), "-3 many %d");
    EXPECT_THROW(formatText("%s %s", {1}), pf::Error);
    // Flags that cannot go together leave the value as it is.
    EXPECT_EQ(formatText("[%+s] [%24+0d]", {"a", 7}), "[a] [7]");
}

TEST(TextFormat, MarkersPickTheParameters) {
    // A marker counts from 1 and may come twice, so the third value is never used here.
    EXPECT_EQ(Lang::parametersReplace("%s/#2# %d/#1# %s/#2#", {1, "b", "c"}), "b 1 b");
    // With no parameters the template comes back untouched, even its doubled percent sign.
    EXPECT_EQ(Lang::parametersReplace("%s/#1# %%", {}), "%s/#1# %%");
    EXPECT_THROW(Lang::parametersReplace("%s/#1#%s/#3#%s/#2#", {1, 2}), pf::Error);
    // Both digits belong to the marker: it asks for value 12 of a list of one, which is an error.
    EXPECT_THROW(Lang::parametersReplace("%s/#12#", {1}), pf::Error);
}

TEST(FontTags, SplitATextIntoStyledRuns) {
    // Attribute names match in either case and may have spaces around the equals sign. The unknown
    // tag `<x>` ends the style, and the last `>` closes nothing, so it stays in the words.
    auto runs =
        Lang::getTextConfig(R"(a<FontColor = "#ff0000" fontSize="20.5" outlineColor="Green" outlineSize=2>b<x>c>)");
    EXPECT_THAT(runs, ElementsAre(TextRun{{}, "a"}, TextRun{{pf::colors::Red, 20.5, pf::colors::Green}, "b"},
                                  TextRun{{}, "c>"}));
    // Defaults go only where a run has no value of its own: the first run gets size 22, the second
    // keeps its red.
    Lang::setDefaultValue(runs, Lang::getDefaultValueTable());
    EXPECT_EQ(runs[0].fontSize, 22);
    EXPECT_EQ(runs[1].fontColor, pf::colors::Red);

    // A pair of digits that is not hexadecimal counts as 255, while an unknown colour name gives
    // no colour at all.
    EXPECT_EQ(Lang::getTextConfig(R"(<fontColor="#01zz0304">x<>)")[0].fontColor, pf::Color(1, 255, 3, 4));
    EXPECT_EQ(Lang::getTextConfig(R"(<fontColor="purple">x<>)")[0].fontColor, std::nullopt);
    EXPECT_THAT(Lang::getTextConfig(""), ElementsAre(TextRun{}));
}

// A tag that is never closed is text, not style. The last sample ends in bytes that are not valid
// UTF-8, and they must come through unchanged too.
TEST(FontTags, BrokenMarkupStaysPlain) {
    for (const std::string text : {"<", "a<b", "<a>b", "<a>b<", "<<<\xff\xe2"})
        EXPECT_EQ(Lang::removeTextTag(text), text);
}

TEST(RichMarkup, EscapingLeavesOnlyWhatIsAllowed) {
    const std::string words = "#G#01<br>@U@@@3_1_0@x@e<font color=2>#n";
    const std::string strict = escapeMarkup(words);
    const std::string lenient = escapeMarkup(words, {.faces = true, .colors = true, .breaks = true});
    for (const char* markup : {"#G", "#01", "<br>", "#n"}) {
        EXPECT_THAT(strict, Not(HasSubstr(markup)));
        EXPECT_THAT(lenient, HasSubstr(markup));
    }
    // The three permissions cover faces, colours and breaks; these other forms stay escaped even
    // when all three are given.
    EXPECT_THAT(lenient, Not(AnyOf(HasSubstr("@U@"), HasSubstr("@e"), HasSubstr("<font"))));
    EXPECT_EQ(unescapeMarkup(strict), words);
    // A line break becomes a space, so unescaping does not bring it back.
    EXPECT_EQ(escapeMarkup("a\nb"), "a b");
}

TEST(Formula, IsArithmeticAndNothingElse) {
    // 2*4/0.5 is 16, and 17 - 4 - 1 is 12 only if subtraction groups from the left; from the right
    // it would be 14.
    EXPECT_DOUBLE_EQ(evaluateArithmetic("1 + 2*(3 - -1)/0.5 - 4 - 1"), 12);
    for (const std::string bad : {"", "1+", "(1", "1/0", "os.exit()", "1 2", "inf"})
        EXPECT_THROW(evaluateArithmetic(bad), pf::Error) << bad;
    // Nesting this deep has to end in the error; plain recursion would exhaust the stack.
    EXPECT_THROW(evaluateArithmetic(std::string(100000, '(')), pf::Error);
    // `re_crit` and `re_block` contain the names `crit` and `block`, so whole names must be
    // matched: replacing `crit` first would leave `re_7`.
    EXPECT_EQ(Context::attrNameToValue("patk+patk*re_crit/crit-re_block+block",
                                       {.patk = 10, .cri = 7, .rcri = 3, .block = 0.5, .rblock = 2}),
              "10+10*3/7-2+0.5");
}

class Texts : public test::ModelTest {
public:
    // Writes a table with the one row 7, whose cells are quoted and whose inner quotes are escaped
    // by backslashes. Call it before the first lookup.
    void useSmallTextTable() {
        writeFile("res/tables/t_lang_cn_table.tsv",
                  "unique_id\tstring_id\ttext\n"
                  "7\t\"TEXT_HELLO\"\t\"<fontSize=\\\"9\\\">%s/#1#<>和%s/#2#\"\n");
    }
};

TEST_F(Texts, ParametersAreNeverMarkup) {
    useSmallTextTable();
    EXPECT_EQ(Util::textWithStringID("TEXT_HELLO", {"a<b", "<i>c<>"}), "a<b和<i>c<>");
    // The raw text keeps the table's tags for the later split. The `<>` passed as a value must not
    // end the run of size 9 early.
    EXPECT_THAT(Lang::getTextConfig(Util::rawTextWithUniqueID(7, {"<>", 5})),
                ElementsAre(TextRun{{.fontSize = 9}, "<>"}, TextRun{{}, "和5"}));
    // Words that were made literal for the rich-text field stay so.
    EXPECT_EQ(Util::textWithStringID("TEXT_HELLO", {escapeMarkup("<br>"), ""}), escapeMarkup("<br>") + "和");
}

// An unknown number shows itself as the text and a missing value leaves its slot empty, each with
// a report. An unknown name still throws.
TEST_F(Texts, FaultsOfTheServersTextsAreOnlyReported) {
    useSmallTextTable();
    EXPECT_EQ(Util::textWithUniqueID(8, {"x"}), "8");
    expectReport("Text of unique_id = 8 from config is not exist.");
    EXPECT_EQ(Util::textWithUniqueID(7, {"x"}), "x和");
    expectReport("too few values");
    EXPECT_THROW(Util::textWithStringID("TEXT_NONE"), pf::Error);
}

TEST_F(Texts, FeatureFilesGiveTextsByCode) {
    EXPECT_EQ(Util::fileText("txtteam", 1000, {2, 3}), "队长2人，队员3人");
    EXPECT_THAT(Util::fileText("minewarfare", 9), EndsWith("降低30%"));
    EXPECT_EQ(Util::fileText("txtunionbattle", 5), "角色等级达40级才能进入");
    EXPECT_THAT(Common::NewLang::getInstance().getRange("txtunionbattle", "safeKing"), Optional(FieldsAre(2581, 2850)));
    EXPECT_THROW(Util::fileText("nothing", 1), pf::Error);

    // The update notes: a section of 27 numbered points, then one of 15, and the mark of this version's pop-up.
    const auto& notes = Common::NewLang::getInstance().requireFile("changeslog");
    std::vector<int> points;
    for (const auto& section : notes.at("1").at("log").at("details")) {
        const std::string text = section.at("subDetails").at(0);
        // Counts upwards while the next number, a full stop and a tab are found, so the count ends
        // at the first number that is absent.
        points.push_back(0);
        while (text.find(std::to_string(points.back() + 1) + ".\t") != std::string::npos) ++points.back();
    }
    EXPECT_THAT(points, ElementsAre(27, 15));
    EXPECT_EQ(notes.at("2").at("showMark"), "true0906");

    Util::toastResult("txtteam", 1);
    Util::toastResult("txtteam", 17);
    EXPECT_THAT(shown.toasts, ElementsAre("队伍已经满"));
}

TEST_F(Texts, ListedWordsAreMasked) {
    writeFile("res/lang/text_cn/forbidden_word.json", R"(["bad", "外挂", "哈哈", "&"])");
    // Matching ignores case and masks one star per character, not per byte: two for the Chinese
    // word and one for `&`. Matches do not overlap, so the third 哈 stays.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"Fine", "Fine"}, {"So BAD, bad", "So ***, ***"}, {"卖外挂&", "卖***"}, {"哈哈哈", "**哈"}};
    for (const auto& [text, masked] : cases)
        EXPECT_THAT(Context::filterWords(text), FieldsAre(masked, std::string(text) != masked));
    // The name filter flags this word but leaves it unmasked, and the general filter lets it pass.
    EXPECT_THAT(Context::filterUserNameSensitiveWords("小守卫"), FieldsAre("小守卫", true));
    EXPECT_FALSE(Context::filterWords("小守卫").flagged);
}

TEST_F(Texts, VocabularyFallsBackOutsideItsCodes) {
    EXPECT_EQ(Context::getAttrTxt("reduce_block"), "破击");
    EXPECT_EQ(Context::getAttrTxt("luck"), "");
    EXPECT_EQ(Context::getQualityName(0), "橙色");
    EXPECT_EQ(Context::getRaceName(3) + Context::getRaceName(99), "水族 ");
    // The relations run in a ring of five, so 1 reaches back to 5 and 5 on to 1; a code outside
    // the ring gives 1 and 1.
    EXPECT_THAT(Context::getRestrainRelation(1), FieldsAre(5, 2));
    EXPECT_THAT(Context::getRestrainRelation(5), FieldsAre(4, 1));
    EXPECT_THAT(Context::getRestrainRelation(6), FieldsAre(1, 1));
    EXPECT_EQ(Context::getHeroTypePath(11), "icon_att.png");
    EXPECT_EQ(Context::getHeroTypeDesc(10), "");
    EXPECT_EQ(Context::toChineseNum(10), "零");
    EXPECT_EQ(Context::formatNumber(999) + " " + Context::formatNumber(1234567), "999 1,234,567");
    EXPECT_EQ(Util::colorStringWithQualityID(7), "金色");
    EXPECT_EQ(Util::colorStringWithQualityID(8), std::nullopt);
}

TEST_F(Texts, AHeroWithoutPicturesShowsTheDefaultHerosOnes) {
    EXPECT_EQ(Context::getHeroNameTextureById(601001), "heroname_601001.png");
    EXPECT_EQ(Context::getHeroNameTextureById(699999), "heroname_601003.png");
    EXPECT_EQ(Context::getDrawTextureById(699999), "res/draw/draw_601003.png");
}

}  // namespace
}  // namespace gm
