// A text's placed glyphs painted once into a picture of their own, outlines under fills, so that the text draws as one
// quad: for the many short texts that stand on the screen at once, such as the names over a crowd.
#pragma once

#include <optional>

#include "platform/render/sprite_frame.h"
#include "platform/text/text_style.h"

namespace pf {

struct GlyphRun;

struct TextPicture {
    SpriteFrame picture;
    Rect rect;           ///< Where it stands, in the text's points.
    double density = 0;  ///< The glyphs' pixels a point.
};

/// In the style's colours, which a draw tints as it tints glyphs; none for a run without glyphs. It reads the glyphs
/// from their pages, so the run must have been placed since the glyph atlas last started afresh.
std::optional<TextPicture> paintTextPicture(const GlyphRun& run, const TextStyle& style, const std::string& name);

}  // namespace pf
