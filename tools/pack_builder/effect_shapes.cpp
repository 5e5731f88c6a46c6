// The pictures that effects are made of, each within 50 points of its centre. y points up.
#include <cmath>

#include "effects.h"
#include "painters.h"

namespace art {
namespace {

// Left, lower edge, width and height, so both axes run from -50 to 50. Strokes reach half their
// width beyond their path, and shapes near the rim must leave room for that.
constexpr Box AREA{-50, -50, 100, 100};

/// Strokes the current shape as a line of light.
void shine(Canvas& canvas, Color color, double width) {
    // For an opaque colour the three pale strokes overlap to about 43% beside the line and thin
    // out to 17% at the rim. The widest is 3.4 times `width`: the ring of radius 43 and width 3.4
    // reaches 43 + 5.78 = 48.78, still inside AREA.
    for (const double spread : {3.4, 2.6, 1.9}) canvas.stroke(color.faded(0.17), width * spread);
    canvas.stroke(color, width * 1.2).stroke(color.lighter(0.85), width * 0.5);
}

Paint hot(Point center, double radius, Color color) {
    return Paint::radial(center, radius,
                         {{0, WHITE}, {0.35, color.lighter(0.55)}, {0.7, color}, {1, color.faded(0.6)}});
}

void crescent(Canvas& canvas, Color color) {
    // The outer edge stays fixed and `inner` moves the hollow side to the right, so a larger value
    // gives a thinner crescent. The widest is painted first, or its haze would cover the bright
    // edge.
    const auto arc = [&](double inner) -> Canvas& {
        return canvas.blob(
            {{-22, 46}, {-22, 46}, {42, 40}, {42, -40}, {-22, -46}, {-22, -46}, {inner, -30}, {inner, 30}});
    };
    arc(0).fill(Paint::linear({0, 0}, {42, 0}, {{0, color.faded(0)}, {1, color}}));
    arc(24).stroke(color.faded(0.35), 5).fill(color);
    arc(33).fill(color.lighter(0.9));
}

void column(Canvas& canvas, Color color) {
    canvas.rect(AREA).fill(Paint::linear({-50, 0}, {50, 0},
                                         {{0, color.faded(0)},
                                          {0.28, color.faded(0.75)},
                                          {0.5, color.lighter(0.9)},
                                          {0.72, color.faded(0.75)},
                                          {1, color.faded(0)}}));
    // Works on the bar already painted, so it has to follow the fill. One end fades over 5 points,
    // the other over 45.
    canvas.fadeBy(Paint::vertical(AREA, {{0, BLACK.faded(0)}, {0.05, BLACK}, {0.55, BLACK}, {1, BLACK.faded(0)}}));
}

void puff(Canvas& canvas, Color color) {
    for (const Point at : {Point{-16, -10}, Point{16, -12}, Point{-8, 14}, Point{14, 10}}) {
        canvas.circle(at, 32).fill(
            Paint::radial(at, 32, {{0, color.lighter(0.3)}, {0.6, color.faded(0.8)}, {1, color.faded(0)}}));
    }
}

void bolt(Canvas& canvas, Color color) {
    shine(canvas.polyline({{3, 46}, {-7, 28}, {7, 20}, {-9, -2}, {8, -10}, {-4, -30}, {0, -46}}), color, 2.4);
    // Both forks start on corners of the main line, {7, 20} and {-9, -2}; move them together or a
    // fork comes loose.
    shine(canvas.polyline({{7, 20}, {19, 6}, {16, -6}}), color, 1.2);
    shine(canvas.polyline({{-9, -2}, {-20, -14}, {-17, -26}}), color, 1.2);
}

void spiral(Canvas& canvas, Color color) {
    canvas.glow(AREA, color.darker(0.2));
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<Point> points;
        for (double reach = 4; reach < 45; reach += 1.5) {
            // The arms are 120 degrees apart and turn one radian for every 10 points outward. The
            // last point is at 44.5, and the halo of 4.42 takes the arm to 48.9.
            const double angle = reach / 10 + arm * 2 * PI / 3;
            points.push_back({reach * std::cos(angle), reach * std::sin(angle)});
        }
        shine(canvas.polyline(points), color, 2.6);
    }
}

void rune(Canvas& canvas, Color color) {
    canvas.glow(AREA, color.faded(0.5));
    shine(canvas.circle({}, 45), color, 2);
    shine(canvas.circle({}, 36), color, 1);
    // With 8 points, 27.5 is close to 36 * cos 45° / cos 22.5° = 27.55, where the sides line up
    // and the star looks like two crossed squares.
    shine(canvas.star({}, 36, 27.5, 8), color, 1.1);
}

void paint(Canvas& canvas, Shape shape, Color color) {
    switch (shape) {
        case Shape::Glow: canvas.glow(AREA, color); return canvas.glow(AREA.inset(24), color.lighter(0.9));
        case Shape::Spark:
            canvas.glow(AREA.inset(14), color.faded(0.8));
            canvas.star({}, 49, 9, 4).fill(hot({}, 49, color));
            return;
        case Shape::Ring: return shine(canvas.circle({}, 43), color, 3.4);
        case Shape::Crescent: return crescent(canvas, color);
        case Shape::Streak:
            canvas.glow({-50, -14, 100, 28}, color);
            canvas.polygon({{-49, 0}, {24, 4}, {49, 0}, {24, -4}}).fill(hot({22, 0}, 70, color));
            return;
        case Shape::Column: return column(canvas, color);
        case Shape::Puff: return puff(canvas, color);
        case Shape::Flame:
            canvas.blob({{4, 46}, {4, 46}, {6, 16}, {36, -14}, {18, -45}, {-20, -45}, {-34, -12}, {-10, 14}});
            canvas.stroke(color.faded(0.3), 7).fill(hot({0, -26}, 60, color));
            return;
        case Shape::Shard:
            canvas.polygon({{0, 48}, {15, -22}, {8, -48}, {-10, -48}, {-15, -18}}).stroke(color.darker(0.45), 2);
            // Fills the polygon that was just stroked, which is still current. The colour jumps
            // between 0.48 and 0.52, from x = -0.6 to 0.6, and this reads as a ridge between two
            // faces.
            canvas.fill(Paint::linear(
                {-15, 0}, {15, 0},
                {{0, color.lighter(0.3)}, {0.48, color.lighter(0.8)}, {0.52, color}, {1, color.darker(0.25)}}));
            return;
        case Shape::Bolt: return bolt(canvas, color);
        case Shape::Bubble:
            canvas.circle({}, 46).fill(Paint::radial({}, 46, {{0.5, color.faded(0.08)}, {1, color.faded(0.6)}}));
            shine(canvas, color, 1.4);
            return canvas.glow({-32, 14, 26, 20}, WHITE.faded(0.8));
        case Shape::Spiral: return spiral(canvas, color);
        case Shape::Rune: return rune(canvas, color);
        case Shape::Plus:
            canvas.glow(AREA, color.faded(0.8));
            // One path doubling back through the centre draws both bars, so the light core goes
            // over both at once; separate bars would cut each other's core with colour.
            canvas.polyline({{-24, 0}, {24, 0}, {0, 0}, {0, 24}, {0, -24}})
                .stroke(color, 20)
                .stroke(color.lighter(0.85), 11);
            return;
        // paintShape handles this shape before it gets here.
        case Shape::Rays: return;
    }
}

}  // namespace

Cutout paintShape(Shape shape, Color color) {
    if (shape == Shape::Rays) {
        Canvas canvas({160, 160});
        paintRays(canvas, color);
        return Cutout::fitted(canvas, AREA.w);
    }
    const bool isSoft = shape == Shape::Glow || shape == Shape::Puff || shape == Shape::Column ||
                        shape == Shape::Plus || shape == Shape::Spark;
    // Density is in pixels per point: 100 points give 64 pixels for the soft shapes and 160 for
    // the others, the same 160 that the rays are painted with.
    return Cutout::painted(AREA, isSoft ? 0.64 : 1.6, [&](Canvas& canvas) { paint(canvas, shape, color); });
}

}  // namespace art
