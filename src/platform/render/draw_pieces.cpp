#include "platform/render/draw_pieces.h"

#include <cmath>

namespace pf {
namespace {

bool asksForEffects(const Vertex& vertex) {
    const Vertex::Effects& effects = vertex.effects;
    return effects.plain || effects.grey || effects.additive || effects.coverage;
}

/// Of four corners that go round a quad.
double areaOf(std::span<const Vertex> quad) {
    double twice = 0;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vertex& from = quad[corner];
        const Vertex& to = quad[(corner + 1) % 4];
        twice += double(from.x) * double(to.y) - double(to.x) * double(from.y);
    }
    return std::abs(twice) / 2;
}

bool isPlainFillAlone(const Vertex& vertex) {
    const Vertex::Effects& effects = vertex.effects;
    return effects.plain && !effects.grey && !effects.additive && !effects.coverage;
}

bool isOpaqueWhite(const Vertex& vertex) {
    const Color& color = vertex.color;
    return color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
}

/// Whether the first vertex of every quad, which all four share, passes.
template <class Test>
bool everyQuad(std::span<const Vertex> vertices, Test test) {
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        if (!test(vertices[first])) return false;
    }
    return true;
}

}  // namespace

Shading shadingOf(std::span<const Vertex> vertices, bool withEffects) {
    if (withEffects) return everyQuad(vertices, isPlainFillAlone) ? Shading::Fill : Shading::Effects;
    return everyQuad(vertices, isOpaqueWhite) ? Shading::Untinted : Shading::Tinted;
}

std::vector<Piece> piecesOf(std::span<const Vertex> vertices, bool withEffects) {
    const std::size_t quads = vertices.size() / 4;
    if (!withEffects) return {{0, quads, false}};
    std::vector<Piece> pieces;
    // Rows of alike quads, whose areas count only while they ask for no effect.
    std::vector<double> areas;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const bool effects = asksForEffects(vertices[quad * 4]);
        if (pieces.empty() || pieces.back().withEffects != effects) {
            pieces.push_back({quad, 0, effects});
            areas.push_back(0);
        }
        ++pieces.back().count;
        if (!effects) areas.back() += areaOf(vertices.subspan(quad * 4, 4));
    }
    // A small row without effects stays in the longer shader's piece with its neighbours.
    std::vector<Piece> joined;
    for (std::size_t each = 0; each < pieces.size(); ++each) {
        Piece piece = pieces[each];
        piece.withEffects = piece.withEffects || areas[each] < PLAIN_PIECE_AREA;
        if (!joined.empty() && joined.back().withEffects == piece.withEffects) {
            joined.back().count += piece.count;
        } else {
            joined.push_back(piece);
        }
    }
    return joined;
}

}  // namespace pf
