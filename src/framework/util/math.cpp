/*
 * Rounds, converts and measures doubles, and draws random numbers from the current runtime's
 * generator. Both conversions to whole numbers share one saturating floor, which number text
 * relies on too. Rounding leans on `mod` giving a result with the divisor's sign.
 */
#include "framework/util/math.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "framework/runtime.h"
#include "framework/util/strings.h"
#include "platform/base/random.h"

namespace fw {

namespace {

constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

template <class Integer>
Integer saturatingFloor(double x) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(x)) return 0;
    // The bounds are tested before the cast, which is undefined out of range. As a double, the
    // largest int64 becomes 2^63, one too many, so equality must saturate as well.
    if (x >= static_cast<double>(Limits::max())) return Limits::max();
    if (x <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(std::floor(x));
}

}  // namespace

double round(double x) {
    const double whole = std::floor(x);
    if (whole == x) return x;
    // The first decimal, counted up from the floor, decides: for -1.2, floor(-12) mod 10 is 8, so
    // the result is -2 + 1 = -1.
    return mod(std::floor(10 * x), 10) >= 5 || x - whole >= 0.5 ? whole + 1 : whole;
}

double floorTo(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::floor(x * scale) / scale;
}

int toInt(double x) {
    return saturatingFloor<int>(x);
}

std::int64_t toInt64(double x) {
    return saturatingFloor<std::int64_t>(x);
}

double mod(double x, double divisor) {
    return divisor == 0 ? 0 : x - std::floor(x / divisor) * divisor;
}

std::string numberToText(double value) {
    // The size test also sends infinity to fmt, where `toInt64` would saturate it.
    if (value == std::floor(value) && std::abs(value) <= LARGEST_EXACT_INTEGER) return std::to_string(toInt64(value));
    return fmt::format("{:.14g}", value);
}

std::optional<double> toNumber(std::string_view text) {
    std::string digits = trim(text);
    // `from_chars` takes no leading plus, so one is dropped. "+-5" keeps its plus and fails
    // instead of passing as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    const char* end = digits.data() + digits.size();
    double value = 0;
    const auto parsed = std::from_chars(digits.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

int random(int a, int b) {
    return Runtime::current().random().between(a, b);
}

double randomReal(double low, double high) {
    return low + (high - low) * Runtime::current().random().unit();
}

double distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double getAngleBy3Point(double ax, double ay, double bx, double by, double cx, double cy) {
    const double a = distance(bx, by, cx, cy);
    const double b = distance(ax, ay, cx, cy);
    const double c = distance(ax, ay, bx, by);
    if (a == 0 || c == 0) return 0;
    // The law of cosines, with b facing B. Rounding can push the quotient just past 1, where
    // `acos` would give NaN.
    return -std::acos(std::clamp((a * a + c * c - b * b) / (2 * a * c), -1.0, 1.0)) * DEGREES_PER_RADIAN;
}

double getAngleBy2Point(double ax, double ay, double bx, double by) {
    if (bx == ax) return by == ay ? 0 : by > ay ? -90 : 90;
    return -std::atan((by - ay) / (bx - ax)) * DEGREES_PER_RADIAN;
}

}  // namespace fw
