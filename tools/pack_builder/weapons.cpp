// What figures hold, painted upright around the grip. y points up.
#include "models.h"
#include "painters.h"

namespace art {
namespace {

constexpr Color HAFT = rgb(0x8a5a2e);

void steel(Canvas& canvas, double left, double right) {
    canvas.stroke(INK, 2.2);
    canvas.fill(Paint::linear({left, 0}, {right, 0},
                              {{0, WHITE}, {0.48, STEEL.lighter(0.4)}, {0.52, STEEL.darker(0.2)}, {1, STEEL}}));
}

void haft(Canvas& canvas, double bottom, double top) {
    // The fill covers the inner half of the stroke, so a width of 2 leaves 1 unit of ink around
    // the wood.
    canvas.rect({-2, bottom, 4, top - bottom}, 2).stroke(INK, 2).fill(HAFT);
}

void gild(Canvas& canvas) {
    canvas.stroke(INK, 2).fill(GOLD);
}

// `length` is the height of the tip above the grip at 0, not that of the steel: a sword's 66 shows
// steel from 8 up to 66. The guard is painted after the blade to hide its joint with the haft, and
// the gem goes on top.
void blade(Canvas& canvas, double length, Color gem) {
    haft(canvas, -9, 8);
    steel(canvas.polygon({{-4.5, 8}, {-5.5, length - 11}, {0, length}, {5.5, length - 11}, {4.5, 8}}), -5, 5);
    gild(canvas.rect({-11, 5.5, 22, 4.5}, 2));
    gild(canvas.circle({0, -10}, 2.8));
    canvas.circle({0, 8}, 2.6).stroke(INK, 1).fill(gem.lighter(0.2));
}

void sword(Canvas& canvas, Color color) {
    blade(canvas, 66, color);
}

void dagger(Canvas& canvas, Color color) {
    blade(canvas, 40, color);
}

// The colour is unused; the parameter is there to fit the signature in WEAPONS.
void axe(Canvas& canvas, Color) {
    haft(canvas, -14, 58);
    // The shading is given from right to left, 30 to -7, so that its white end falls on the
    // cutting edge.
    steel(canvas.blob({{-7, 50},
                       {-7, 50},
                       {9, 50},
                       {19, 62},
                       {19, 62},
                       {31, 44},
                       {19, 26},
                       {19, 26},
                       {9, 39},
                       {-7, 39},
                       {-7, 39}}),
          30, -7);
    gild(canvas.rect({-3.5, 37, 7, 15}, 2));
}

void hammer(Canvas& canvas, Color) {
    haft(canvas, -14, 44);
    steel(canvas.rect({-16, 36, 32, 21}, 4), -16, 16);
    // The band is one unit taller than the head at both ends, so it seems to wrap round it.
    gild(canvas.rect({-4, 35, 8, 23}, 2));
}

void spear(Canvas& canvas, Color color) {
    haft(canvas, -32, 56);
    // The coloured piece comes before the steel, whose lower end then covers its top.
    canvas.polygon({{0, 56}, {7, 42}, {0, 45}, {-7, 42}}).stroke(INK, 2).fill(color.lighter(0.15));
    steel(canvas.polygon({{0, 52}, {-6.5, 61}, {0, 82}, {6.5, 61}}), -6, 6);
}

void staff(Canvas& canvas, Color color) {
    haft(canvas, -32, 50);
    // The glow is painted first so that it lies behind the holder and the stone.
    canvas.glow({-21, 38, 42, 42}, color.lighter(0.5));
    gild(canvas.blob({{0, 44}, {14, 52}, {10, 66}, {10, 66}, {7, 52}, {-7, 52}, {-10, 66}, {-10, 66}, {-14, 52}}));
    // The light spot is centred up and to the left of the stone's middle, as y points up.
    canvas.circle({0, 60}, 7).stroke(INK, 1.6).fill(Paint::radial({-2, 62}, 9, {{0, WHITE}, {1, color.lighter(0.1)}}));
}

void bow(Canvas& canvas, Color) {
    // A wide dark stroke under a narrow light one gives an outlined string, with 0.5 of ink on
    // either side. The limbs painted next cover its ends.
    canvas.polyline({{-12, 35}, {-12, -35}}).stroke(INK, 1.8).stroke(WHITE, 0.8);
    canvas.blob({{-14, 38}, {-14, 38}, {9, 22}, {2, 0}, {9, -22}, {-14, -38}, {-14, -38}, {3, -20}, {-4, 0}, {3, 20}});
    canvas.stroke(INK, 2.4).fill(HAFT.lighter(0.2));
    canvas.polyline({{-12, 3}, {24, 3}}).stroke(INK, 2.8).stroke(PAPER, 1.2);
    steel(canvas.polygon({{21, 6.5}, {30, 3}, {21, -0.5}}), 20, 30);
}

void gun(Canvas& canvas, Color) {
    canvas.polygon({{-16, -6}, {-16, 5}, {20, 6}, {20, 1}, {-3, -1}}).stroke(INK, 2).fill(HAFT);
    steel(canvas.polygon({{-3, 4}, {-3, 10}, {25, 10}, {33, 13}, {33, 1}, {25, 4}}), -3, 33);
    gild(canvas.rect({12, 1, 4, 10}, 1));
}

// `weaponOf` takes the first entry that the layer names, so the order decides when there are
// several.
constexpr std::pair<const char*, void (*)(Canvas&, Color)> WEAPONS[] = {
    {"sword", sword}, {"dagger", dagger}, {"axe", axe}, {"hammer", hammer},
    {"spear", spear}, {"staff", staff},   {"bow", bow}, {"gun", gun}};

}  // namespace

std::optional<Cutout> weaponOf(const Layer& layer, double density) {
    // An emoji given with "hold" wins over the named weapons.
    if (layer.has("hold")) return Cutout::fitted(emojiPicture(layer.option("hold")).outlined(INK, 3), 40, {0.4, 0.12});
    for (const auto& weapon : WEAPONS) {
        if (!layer.has(weapon.first)) continue;
        // The area spans x from -22 to 36 and y from -41 to 85, enough for the spear's tip at 82
        // and the hafts that end at -32. A larger weapon needs a larger area.
        return Cutout::painted({-22, -41, 58, 126}, density,
                               [&](Canvas& canvas) { weapon.second(canvas, layer.colorOr(GOLD)); });
    }
    return std::nullopt;
}

}  // namespace art
