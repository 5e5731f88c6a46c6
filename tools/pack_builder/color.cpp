/*
 * Turns the colour words of recipes into colours and blends colours. parseColor tries the table of
 * names first and then the hexadecimal forms, and returns nothing for a word that fits neither.
 */
#include "color.h"

#include <charconv>
#include <utility>

namespace art {
namespace {

constexpr std::pair<std::string_view, unsigned> NAMED_COLORS[] = {
    {"red", 0xcf3b30},    {"orange", 0xee8624}, {"gold", 0xf2bd42},   {"yellow", 0xffe04d}, {"green", 0x55a838},
    {"teal", 0x25a08f},   {"cyan", 0x3fd0e8},   {"ice", 0x8fd4ff},    {"blue", 0x3580d4},   {"navy", 0x2a3c78},
    {"purple", 0x9448cc}, {"violet", 0xb98af5}, {"pink", 0xf272a8},   {"brown", 0x8c5a30},  {"wood", 0x5d391f},
    {"cream", 0xfff1cc},  {"white", 0xffffff},  {"silver", 0xc3cdd9}, {"gray", 0x85858c},   {"dark", 0x30231c},
    {"black", 0x000000},  {"fire", 0xff6a1c},   {"holy", 0xffe58a},   {"poison", 0x86d926}, {"shade", 0x6630a8},
    {"blood", 0xa3142a},  {"bronze", 0xbf7a3f}, {"q0", 0x8d8478},     {"q1", 0xcfcabd},     {"q2", 0x52bf3f},
    {"q3", 0x3b95f0},     {"q4", 0xb257ee},     {"q5", 0xfa9a24},     {"q6", 0xee3d38},     {"q7", 0xffc933},
};

}  // namespace

// Blends alpha too; lighter and darker pass their own alpha to keep it.
Color Color::mixed(Color other, double share) const {
    return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a + (other.a - a) * share};
}

std::optional<Color> parseColor(std::string_view word) {
    for (const auto& [name, hex] : NAMED_COLORS) {
        // Names must match exactly, including case.
        if (name == word) return rgb(hex);
    }
    if (!word.starts_with('#') || (word.size() != 7 && word.size() != 9)) return std::nullopt;
    unsigned hex = 0;
    const char* end = word.data() + word.size();
    // Parsing stops at the first character that isn't a digit, so ending early means a bad word.
    if (std::from_chars(word.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // "#ff8000cc" splits into ff8000 and cc, which is 204 / 255 = 0.8 opaque.
    return word.size() == 7 ? rgb(hex) : rgb(hex >> 8).faded((hex & 255) / 255.0);
}

}  // namespace art
