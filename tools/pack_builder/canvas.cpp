/*
 * Paints shapes, gradients and other pictures into memory through Cairo, and derives new pictures
 * from finished ones. The shape methods replace the context's current path, while fills and
 * strokes keep it, so calls can be chained on one shape. The filters that work on raw pixels fetch
 * them through pixels(), which flushes pending drawing, and mark the surface dirty after writing,
 * so that Cairo doesn't go on with stale contents. Those pixels are premultiplied: no colour
 * channel may exceed its alpha, and the filters keep it so.
 */
#include "canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

/// One pass of a box blur along `count` values that lie `step` apart.
void blurRun(float* values, int count, int step, int radius, std::vector<float>& sums) {
    // Running totals are taken before anything is overwritten, so the blur can work in place and
    // costs the same for any radius. Places beyond either end count as zero because the divisor
    // stays 2 * radius + 1: with 0, 0, 255 and radius 1, the last value becomes (0 + 255) / 3 =
    // 85.
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * step];
    for (int i = 0; i < count; ++i) {
        const float sum = sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)];
        values[i * step] = sum / static_cast<float>(2 * radius + 1);
    }
}

/// Pushes a pixel away from the mean of its neighbours, but never beyond them, which would leave a halo.
std::uint32_t sharpened(std::uint32_t pixel, const std::array<std::uint32_t, 4>& neighbours) {
    std::uint32_t result = 0;
    // Alpha comes first, since the colour channels are then capped at the new alpha to stay
    // premultiplied.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const int value = static_cast<int>(pixel >> shift & 255);
        int sum = 0, low = value, high = value;
        for (const std::uint32_t neighbour : neighbours) {
            const int other = static_cast<int>(neighbour >> shift & 255);
            sum += other;
            low = std::min(low, other);
            high = std::max(high, other);
        }
        // Adds the four differences to the neighbours, then clamps to the range seen. A value of
        // 120 among 100, 120, 120 and 130 gives 600 - 470 = 130, which is just allowed; a result
        // of 140 would be cut to 130.
        const auto channel = static_cast<std::uint32_t>(std::clamp(value + 4 * value - sum, low, high));
        result |= (shift == 24 ? channel : std::min(channel, result >> 24)) << shift;
    }
    return result;
}

void paintWith(const Canvas& canvas, cairo_operator_t mode, const Paint& paint) {
    // Restores the operator and the source afterwards; otherwise later fills would go on using
    // this mode.
    const Saved saved(canvas);
    cairo_set_operator(canvas.cr(), mode);
    cairo_set_source(canvas.cr(), paint.get());
    cairo_paint(canvas.cr());
}

}  // namespace

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

// Takes ownership of the pattern, which copies of the paint then share. A flat colour comes here
// with no stops.
Paint::Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops) : _pattern(pattern, cairo_pattern_destroy) {
    for (const auto& [at, color] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
}

Paint Paint::linear(Point from, Point to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

// The gradient runs straight down, so x plays no part and 0 serves for both ends.
Paint Paint::vertical(const Box& box, const std::vector<Stop>& stops) {
    return linear({0, box.y}, {0, box.bottom()}, stops);
}

Paint Paint::radial(Point center, double radius, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius), stops};
}

Paint Paint::shaded(const Box& box, Color color) {
    return vertical(box, {{0, color.lighter(0.3)}, {0.5, color}, {1, color.darker(0.3)}});
}

Paint Paint::metal(const Box& box, Color color) {
    return vertical(box,
                    {{0, color.lighter(0.65)}, {0.35, color}, {0.75, color.darker(0.32)}, {1, color.darker(0.08)}});
}

Canvas::Canvas(Size size) {
    // Rounds up to whole pixels, but forgives an excess of up to 0.01 from rounding errors: 32.004
    // gives 32 and 32.2 gives 33. Nothing gets smaller than one pixel.
    const auto side = [](double length) { return std::max(1, static_cast<int>(std::ceil(length - 0.01))); };
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side(size.w), side(size.h));
    _context.reset(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, so this drops only ours; the pixels live
    // as long as the last copy of the canvas.
    cairo_surface_destroy(surface);
    // Cairo returns an error object instead of null, and a context made on a failed surface
    // carries its error, so one check covers both calls.
    if (cairo_status(cr()) != CAIRO_STATUS_SUCCESS) throw RecipeError("the picture is too large");
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
}

int Canvas::width() const {
    return cairo_image_surface_get_width(surface());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(surface());
}

std::uint32_t* Canvas::pixels() const {
    cairo_surface_flush(surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

Canvas& Canvas::rect(const Box& box, double radius) {
    cairo_new_path(cr());
    // An empty box leaves an empty path, so a fill or stroke that follows paints nothing instead
    // of repeating the previous shape.
    if (box.least() <= 0) return *this;
    // A radius over half the shorter side is cut to that half, so a 200 by 40 box with radius 100
    // gets 20 and becomes a pill. Cairo joins the four arcs with straight lines.
    const double r = std::clamp(radius, 0.0, box.least() / 2);
    cairo_arc(cr(), box.right() - r, box.y + r, r, -PI / 2, 0);
    cairo_arc(cr(), box.right() - r, box.bottom() - r, r, 0, PI / 2);
    cairo_arc(cr(), box.x + r, box.bottom() - r, r, PI / 2, PI);
    cairo_arc(cr(), box.x + r, box.y + r, r, PI, 1.5 * PI);
    cairo_close_path(cr());
    return *this;
}

Canvas& Canvas::oval(const Box& box) {
    cairo_new_path(cr());
    if (box.least() <= 0) return *this;
    // Only the transformation is undone, not the path, which Cairo doesn't save. A later stroke
    // therefore has the same width all round instead of being stretched with the oval.
    const Saved saved(*this);
    cairo_translate(cr(), box.center().x, box.center().y);
    cairo_scale(cr(), box.w / 2, box.h / 2);
    cairo_arc(cr(), 0, 0, 1, 0, 2 * PI);
    cairo_close_path(cr());
    return *this;
}

Canvas& Canvas::circle(Point center, double radius) {
    return oval({center.x - radius, center.y - radius, 2 * radius, 2 * radius});
}

Canvas& Canvas::polyline(const std::vector<Point>& points) {
    cairo_new_path(cr());
    // On an empty path the first line_to acts as a move_to, so the first point needs no special
    // case.
    for (const auto& point : points) cairo_line_to(cr(), point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& corners) {
    cairo_close_path(polyline(corners).cr());
    return *this;
}

// The curve passes through the middle of each side and is pulled towards the corner between. Of a
// corner given twice, the middle is the corner itself, so the curve reaches it. Needs at least one
// corner.
Canvas& Canvas::blob(const std::vector<Point>& corners) {
    const auto between = [](Point a, Point b, double t) { return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    cairo_new_path(cr());
    Point from = between(corners.back(), corners.front(), 0.5);
    cairo_move_to(cr(), from.x, from.y);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point to = between(corners[i], corners[(i + 1) % corners.size()], 0.5);
        // Control points two thirds of the way to the corner make the cubic curve equal, nearly,
        // to a quadratic one with the corner as its control point.
        const Point first = between(from, corners[i], 0.667), second = between(to, corners[i], 0.667);
        cairo_curve_to(cr(), first.x, first.y, second.x, second.y, to.x, to.y);
        from = to;
    }
    cairo_close_path(cr());
    return *this;
}

Canvas& Canvas::star(Point center, double radius, double innerRadius, int tips) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * tips; ++i) {
        // Even corners are tips and odd ones notches, starting straight up and going clockwise:
        // five tips give ten corners, 36 degrees apart.
        const double reach = i % 2 == 0 ? radius : innerRadius, angle = PI * i / tips;
        corners.push_back({center.x + reach * std::sin(angle), center.y - reach * std::cos(angle)});
    }
    return polygon(corners);
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(cr(), paint.get());
    cairo_fill_preserve(cr());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(cr(), paint.get());
    cairo_set_line_width(cr(), width);
    cairo_stroke_preserve(cr());
    return *this;
}

Canvas& Canvas::innerShade(Color color, double depth) {
    constexpr int STEPS = 6;
    const Saved saved(*this);
    // The clip hides the outer half of each stroke, hence the doubled width below. With a depth of
    // 12 the strokes reach 2, 4, 6 and so on up to 12 inwards, so all six overlap at the edge and
    // just one is left at full depth.
    cairo_clip_preserve(cr());
    for (int step = 1; step <= STEPS; ++step) stroke(color.faded(1.0 / STEPS), 2 * depth * step / STEPS);
    return *this;
}

void Canvas::glow(const Box& box, Color color) {
    if (box.least() <= 0) return;
    const Saved saved(*this);
    cairo_translate(cr(), box.center().x, box.center().y);
    cairo_scale(cr(), box.w / 2, box.h / 2);
    // Paints a unit circle under the scaled matrix, so that the radial gradient becomes an oval
    // too. This replaces the current shape.
    circle({}, 1).fill(
        Paint::radial({}, 1, {{0, color}, {0.35, color.faded(0.7)}, {0.7, color.faded(0.2)}, {1, color.faded(0)}}));
}

void Canvas::draw(const Canvas& picture, const Box& into, double opacity) {
    // A scale of zero would put the context into an error state, after which it ignores all
    // further drawing.
    if (into.least() <= 0) return;
    const Saved saved(*this);
    cairo_translate(cr(), into.x, into.y);
    cairo_scale(cr(), into.w / picture.width(), into.h / picture.height());
    cairo_set_source_surface(cr(), picture.surface(), 0, 0);
    cairo_paint_with_alpha(cr(), opacity);
}

void Canvas::drawFitted(const Canvas& picture, const Box& into, double opacity) {
    // The tighter side decides: a 100 by 50 picture in a 64 by 64 box is scaled by 0.64 to 64 by
    // 32 and starts 16 down. The corner is rounded to whole units to avoid needless smearing.
    const double scale = std::min(into.w / picture.width(), into.h / picture.height());
    const double w = picture.width() * scale, h = picture.height() * scale;
    draw(picture, {std::round(into.center().x - w / 2), std::round(into.center().y - h / 2), w, h}, opacity);
}

void Canvas::tint(const Paint& paint) {
    paintWith(*this, CAIRO_OPERATOR_ATOP, paint);
}

void Canvas::fadeBy(const Paint& paint) {
    paintWith(*this, CAIRO_OPERATOR_DEST_IN, paint);
}

void Canvas::dye(Color color) {
    // The shape must be taken before the hue is painted, because it is what restores the cover
    // afterwards.
    const Canvas shape = silhouette(BLACK, 0);
    paintWith(*this, CAIRO_OPERATOR_HSL_HUE, color);
    // That filled the empty parts too.
    const Saved saved(*this);
    // An opaque colour has made every pixel opaque by now, so multiplying by the old alpha brings
    // it back: 0.5 became 1 and is 0.5 again.
    cairo_set_operator(cr(), CAIRO_OPERATOR_DEST_IN);
    draw(shape, box());
}

void Canvas::desaturate() {
    std::transform(pixels(), pixels() + width() * height(), pixels(), [](std::uint32_t pixel) {
        // The weights add up to 256, so white stays 255. A weighted mean of channels that don't
        // exceed alpha doesn't exceed it either.
        const std::uint32_t grey = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
        return (pixel & 0xff000000) | grey * 0x010101;
    });
    cairo_surface_mark_dirty(surface());
}

Canvas Canvas::silhouette(Color color, int blur) const {
    const int w = width(), h = height();
    // Works on alpha alone, as floats, so that repeated passes don't pile up rounding losses.
    std::vector<float> alpha(static_cast<std::size_t>(w) * h), sums;
    std::transform(pixels(), pixels() + w * h, alpha.begin(),
                   [](std::uint32_t p) { return static_cast<float>(p >> 24); });
    // Two passes along rows and columns give a softer falloff than one box. The result keeps the
    // picture's size, so blur that spreads past its edge is lost; a caller who needs it must leave
    // a margin of up to twice the blur.
    for (int pass = 0; pass < 2 && blur > 0; ++pass) {
        for (int y = 0; y < h; ++y) blurRun(alpha.data() + y * w, w, 1, blur, sums);
        for (int x = 0; x < w; ++x) blurRun(alpha.data() + x, h, w, blur, sums);
    }
    Canvas result({box().w, box().h});
    std::ranges::transform(alpha, result.pixels(), [&](float cover) {
        // Differences of running float totals can stray slightly out of range, and converting a
        // negative number to unsigned would be undefined.
        const double a = std::clamp(cover * color.a, 0.0, 255.0);
        const auto byte = [a](double channel) { return static_cast<std::uint32_t>(a * channel); };
        return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    });
    cairo_surface_mark_dirty(result.surface());
    return result;
}

Canvas Canvas::outlined(Color color, double width) const {
    constexpr int DIRECTIONS = 8;
    // The result grows by this much on every side, so a width of 2.5 adds 6 pixels each way and
    // puts the picture at 3, 3.
    const double margin = std::ceil(width);
    Canvas result({box().w + 2 * margin, box().h + 2 * margin});
    const Canvas shape = silhouette(color, 0);
    for (int i = 0; i < DIRECTIONS; ++i) {
        const double angle = 2 * PI * i / DIRECTIONS;
        // Copies of the shape shifted in eight directions form the rim, and the picture itself
        // goes on top last.
        result.draw(shape, box().moved(margin + width * std::cos(angle), margin + width * std::sin(angle)));
    }
    result.draw(*this, box().moved(margin, margin));
    return result;
}

Canvas Canvas::enlarged(int factor) const {
    // The copy returned here shares its pixels with this canvas, unlike the enlarged one.
    if (factor <= 1) return *this;
    const Size size{box().w * factor, box().h * factor};
    // Two canvases are needed, because sharpening must read neighbours that haven't been sharpened
    // yet.
    Canvas soft(size), result(size);
    soft.draw(*this, soft.box());
    const int w = soft.width(), h = soft.height();
    const std::uint32_t* source = soft.pixels();
    std::uint32_t* target = result.pixels();
    // Neighbours lie one original pixel away, which is `factor` pixels here, and those beyond the
    // edge are clear.
    const auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : source[y * w + x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            *target++ =
                sharpened(at(x, y), {at(x - factor, y), at(x + factor, y), at(x, y - factor), at(x, y + factor)});
        }
    }
    cairo_surface_mark_dirty(result.surface());
    return result;
}

Canvas Canvas::halved() const {
    const int w = width(), h = height();
    Canvas result({std::ceil(w / 2.0), std::ceil(h / 2.0)});
    const std::uint32_t* source = pixels();
    std::uint32_t* target = result.pixels();
    const auto at = [&](int x, int y) { return x >= w || y >= h ? 0 : source[y * w + x]; };
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const std::uint32_t four[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                          at(2 * x + 1, 2 * y + 1)};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 rounds to the nearest: 255, 255, 0, 0 gives 512 / 4 = 128.
                // Averaging channel by channel is right because they are premultiplied.
                std::uint32_t sum = 2;
                for (const std::uint32_t pixel : four) sum += pixel >> shift & 255;
                mean |= (sum / 4) << shift;
            }
            *target++ = mean;
        }
    }
    cairo_surface_mark_dirty(result.surface());
    return result;
}

Canvas Canvas::trimmed() const {
    const int w = width(), h = height();
    int left = w, top = h, right = -1, bottom = -1;
    const std::uint32_t* data = pixels();
    for (int i = 0; i < w * h; ++i) {
        // Alpha below 4 counts as empty, so faint traces don't hold the edge open. Those within
        // the bounds are still copied.
        if (data[i] >> 24 < 4) continue;
        left = std::min(left, i % w);
        right = std::max(right, i % w);
        top = std::min(top, i / w);
        // Rows are scanned downwards, so the latest hit is the lowest.
        bottom = i / w;
    }
    // Nothing visible was found, so there are no bounds to cut to; the copy returned shares its
    // pixels.
    if (right < 0) return *this;
    Canvas result({right - left + 1.0, bottom - top + 1.0});
    result.draw(*this, box().moved(-left, -top));
    return result;
}

Canvas Canvas::mirrored() const {
    Canvas result({box().w, box().h});
    const Saved saved(result);
    cairo_scale(result.cr(), -1, 1);
    // The flipped axis sends x from -w to 0 onto w to 0, so the picture has to be drawn left of
    // the origin to land inside.
    result.draw(*this, box().moved(-box().w, 0));
    return result;
}

}  // namespace art
