// The game's rounding, random draws, plane geometry, and numbers to and from text.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

inline constexpr double maxValue = std::numeric_limits<double>::infinity();

/// Halves go up: 2.5 gives 3, -1.5 gives -1.
double round(double x);

/// `x` cut toward negative infinity to `places` decimals: 1.239 gives 1.23.
double floorTo(double x, int places);

/// The floor of `x` as a whole number; saturates, and gives 0 for NaN, where a cast would be undefined.
int toInt(double x);
std::int64_t toInt64(double x);

/// The remainder with the sign of the divisor: mod(-1, 5) is 4. A divisor of 0 gives 0.
double mod(double x, double divisor);

/// Whole numbers without a point ("111"), others with up to 14 significant digits ("0.35").
std::string numberToText(double value);

/// The number that the whole text spells, white space around it aside.
std::optional<double> toNumber(std::string_view text);

/// A whole number from the smaller to the larger bound, both included.
int random(int a, int b);

/// A number from `low` up to, but not including, `high`.
double randomReal(double low, double high);

/// Takes up to `count` elements at random out of `list`.
template <class T>
std::vector<T> randomList(std::vector<T>& list, int count) {
    std::vector<T> taken;
    for (; count > 0 && !list.empty(); --count) {
        const auto drawn = list.begin() + (random(1, static_cast<int>(list.size())) - 1);
        taken.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return taken;
}

double distance(double x1, double y1, double x2, double y2);

/// The angle ABC at B in degrees, negated (-180 to 0); 0 when A or C lies on B.
double getAngleBy3Point(double ax, double ay, double bx, double by, double cx, double cy);

/// The angle of the line AB to the horizontal in degrees, negated (-90 to 90); 0 when the points coincide.
double getAngleBy2Point(double ax, double ay, double bx, double by);

}  // namespace fw
