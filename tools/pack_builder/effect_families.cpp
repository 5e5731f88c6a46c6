// The choreography of each family of effects.
#include <algorithm>
#include <cmath>

#include "effects.h"
#include "painters.h"

namespace art {
namespace {

using Keys = Stage::Keys;

constexpr Point even(double size) {
    return {size, size};
}

// Zero degrees points along x, and a negative reach gives the opposite direction. Pieces that
// travel at an angle are turned by its negative: a flight along -52 degrees goes with a turn of
// 52.
Point towards(double degrees, double reach) {
    return {reach * std::cos(radians(degrees)), reach * std::sin(radians(degrees))};
}

/// Appears at `from`, stays a while and is gone at `to`.
Keys blink(double from, double to) {
    // Each key is a time and a value, with times running from 0 to 1 over the effect. From 0.25 to
    // 0.8 this is full at 0.316, starts to fade at 0.5525 and is gone at 0.8.
    return {{from, 0}, {from + (to - from) * 0.12, 1}, {from + (to - from) * 0.55, 1}, {to, 0}};
}

Keys swell(double from, double to, double start = 0.2) {
    // Most of the growth falls in the first 30 percent and the rest is slow, which reads as a push
    // that loses force. `start` should stay below 0.8.
    return {{from, start}, {from + (to - from) * 0.3, 0.8}, {to, 1}};
}

void scatter(Stage& stage, Shape shape, int count, double size, double reach) {
    for (int i = 0; i < count; ++i) {
        // Even directions with some jitter. Eight pieces stand 45 degrees apart and two neighbours
        // can close in by at most 32, so they never swap places.
        const double angle = 360.0 * i / count + stage.dice.between(-16, 16);
        stage.add(shape, {}, even(size * stage.dice.between(0.7, 1.2)), -angle)
            .fly(towards(angle, reach * stage.dice.between(0.7, 1.1)), stage.dice.between(0, 0.15),
                 stage.dice.between(0.75, 1));
    }
}

void rise(Stage& stage, Shape shape, int count, double size, double spread, double height) {
    for (int i = 0; i < count; ++i) {
        // Stepping by 3 mixes the order, so that neighbours don't start one after another: 7
        // pieces take places 0, 3, 6, 2, 5, 1, 4 between -spread and spread. This needs a count
        // above 1 that isn't a multiple of 3, or places would repeat.
        const Point at{spread * (2.0 * (i * 3 % count) / (count - 1) - 1), stage.dice.between(10, 30)};
        // The sideways part draws the pieces together as they climb, and the phases spread their
        // starts evenly over the cycle.
        stage.add(shape, at, even(size * stage.dice.between(0.7, 1.2))).drift({-at.x * 0.3, height}, (i + 0.5) / count);
    }
}

void groundRing(Stage& stage) {
    stage.add(Shape::Ring, {}, {1.8, 0.55}).scale(swell(0, 1)).alpha(blink(0, 1));
}

void fadeWhole(Stage& stage) {
    // Fades the root instead of single pieces, so effects that call this can leave their pieces
    // without alpha keys of their own.
    stage.tracks.push_back({"root", "alpha", {{0, 0}, {0.12, 1}, {0.75, 1}, {1, 0}}});
}

// The layer's text as a picture, either an emoji or words in the stage's colour. Rain, missile and
// stun call it only when there is a text and otherwise fall back on a shape or a star.
Cutout subjectOf(const Stage& stage, double length, Point pivot = {0.5, 0.5}) {
    const std::string& text = stage.layer.text;
    return Cutout::fitted(isEmoji(text) ? emojiPicture(stage.layer, stage.layer.size.value_or(Size()).least())
                                        : wordPicture(text, 72, stage.color),
                          length, pivot);
}

void slash(Stage& stage) {
    // The sweep covers 90 degrees by 0.4 and just 30 more after that. The smaller crescent follows
    // a tenth later as an echo.
    stage.add(Shape::Crescent, {}, {1.8, 1.9})
        .track("turn", {{0, -75}, {0.4, 15}, {1, 45}})
        .scale(swell(0, 1, 0.6))
        .alpha(blink(0, 0.9));
    stage.add(Shape::Crescent, {}, even(1.3)).track("turn", {{0.1, -85}, {0.5, 5}, {1, 35}}).alpha(blink(0.1, 1));
    stage.add(Shape::Spark, {62, -8}).scale(swell(0.25, 0.8)).alpha(blink(0.25, 0.8));
}

void claw(Stage& stage) {
    for (int i = 0; i < 3; ++i) {
        const double from = 0.08 * i;
        // The turn of 52 lays each streak along its flight of 48, -62. The third starts at 0.16
        // and ends at 0.96, still within the effect.
        stage.add(Shape::Streak, {-52.0 + 28 * i, 12.0 + 20 * i}, {1.9, 1.6}, 52).fly({48, -62}, from, from + 0.8);
    }
}

void burst(Stage& stage) {
    scatter(stage, Shape::Puff, 6, 0.8, 58);
    stage.add(Shape::Glow, {}, even(2.2)).scale(swell(0, 0.8)).alpha(blink(0, 0.8));
    stage.add(Shape::Ring, {}, even(2.1)).scale(swell(0, 0.8)).alpha(blink(0, 0.8));
    scatter(stage, Shape::Streak, 8, 0.55, 100);
}

void hit(Stage& stage) {
    stage.add(Shape::Glow, {}, even(1.6)).scale(swell(0, 0.7)).alpha(blink(0, 0.7));
    stage.add(Shape::Spark, {}, even(2), 20).scale(swell(0, 0.6)).alpha(blink(0, 0.7));
    scatter(stage, Shape::Streak, 7, 0.6, 90);
}

void nova(Stage& stage) {
    stage.add(Shape::Glow, {}, even(1.6)).alpha(blink(0, 0.6));
    // The last ring starts at 0.3 and lives for 0.7, so it ends exactly with the effect.
    for (const double from : {0.0, 0.15, 0.3})
        stage.add(Shape::Ring, {}, even(2.2)).scale(swell(from, from + 0.7)).alpha(blink(from, from + 0.7));
    scatter(stage, Shape::Spark, 6, 0.3, 95);
}

void smoke(Stage& stage) {
    stage.add(Shape::Puff, {}, even(1.5)).scale(swell(0, 1)).alpha(blink(0, 0.9));
    scatter(stage, Shape::Puff, 7, 0.9, 62);
}

void flash(Stage& stage) {
    stage.add(Shape::Rays, {}, even(2.2)).spin(50).scale(swell(0, 1)).alpha(blink(0, 1));
    stage.add(Shape::Spark, {}, even(1.7)).scale(swell(0, 0.6)).alpha(blink(0, 0.7));
    scatter(stage, Shape::Spark, 8, 0.26, 92);
}

void gather(Stage& stage) {
    for (int i = 0; i < 9; ++i) {
        // Steps of 160 degrees visit nine directions 40 degrees apart, with consecutive streaks on
        // nearly opposite sides.
        const double angle = 160.0 * i, from = 0.05 * i;
        // The extra half turn points the streak inwards. It starts 100 out and travels 90 back
        // along the same line, stopping just short of the middle.
        stage.add(Shape::Streak, towards(angle, 100), even(0.5), 180 - angle)
            .fly(towards(angle, -90), from, from + 0.5);
    }
    stage.add(Shape::Ring, {}, even(2)).scale({{0, 1}, {0.8, 0.15}}).alpha(blink(0, 0.85));
    // The glow is fullest at 0.85, just as the last streak has arrived and the ring has vanished.
    stage.add(Shape::Glow, {}, even(1.3))
        .scale({{0, 0.2}, {0.85, 1}, {1, 1.3}})
        .alpha({{0, 0}, {0.3, 1}, {0.85, 1}, {1, 0}});
}

void beam(Stage& stage) {
    // The column is turned to lie flat, so sx changes the beam's thickness: it opens, flickers
    // once and closes.
    stage.add(Shape::Column, {}, {0.6, 2.1}, 90)
        .track("sx", {{0, 0.1}, {0.2, 1}, {0.45, 0.75}, {0.7, 1}, {1, 0}})
        .alpha(blink(0, 1));
    stage.add(Shape::Glow, {-95, 0}, even(0.8)).alpha(blink(0, 1));
    for (int i = 0; i < 4; ++i)
        stage.add(Shape::Streak, {-80, 12.0 * i - 18}, even(0.5)).fly({170, 0}, 0.13 * i, 0.13 * i + 0.5);
}

void pillar(Stage& stage) {
    groundRing(stage);
    // Neither the column nor the glow has alpha keys; fadeWhole brings both in and out.
    stage.add(Shape::Column, {0, 125}, {1.2, 2.7}).track("sx", {{0, 0.1}, {0.2, 1}, {0.7, 0.85}, {1, 0.1}});
    stage.add(Shape::Glow, {}, {1.7, 0.6});
    rise(stage, Shape::Spark, 7, 0.26, 55, 190);
    fadeWhole(stage);
}

void bolt(Stage& stage) {
    groundRing(stage);
    // The two bolts take turns: this one is dark from 0.3 to 0.5, while the other shines from 0.28
    // to 0.5. The negative width mirrors the second, so the strike seems to change its path.
    stage.add(Shape::Bolt, {0, 135}, {2, 3})
        .alpha({{0, 0}, {0.06, 1}, {0.25, 1}, {0.3, 0}, {0.5, 0}, {0.55, 1}, {0.9, 0}});
    stage.add(Shape::Bolt, {0, 135}, {-2.3, 3}).alpha({{0.22, 0}, {0.28, 1}, {0.5, 1}, {0.56, 0}});
    stage.add(Shape::Glow, {0, 14}, {1.6, 1.1}).scale(swell(0, 1)).alpha(blink(0, 1));
}

void rain(Stage& stage) {
    constexpr int DROPS = 8;
    for (int i = 0; i < DROPS; ++i) {
        // The last drop starts at about 0.48 and its splash ends at about 0.96, so a later start
        // or a longer splash would run past the end.
        const double from = 0.55 * i / DROPS;
        // 3 and 8 share no factor, so the drops hit eight different places from -77 to 77 in mixed
        // order.
        const Point lands{22.0 * (i * 3 % DROPS) - 77, stage.dice.between(-14, 14)};
        const Point starts{lands.x - 80, lands.y + 250};
        // A fall of 250 over 80 sideways is about 72 degrees steep, which the streak's turn
        // matches.
        auto drop = stage.layer.text.empty() ? stage.add(Shape::Streak, starts, {0.9, 1.2}, 72)
                                             : stage.add(subjectOf(stage, 44), starts);
        // Covers nine tenths of the way, 72 of 80 and 225 of 250, while the splash begins at 0.24,
        // just before the drop stops.
        drop.track("x", {{from, 0}, {from + 0.25, 72}}).track("y", {{from, 0}, {from + 0.25, -225}});
        drop.alpha({{from, 0}, {from + 0.05, 1}, {from + 0.24, 1}, {from + 0.27, 0}});
        stage.add(Shape::Glow, lands, {0.8, 0.5})
            .scale(swell(from + 0.24, from + 0.48))
            .alpha(blink(from + 0.24, from + 0.48));
    }
}

void spikes(Stage& stage) {
    groundRing(stage);
    // The outer shards are added first and the tall middle one last. Their times still run from
    // left to right, from 0 for place -2 to 0.2 for place 2, and their sizes are 1.6, 1.28 and
    // 0.96 going outwards.
    for (const int place : {-2, 2, -1, 1, 0}) {
        const double from = 0.05 * (place + 2), size = 1.6 - 0.32 * std::abs(place);
        Cutout shard = paintShape(Shape::Shard, stage.color);
        // With the pivot near the foot, sy makes the shard shoot up from the ground instead of
        // swelling around its middle.
        shard.pivot.y = 0.04;
        stage.add(shard, {28.0 * place, -6}, even(size), 13.0 * place)
            .track("sy", {{from, 0}, {from + 0.12, 1.12}, {from + 0.2, 1}});
    }
    fadeWhole(stage);
}

void heal(Stage& stage) {
    groundRing(stage);
    stage.add(Shape::Column, {0, 85}, {1.6, 1.9}).alpha({{0, 0.45}});
    rise(stage, Shape::Plus, 7, 0.36, 60, 140);
    fadeWhole(stage);
}

void popup(Stage& stage) {
    stage.add(Shape::Rays, {}, even(2.2)).spin(70).scale(swell(0, 0.5));
    scatter(stage, Shape::Spark, 8, 0.22, 100);
    // Overshoots to 1.2 before settling. Words get more length than an emoji, which is about as
    // high as it is wide.
    stage.add(subjectOf(stage, isEmoji(stage.layer.text) ? 120 : 190)).scale({{0, 0.1}, {0.14, 1.2}, {0.24, 1}});
    // A looping popup stays visible, since fading out would make it blink on every round.
    if (!stage.layer.has("loop")) stage.tracks.push_back({"root", "alpha", {{0.85, 1}, {1, 0}}});
}

// This and the effects below are built to repeat: waves, full turns and evenly phased drifts end
// where they began, so no jump shows.
void aura(Stage& stage) {
    stage.add(Shape::Rune, {}, {1.9, 0.62}).scale(wave(1, 0.04)).alpha(wave(0.85, 0.15));
    stage.add(Shape::Column, {0, 66}, {1.9, 1.5}).alpha(wave(0.26, 0.1));
    rise(stage, Shape::Spark, 7, 0.22, 70, 130);
}

void flame(Stage& stage) {
    stage.add(Shape::Glow, {0, 45}, {1.9, 1.6}).alpha(wave(0.6, 0.15, 0, 2));
    rise(stage, Shape::Flame, 7, 0.7, 48, 115);
    stage.add(Shape::Flame, {0, 58}, {1.3, 1.35}).track("sy", wave(1, 0.08, 0, 2)).track("turn", wave(0, 4));
}

void shield(Stage& stage) {
    stage.add(Shape::Bubble, {}, even(2.1)).scale(wave(1, 0.025)).alpha(wave(0.85, 0.15));
}

void orb(Stage& stage) {
    stage.add(Shape::Glow, {}, even(2.2)).scale(wave(1, 0.08));
    stage.add(Shape::Spiral, {}, even(1.4)).spin(360);
    stage.add(Shape::Glow, {}, even(1));
}

void missile(Stage& stage) {
    stage.add(Shape::Streak, {-30, 0}, {2.2, 2.6}).track("sy", wave(1, 0.15, 0, 2));
    // Four puffs trail behind at evenly spaced phases, straying to either side in turn.
    for (int i = 0; i < 4; ++i)
        stage.add(Shape::Glow, {30, 0}, even(0.5)).drift({-150, i % 2 == 0 ? 18.0 : -18.0}, (i + 0.5) / 4);
    if (stage.layer.text.empty())
        stage.add(Shape::Glow, {45, 0}, {1.2, 0.95}).scale(wave(1, 0.1));
    else
        stage.add(subjectOf(stage, 90), {45, 0}).spin(360);
}

void swirl(Stage& stage) {
    stage.add(Shape::Spiral, {}, even(2.1)).spin(360);
    stage.add(Shape::Ring, {}, even(2.15)).alpha(wave(0.7, 0.3));
    stage.add(Shape::Glow, {}, even(0.9)).scale(wave(1, 0.15));
}

/// A ring that pulses and another that widens and fades: it marks a place and leaves what lies inside readable.
void beacon(Stage& stage) {
    stage.add(Shape::Ring, {}, even(2)).alpha(wave(0.8, 0.2)).scale(wave(1, 0.04));
    // The widening ring is fully clear at 1.35, so its jump back to 1 isn't seen as shrinking.
    stage.add(Shape::Ring, {}, even(2)).scale({{0, 1}, {1, 1.35}}).alpha({{0, 0.9}, {0.7, 0.3}, {1, 0}});
}

void sparkle(Stage& stage) {
    for (int i = 0; i < 8; ++i) {
        // Steps of 137 degrees, close to the golden angle, keep the sparks from lining up while
        // their distance grows from 30 to 86.
        stage.add(Shape::Spark, towards(137.0 * i, 30 + 8 * i), even(stage.dice.between(0.35, 0.6)))
            .drift({0, 14}, (i + 0.5) / 8);
    }
}

void halo(Stage& stage) {
    // A seventh of a turn per round joins up only with a shape that looks the same after that
    // turn, so this number must follow the number of rays.
    stage.add(Shape::Rays, {}, even(2)).spin(360.0 / 7);
    stage.add(Shape::Rays, {}, even(1.5)).spin(-360.0 / 7).alpha(wave(0.6, 0.2));
}

void outline(Stage& stage) {
    const Size size = stage.layer.size.value_or(Size{100, 100});
    const Box box{-size.w / 2, -size.h / 2, size.w, size.h};
    // The margin of 12 leaves room for the glow: the widest stroke runs 2 inside the box and
    // reaches 10 outwards, so 8 beyond it.
    const Cutout frame = Cutout::painted(box.inset(-12), 1, [&](Canvas& canvas) {
        // The full shorter side is more than a radius can be; Canvas::rect cuts it to half, which
        // rounds the ends completely.
        canvas.rect(box.inset(2), stage.layer.has("round") ? box.least() : 10);
        // The faint strokes overlap towards the line, where four layers of 0.16 add up to about
        // half opaque.
        for (const double width : {20, 15, 11, 7}) canvas.stroke(stage.color.faded(0.16), width);
        canvas.stroke(stage.color, 4).stroke(stage.color.lighter(0.8), 1.6);
    });
    // Scales the box to 200 on both axes whatever the layer's size: 100 is doubled and 400 halved.
    stage.add(frame, {}, {200 / size.w, 200 / size.h}).alpha(wave(0.72, 0.28)).scale(wave(1, 0.015));
}

void stun(Stage& stage) {
    stage.add(Shape::Ring, {}, {1.8, 0.6}).alpha({{0, 0.6}});
    const Cutout mark = stage.layer.text.empty() ? Cutout::fitted(paintPicture("star 48"), 58) : subjectOf(stage, 58);
    // y runs a quarter cycle ahead of x, which turns two swings into an oval orbit, and the marks
    // follow each other a third of a round apart.
    for (const double phase : {0.0, 0.33, 0.67})
        stage.add(mark).track("x", wave(0, 78, phase)).track("y", wave(0, 26, phase + 0.25));
}

void prop(Stage& stage) {
    // The glow needs a colour set by the layer itself; the family's default doesn't bring it.
    if (stage.layer.color) stage.add(Shape::Glow, {0, 95}, even(2.8)).alpha(wave(0.6, 0.2));
    // The pivot near the lower edge makes the picture stand on its place.
    stage.add(subjectOf(stage, 200, {0.5, 0.02}));
}

void bob(Stage& stage) {
    stage.add(subjectOf(stage, 180)).track("y", wave(0, 12)).scale(wave(1, 0.03, 0.25));
}

constexpr Color FIRE = rgb(0xff6a1c), ICE = rgb(0x7cc8ff), ARCANE = rgb(0xa868f0), LEAF = rgb(0x62d84a);

// Each row ties a name to its choreography, a default colour and default measures. Rows that end
// in true are the repeating ones; the others play from appearing to gone.
constexpr EffectFamily FAMILIES[] = {
    {"slash", slash, ICE, 200, 0.4},
    {"claw", claw, FIRE, 170, 0.4},
    {"burst", burst, FIRE, 200, 0.6},
    {"hit", hit, GOLD, 140, 0.35},
    {"nova", nova, ICE, 260, 0.7},
    {"smoke", smoke, STEEL, 200, 0.8},
    {"flash", flash, GOLD, 220, 0.7},
    {"gather", gather, ARCANE, 200, 0.8},
    {"beam", beam, ICE, 320, 0.7},
    {"pillar", pillar, GOLD, 200, 0.9},
    {"bolt", bolt, ICE, 200, 0.5},
    {"rain", rain, FIRE, 240, 1.1},
    {"spikes", spikes, ICE, 190, 0.8},
    {"heal", heal, LEAF, 180, 1.0},
    {"popup", popup, GOLD, 260, 1.4},
    {"aura", aura, GOLD, 170, 1.5, true},
    {"flame", flame, FIRE, 140, 0.9, true},
    {"shield", shield, ICE, 170, 1.4, true},
    {"orb", orb, ARCANE, 90, 0.9, true},
    {"missile", missile, FIRE, 130, 0.4, true},
    {"swirl", swirl, ARCANE, 180, 1.6, true},
    {"sparkle", sparkle, GOLD, 120, 1.5, true},
    {"beacon", beacon, GOLD, 140, 1.2, true},
    {"halo", halo, GOLD, 240, 2.0, true},
    {"outline", outline, GOLD, 100, 1.2, true},
    {"stun", stun, GOLD, 90, 1.0, true},
    {"prop", prop, GOLD, 130, 1.6, true},
    {"bob", bob, GOLD, 70, 0.9, true},
};

}  // namespace

std::span<const EffectFamily> effectFamilies() {
    // The table is static, so the span stays valid for the whole run.
    return FAMILIES;
}

}  // namespace art
