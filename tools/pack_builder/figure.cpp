// The body of a two-legged figure: a large emoji head on small painted limbs. y points up.
#include "models.h"
#include "painters.h"

namespace art {
namespace {

constexpr double EDGE = 2.2;
constexpr Color LEATHER = rgb(0x5a3820);

struct Dress {
    Color cloth;
    Color skin;
    bool robe;
    bool armor;
};

/// Edges the current shape and fills it, lit from above.
void cloth(Canvas& canvas, Color color, double top, double bottom) {
    // The fill hides the inner half of the edge, so 1.1 points of it show. `top` and `bottom`
    // place the gradient and have to follow the shape given.
    canvas.stroke(INK, EDGE);
    canvas.fill(
        Paint::linear({0, top}, {0, bottom}, {{0, color.lighter(0.25)}, {0.5, color}, {1, color.darker(0.28)}}));
    canvas.innerShade(color.darker(0.7).faded(0.35), 3);
}

// The origin is the hip. The sole lies at -25 and the bone is placed at 25, so the feet stand on y
// = 0; change both together.
void paintLeg(Canvas& canvas, const Dress& dress) {
    cloth(canvas.rect({-5.5, -18, 11, 22}, 5), dress.cloth.darker(0.5), 4, -18);
    cloth(canvas.blob({{-6.5, -11},
                       {-6.5, -11},
                       {6, -11},
                       {6, -11},
                       {6, -18},
                       {12, -19},
                       {12, -25},
                       {12, -25},
                       {-7, -25},
                       {-7, -25}}),
          dress.armor ? STEEL.darker(0.15) : LEATHER.lighter(0.1), -11, -25);
    canvas.rect({-7, -14, 13.5, 3.5}, 1.5).stroke(INK, 1.2).fill(GOLD);
}

void paintTorso(Canvas& canvas, const Dress& dress) {
    // The bone sits at 26, so the sides of a robe end 7 points above the ground and those of a
    // shorter dress 21.
    const double hem = dress.robe ? -19 : -5, flare = dress.robe ? 25 : 20;
    canvas.blob({{-17, 42},
                 {17, 42},
                 {15, 14},
                 {flare, hem},
                 {flare, hem},
                 {0, hem - 4},
                 {-flare, hem},
                 {-flare, hem},
                 {-15, 14}});
    cloth(canvas, dress.cloth, 42, hem);
    {
        // The torso is still the current shape and becomes the clip, which keeps the trim, panel
        // and collar inside it. cairo_clip clears the path, and `saved` lifts the clip at the end
        // of the block; otherwise it would also cut the armour and belt.
        const Saved saved(canvas);
        cairo_clip(canvas.cr());
        canvas.oval({-44, hem + 1, 88, 44}).stroke(GOLD, 3);
        canvas.polygon({{-1, 12}, {7, 12}, {10, hem - 4}, {-4, hem - 4}})
            .fill(dress.cloth.lighter(0.65))
            .stroke(GOLD.darker(0.2), 1);
        canvas.polyline({{-8, 40}, {3, 21}, {13, 40}}).fill(dress.cloth.lighter(0.75)).stroke(GOLD, 2.2);
    }
    if (dress.armor) {
        cloth(canvas.blob({{-16, 40}, {16, 40}, {16, 16}, {2, 10}, {-16, 16}}), STEEL, 36, 10);
        canvas.star({2, 23}, 5.5, 3.6, 4).stroke(INK, 1.4).fill(dress.cloth.lighter(0.15));
    }
    // Painted after the armour, whose lower point at 10 it covers with its span from 7 to 13.5.
    canvas.rect({-17.5, 7, 35, 6.5}, 2).stroke(INK, 1.6).fill(dress.robe ? GOLD.darker(0.15) : LEATHER);
    canvas.rect({-1.5, 6, 9, 8.5}, 2).stroke(INK, 1.6).fill(GOLD.lighter(0.2));
}

void paintArm(Canvas& canvas, const Dress& dress) {
    const double cuff = dress.robe ? 8 : 5.5;
    canvas.circle({0, -21}, 5.2).stroke(INK, EDGE).fill(dress.skin);
    cloth(canvas.blob({{-5.5, 6}, {5.5, 6}, {cuff, -17}, {cuff, -17}, {-cuff, -17}, {-cuff, -17}}), dress.cloth, 6,
          -24);
    canvas.rect({-cuff, -17.5, 2 * cuff, 3}, 1).stroke(INK, 1).fill(GOLD);
    if (dress.armor) cloth(canvas.oval({-8.5, -7, 17, 14}), STEEL, 7, -7);
}

void paintCape(Canvas& canvas, Color color) {
    canvas.blob({{-12, 2}, {14, 2}, {18, -48}, {18, -48}, {-6, -55}, {-22, -48}, {-38, -51}, {-38, -51}, {-26, -18}});
    cloth(canvas, color, 2, -55);
}

void paintWing(Canvas& canvas, Color color) {
    // Drawn pointing left from the origin at the shoulder; addFigureBones mirrors the same picture
    // for the right side.
    canvas.blob({{2, 2},
                 {-14, 32},
                 {-56, 42},
                 {-56, 42},
                 {-45, 22},
                 {-54, 10},
                 {-54, 10},
                 {-38, 4},
                 {-41, -11},
                 {-41, -11},
                 {-25, -6},
                 {-19, -19},
                 {-19, -19}});
    cloth(canvas, color, 42, -19);
    for (const Point tip : {Point{-46, 14}, Point{-35, -5}})
        canvas.polyline({{-12, 12}, tip}).stroke(color.darker(0.4), 1.2);
}

}  // namespace

// Hangs the limbs, in coordinates of their parent bone, on a `root` bone that it does not add
// itself. The number after a position is the drawing order: wings at -2 and the cape at -1 go
// behind the body at 2, and the weapon at 6 goes over the arm at 3.
void addFigureBones(Rig& rig, const Layer& layer, double density) {
    const Dress dress{layer.colorOr(rgb(0x8c5a30)), layer.colorOption("skin", rgb(0xf9dbb8)), layer.has("robe"),
                      layer.has("armor")};
    // The box must hold the shape and the outer half of its edge, or the picture is cropped: the
    // toe reaches 12 + 1.1 = 13.1, and the box ends at 14.
    const Cutout leg = Cutout::painted({-9, -27, 23, 33}, density, [&](Canvas& c) { paintLeg(c, dress); });
    const Cutout arm = Cutout::painted({-11, -28, 22, 37}, density, [&](Canvas& c) { paintArm(c, dress); });
    rig.add({"left_leg", "root", {-8, 25}, 1, leg});
    rig.add({"right_leg", "root", {8, 25}, 1, leg});
    rig.add({"body", "root", {0, 26}, 2, Cutout::painted({-27, -25, 54, 69}, density, [&](Canvas& c) {
                 paintTorso(c, dress);
             })});
    if (layer.has("wings")) {
        const Cutout wing = Cutout::painted({-58, -21, 62, 65}, density,
                                            [&](Canvas& c) { paintWing(c, layer.colorOption("wings", WHITE)); });
        rig.add({"left_wing", "body", {-6, 26}, -2, wing});
        rig.add({"right_wing", "body", {6, 26}, -2, wing, 0, {-0.85, 1}});
    }
    if (layer.has("cape")) {
        rig.add({"cape", "body", {-2, 37}, -1, Cutout::painted({-40, -57, 60, 61}, density, [&](Canvas& c) {
                     paintCape(c, layer.colorOption("cape", WHITE));
                 })});
    }
    rig.add({"free_arm", "body", {-15, 31}, 3, arm, 20});
    // Rendered at 70 times the density and then fitted to 70 points, so the head is as dense as
    // the painted limbs.
    const Canvas head = modelEmoji(layer, 70 * density);
    rig.add({"head", "body", {1, 36}, 4, Cutout::fitted(head, 70, {0.5, 0.05})});
    if (layer.has("hat")) {
        rig.add({"hat",
                 "head",
                 {-2, 52},
                 5,
                 Cutout::fitted(emojiPicture(layer.option("hat")).outlined(INK, 3), 42, {0.5, 0.1}),
                 -8});
    }
    rig.add({"arm", "body", {15, 31}, 3, arm, -48});
    // The arm is turned by -48, and turns add up along the bones: 48 levels the weapon with the
    // body, while 66 leaves it at 18 degrees.
    const bool heldLevel = layer.has("bow") || layer.has("gun") || layer.has("hold");
    rig.add({"weapon", "arm", {0, -21}, 6, weaponOf(layer, density), heldLevel ? 48.0 : 66.0});
    // A second hand over the one in the arm picture, at the same place but drawn after the weapon,
    // so the fist closes around the grip.
    rig.add({"hand", "arm", {0, -21}, 7, Cutout::painted({-7, -7, 14, 14}, density, [&](Canvas& c) {
                 c.circle({}, 5).stroke(INK, EDGE).fill(dress.skin);
             })});
}

}  // namespace art
