/*
 * Paints landmarks such as trees, rocks and buildings, standing on about y = 0 with y pointing up.
 * The painters work from back to front, mostly with shared helpers for edged solids, foliage and
 * arches, since later shapes hide earlier ones. Sizes and tints vary by draws from the caller's
 * Dice, whose state carries over, so adding or reordering a draw changes what follows.
 */
#include "landmarks.h"

#include <array>

namespace art::landmarks {
namespace {

constexpr Color BARK = rgb(0x60412a);
constexpr Color LAMPLIGHT = rgb(0xffd978);
// The tower picks from the first two and the house from all four, so the order matters.
constexpr std::array ROOFS{rgb(0xb9513a), rgb(0x47709f), rgb(0xc07a38), rgb(0x4e8572)};

/// Edges the current shape and fills it, lit from the left.
void solid(Canvas& canvas, Color color, double left, double right) {
    // The edge is stroked first and the fill covers its inner half, leaving 1.5 points. `left` and
    // `right` place the shading and may lie inside the shape, as for the tree trunk.
    canvas.stroke(color.darker(0.55), 3);
    canvas.fill(
        Paint::linear({left, 0}, {right, 0}, {{0, color.lighter(0.18)}, {0.55, color}, {1, color.darker(0.28)}}));
}

void block(Canvas& canvas, const Box& box, Color color) {
    solid(canvas.rect(box, 1.5), color, box.x, box.right());
}

void foliage(Canvas& canvas, const std::vector<Box>& clumps, Color leaf) {
    // Outlines of all clumps come before any fill, so the fills hide the edges inside the crown;
    // one loop for both would leave rings across it.
    for (const auto& clump : clumps) canvas.oval(clump).stroke(leaf.darker(0.55), 3);
    for (const auto& clump : clumps) {
        canvas.oval(clump).fill(Paint::radial({clump.x + clump.w * 0.35, clump.y + clump.h * 0.78}, clump.w * 0.85,
                                              {{0, leaf.lighter(0.24)}, {0.5, leaf}, {1, leaf.darker(0.32)}}));
    }
}

void arch(Canvas& canvas, const Box& box, Color color) {
    const double middle = box.center().x;
    // With y up, `bottom()` is the upper end: {-14, 2, 28, 54} stands on 2 and reaches up to 56.
    canvas.blob({{box.x, box.y},
                 {box.x, box.y},
                 {box.x, box.bottom()},
                 {middle, box.bottom()},
                 {box.right(), box.bottom()},
                 {box.right(), box.y},
                 {box.right(), box.y}});
    canvas.stroke(BARK.darker(0.4), 4).fill(color);
}

}  // namespace

void tree(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    solid(canvas.blob({{-17, 0}, {-17, 0}, {-6, 14}, {-8, 90}, {8, 90}, {6, 14}, {17, 0}, {17, 0}}), BARK, -10, 10);
    foliage(canvas, {{-38, 104, 76, 68}, {-68, 74, 72, 62}, {-2, 76, 70, 62}, {-42, 60, 78, 62}},
            colors.leaf.mixed(rgb(0xb5c23c), dice.between(0, 0.28)));
}

void pine(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    block(canvas, {-7, 0, 14, 34}, BARK);
    const Color leaf = colors.leaf.darker(dice.between(0, 0.22));
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers are 64 high but 32 apart, so each overlaps the upper half of the one before. They
        // run from y = 28 with a half width of 54 to y = 124 with 24, and the tip is at 188.
        const double y = 28 + tier * 32, half = 54 - tier * 10;
        solid(canvas.blob({{-half, y},
                           {-half, y},
                           {0, y - 12},
                           {half, y},
                           {half, y},
                           {12, y + 32},
                           {0, y + 64},
                           {0, y + 64},
                           {-12, y + 32}}),
              leaf.lighter(0.04 * tier), -half, half);
    }
}

void deadTree(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    const Color wood = BARK.mixed(colors.stone, 0.3).darker(0.35);
    const double lean = dice.between(-12, 12);
    canvas.polygon({{-14, 0}, {-5, 40}, {lean - 4, 96}, {lean + 4, 150}, {lean + 4, 92}, {7, 42}, {15, 0}}).fill(wood);
    canvas.polyline({{0, 56}, {-28, 84}, {-32, 116}}).stroke(wood, 5);
    canvas.polyline({{-28, 84}, {-50, 92}}).stroke(wood, 3);
    canvas.polyline({{lean / 2, 76}, {32, 100}, {44, 130}}).stroke(wood, 4.5);
}

void cactus(Canvas& canvas, const LandmarkColors& colors, Dice&) {
    // The passes lay a dark, a plain and a light line over the same paths. Trunk and arms share
    // each pass, so no outline cuts through their joints.
    for (const auto& [color, width] :
         {std::pair(colors.leaf.darker(0.5), 19), {colors.leaf, 16}, {colors.leaf.lighter(0.2), 4}}) {
        canvas.polyline({{0, 6}, {0, 104}}).stroke(color, width * 1.2);
        canvas.polyline({{-27, 78}, {-27, 46}, {0, 42}, {0, 56}, {26, 60}, {26, 88}}).stroke(color, width);
    }
}

void bush(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    foliage(canvas, {{-24, 8, 50, 42}, {-48, -2, 48, 36}, {2, -2, 46, 34}, {-24, -4, 48, 32}}, colors.leaf);
    // Braces evaluate from left to right, so x is drawn from the dice before y.
    for (int i = 0; i < 6; ++i) canvas.circle({dice.between(-34, 34), dice.between(8, 30)}, 2.6).fill(colors.light);
}

void rock(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    const double top = dice.between(44, 92);
    solid(canvas.polygon({{-48, 0}, {-38, top * 0.62}, {-12, top}, {22, top * 0.88}, {46, top * 0.3}, {50, 0}}),
          colors.stone, -48, 50);
    canvas.polygon({{-12, top}, {22, top * 0.88}, {46, top * 0.3}, {50, 0}, {8, 0}, {2, top * 0.55}})
        .fill(BLACK.faded(0.15));
    solid(canvas.polygon({{24, -3}, {32, 20}, {52, 24}, {66, -3}}), colors.stone, 24, 66);
}

void crystal(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    canvas.glow({-90, -30, 180, 160}, colors.light.faded(0.4));
    // The nearly upright crystal comes last, in front and longest: 87 to 122 points, against 48 to
    // 83 for the lean of 28.
    for (const double lean : {28.0, -24.0, 2.0}) {
        // Undoes the rotation after each crystal; without it the turns would add up, to 28, 4 and
        // 6 degrees.
        const Saved saved(canvas);
        const double top = dice.between(90, 125) - std::abs(lean) * 1.5;
        cairo_rotate(canvas.cr(), radians(lean));
        solid(canvas.polygon({{-9, 0}, {-14, top - 22}, {0, top}, {14, top - 22}, {9, 0}}), colors.light, -14, 14);
        canvas.polygon({{-9, 0}, {-14, top - 22}, {0, top}, {-1, 0}}).fill(WHITE.faded(0.3));
    }
    solid(canvas.blob({{-36, -6}, {-20, 18}, {22, 16}, {36, -6}}), colors.stone, -30, 30);
}

void house(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    const double half = dice.between(62, 80), eaves = dice.between(88, 122), ridge = eaves + 58;
    const Color roof = ROOFS.at(dice.below(ROOFS.size()));
    // The chimney goes first so that the roof covers its foot; it ends 16 above the ridge.
    block(canvas, {half * 0.35, eaves, 18, 74}, colors.stone);
    block(canvas, {-half, 0, 2 * half, eaves}, rgb(0xf0dfba));
    block(canvas, {-half - 2, 0, 2 * half + 4, 16}, colors.stone);
    for (const double x : {-half + 3, -24.0, 24.0, half - 3}) canvas.polyline({{x, 19}, {x, eaves}}).stroke(BARK, 5);
    canvas.polyline({{-half + 3, 70}, {half - 3, 70}}).stroke(BARK, 4);
    canvas.rect({-half, eaves - 14, 2 * half, 14}).fill(BLACK.faded(0.2));
    arch(canvas, {-14, 2, 28, 54}, BARK.lighter(0.12));
    for (const double x : {-half / 2 - 11, half / 2 + 11}) {
        arch(canvas, {x - 9, 32, 18, 26}, LAMPLIGHT);
        canvas.polyline({{x, 32}, {x, 58}}).stroke(BARK, 2);
    }
    solid(canvas.polygon({{-half - 16, eaves - 3}, {-half + 22, ridge}, {half - 22, ridge}, {half + 16, eaves - 3}}),
          roof, -half, half);
    for (int row = 1; row < 5; ++row) {
        // The roof rises 61 and narrows by 38 on each side. A fifth of each, 12.2 and 7.6, spaces
        // the rows evenly and keeps them 2 points short of the slope.
        const double reach = half + 14 - row * 7.6, y = eaves - 3 + row * 12.2;
        canvas.polyline({{-reach, y}, {reach, y}}).stroke(roof.darker(0.4).faded(0.6), 1.6);
    }
}

void tower(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    const double top = dice.between(130, 175);
    // Seven merlons 30 apart end at 82 + 16 = 98, flush with the wall, which is painted next and
    // hides their lower 8 points.
    for (int i = 0; i < 7; ++i) block(canvas, {-98.0 + i * 30, 60, 16, 22}, colors.stone.darker(0.1));
    block(canvas, {-98, 0, 196, 68}, colors.stone.darker(0.1));
    block(canvas, {-32, 0, 64, top}, colors.stone);
    for (int row = 1; row * 19 < top; ++row)
        canvas.polyline({{-31, row * 19.0}, {31, row * 19.0}}).stroke(BLACK.faded(0.12), 1.4);
    block(canvas, {-39, top - 6, 78, 16}, colors.stone.lighter(0.1));
    solid(canvas.polygon({{-44, top + 10}, {0, top + 72}, {44, top + 10}}), ROOFS.at(dice.below(2)), -40, 40);
    arch(canvas, {-7, top - 52, 14, 28}, LAMPLIGHT);
    arch(canvas, {-15, 2, 30, 48}, BARK.darker(0.3));
}

void pillar(Canvas& canvas, const LandmarkColors& colors, Dice& dice) {
    // One pillar in three is broken, and that case takes another draw from the dice.
    const bool broken = dice.below(3) == 0;
    const double top = broken ? dice.between(70, 120) : 180;
    // The top is jagged in both cases; on a whole pillar the capital, from 172 to 194, hides it up
    // to the peak at 188.
    solid(canvas.polygon({{-19, 10}, {-17, top}, {-3, top + 8}, {6, top - 6}, {17, top + 2}, {19, 10}}), colors.stone,
          -19, 19);
    for (const double x : {-9, 0, 9}) canvas.polyline({{x, 22}, {x, top - 10}}).stroke(BLACK.faded(0.14), 2.5);
    block(canvas, {-25, 10, 50, 9}, colors.stone);
    block(canvas, {-31, 0, 62, 11}, colors.stone);
    if (broken) return;
    block(canvas, {-24, top - 8, 48, 10}, colors.stone);
    block(canvas, {-31, top + 2, 62, 12}, colors.stone);
}

void lamp(Canvas& canvas, const LandmarkColors&, Dice&) {
    const Color iron = rgb(0x3d3540);
    // Centred on y = 112, about the middle of the lantern, and painted first to stay behind the
    // iron.
    canvas.glow({-46, 66, 92, 92}, LAMPLIGHT.faded(0.55));
    canvas.polygon({{-9, 0}, {-3, 16}, {-2, 100}, {2, 100}, {3, 16}, {9, 0}}).fill(iron);
    canvas.polygon({{-7, 100}, {-11, 123}, {11, 123}, {7, 100}}).fill(LAMPLIGHT).stroke(iron, 2.5);
    canvas.polygon({{-15, 123}, {0, 136}, {15, 123}}).fill(iron);
}

}  // namespace art::landmarks
