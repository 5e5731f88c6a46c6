// Colours as recipes name them, and the shades that painters derive from them.
#pragma once

#include <optional>
#include <string_view>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    Color mixed(Color other, double share) const;
    Color lighter(double share) const { return mixed({1, 1, 0.96, a}, share); }
    Color darker(double share) const { return mixed({0.06, 0.03, 0.06, a}, share); }
    Color faded(double opacity) const { return {r, g, b, a * opacity}; }
};

constexpr Color rgb(unsigned hex) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, 1};
}

inline constexpr Color WHITE = rgb(0xffffff);
inline constexpr Color BLACK = rgb(0x000000);
inline constexpr Color INK = rgb(0x2a170c);
inline constexpr Color GOLD = rgb(0xf2bd42);
inline constexpr Color WOOD = rgb(0x5d391f);
inline constexpr Color PAPER = rgb(0xeedcb0);
inline constexpr Color STEEL = rgb(0xc3cdd9);

/// Reads a colour's name, "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view word);

}  // namespace art
