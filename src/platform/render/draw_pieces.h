// The pieces of one draw call that each fragment shader draws.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/render/gpu.h"

namespace pf {

/// Quads `first` to `first + count` of a call, drawn all by the shader with `Vertex::Effects` or all by the other.
struct Piece {
    std::size_t first = 0;
    std::size_t count = 0;
    bool withEffects = false;
};

/// A row of quads that ask for no effect, or of plain fills alone, that cover at least this many square points is worth
/// a call of its own.
inline constexpr double PLAIN_PIECE_AREA = 128 * 128;

/// What a piece's fragment shader does with each quad's picture and colour: the longer shader with every effect, or
/// one of three shorter ones, which give exactly the same pixels where they serve. A software driver pays for every
/// instruction of every fragment: tinting a picture, even by white, made a map's layers cost a third more.
enum class Shading {
    Effects,   ///< Any of `Vertex::Effects`.
    Tinted,    ///< The picture times the colour.
    Untinted,  ///< The picture as it is: every quad is opaque white.
    Fill,      ///< The colour alone: every quad is a plain fill and asks for nothing else.
    SoftOval,  ///< The colour faded from the quad's middle to nothing at the oval within it, sampling nothing.
};

/// A row of opaque white quads, among tinted ones of a crowd's call, that covers at least this many square points is
/// worth a call of its own, which the untinted shader draws: about seven tenths of the window, which the rows between
/// the tinted quads of 200 walkers' figures cover and those of 50 do not.
inline constexpr double UNTINTED_PIECE_AREA = 512 * 1024;

/// For the quads of one piece, which ask for effects exactly when `withEffects` says.
Shading shadingOf(std::span<const Vertex> vertices, bool withEffects);

/// Cuts a call whose quads ask for effects into pieces in the quads' order, so that the same pixels are drawn in the
/// same order: each row of quads that ask for none and cover `PLAIN_PIECE_AREA` or more is drawn by the shorter shader,
/// each such row of plain fills alone by the fill, which samples nothing, and the rest by the longer. A software driver
/// pays for every instruction of every fragment: one plain fill among a crowd's thousand quads had them all take the
/// longer shader, and a modal screen's dimming over the whole window sampled a picture of the call for every pixel.
/// Each row of soft ovals is a piece of its own, however small, since only their shader draws them. A call without
/// effects stays one piece, unless `untintedApart`: then each row of opaque white quads that covers
/// `UNTINTED_PIECE_AREA` or more is a piece of its own, since a crowd's call of two thousand quads took the tinted
/// shader for the 10 of the player's ring and a figure's glowing aura.
std::vector<Piece> piecesOf(std::span<const Vertex> vertices, bool withEffects, bool untintedApart = false);

}  // namespace pf
