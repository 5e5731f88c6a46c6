// What inspiring before the world boss shares between its panel and its box popup: the kinds, their prices and boxes.
#pragma once

#include <cstdint>
#include <optional>

namespace gm::Activity {

/// The kinds of inspire, and their box pictures.
namespace INSPIRETYPE {
inline constexpr int TONG = 1;
inline constexpr int YIN = 2;
inline constexpr int JIN = 3;
}  // namespace INSPIRETYPE

/// What a kind of inspire costs next, and what it adds.
struct InspirePrice {
    int costType = 1;  ///< 1 gold, otherwise crystals
    std::int64_t cost = 0;
    int bonus = 0;
};
/// Nothing for a kind that the boss's row lacks.
std::optional<InspirePrice> inspirePrice(int bossId, int kind, int madeSoFar);

/// The box pictures of a kind, shut and opened.
struct InspireBox {
    const char* closed;
    const char* open;
};
/// The box of a kind, 1 to 3.
const InspireBox& inspireBox(int kind);

/// Asks for one inspire of a kind at the boss of the day.
void sendInspire(int kind);

}  // namespace gm::Activity
