// Which rows of a large picture its quads draw, and which without blending.
#include "platform/render/picture_bands.h"

#include "platform/render/opaque_cover.h"

#include <gmock/gmock.h>

namespace pf {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

/// A picture 4 wide with rows of those alphas, top first.
std::vector<std::uint8_t> rowsOfAlpha(const std::vector<std::uint8_t>& alphas) {
    std::vector<std::uint8_t> rgba;
    for (const std::uint8_t alpha : alphas) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t last = x == 3 && alpha == 255 ? 254 : alpha;
            rgba.insert(rgba.end(), {alpha, alpha, alpha, last});
        }
    }
    return rgba;
}

TEST(PictureBandsTest, RowsAreShownFromTheFirstThatHoldsAnythingAndOpaqueInTheirLongestRun) {
    const auto rgba = rowsOfAlpha({0, 0, 9, 255, 255, 0, 255, 255, 255, 0});
    RowCoverage rows = coverageOfRows(rgba, 4, 10);
    EXPECT_THAT(rows, FieldsAre(10, 2, 9, 0, 0)) << "a row is opaque only if all of it is";

    std::vector<std::uint8_t> opaque(4 * 4 * 10, 255);
    opaque[4 * 4 * 3 + 7] = 0;
    rows = coverageOfRows(opaque, 4, 10);
    EXPECT_THAT(rows, FieldsAre(10, 0, 10, 4, 10));
    EXPECT_FALSE(rows.isOpaque());
    EXPECT_TRUE(coverageOfRows(std::vector<std::uint8_t>(4 * 4 * 3, 255), 4, 3).isOpaque());
    EXPECT_THAT(coverageOfRows(std::vector<std::uint8_t>(4 * 4 * 3, 0), 4, 3), FieldsAre(3, 0, 0, 0, 0));
}

/// A quad of a picture 1000 rows high, shown whole one texel to a point, from height 0 up.
std::optional<std::vector<Band>> bandsAt(const RowCoverage& rows, bool flipped = false, double turned = 0) {
    const Vec2 corners[4] = {{0, 0}, {100, turned}, {100, 1000 + turned}, {0, 1000}};
    return bandsOf(rows, {0, flipped ? 0.0 : 1.0, 1, flipped ? 1.0 : -1.0}, corners, 1);
}

// A map's layer: clear above row 300, opaque below row 600. Pixels within two rows and one pixel of a shown row are
// kept, and those as far inside the opaque rows are drawn without blending.
TEST(PictureBandsTest, AQuadDrawsItsShownRowsWithTheOpaqueOnesApart) {
    const RowCoverage layer{.height = 1000, .shownFrom = 300, .shownTo = 1000, .opaqueFrom = 600, .opaqueTo = 1000};
    EXPECT_THAT(*bandsAt(layer), ElementsAre(FieldsAre(0, 397, true), FieldsAre(397, 703, false)));
    EXPECT_THAT(*bandsAt(layer, true), ElementsAre(FieldsAre(297, 603, false), FieldsAre(603, 1000, true)));
    EXPECT_EQ(bandsAt(layer, false, 1), std::nullopt) << "turned";

    const RowCoverage lowOpaque{.height = 1000, .shownFrom = 300, .shownTo = 1000, .opaqueFrom = 990, .opaqueTo = 1000};
    EXPECT_THAT(*bandsAt(lowOpaque), ElementsAre(FieldsAre(0, 703, false))) << "too few opaque rows for a call";
    EXPECT_EQ(bandsAt({.height = 1000, .shownFrom = 0, .shownTo = 1000}), std::nullopt) << "shown whole";
    EXPECT_EQ(bandsAt({.height = 1000, .shownFrom = 0, .shownTo = 1000, .opaqueFrom = 0, .opaqueTo = 1000}),
              std::nullopt)
        << "opaque whole";
    EXPECT_THAT(*bandsAt({.height = 1000}), ElementsAre()) << "clear";
}

// Only the rows of the picture that the quad shows count.
TEST(PictureBandsTest, APartOfAPictureDrawsWhatItsOwnRowsShow) {
    const RowCoverage layer{.height = 1000, .shownFrom = 300, .shownTo = 1000, .opaqueFrom = 600, .opaqueTo = 1000};
    const Vec2 corners[4] = {{0, 0}, {100, 0}, {100, 200}, {0, 200}};
    EXPECT_THAT(bandsOf(layer, {0, 0.2, 1, -0.2}, corners, 1), testing::Optional(ElementsAre()));
    EXPECT_EQ(bandsOf(layer, {0, 1, 1, -0.2}, corners, 1), std::nullopt) << "opaque rows only";
    EXPECT_THAT(*bandsOf(layer, {0, 0.7, 1, -0.2}, corners, 2),
                ElementsAre(FieldsAre(0, DoubleNear(97.5, 1e-9), true), FieldsAre(DoubleNear(97.5, 1e-9), 200, false)));
}

// What later opaque bands cover is cut from below or above what is drawn before them, a pixel short of their edge; two
// bands side by side cover together what both cover, and a band narrower than the drawing cuts nothing.
TEST(PictureBandsTest, OpaqueBandsCutWhatIsDrawnBeforeThemWhereTheyAreAsWideAsIt) {
    OpaqueCover cover;
    cover.add({0, 0, 600, 263});
    cover.add({600, 0, 536, 262});
    const Rect layer{0, 196, 1136, 339};
    EXPECT_EQ(cover.uncovered(layer, 1), Rect(0, 261, 1136, 274));
    EXPECT_EQ(cover.uncovered({0, 196, 500, 339}, 1), Rect(0, 262, 500, 273)) << "one band as wide";
    EXPECT_EQ(cover.uncovered({0, 100, 1136, 100}, 1), Rect(0, 261, 1136, 0)) << "all covered";
    EXPECT_EQ(cover.uncovered({-10, 196, 1136, 339}, 1), Rect(-10, 196, 1136, 339)) << "wider than the bands";

    cover.add({0, 500, 1136, 140});
    EXPECT_EQ(cover.uncovered(layer, 0.5), Rect(0, 261.5, 1136, 239)) << "and from above";
}

// Bands cover a whole area when, cut as above, they leave none of it, whatever order they came in; where one reaches
// an edge of the area it covers up to it, and a row a band short, or a band too narrow, leaves it uncovered.
TEST(PictureBandsTest, BandsCoverAWholeAreaWhenTheyLeaveNoneOfItInAnyOrder) {
    const Rect screen{0, 0, 1136, 640};
    const std::vector<Rect> bands{{0, 0, 1136, 263}, {0, 261, 644, 174}, {644, 262, 492, 174}, {0, 434, 1136, 206}};
    for (const bool reversed : {false, true}) {
        OpaqueCover cover;
        for (size_t each = 0; each < bands.size(); ++each) cover.add(bands[reversed ? bands.size() - 1 - each : each]);
        EXPECT_TRUE(cover.covers(screen, 1)) << "reversed " << reversed;
    }

    const auto covers = [&](const std::vector<Rect>& some) {
        OpaqueCover cover;
        for (const Rect& band : some) cover.add(band);
        return cover.covers(screen, 1);
    };
    EXPECT_FALSE(covers({{0, 0, 1136, 320}, {0, 321, 1136, 319}})) << "a row between";
    EXPECT_FALSE(covers({{0, 0, 1136, 320}, {0, 320, 1136, 319}})) << "a row short of the top";
    EXPECT_FALSE(covers({{0, 0, 1136, 320}, {1, 300, 1135, 340}})) << "a column short";
    EXPECT_TRUE(covers({{-5, -5, 1146, 330}, {0, 319, 1136, 330}})) << "beyond the edges";
}

// A picture 12 by 8 texels, opaque but for one clear texel at column 9 of row 2: its blocks of four to the left of the
// clear one are opaque, and a quad shows only opaque texels where its samples, one texel beyond it for a linear one,
// stay out of that block.
TEST(PictureBandsTest, AQuadShowsOpaqueTexelsWhereEveryBlockThatItsSamplesReadIsOpaque) {
    std::vector<std::uint8_t> rgba(12 * 8 * 4, 255);
    rgba[(2 * 12 + 9) * 4 + 3] = 0;
    const OpaqueBlocks blocks(rgba, 12, 8, 12);
    const auto texels = [](double x, double y, double width, double height) {
        return Rect(x / 12, y / 8, width / 12, height / 8);
    };
    EXPECT_TRUE(blocks.showsOpaque(texels(0, 0, 6, 8)));
    EXPECT_TRUE(blocks.showsOpaque(texels(0, 8, 6, -8))) << "upside down";
    EXPECT_FALSE(blocks.showsOpaque(texels(0, 0, 7.5, 8))) << "a sample beyond reads the block of the clear texel";
    EXPECT_TRUE(blocks.showsOpaque(texels(8, 5, 4, 3))) << "below its block, and a row beyond";
    EXPECT_FALSE(blocks.showsOpaque(texels(8, 4.5, 4, -1))) << "a row above reaches it";
    EXPECT_FALSE(OpaqueBlocks().showsOpaque(texels(0, 0, 1, 1))) << "nothing known";

    // Rows given with a stride, as a border of one texel around a picture in a page holds them.
    std::vector<std::uint8_t> bordered(14 * 10 * 4, 255);
    bordered[(1 * 14 + 1) * 4 + 3] = 254;
    const OpaqueBlocks inside(std::span(bordered).subspan((14 + 1) * 4), 12, 8, 14);
    EXPECT_FALSE(inside.showsOpaque(texels(0, 0, 2, 2)));
    EXPECT_TRUE(inside.showsOpaque(texels(6, 0, 6, 8)));
}

// A quad is hidden only within a single strip of the cover, a pixel inside its every edge.
TEST(PictureBandsTest, AStripHidesWhatLiesAPixelInsideIt) {
    OpaqueCover cover;
    EXPECT_TRUE(cover.isEmpty());
    cover.add({100, 100, 400, 300});
    EXPECT_TRUE(cover.hides({101, 101, 398, 298}, 1));
    EXPECT_FALSE(cover.hides({100.5, 101, 398, 298}, 1)) << "too near an edge";
    EXPECT_FALSE(cover.hides({101, 101, 398, 299}, 1));
    EXPECT_FALSE(cover.hides({450, 150, 100, 100}, 1)) << "partly outside";
}

}  // namespace
}  // namespace pf
