// A picture being painted: Cairo's paths and paints in the few forms that the painters need. y points down.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "layer.h"

namespace art {

inline constexpr double PI = std::numbers::pi;

constexpr double radians(double degrees) {
    return degrees * PI / 180;
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Point center() const { return {x + w / 2, y + h / 2}; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double least() const { return w < h ? w : h; }
};

struct Stop {
    double at;
    Color color;
};

/// A flat colour or a gradient.
class Paint {
public:
    Paint(Color color);  // NOLINT(google-explicit-constructor): a colour is a paint
    static Paint linear(Point from, Point to, const std::vector<Stop>& stops);
    static Paint vertical(const Box& box, const std::vector<Stop>& stops);
    static Paint radial(Point center, double radius, const std::vector<Stop>& stops);
    /// The colour lit from above.
    static Paint shaded(const Box& box, Color color);
    /// The colour as polished metal.
    static Paint metal(const Box& box, Color color);

    cairo_pattern_t* get() const { return _pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

    std::shared_ptr<cairo_pattern_t> _pattern;
};

/// Copies share their pixels. A shape stays the current one until the next, so it can be filled, then stroked.
class Canvas {
public:
    explicit Canvas(Size size);

    int width() const;
    int height() const;
    Box box() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    cairo_t* cr() const { return _context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(cr()); }
    /// Premultiplied ARGB, row after row from the top.
    std::uint32_t* pixels() const;

    Canvas& rect(const Box& box, double radius = 0);
    Canvas& oval(const Box& box);
    Canvas& circle(Point center, double radius);
    Canvas& polygon(const std::vector<Point>& corners);
    Canvas& polyline(const std::vector<Point>& points);
    /// A closed curve that rounds every corner of the polygon; a corner given twice stays sharp.
    Canvas& blob(const std::vector<Point>& corners);
    Canvas& star(Point center, double radius, double innerRadius, int tips);

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    /// Shades the inside of the current shape along its edge.
    Canvas& innerShade(Color color, double depth);
    /// An oval of light that fades towards its edge.
    void glow(const Box& box, Color color);

    void draw(const Canvas& picture, const Box& into, double opacity = 1);
    /// Draws the picture as large as fits, centred.
    void drawFitted(const Canvas& picture, const Box& into, double opacity = 1);
    /// Lays a paint over what is there, leaving the empty parts empty.
    void tint(const Paint& paint);
    /// Keeps of every pixel as much as the paint is opaque there.
    void fadeBy(const Paint& paint);
    void desaturate();
    /// Gives every coloured pixel that hue, keeping its light and shade.
    void dye(Color color);

    /// The shape of the picture in one colour, blurred.
    Canvas silhouette(Color color, int blur) const;
    Canvas outlined(Color color, double width) const;
    /// Larger by a whole factor, with edges kept crisp.
    Canvas enlarged(int factor) const;
    /// Half as wide and high, rounded up, each pixel the mean of the four it covers (clear beyond the edge).
    Canvas halved() const;
    Canvas trimmed() const;
    Canvas mirrored() const;

private:
    std::shared_ptr<cairo_t> _context;
};

/// Undoes the transformations and clips made while it lives.
class Saved {
public:
    explicit Saved(const Canvas& canvas) : _context(canvas.cr()) { cairo_save(_context); }
    ~Saved() { cairo_restore(_context); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* _context;
};

}  // namespace art
