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
    return effects.plain == 1 && !effects.grey && !effects.additive && !effects.coverage;
}

bool isSoftOval(const Vertex& vertex) {
    return vertex.effects.plain == Vertex::SOFT_OVAL;
}

/// Which shader a quad needs at the least: none of the effects, a plain fill alone, a soft oval, or the longer one.
enum class Kind { Plain, Fill, Oval, Effects };

Kind kindOf(const Vertex& vertex) {
    if (isSoftOval(vertex)) return Kind::Oval;
    if (isPlainFillAlone(vertex)) return Kind::Fill;
    return asksForEffects(vertex) ? Kind::Effects : Kind::Plain;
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

/// The pieces of a call without effects: rows of opaque white quads that cover `UNTINTED_PIECE_AREA` or more, and
/// what lies between them.
std::vector<Piece> untintedPiecesOf(std::span<const Vertex> vertices) {
    const std::size_t quads = vertices.size() / 4;
    std::vector<Piece> pieces;
    std::size_t rowFrom = 0;
    double rowArea = 0;
    const auto endRow = [&](std::size_t end) {
        if (rowArea >= UNTINTED_PIECE_AREA) {
            if (rowFrom > 0 && (pieces.empty() || pieces.back().first + pieces.back().count < rowFrom)) {
                const std::size_t from = pieces.empty() ? 0 : pieces.back().first + pieces.back().count;
                pieces.push_back({from, rowFrom - from, false});
            }
            pieces.push_back({rowFrom, end - rowFrom, false});
        }
        rowFrom = end + 1;
        rowArea = 0;
    };
    for (std::size_t quad = 0; quad < quads; ++quad) {
        if (isOpaqueWhite(vertices[quad * 4])) {
            rowArea += areaOf(vertices.subspan(quad * 4, 4));
        } else {
            endRow(quad);
        }
    }
    endRow(quads);
    const std::size_t drawn = pieces.empty() ? 0 : pieces.back().first + pieces.back().count;
    if (drawn < quads) pieces.push_back({drawn, quads - drawn, false});
    return pieces;
}

}  // namespace

Shading shadingOf(std::span<const Vertex> vertices, bool withEffects) {
    if (withEffects && everyQuad(vertices, isSoftOval)) return Shading::SoftOval;
    if (withEffects) return everyQuad(vertices, isPlainFillAlone) ? Shading::Fill : Shading::Effects;
    return everyQuad(vertices, isOpaqueWhite) ? Shading::Untinted : Shading::Tinted;
}

std::vector<Piece> piecesOf(std::span<const Vertex> vertices, bool withEffects, bool untintedApart) {
    const std::size_t quads = vertices.size() / 4;
    if (!withEffects) return untintedApart ? untintedPiecesOf(vertices) : std::vector<Piece>{{0, quads, false}};
    // Rows of quads of one kind, whose areas count only where a shorter shader could draw them.
    struct Row {
        Piece piece;
        Kind kind;
        double area = 0;
    };
    std::vector<Row> rows;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const Kind kind = kindOf(vertices[quad * 4]);
        if (rows.empty() || rows.back().kind != kind) rows.push_back({{quad, 0, kind != Kind::Plain}, kind});
        ++rows.back().piece.count;
        if (kind != Kind::Effects) rows.back().area += areaOf(vertices.subspan(quad * 4, 4));
    }
    // A small row that a shorter shader could draw stays in the longer shader's piece with its neighbours.
    std::vector<Row> joined;
    for (Row row : rows) {
        if (row.kind != Kind::Oval && row.area < PLAIN_PIECE_AREA)
            row = {{row.piece.first, row.piece.count, true}, Kind::Effects};
        if (!joined.empty() && joined.back().kind == row.kind) {
            joined.back().piece.count += row.piece.count;
        } else {
            joined.push_back(row);
        }
    }
    std::vector<Piece> pieces;
    for (const Row& row : joined) {
        if (!untintedApart || row.piece.withEffects) {
            pieces.push_back(row.piece);
            continue;
        }
        for (Piece piece : untintedPiecesOf(vertices.subspan(row.piece.first * 4, row.piece.count * 4))) {
            piece.first += row.piece.first;
            pieces.push_back(piece);
        }
    }
    return pieces;
}

}  // namespace pf
