// The one installed font: measures and wraps text, and renders its glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {

struct TextLine {
    std::u32string characters;
    double width = 0;
};

/// A glyph's coverage, top row first; `left` and `top` lead from the pen on the baseline to its first pixel.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// Reached by `Engine::font()`. Measures are in points and do not depend on the window.
class Font {
public:
    /// Throws when the font file cannot be opened.
    Font();
    ~Font();

    double advance(char32_t character, double fontSize);
    double lineHeight(double fontSize) const;
    /// From the top of a line down to its baseline.
    double ascent(double fontSize) const;

    /// Breaks at "\n" and, with a positive `maxWidth`, between words and between Chinese characters. Invalid UTF-8
    /// is reported and shown as U+FFFD. An empty text has no lines.
    std::vector<TextLine> wrap(std::string_view text, double fontSize, double maxWidth = 0);
    Size measure(std::string_view text, double fontSize, double maxWidth = 0);
    Size measure(const std::vector<TextLine>& lines, double fontSize, double lineSpacing) const;

    /// Sizes are in pixels here; a positive `outline` grows the glyph by that much on every side.
    GlyphBitmap render(char32_t character, double pixelSize, double outline);

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

}  // namespace pf
