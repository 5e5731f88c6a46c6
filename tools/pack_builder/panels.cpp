// The theme's surfaces: paper, wood, wells, buttons and rims. Ornament stays in the corners, so that they stretch.
#include <algorithm>
#include <cmath>

#include "painters.h"

namespace art {
namespace {

constexpr Color WELL = rgb(0x33231a);
constexpr Color PAPER_STAIN = rgb(0xa9773a);

// With `round` the ends become half circles. Otherwise the usual radius is capped at half the
// shorter side, so a usual 8 becomes 6 on a box 12 high; a radius given in the layer is taken as
// it is.
double radiusOf(const Layer& layer, const Box& box, double usual) {
    return layer.has("round") ? box.least() / 2 : layer.number("radius", std::min(usual, box.least() / 2));
}

// The rectangle stays the current outline afterwards, and parchment strokes its edge along it. The
// shade is 11 deep on large boxes and a fifth of the shorter side on small ones: 6 on a box 30
// high.
void paper(Canvas& canvas, const Box& box, double radius, Color color) {
    canvas.rect(box, radius).fill(Paint::vertical(box, {{0, color.lighter(0.22)}, {1, color}}));
    canvas.innerShade(PAPER_STAIN.mixed(color.darker(0.6), 0.3).faded(0.42), std::min(11.0, box.least() / 5));
}

/// A metal band between two dark lines, along the inside of the box.
void rim(Canvas& canvas, const Box& box, double radius, double width, Color color) {
    // The dark stroke is 2 wider than the metal laid over it, which leaves a line of 1 on both
    // sides. The inset is half the dark stroke, so its outer edge meets the box: with a width of
    // 2, dark covers 0 to 4 and metal 1 to 3.
    canvas.rect(box.inset(width / 2 + 1), radius - width / 2 - 1).stroke(color.darker(0.8), width + 2);
    canvas.stroke(Paint::metal(box, color), width);
}

// The shine covers the upper 48 hundredths of the box and fades to a sixth of its strength, from
// 0.36 to 0.06 on a button.
void gloss(Canvas& canvas, const Box& box, double radius, double strength) {
    const Box top{box.x, box.y, box.w, box.h * 0.48};
    canvas.rect(top, radius).fill(Paint::vertical(top, {{0, WHITE.faded(strength)}, {1, WHITE.faded(strength / 6)}}));
}

void stud(Canvas& canvas, Point at, double radius) {
    // The fill comes second and hides the inner half of the line, so 1 of its 2 pixels shows
    // around the star.
    canvas.star(at, radius, radius * 0.62, 4).stroke(INK, 2);
    canvas.fill(Paint::metal({at.x - radius, at.y - radius, 2 * radius, 2 * radius}, GOLD));
}

void parchment(Canvas& canvas, const Layer& layer) {
    // The inset of 1 leaves room for the outer half of the edge line, 0.8.
    const Box box = canvas.box().inset(1);
    const Color color = layer.colorOr(PAPER);
    paper(canvas, box, radiusOf(layer, box, 8), color);
    canvas.stroke(layer.colorOption("edge", color.mixed(WOOD, 0.7)), 1.6);
}

void card(Canvas& canvas, const Layer& layer) {
    // The card stops 3 above the bottom of the canvas to leave room for its shadow, which is moved
    // down by 2.5: at a height of 96 the card ends at 93 and the shadow at 95.5.
    const Box box{1, 1, canvas.box().w - 2, canvas.box().h - 4};
    const double radius = radiusOf(layer, box, 9);
    const Color color = layer.colorOr(rgb(0xf9edcd));
    canvas.rect(box.moved(0, 2.5), radius).fill(WOOD.faded(0.3));
    canvas.rect(box, radius)
        .fill(Paint::vertical(box, {{0, color.lighter(0.35)}, {1, color.mixed(PAPER_STAIN, 0.12)}}));
    // The edge follows the card's own rectangle, so it must be drawn before the next line sets a
    // smaller one for the inner light.
    canvas.stroke(layer.colorOption("edge", color.mixed(PAPER_STAIN, 0.75).darker(0.1)), layer.number("width", 1.6));
    canvas.rect(box.inset(2), radius - 2).stroke(WHITE.faded(0.45), 1);
}

void well(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(1);
    const Color color = layer.colorOr(WELL);
    // Dark at the top and lighter below, with a shade inside the edge, is the reverse of the
    // raised surfaces and makes the well look sunk.
    canvas.rect(box, radiusOf(layer, box, 8))
        .fill(Paint::vertical(box, {{0, color.darker(0.15)}, {1, color.lighter(0.04)}}));
    canvas.innerShade(BLACK.faded(0.55), std::min(7.0, box.least() / 5));
    canvas.stroke(layer.colorOption("edge", rgb(0x96703f)), layer.number("width", 1.4));
}

void wood(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(1);
    const Color color = layer.colorOr(WOOD);
    const double radius = radiusOf(layer, box, 8);
    canvas.rect(box, radius).fill(Paint::vertical(box, {{0, color.lighter(0.1)}, {1, color.darker(0.2)}}));
    // The grain runs every 7 pixels, swayed by up to 2, and the limit keeps the last line above
    // the lower edge: a box 94 high gets 13 lines, the last between 88 and 92. Strength repeats
    // every three lines and width every two, with no dice, so the same size always gives the same
    // grain.
    for (int line = 0; line * 7 + 9 < box.h; ++line) {
        const double y = line * 7 + 6 + std::sin(line * 2.4) * 2;
        canvas.polyline({{4, y}, {box.w - 2, y}}).stroke(BLACK.faded(0.03 + 0.03 * (line % 3)), 1 + line % 2);
    }
    canvas.rect(box.inset(1.5), radius - 1).stroke(color.lighter(0.35).faded(0.6), 1.2);
    // The rectangle is set again because the light line inside replaced it, and the dark edge goes
    // last, over the ends of the grain.
    canvas.rect(box, radius).stroke(layer.colorOption("edge", INK), 1.6);
}

void frame(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    // By default the band is a sixth of the shorter side but at most 14, so 60 gives 10 and 128
    // gives 14.
    const double band = layer.number("width", std::min(14.0, box.least() / 6));
    if (!layer.has("hollow")) paper(canvas, box.inset(band), 3, layer.colorOr(PAPER));
    // The wood is one stroke as wide as the band, with a fainter, narrower one along its middle as
    // a highlight. The rims come after it to cover both of its edges, and the studs last to cover
    // the rims' corners.
    canvas.rect(box.inset(band / 2 + 1), band * 0.5);
    canvas.stroke(Paint::vertical(box, {{0, WOOD.lighter(0.08)}, {1, WOOD.darker(0.2)}}), band);
    canvas.stroke(WOOD.lighter(0.3).faded(0.22), band * 0.3);
    rim(canvas, box, band, 2, GOLD);
    rim(canvas, box.inset(band - 2), 5, 1.2, GOLD.darker(0.15));
    // Studs sit three quarters of a band in from each corner with a radius of 0.62 bands, so they
    // stay inside the canvas: a band of 14 puts them at 10.5 with a radius of 8.7.
    const Box corners = box.inset(band * 0.75);
    for (const double x : {corners.x, corners.right()}) {
        for (const double y : {corners.y, corners.bottom()}) stud(canvas, {x, y}, band * 0.62);
    }
}

void button(Canvas& canvas, const Layer& layer) {
    // The box ends 3 above the bottom of the canvas, exactly the distance that the shadow is moved
    // down. The rim is drawn last so that it covers the edges of the shade.
    const Box box{0.5, 0.5, canvas.box().w - 1, canvas.box().h - 3.5};
    const Color color = layer.colorOr(rgb(0xdd8a26));
    const double radius = radiusOf(layer, box, 12);
    canvas.rect(box.moved(0, 3), radius).fill(BLACK.faded(0.35));
    canvas.rect(box.inset(1), radius)
        .fill(Paint::vertical(box, {{0, color.lighter(0.16)}, {0.55, color}, {1, color.darker(0.3)}}));
    canvas.innerShade(color.darker(0.6).faded(0.5), 7);
    gloss(canvas, box.inset(5), radius - 5, 0.36);
    rim(canvas, box, radius, 2, layer.colorOption("edge", GOLD.lighter(0.15)));
}

void tab(Canvas& canvas, const Layer& layer) {
    // The box is 14 taller than the canvas, so its lower rim and rounded corners are cut off and
    // the tab looks open below. On a canvas 48 high the fill ends at 61, and its corners of 13
    // begin just at 48.
    const Box box{0, 0, canvas.box().w, canvas.box().h + 14};
    const Color color = layer.colorOr(rgb(0x9a6230));
    canvas.rect(box.inset(1), 13).fill(Paint::shaded(box, color)).innerShade(color.darker(0.6).faded(0.35), 6);
    gloss(canvas, {5, 5, box.w - 10, box.h - 24}, 8, 0.22);
    rim(canvas, box, 13, 1.6, layer.colorOption("edge", GOLD));
}

void bar(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const double radius = radiusOf(layer, box, 8);
    canvas.rect(box, radius).fill(Paint::shaded(box, layer.colorOr(rgb(0x5dbb36))));
    // The inset shrinks with thin bars so that they keep some shine: 1 at a height of 8, and the
    // full 1.5 from 12 upwards.
    gloss(canvas, box.inset(std::min(1.5, box.h / 8)), radius, 0.45);
}

void track(Canvas& canvas, const Layer& layer) {
    // The inset of 0.8 holds the outer half of the 1.4 stroke.
    const Box box = canvas.box().inset(0.8);
    const Color color = layer.colorOr(WELL);
    canvas.rect(box, radiusOf(layer, box, 9)).fill(Paint::vertical(box, {{0, color.darker(0.65)}, {1, color}}));
    canvas.stroke(Paint::metal(box, layer.colorOption("edge", GOLD.darker(0.3))), 1.4);
}

void plate(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(2.5);
    // The least of three limits keeps the points from growing blunt on tall plates or meeting on
    // narrow ones: at 280 by 52 the box is 47 high and the tip is 47 * 0.42 = 19.7.
    const double tip = std::min({box.h * 0.42, box.w / 4, 24.0}), middle = box.center().y;
    canvas.polygon({{box.x, middle},
                    {box.x + tip, box.y},
                    {box.right() - tip, box.y},
                    {box.right(), middle},
                    {box.right() - tip, box.bottom()},
                    {box.x + tip, box.bottom()}});
    const Color color = layer.colorOr(rgb(0x5a2b1a));
    canvas.fill(Paint::vertical(box, {{0, color.lighter(0.14)}, {1, color.darker(0.35)}}))
        .innerShade(BLACK.faded(0.4), 7);
    // The wide dark stroke goes under the gold one and shows 1.1 on either side of it; its outer
    // half, 2.3, fits in the inset of 2.5.
    canvas.stroke(INK, 4.6).stroke(Paint::metal(box, GOLD), 2.4);
    // The box is 5 lower than the canvas, so plates under 39 high go without studs.
    if (box.h < 34) return;
    for (const double x : {box.x + tip * 0.75, box.right() - tip * 0.75}) stud(canvas, {x, middle}, tip * 0.24);
}

void ribbon(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(1);
    const Color color = layer.colorOr(rgb(0xbb3229));
    const double end = std::min(box.h * 0.62, box.w / 6), drop = box.h * 0.13;
    // The two tails are one shape mirrored by `side`, with a notch cut into the outer end. They
    // are drawn before the band, which starts at `end` while they reach to 1.5 times that, so it
    // covers their inner ends.
    for (const double side : {1.0, -1.0}) {
        const double x = side > 0 ? box.x : box.right(), top = box.y + 2.4 * drop;
        canvas.polygon({{x, top},
                        {x + side * end * 1.5, top},
                        {x + side * end * 1.5, box.bottom()},
                        {x, box.bottom()},
                        {x + side * end * 0.45, (top + box.bottom()) / 2}});
        canvas.fill(Paint::shaded(box, color.darker(0.3))).stroke(color.darker(0.75), 1.5);
    }
    const Box band{box.x + end, box.y + drop / 2, box.w - 2 * end, box.h - 1.5 * drop};
    canvas.rect(band, 3).fill(Paint::shaded(band, color)).stroke(color.darker(0.75), 1.5);
    for (const double y : {band.y + 3.5, band.bottom() - 3.5}) {
        canvas.polyline({{band.x + 2, y}, {band.right() - 2, y}}).stroke(GOLD.lighter(0.2), 1.4);
    }
}

void bubble(Canvas& canvas, const Layer& layer) {
    // The tail takes its height from the body: a canvas of 64 has a tail of 10 and a body of 51.
    const double tail = layer.has("plain") ? 0 : std::min(10.0, canvas.box().h / 5);
    const Box box{1.5, 1.5, canvas.box().w - 3, canvas.box().h - 3 - tail};
    const Color color = layer.colorOr(rgb(0xfff8e4)), edge = layer.colorOption("edge", color.mixed(WOOD, 0.8));
    canvas.rect(box, radiusOf(layer, box, 12)).fill(color).stroke(edge, 2);
    if (tail == 0) return;
    const double x = box.center().x, y = box.bottom();
    // The tail's outline is drawn over the body's, then the fill starts 1.5 above the lower edge
    // and wipes out the line between them, so that body and tail read as one shape.
    canvas.polyline({{x - tail, y}, {x, y + tail}, {x + tail, y}}).stroke(edge, 3);
    canvas.polygon({{x - tail - 1, y - 1.5}, {x, y + tail - 0.5}, {x + tail + 1, y - 1.5}}).fill(color);
}

void slot(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Color color = layer.colorOr(rgb(0xa98550));
    const double radius = radiusOf(layer, box, 11),
                 width = layer.number("width", std::clamp(box.least() / 24, 1.5, 4.0));
    // A hollow slot keeps only its inner glow and rim, so what earlier layers painted still shows
    // through. The fill is inset by 2 to end beneath the rim.
    if (!layer.has("hollow")) {
        canvas.rect(box.inset(2), radius - 1);
        canvas.fill(
            Paint::radial(box.center(), box.least() * 0.7, {{0, WELL.mixed(color, 0.35)}, {1, WELL.darker(0.3)}}));
    }
    canvas.rect(box.inset(width + 1), radius - width).innerShade(color.faded(0.4), width * 1.6);
    rim(canvas, box, radius, width, color);
}

void medal(Canvas& canvas, const Layer& layer) {
    const Point center = canvas.box().center();
    // At 80 by 80 the radius is 38.5 and the rim 4.3 wide. The box below is a square of twice the
    // radius, which makes the rounded rectangle in `rim` a circle.
    const double radius = canvas.box().least() / 2 - 1.5, width = std::clamp(radius / 9, 1.5, 6.0);
    const Box box{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    const Color color = layer.colorOr(rgb(0x7c4a26));
    if (!layer.has("hollow")) {
        canvas.oval(box.moved(0, 1.5)).fill(BLACK.faded(0.35));
        // The highlight sits 0.35 of the radius above the center, so the farthest point of the
        // disc is 1.35 radii away and the gradient of 1.4 reaches all of it.
        canvas.oval(box.inset(1))
            .fill(Paint::radial({center.x, center.y - radius * 0.35}, radius * 1.4,
                                {{0, color.lighter(0.35)}, {0.55, color}, {1, color.darker(0.55)}}));
        canvas.innerShade(BLACK.faded(0.35), width * 2.4);
    }
    // An `edge` option decides first. Without one, a hollow medal uses the layer's color for its
    // rim, as it has no disc to show it on, and a filled one stays gold.
    rim(canvas, box, radius, width, layer.colorOption("edge", layer.has("hollow") ? layer.colorOr(GOLD) : GOLD));
}

void badge(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(1.5);
    const Color color = layer.colorOr(rgb(0xe8332a));
    // The stroke comes before the fill, so only its outer half of 1.5 remains, just what the inset
    // leaves free.
    canvas.rect(box, box.least()).stroke(color.darker(0.7), 3).fill(Paint::shaded(box, color));
    canvas.stroke(rgb(0xfff1cc), 1.3);
    gloss(canvas, box.inset(box.least() * 0.16), box.least(), 0.45);
}

void shield(Canvas& canvas, const Layer& layer) {
    // The rim grows with the shield, a twentieth of the shorter side but at least 1.5: 3.6 at 72
    // by 80.
    const double width = std::max(1.5, canvas.box().least() / 20);
    const Box b = canvas.box().inset(width);
    const Point top{b.center().x, b.y}, foot{b.center().x, b.bottom()};
    const Point left{b.x + b.w * 0.06, b.y + b.h * 0.13}, right{b.right() - b.w * 0.06, left.y};
    canvas.blob(
        {top, top, right, right, {right.x, b.y + b.h * 0.75}, foot, foot, {left.x, b.y + b.h * 0.75}, left, left});
    canvas.fill(Paint::shaded(b, layer.colorOr(rgb(0x3580d4)))).innerShade(BLACK.faded(0.4), width * 3);
    canvas.stroke(INK, width + 2).stroke(Paint::metal(b, layer.colorOption("edge", GOLD)), width);
}

// The share is left at 1, so a later panel layer without a size covers the whole picture. Names
// are looked up here before the other families, so a name used here hides the same name there.
constexpr Painter PAINTERS[] = {
    {"parchment", parchment, {96, 96}},
    {"card", card, {96, 96}},
    {"well", well, {96, 96}},
    {"wood", wood, {96, 96}},
    {"frame", frame, {128, 128}},
    {"button", button, {140, 56}},
    {"tab", tab, {128, 48}},
    {"bar", bar, {200, 16}},
    {"track", track, {204, 20}},
    {"plate", plate, {280, 52}},
    {"ribbon", ribbon, {320, 64}},
    {"bubble", bubble, {96, 64}},
    {"slot", slot, {92, 92}},
    {"medal", medal, {80, 80}},
    {"badge", badge, {24, 24}},
    {"shield", shield, {72, 80}},
};

}  // namespace

std::span<const Painter> panelPainters() {
    return PAINTERS;
}

}  // namespace art
