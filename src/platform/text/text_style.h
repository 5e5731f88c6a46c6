// How a piece of text looks.
#pragma once

#include "platform/geometry/color.h"

namespace pf {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

/// There is one font, so a style names none.
struct TextStyle {
    double fontSize = 20;
    Color color = colors::White;
    Color outlineColor = colors::Black;
    double outlineWidth = 0;  ///< Drawn around the glyphs; it adds nothing to the measured size.
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    double lineSpacing = 0;  ///< Added between lines.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace pf
