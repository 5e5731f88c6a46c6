// Points, sizes and rectangles in design points: x grows to the right and y upwards.
#pragma once

#include <type_traits>

namespace pf {

/// Lets `{x, y}` be written with any mix of integers and reals.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto px, Number auto py) : x(static_cast<double>(px)), y(static_cast<double>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const;
    double distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<double>(w)), height(static_cast<double>(h)) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

/// `x` and `y` are the lower left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}
    constexpr Rect(Number auto px, Number auto py, Number auto w, Number auto h) : Rect(Vec2(px, py), Size(w, h)) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return other.x <= right() && x <= other.right() && other.y <= top() && y <= other.top();
    }
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

/// Distances from the four edges, such as the borders that a nine-slice picture does not stretch.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// `from` at 0 and exactly `to` at 1.
constexpr double mix(double from, double to, double t) {
    return from * (1 - t) + to * t;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, double t) {
    return {from.x == to.x ? to.x : mix(from.x, to.x, t), from.y == to.y ? to.y : mix(from.y, to.y, t)};
}

/// The screen, whatever the size of the window.
inline constexpr Size DESIGN_SIZE{1136, 640};

namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5};
inline constexpr Vec2 Center{0.5, 0.5};
inline constexpr Vec2 Right{1, 0.5};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5, 1};
inline constexpr Vec2 TopRight{1, 1};
}  // namespace anchor

}  // namespace pf
