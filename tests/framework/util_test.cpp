/*
 * Pins down the edge cases of the helpers for numbers, text, lists and log output, mostly as
 * tables of input and expected result. Nearly all of them are plain functions tested without a
 * runtime; only the random draws use the RuntimeTest fixture. Positions in lists and texts count
 * from 1, and input outside the range gives an empty result, null or -1 instead of an error.
 */
#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "framework/log.h"
#include "framework/probes.h"
#include "framework/util/counts.h"
#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "framework/util/strings.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Math, RoundsHalvesUpAndCutsDownward) {
    // Halves go toward positive infinity, so -1.5 becomes -1 while -1.7 becomes -2. 1e17 is far
    // beyond int and must come through unchanged.
    const std::pair<double, double> cases[] = {{2.5, 3}, {2.45, 2}, {-1.5, -1}, {-1.7, -2}, {-0.4, 0}, {1e17, 1e17}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(fw::round(value), rounded) << value;
    // Cuts downward, not toward zero: -123.1 hundredths become -124, hence -1.24.
    EXPECT_DOUBLE_EQ(fw::floorTo(-1.231, 2), -1.24);
    EXPECT_EQ(fw::toInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(fw::toInt(std::nan("")), 0);
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const std::array<std::array<int, 3>, 4> sums{{{most, 1, most}, {least, -1, least}, {most, least, -1}, {2, 3, 5}}};
    for (const auto& [a, b, sum] : sums) EXPECT_EQ(fw::addSaturating(a, b), sum) << a << " + " << b;
    EXPECT_NEAR(fw::getAngleBy3Point(1, 0, 0, 0, 0, 1), -90, 1e-9);
    // The slope to (-1, -1) is 1, or 45 degrees, and the result has the opposite sign; atan2 would
    // give -135. The vertical line below has no finite slope and still gives -90.
    EXPECT_NEAR(fw::getAngleBy2Point(0, 0, -1, -1), -45, 1e-9);
    EXPECT_EQ(fw::getAngleBy2Point(0, 0, 0, 3), -90);
}

TEST(Math, NumbersGoToTextAndBack) {
    // Fourteen significant digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004
    // and prints as 0.3. Negative zero loses its sign, and 1e15 is written out without an
    // exponent.
    const std::pair<double, const char*> cases[] = {
        {111, "111"}, {0.1 + 0.2, "0.3"}, {-0.0, "0"}, {1e15, "1000000000000000"}, {1.0 / 3, "0.33333333333333"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(fw::numberToText(value), text);
    EXPECT_EQ(fw::toNumber(" -2.5\n"), -2.5);
    // The whole text must be one finite number. Blanks around it are accepted, but leftovers, a
    // double sign and a value too large for double are not.
    for (const char* text : {"", "1x", "nan", "1e999", "+-1"}) EXPECT_EQ(fw::toNumber(text), std::nullopt) << text;
}

TEST_F(RuntimeTest, RandomDrawsTakeBoundsInEitherOrderAndListsLoseWhatIsDrawn) {
    std::set<int> drawn;
    // The bounds are inclusive and given in reverse. With three possible values, a hundred draws
    // miss one of them with a chance of about 1 in 10^17.
    for (int count = 0; count < 100; ++count) drawn.insert(fw::random(1, -1));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    std::vector list{1, 2, 3, 4, 5};
    // Asking for seven of five returns all five and leaves the list empty.
    EXPECT_THAT(fw::randomList(list, 7), testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(list, IsEmpty());
}

TEST(Strings, SplitKeepsEmptyPieces) {
    // Four separators always make five pieces, and an empty text is one empty piece. The false two
    // lines below makes the separator match in either case.
    EXPECT_THAT(fw::split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(fw::split("", ","), ElementsAre(""));
    EXPECT_THAT(fw::split("AxbXC", "x", false), ElementsAre("A", "b", "C"));
    EXPECT_EQ(fw::join(fw::split("a||b", "|"), "--"), "a----b");
    EXPECT_EQ(fw::trim("\t a b\r\n"), "a b");
}

TEST(Strings, CutsAndCountsByCharacters) {
    EXPECT_EQ(fw::utfLen("12a汉"), 4);
    EXPECT_EQ(fw::cut("abcdefghij", 8), "abcdefgh...");
    // A Chinese character takes more of the limit than a letter: 8 holds eight letters but only
    // five of these. The three characters in the next check fit a limit of 3 and stay whole.
    EXPECT_EQ(fw::cut("一二三四五六七八九十", 8), "一二三四五...");
    EXPECT_EQ(fw::cut("一二三", 3), "一二三");
    // The stray byte does not count as a character, so position 2 is 二.
    EXPECT_EQ(fw::substr("一\x80二c", 2, 10), "二c");
    EXPECT_EQ(fw::substr("一二三", 5, 10), "");
    EXPECT_EQ(fw::utf8IndexOf("一二一", "一", 2), 3);
    EXPECT_EQ(fw::utf8IndexOf("一二", "一", 2), -1);
    // Bytes taken by the first character: none for an empty text, two for a \r\n pair. A cut-off
    // or malformed sequence counts as one byte, so a caller can always step forward, while the old
    // six-byte form is taken as a whole.
    const std::pair<const char*, int> firsts[] = {
        {"", 0},         {"\r\na", 2},    {"\r", 1},   {"\n", 1},       {"汉", 3},
        {"\xE6\xB1", 1}, {"\xC3\x61", 1}, {"\x80", 1}, {"\xFE\x80", 1}, {"\xFC\x80\x80\x80\x80\x80", 6}};
    for (const auto& [text, bytes] : firsts) EXPECT_EQ(fw::getCharCount(text), bytes) << text;
}

TEST(Lists, PositionsCountFromOneAndAreChecked) {
    std::vector list{5, 6, 7, 6};
    EXPECT_EQ(fw::indexOf(list, 8), -1);
    EXPECT_EQ(fw::elementAt(list, 0), nullptr);
    EXPECT_EQ(fw::removeAt(list, 5), std::nullopt);
    EXPECT_TRUE(fw::removeFirst(list, 6));
    // The removal left 5, 7, 6, so the slice starts at 7, and the 10 reaches only as far as the
    // list does.
    EXPECT_THAT(fw::slice(list, 2, 10), ElementsAre(7, 6));
    EXPECT_THAT(fw::slice(list, 5, 10), IsEmpty());
}

TEST(Log, ATreeStopsAtItsDepthAndShowsNoSecret) {
    // Token and site sit at the same depth and are both strings, so the token's value is hidden
    // because of its key. The innermost list lies below depth 2 and is replaced by the depth
    // notice.
    const auto text = fw::Log::showTable(R"({"token": "s3cret", "site": "here", "list": [[["deep"]]]})"_json, 2);
    EXPECT_THAT(text, testing::AllOf(HasSubstr("here"), HasSubstr("超过递归深度"), Not(HasSubstr("deep"))));
    EXPECT_THAT(text, Not(HasSubstr("s3cret")));
}

}  // namespace
}  // namespace test
