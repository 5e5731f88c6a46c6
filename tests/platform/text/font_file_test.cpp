/*
 * Renders and measures one Chinese glyph, then reads the process's memory map to prove that the
 * font file is not mapped, and checks that a missing path opens as null.
 */
#include "platform/text/font_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/text/font.h"

namespace pf {
namespace {

bool mapped(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(FontFileTest, GlyphsAreReadFromTheFileWithoutMappingIt) {
    Font font;
    const GlyphBitmap glyph = font.render(U'龙', 40, 0);
    EXPECT_GT(glyph.width, 10);
    EXPECT_GT(font.advance(U'龙', 20), 10);
    // Asked last, since a mapping made on first use would not show before a glyph is rendered.
    EXPECT_FALSE(mapped("wqy-microhei"));
}

TEST(FontFileTest, AMissingFileOpensNothing) {
    EXPECT_EQ(FontFile::open("/nonexistent/font.ttc"), nullptr);
}

}  // namespace
}  // namespace pf
