// Flat shapes, lights and bevelled signs.
#include <algorithm>
#include <cmath>

#include "painters.h"

namespace art {
namespace {

// The path of a disc or rectangle is filled first and stroked second, so the edge lies over the
// rim of the fill.
void flatShape(Canvas& canvas, const Layer& layer) {
    // The width option counts only with an edge or a hollow shape. Otherwise it is 0, which turns
    // off both the inset and the stroke.
    const double width = layer.has("edge") || layer.has("hollow") ? layer.number("width", 2) : 0;
    // A stroke straddles its path, so the path moves in by half the width to keep the outer rim
    // inside the box.
    const Box box = canvas.box().inset(width / 2);
    if (layer.painter == "disc")
        canvas.oval(box);
    else
        canvas.rect(box, layer.has("round") ? box.least() : layer.number("radius", 0));
    if (!layer.has("hollow")) canvas.fill(layer.colorOr(WHITE));
    // A hollow shape without an edge colour is outlined in the layer's own colour, so it never
    // comes out empty for want of that option.
    if (width > 0) canvas.stroke(layer.colorOption("edge", layer.colorOr(WHITE)), width);
}

void ring(Canvas& canvas, const Layer& layer) {
    // The default is a sixteenth of the shorter side but at least 2: a box of 64 gives 4, one of
    // 20 gives 2 instead of 1.25.
    const double width = layer.number("width", std::max(2.0, canvas.box().least() / 16));
    canvas.oval(canvas.box().inset(width / 2 + 0.5)).stroke(layer.colorOr(GOLD), width);
}

void gradient(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Color from = layer.colorOr(BLACK);
    canvas.rect(box, layer.number("radius", 0));
    // Without a "to" colour the gradient ends in its own first colour at no opacity, so it fades
    // out without drifting towards another hue.
    canvas.fill(Paint::linear({}, layer.has("across") ? Point{box.w, 0} : Point{0, box.h},
                              {{0, from}, {1, layer.colorOption("to", from.faded(0))}}));
}

void line(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Color color = layer.colorOr(rgb(0x9a6f3a));
    // The fade follows the longer side, and a square counts as horizontal. At 256 wide the colour
    // is at full strength from about 51 to 205.
    canvas.rect(box).fill(Paint::linear({}, box.w >= box.h ? Point{box.w, 0} : Point{0, box.h},
                                        {{0, color.faded(0)}, {0.2, color}, {0.8, color}, {1, color.faded(0)}}));
}

void blank(Canvas&, const Layer&) {}

void glow(Canvas& canvas, const Layer& layer) {
    canvas.glow(canvas.box(), layer.colorOr(GOLD.lighter(0.3)));
}

void rays(Canvas& canvas, const Layer& layer) {
    paintRays(canvas, layer.colorOr(GOLD));
}

void shadow(Canvas& canvas, const Layer& layer) {
    // The fading applies to a colour given by the layer as well as to the default black.
    canvas.glow(canvas.box(), layer.colorOr(BLACK).faded(0.6));
}

/// A raised sign whose corners are given from -1 to 1 about the centre.
void emboss(Canvas& canvas, std::vector<Point> corners, Color color) {
    // A sixteenth of the shorter side, held between 1 and 3: a box of 32 gives 2, while 64 would
    // give 4 and gets 3.
    const double edge = std::clamp(canvas.box().least() / 16, 1.0, 3.0);
    const Box box = canvas.box().inset(edge + 0.5);
    // Each axis is scaled by its own half side, so a box that is not square stretches the sign.
    for (auto& corner : corners)
        corner = {box.center().x + corner.x * box.w / 2, box.center().y + corner.y * box.h / 2};
    // The stroke is twice the edge because the fill then covers its inner half. The outer half
    // fits into the inset made above.
    canvas.polygon(corners).stroke(color.darker(0.78), 2 * edge).fill(Paint::shaded(box, color));
    canvas.innerShade(WHITE.faded(0.5), edge);
}

// With y pointing down, positive angles turn clockwise: (1, 0) turned by 90 becomes (0, 1), which
// is below the centre.
std::vector<Point> turned(std::vector<Point> corners, double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    for (auto& corner : corners) corner = {corner.x * c - corner.y * s, corner.x * s + corner.y * c};
    return corners;
}

std::vector<Point> plusCorners(double reach, double arm) {
    std::vector<Point> corners;
    // Each quarter adds the two outer corners of one arm and the inner corner that leads to the
    // next, so twelve corners go round in order and the outline does not cross itself.
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (const auto& corner : turned({{-arm, -reach}, {arm, -reach}, {arm, -arm}}, 90.0 * quarter))
            corners.push_back(corner);
    }
    return corners;
}

void arrow(Canvas& canvas, const Layer& layer) {
    // The shapes below point right, which is the answer when no direction is given. If several are
    // given, left wins over up, and up over down.
    const double angle = layer.has("left") ? 180 : layer.has("up") ? -90 : layer.has("down") ? 90 : 0;
    const std::vector<Point> pointer{{-0.8, -1}, {0.9, 0}, {-0.8, 1}};
    const std::vector<Point> shafted{{-1, -0.42}, {-0.05, -0.42}, {-0.05, -1}, {1, 0},
                                     {-0.05, 1},  {-0.05, 0.42},  {-1, 0.42}};
    emboss(canvas, turned(layer.has("plain") ? pointer : shafted, angle), layer.colorOr(GOLD));
}

void star(Canvas& canvas, const Layer& layer) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        // Tips and notches alternate every 36 degrees, starting with a tip at the top.
        const Point tip = turned({{0, i % 2 == 0 ? -1.05 : -0.52}}, 36.0 * i).front();
        // The top tip reaches 1.05 up but the lowest ones only 0.85 down. The shift makes that
        // 0.97 and 0.93, so the star sits in the middle.
        corners.push_back({tip.x, tip.y + 0.08});
    }
    emboss(canvas, corners, layer.colorOr(rgb(0xffc828)));
}

void check(Canvas& canvas, const Layer& layer) {
    emboss(canvas, {{-1, 0.1}, {-0.62, -0.26}, {-0.26, 0.16}, {0.66, -0.88}, {1, -0.52}, {-0.26, 0.9}},
           layer.colorOr(rgb(0x5fc437)));
}

void cross(Canvas& canvas, const Layer& layer) {
    // Turning brings the farthest corners to (1.1 + 0.25) * 0.707, about 0.95, so a reach above 1
    // still stays within the box.
    emboss(canvas, turned(plusCorners(1.1, 0.25), 45), layer.colorOr(rgb(0xfff1cc)));
}

void plus(Canvas& canvas, const Layer& layer) {
    emboss(canvas, plusCorners(1, 0.28), layer.colorOr(rgb(0xfff1cc)));
}

void minus(Canvas& canvas, const Layer& layer) {
    emboss(canvas, {{-1, -0.28}, {1, -0.28}, {1, 0.28}, {-1, 0.28}}, layer.colorOr(rgb(0xfff1cc)));
}

// "rect" and "disc" share one function, which tells them apart by the layer's painter name.
// Renaming "disc" here would make it draw a rectangle.
constexpr Painter PAINTERS[] = {
    {"rect", flatShape, {32, 32}},    {"disc", flatShape, {32, 32}},  {"ring", ring, {64, 64}},
    {"gradient", gradient, {64, 64}}, {"line", line, {256, 2}},       {"blank", blank, {8, 8}},
    {"glow", glow, {128, 128}},       {"rays", rays, {256, 256}},     {"shadow", shadow, {110, 34}},
    {"arrow", arrow, {40, 40}, 0.56}, {"star", star, {32, 32}, 0.66}, {"check", check, {36, 36}, 0.7},
    {"cross", cross, {36, 36}, 0.5},  {"plus", plus, {36, 36}, 0.54}, {"minus", minus, {36, 36}, 0.54},
};

}  // namespace

void paintRays(Canvas& canvas, Color color) {
    constexpr int RAYS = 14;
    const Saved saved(canvas);
    // From here the box's centre is the origin and its sides lie at -1 and 1, so the numbers below
    // fit any size.
    cairo_translate(canvas.cr(), canvas.box().w / 2, canvas.box().h / 2);
    cairo_scale(canvas.cr(), canvas.box().w / 2, canvas.box().h / 2);
    // Wide and narrow rays alternate, so the count has to be even, or two wide ones would meet
    // where the circle closes.
    for (int i = 0; i < RAYS; ++i) {
        const double spread = i % 2 == 0 ? 0.14 : 0.08;
        canvas.polygon(turned({{0, 0}, {1, -spread}, {1, spread}}, 360.0 * i / RAYS));
        // The triangles all reach 1, but the paint of the narrow ones is already clear at 0.8,
        // which makes them look shorter.
        canvas.fill(Paint::radial({}, i % 2 == 0 ? 1 : 0.8,
                                  {{0, color.lighter(0.7)}, {0.45, color.faded(0.6)}, {1, color.faded(0)}}));
    }
    // Drawn last, in the same scaled units, to cover the point where the rays meet.
    canvas.glow({-0.6, -0.6, 1.2, 1.2}, color.lighter(0.5));
}

std::span<const Painter> signPainters() {
    return PAINTERS;
}

}  // namespace art
