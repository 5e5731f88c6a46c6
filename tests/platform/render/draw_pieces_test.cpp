// Which shader draws which quads of a call.
#include "platform/render/draw_pieces.h"

#include <gmock/gmock.h>

namespace pf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Lists of quads, given by side and look, are cut into pieces by piecesOf, and shadingOf then
// names the shader of each piece. The helpers turn the list into vertices and the answer into
// tuples of first quad, count and shading, which the tests compare in order. Area decides much of
// the cutting, so the sides are chosen to fall on either side of its limits.
enum class Look { Picture, Faded, Plain, Grey, Oval };

/// A quad of `side` points a side, showing a picture or a plain fill, in the colour given.
void addQuad(std::vector<Vertex>& vertices, double side, Look look, Color color = {}) {
    // One field holds three states: 0 for a textured quad, 1 for a plain fill and SOFT_OVAL for an
    // oval.
    const std::uint8_t plain = look == Look::Oval ? Vertex::SOFT_OVAL : std::uint8_t(look == Look::Plain);
    const Vertex::Effects effects{
        .plain = plain, .grey = std::uint8_t(look == Look::Grey), .additive = 0, .coverage = 0};
    const auto s = float(side);
    // Four corners round the square, starting at the origin. All quads lie on the same spot, so
    // just their size, look and order tell them apart.
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {s, 0.f}, {s, s}, {0.f, s}}) {
        vertices.push_back({x, y, 0, 0, color, effects});
    }
}

/// The pieces of a call of these quads, with their shading, as first quad, count and shading. A picture is opaque
/// white, a faded one tinted by half.
std::vector<std::tuple<std::size_t, std::size_t, Shading>> shadedPieces(
    const std::vector<std::pair<double, Look>>& quads, bool untintedApart = false) {
    std::vector<Vertex> vertices;
    bool withEffects = false;
    for (const auto& [side, look] : quads) {
        const bool fill = look == Look::Plain || look == Look::Oval;
        // Faded is no effect of its own: it is a picture whose colour alone differs, so the vertex
        // gets the effects of Picture.
        addQuad(vertices, side, look == Look::Faded ? Look::Picture : look,
                fill                  ? Color{0, 0, 0, 160}
                : look == Look::Faded ? Color{128, 128, 128, 128}
                                      : Color{});
        // One quad with an effect marks the whole call, as piecesOf expects a single flag for it;
        // a tint does not count.
        withEffects = withEffects || (look != Look::Picture && look != Look::Faded);
    }
    std::vector<std::tuple<std::size_t, std::size_t, Shading>> pieces;
    for (const Piece& piece : piecesOf(vertices, withEffects, untintedApart)) {
        // Pieces count in quads and vertices come four to a quad: a piece with first 1 and count 2
        // spans vertices 4 to 11.
        const auto quadsOfPiece = std::span(vertices).subspan(piece.first * 4, piece.count * 4);
        // The shading rests on the piece's own quads and flag, not on the call's, so a picture cut
        // from a call with effects can come out Untinted.
        pieces.emplace_back(piece.first, piece.count, shadingOf(quadsOfPiece, piece.withEffects));
    }
    return pieces;
}

TEST(DrawPiecesTest, LargeRowsThatAShorterShaderDrawsTakePiecesOfTheirOwn) {
    using enum Look;
    using Shading::Effects, Shading::Untinted;
    constexpr Shading Fill = Shading::Fill;
    EXPECT_THAT(shadedPieces({{200, Picture}, {10, Plain}}),
                ElementsAre(FieldsAre(0, 1, Untinted), FieldsAre(1, 1, Fill)))
        << "a call of a picture and a small fill: each piece alone";
    EXPECT_THAT(shadedPieces({{10, Picture}, {10, Grey}, {10, Picture}}), ElementsAre(FieldsAre(0, 3, Effects)))
        << "small rows stay with the longer shader";
    EXPECT_THAT(shadedPieces({{10, Picture}, {1136, Plain}, {10, Grey}}),
                ElementsAre(FieldsAre(0, 1, Effects), FieldsAre(1, 1, Fill), FieldsAre(2, 1, Effects)))
        << "a dimming over the window samples nothing";
    // Two fills of 100 by 100 make 20000 square points and part from the grey quads, while the
    // single one of 10000 in the next case stays. The limit for a row lies between the two.
    EXPECT_THAT(shadedPieces({{10, Grey}, {100, Plain}, {100, Plain}, {10, Grey}}),
                ElementsAre(FieldsAre(0, 1, Effects), FieldsAre(1, 2, Fill), FieldsAre(3, 1, Effects)))
        << "fills of a row count together";
    EXPECT_THAT(shadedPieces({{10, Grey}, {100, Plain}, {10, Grey}}), ElementsAre(FieldsAre(0, 3, Effects)));
    EXPECT_THAT(shadedPieces({{200, Picture}, {200, Picture}}), ElementsAre(FieldsAre(0, 2, Untinted)))
        << "a call without effects stays whole";
}

// The last argument of true asks for untinted rows apart. Without it a call that has no effects
// stays in one piece, and a single faded quad makes all of it Tinted.
TEST(DrawPiecesTest, ACrowdsLargeRowsOfOpaqueWhiteQuadsTakeTheUntintedShader) {
    using enum Look;
    using Shading::Effects, Shading::Tinted, Shading::Untinted;
    // 800 by 800 points: a row of a crowd's figures, between the tinted quads of the player's ring.
    EXPECT_THAT(shadedPieces({{800, Picture}, {10, Faded}, {10, Picture}, {10, Faded}, {800, Picture}}, true),
                ElementsAre(FieldsAre(0, 1, Untinted), FieldsAre(1, 3, Tinted), FieldsAre(4, 1, Untinted)))
        << "a small row stays with the tinted quads";
    EXPECT_THAT(shadedPieces({{10, Faded}, {800, Picture}, {10, Faded}}, true),
                ElementsAre(FieldsAre(0, 1, Tinted), FieldsAre(1, 1, Untinted), FieldsAre(2, 1, Tinted)));
    EXPECT_THAT(shadedPieces({{800, Picture}, {10, Faded}, {800, Picture}}), ElementsAre(FieldsAre(0, 3, Tinted)))
        << "other calls stay whole";
    // Two cuts, one within the other: the grey quad parts first, then the row of 800 leaves the
    // rest. The picture of 200 by 200, large enough for a piece when effects are parted, is too
    // small here and stays with the faded quad.
    EXPECT_THAT(shadedPieces({{10, Grey}, {800, Picture}, {10, Faded}, {200, Picture}}, true),
                ElementsAre(FieldsAre(0, 1, Effects), FieldsAre(1, 1, Untinted), FieldsAre(2, 2, Tinted)))
        << "within the piece that asks for no effect";
    // Neighbours that take the same shader are not cut from each other, even with the flag set.
    EXPECT_THAT(shadedPieces({{800, Picture}, {800, Picture}}, true), ElementsAre(FieldsAre(0, 2, Untinted)));
}

// Size does not matter for ovals, as no other shader draws them. An oval of 10 points parts two
// grey quads, where a plain fill of 100 between such quads stayed in their piece.
TEST(DrawPiecesTest, SoftOvalsTakePiecesOfTheirOwnWhateverTheirSize) {
    using enum Look;
    using Shading::Effects, Shading::Untinted, Shading::SoftOval;
    EXPECT_THAT(shadedPieces({{10, Oval}, {10, Oval}, {10, Grey}, {10, Picture}}),
                ElementsAre(FieldsAre(0, 2, SoftOval), FieldsAre(2, 2, Effects)))
        << "shadows under the figures: one piece, however small";
    EXPECT_THAT(shadedPieces({{10, Oval}, {200, Picture}}),
                ElementsAre(FieldsAre(0, 1, SoftOval), FieldsAre(1, 1, Untinted)))
        << "the longer shader never draws an oval";
    EXPECT_THAT(shadedPieces({{10, Grey}, {10, Oval}, {10, Grey}}),
                ElementsAre(FieldsAre(0, 1, Effects), FieldsAre(1, 1, SoftOval), FieldsAre(2, 1, Effects)));
    // Both quads are marked in the same field, so the two values must be told apart and not just
    // tested for being set.
    EXPECT_THAT(shadedPieces({{10, Oval}, {10, Plain}}),
                ElementsAre(FieldsAre(0, 1, SoftOval), FieldsAre(1, 1, Shading::Fill)))
        << "a small fill is no oval, and samples nothing";
}

}  // namespace
}  // namespace pf
