/*
 * Checks the small base tools: the log and its gate against floods, UTF-8 text, the calendar,
 * random numbers and guarded calls. The tests are independent of each other, and those that need
 * time use a clock that is set by hand.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "platform/base/clock.h"
#include "platform/base/error_log.h"
#include "platform/base/log.h"
#include "platform/base/log_gate.h"
#include "platform/base/random.h"
#include "platform/base/utf8.h"

namespace pf {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Log, AFloodOfOneKindBecomesACountOnceItsSecondIsOver) {
    SteppedClock clock;
    LogGate gate(clock);
    testing::internal::CaptureStderr();
    // The words and the number given apart are one line of the same kind.
    for (int packet = 1; packet <= 100000; ++packet) {
        // Odd packets carry the number inside the text and even ones apart from it. The first five
        // lines are written and the other 99995 are counted.
        if (packet % 2) log("error", "unknown id " + std::to_string(packet));
        if (packet % 2 == 0) log("error", "unknown id ", packet);
    }
    log("error", "channel: the socket closed");
    log("update", "unknown id ", 7);
    // The count appears with the next line logged after the second is over, and stands before that
    // line. Another tag or another text is a kind of its own.
    clock.set(clock.now() + 1);
    log("error", "unknown id 100001");
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                testing::ElementsAre("[error] unknown id 1", "[error] unknown id 2", "[error] unknown id 3",
                                     "[error] unknown id 4", "[error] unknown id 5",
                                     "[error] channel: the socket closed", "[update] unknown id 7",
                                     "[error] ... and 99995 more lines like \"unknown id \" in that second",
                                     "[error] unknown id 100001"));
}

TEST(Utf8, CountsAndCutsByCharacters) {
    // The characters take 1, 2, 3 and 4 bytes. A limit of 5 bytes therefore ends after é, at 3,
    // because 星 would need 6.
    const std::string text = "aé星😀";
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
    EXPECT_EQ(utf8::prefix(text, 3), "aé星");
    EXPECT_EQ(utf8::prefixOfBytes(text, 5), "aé");
    EXPECT_EQ(utf8::prefixOfBytes(text, 6), "aé星");
    EXPECT_EQ(utf8::prefixOfBytes(text, 99), text);
    // The replacement mark is itself a valid character, so finding one does not prove that the
    // bytes were broken.
    EXPECT_TRUE(utf8::isValid(text + "\xEF\xBF\xBD"));
}

TEST(Utf8, BrokenBytesBecomeReplacementMarks) {
    // In order: a character cut short, an overlong form, a surrogate, a value above U+10FFFF, a
    // lone continuation byte and a byte that UTF-8 never uses. Each broken byte gives one mark,
    // and the x after them survives.
    for (const std::string broken : {"\xE6\x98", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xFF"}) {
        EXPECT_FALSE(utf8::isValid(broken));
        EXPECT_EQ(utf8::decode(broken + "x"), std::u32string(broken.size(), utf8::REPLACEMENT) + U"x");
    }
}

TEST(Clock, TheCalendarFollowsTheZoneAndCarriesOver) {
    const SteppedClock clock;
    // Day 32 of December carries over to 1 January 2026, a Thursday. The expected second is
    // midnight at UTC+8, and the second before it belongs to day 365, counted from 1.
    const int64_t newYear = clock.fromLocal({.year = 2025, .month = 12, .day = 32});
    EXPECT_EQ(newYear, 1767196800);
    EXPECT_EQ(clock.toLocal(newYear).year, 2026);
    EXPECT_EQ(clock.toLocal(newYear).weekday, 4);
    EXPECT_EQ(clock.toLocal(newYear - 1).dayOfYear, 365);
}

TEST(Random, ReachesBothBoundsInEitherOrder) {
    Random random(7);
    std::set<int> seen;
    // The bounds are given the higher one first, and the fixed seed makes the draws repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(random.between(2, -1));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(Errors, GuardedWorkIsReportedAndSurvived) {
    ErrorLog errors;
    EXPECT_FALSE(guarded("timer", [] { throw Error("broken"); }));
    EXPECT_TRUE(guarded("timer", [] {}));
    EXPECT_THAT(errors.take(), testing::ElementsAre("timer: broken"));
}

}  // namespace
}  // namespace pf
