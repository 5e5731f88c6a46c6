// Colours with 8 bits a channel, and the ways a picture is blended with what lies under it.
#pragma once

#include <cstdint>

#include "platform/geometry/geometry.h"

namespace pf {

/// Rounds to the nearest of 0 to 255.
constexpr std::uint8_t toChannel(double value) {
    return value >= 255 ? 255 : value > 0 ? static_cast<std::uint8_t>(value + 0.5) : 0;
}

/// Opaque white unless told otherwise.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(Number auto red, Number auto green, Number auto blue) : Color(red, green, blue, 255) {}
    constexpr Color(Number auto red, Number auto green, Number auto blue, Number auto alpha)
        : r(toChannel(red)), g(toChannel(green)), b(toChannel(blue)), a(toChannel(alpha)) {}

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) { return {(rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255}; }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    /// Channel by channel, as one colour tints another.
    constexpr Color operator*(Color other) const {
        Color product;
        product.r = static_cast<std::uint8_t>(r * other.r / 255);
        product.g = static_cast<std::uint8_t>(g * other.g / 255);
        product.b = static_cast<std::uint8_t>(b * other.b / 255);
        product.a = static_cast<std::uint8_t>(a * other.a / 255);
        return product;
    }
};

namespace colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{166, 166, 166};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Transparent{0, 0, 0, 0};
}  // namespace colors

/// Pictures are premultiplied as they load, so the two alpha modes look the same.
enum class BlendMode : std::uint8_t { AlphaPremultiplied, AlphaNonPremultiplied, Additive, Disable };

}  // namespace pf
