/*
 * Parses short tab-separated indexes and checks what a lookup by picture name returns, and how
 * strict and lenient parsing treat a bad line.
 */
#include "platform/render/sheet_index.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"

namespace pf {
namespace {

TEST(SheetIndexTest, NamesTheSheetOfAFrameAndDescribesASheetOfOne) {
    // The name a.png comes twice and the first line wins, so x.plist is never returned. The
    // rectangle and the picture size are optional, but only together.
    const auto index = SheetIndex::parse("a.png\tui/set.plist\nb.png\ticon/b.plist\t1,2,76,75\t78,78\na.png\tx.plist");
    ASSERT_NE(index.find("a.png"), nullptr);
    EXPECT_EQ(index.find("a.png")->sheet, "ui/set.plist");
    EXPECT_EQ(index.find("a.png")->frame, std::nullopt);
    const auto* one = index.find("b.png");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->frame, Rect(1, 2, 76, 75));
    EXPECT_EQ(one->pictureSize, Size(78, 78));
    EXPECT_EQ(index.find("c.png"), nullptr);
    EXPECT_EQ(SheetIndex::pictureOf("icon/b.plist"), "icon/b.png");
}

TEST(SheetIndexTest, RefusesAMalformedLineOrLeavesItOut) {
    // Numbers must fit as well as parse: 3,1,2,2 in a picture of 4,4 would end at 3 + 2 = 5,
    // beyond its width.
    const char* malformed[] = {
        "a.png",
        "\tui/set.plist",
        "a.png\tui/set.png",
        "a.png\tb.plist\t1,1,2,2",
        "a.png\tb.plist\t1,1,2\t4,4",
        "a.png\tb.plist\t1,1,2,2,\t4,4",
        "a.png\tb.plist\t1,-1,2,2\t4,4",
        "a.png\tb.plist\t1,1,2,2\t4",
        "a.png\tb.plist\t3,1,2,2\t4,4",
        "a.png\tb.plist\t1,1,2,2\t4,4\tmore",
        "a.png\tb.plist\tx,1,2,2\t4,4",
    };
    for (const std::string line : malformed) {
        EXPECT_THROW(SheetIndex::parse("z.png\tz.plist\n" + line), Error) << line;
        // The good line stands first, so skipping the bad one must not lose entries already read.
        const auto kept = SheetIndex::parse("z.png\tz.plist\n" + line, true);
        EXPECT_NE(kept.find("z.png"), nullptr) << line;
        EXPECT_EQ(kept.find("a.png"), nullptr) << line;
    }
}

}  // namespace
}  // namespace pf
