// Landscapes. All is placed by its x in the whole layer, so slices painted apart fit together. y points up.
#include <algorithm>
#include <array>
#include <cmath>

#include "landmarks.h"
#include "painters.h"

namespace art {
namespace {

using namespace landmarks;

// Slice n begins at (n - 1) * 1024 in the layer. `traceEdge` relies on this being a multiple of
// its step.
constexpr double SLICE_WIDTH = 1024;
constexpr double FULL_HEIGHT = 640;
/// How much of a sky layer shows above the layers in front of it.
constexpr double SKY_LAYER_ROOM = 210;

// Day has no stars. Night has stars, a sun disc and faint clouds. Indoors has stars and
// stalactites but neither sun nor clouds.
enum class Air { Day, Night, Indoors };

// Colours and landmarks of one kind of scenery. `light` colours the stars and blossoms and is
// handed to the landmarks. Naming a landmark twice in the list makes it more frequent.
struct Theme {
    std::string_view name;
    Air air;
    unsigned zenith, haze, hills, ground, road, leaf, stone, light;
    std::array<Landmark, 4> landmarks;
    bool paved = false;
};

// Looked up by name in `scenery`. The name "sea" is also tested in `sky` and `hills`: it gets
// water instead of mountains and hills, in its `hills` colour.
constexpr Theme THEMES[] = {
    {"meadow",
     Air::Day,
     0x4f9fe3,
     0xd9f0f4,
     0x5f9c6c,
     0x79b34c,
     0xcdb478,
     0x4a9a40,
     0x9c9c96,
     0xffd9e6,
     {tree, bush, tree, rock}},
    {"town",
     Air::Day,
     0x559fe0,
     0xf6ecd2,
     0x6a9f78,
     0x7fb152,
     0xcbb791,
     0x4f9e44,
     0xaaa398,
     0xffc2d4,
     {house, tree, house, lamp},
     true},
    {"forest",
     Air::Day,
     0x4a9aa6,
     0xcfe9c0,
     0x3a7658,
     0x558f3f,
     0x9d8a58,
     0x2f7d42,
     0x808a7c,
     0xfff0a0,
     {pine, tree, pine, bush}},
    {"desert",
     Air::Day,
     0x62a8d8,
     0xffe6b4,
     0xcf9558,
     0xdfb66c,
     0xecd093,
     0x5f9a48,
     0xb9804e,
     0xffe08a,
     {cactus, rock, rock, pillar}},
    {"snow",
     Air::Day,
     0x6b94cc,
     0xe9f3fc,
     0x8fadcf,
     0xdce9f6,
     0xb4c8e0,
     0x5c948e,
     0x92a2b8,
     0x9fdcff,
     {pine, rock, pine, crystal}},
    {"volcano",
     Air::Night,
     0x2a1018,
     0xdc6430,
     0x4a2426,
     0x553532,
     0x74483a,
     0x5a3a2a,
     0x574242,
     0xff7a26,
     {rock, deadTree, crystal, rock}},
    {"cave",
     Air::Indoors,
     0x12101f,
     0x3f4a78,
     0x2b2c48,
     0x45425c,
     0x615b74,
     0x3a6a6a,
     0x595772,
     0x62cfff,
     {crystal, rock, rock, crystal}},
    {"ruins",
     Air::Day,
     0x6a6aa8,
     0xf8cf9c,
     0x85737c,
     0x8c9459,
     0xb6a483,
     0x6a8a42,
     0xc0b49c,
     0xffe9b0,
     {pillar, bush, pillar, rock},
     true},
    {"castle",
     Air::Day,
     0x4673b8,
     0xe6dfd6,
     0x667f96,
     0x6e9552,
     0xaaa59c,
     0x3f8248,
     0xa9abb3,
     0xffe9b0,
     {tower, lamp, tower, pine},
     true},
    {"swamp",
     Air::Night,
     0x1e3334,
     0x8fae84,
     0x35523f,
     0x4b6238,
     0x66653f,
     0x466e34,
     0x5c665a,
     0xc6f06a,
     {deadTree, bush, tree, deadTree}},
    {"sea",
     Air::Day,
     0x3f9be6,
     0xdff6fa,
     0x2d9ccc,
     0xe8d49c,
     0xf4e6ba,
     0x45a55a,
     0xa39a8c,
     0xff9c9c,
     {rock, bush, rock, tree}},
    {"night",
     Air::Night,
     0x0f1340,
     0x6a5fae,
     0x2b2f66,
     0x33506a,
     0x5a6488,
     0x2a6068,
     0x5a5f84,
     0xa9c4ff,
     {pine, lamp, tree, crystal}},
    {"temple",
     Air::Indoors,
     0x1f1430,
     0x8a5c78,
     0x47304f,
     0x5d4760,
     0x8c7480,
     0x4a6a58,
     0xb4a0a0,
     0xd08cff,
     {pillar, lamp, pillar, crystal},
     true},
};

// Paints one view of an endless strip, from back to front: `sky`, `hills`, `ground`. Chance
// depends on the seed, a row number and a cell, never on what was painted before, so neighbouring
// slices agree where they meet. Two features that share a row number would get the same dice.
class Landscape {
public:
    Landscape(Canvas& canvas, const Theme& theme, const Box& view, std::uint64_t seed)
        : _canvas(canvas), _theme(theme), _view(view), _seed(seed) {}

    /// Mountains, sun and clouds keep within `room` above the horizon.
    void sky(double horizon, double room) {
        const Color haze = rgb(_theme.haze), zenith = rgb(_theme.zenith);
        _canvas.rect(_view).fill(
            Paint::linear({0, horizon}, {0, _view.h}, {{0, haze}, {0.2, haze.mixed(zenith, 0.25)}, {0.85, zenith}}));
        if (_theme.air != Air::Day) stars(horizon);
        if (_theme.air != Air::Indoors) sunAndClouds(horizon, room);
        if (_theme.name == "sea") return;
        // Noise swings by up to 1.3 times the reach, so this ridge peaks at 0.42 + 1.3 * 0.3 =
        // 0.81 of the room. The nearer one below ends at 0.52 and carries less haze.
        ridge(1, horizon + room * 0.42, room * 0.3, 210, true, rgb(_theme.hills).mixed(zenith, 0.3).mixed(haze, 0.5));
        ridge(2, horizon + room * 0.26, room * 0.2, 160, true, rgb(_theme.hills).mixed(zenith, 0.15).mixed(haze, 0.32));
        if (_theme.air == Air::Indoors) stalactites();
    }

    void hills(double horizon) {
        const Color color = rgb(_theme.hills);
        if (_theme.name == "sea") return water(horizon + 70);
        ridge(3, horizon + 42, 24, 260, false, color.mixed(rgb(_theme.haze), 0.16));
        // The distant landmarks get a canvas of their own so that the tint colours them and not
        // the scene behind. It takes over the matrix, which puts them at the same spots.
        Canvas distant({_canvas.box().w, _canvas.box().h});
        cairo_matrix_t matrix;
        cairo_get_matrix(_canvas.cr(), &matrix);
        cairo_set_matrix(distant.cr(), &matrix);
        landmarkRow(distant, 4, horizon + 12, 84, 0.46);
        distant.tint(color.mixed(rgb(_theme.haze), 0.3).faded(0.62));
        {
            const Saved saved(_canvas);
            // The landmarks were already transformed when painted, so the copy goes back pixel for
            // pixel.
            cairo_identity_matrix(_canvas.cr());
            _canvas.draw(distant, distant.box());
        }
        // Painted after the landmarks, to cover their feet.
        ridge(5, horizon + 16, 7, 190, false, color.mixed(rgb(_theme.ground), 0.45));
        // Fields at 28, 66 and 104 below the horizon, each drawn over the one before and closer to
        // the ground colour. In a whole picture `ground` hides them, since its edge stays higher
        // than their tops.
        for (int field = 1; field <= 3; ++field) {
            const Color shade = color.mixed(rgb(_theme.ground), 0.45 + 0.13 * field).darker(field % 2 == 0 ? 0 : 0.08);
            ridge(12 + field, horizon + 10 - 38 * field, 15, 280, false, shade);
        }
    }

    void ground(double horizon) {
        const Color ground = rgb(_theme.ground), road = rgb(_theme.road);
        traceEdge(6, horizon, 4, 150, false);
        _canvas.fill(
            Paint::linear({0, horizon}, {0, 0},
                          {{0, ground.mixed(rgb(_theme.haze), 0.16)}, {0.4, ground}, {1, ground.darker(0.25)}}));
        traceEdge(7, horizon * 0.87, 7, 120, false);
        // The stroke comes before the fill, which covers its inner half and leaves a rim outside
        // the road.
        _canvas.stroke(ground.darker(0.25).faded(0.6), 5);
        _canvas.fill(Paint::linear({0, horizon}, {0, 0}, {{0, road.lighter(0.12)}, {1, road.darker(0.16)}}));
        if (_theme.paved)
            paving(horizon * 0.84);
        else
            pebbles(horizon * 0.8);
        // The near verge comes after the road surface because it hides the lower end of the
        // stones.
        traceEdge(8, horizon * 0.09, 8, 110, false);
        _canvas.stroke(ground.darker(0.4).faded(0.6), 4).fill(ground.darker(0.16));
        tufts(9, 2, horizon * 0.09);
        tufts(10, horizon * 0.89, horizon * 0.96);
        // Landmarks shrink when there is little room above the horizon: 140 units give 140 / 270 =
        // 0.52, and 270 or more give full size.
        landmarkRow(_canvas, 11, horizon - 9, 185, std::clamp((_view.h - horizon) / 270, 0.3, 1.0));
    }

private:
    // The 1000 keeps the sum from going negative for the few cells left of the layer's start.
    Dice diceOf(int row, int cell) const {
        return Dice(_seed + row * 7919ULL + static_cast<std::uint64_t>(cell + 1000) * 104729ULL);
    }

    /// Calls `paint(x, cell, dice)` for every cell of a row that could reach into the view.
    template <class Paints>
    void forCells(int row, double spacing, double reach, Paints paint) const {
        for (int cell = static_cast<int>(std::floor((_view.x - reach) / spacing)) - 1;
             cell * spacing < _view.right() + reach; ++cell) {
            Dice dice = diceOf(row, cell);
            const double x = (cell + dice.between(0.3, 0.7)) * spacing;
            paint(x, cell, dice);
        }
    }

    // Random heights at whole x, joined by straight lines when jagged and otherwise by an ease
    // that is flat at both ends: a quarter of the way along it has covered 0.156. Both cells at a
    // whole x use the same height, so the line never breaks.
    double noise(int row, double x, bool jagged) const {
        const int cell = static_cast<int>(std::floor(x));
        const double t = x - cell, eased = jagged ? t : t * t * (3 - 2 * t);
        return std::lerp(diceOf(row, cell).between(-1, 1), diceOf(row, cell + 1).between(-1, 1), eased);
    }

    /// Makes all below a wavy line the current shape.
    void traceEdge(int row, double level, double reach, double length, bool jagged) {
        std::vector<Point> points{{_view.x - 16, -16}};
        for (int step = -4; step * 4 <= _view.w + 16; ++step) {
            // Points lie 4 apart, and slices start at multiples of 1024, so neighbours sample the
            // same x and their edges meet.
            const double x = _view.x + step * 4;
            points.push_back({x, level + reach * (noise(row, x / length, jagged) +
                                                  0.3 * noise(row + 50, 3.7 * x / length, jagged))});
        }
        points.push_back({_view.right() + 16, -16});
        _canvas.polygon(points);
    }

    void ridge(int row, double level, double reach, double length, bool jagged, Color color) {
        traceEdge(row, level, reach, length, jagged);
        // The colour drifts towards haze going down, much more for jagged mountains than for soft
        // hills.
        _canvas.fill(Paint::linear({0, level + reach}, {0, level - 2 * reach},
                                   {{0, color}, {1, color.mixed(rgb(_theme.haze), jagged ? 0.4 : 0.08)}}));
    }

    void water(double level) {
        const Color color = rgb(_theme.hills);
        _canvas.rect({_view.x, 0, _view.w, level})
            .fill(Paint::linear({0, level}, {0, level - 90}, {{0, color.darker(0.12)}, {1, color.lighter(0.4)}}));
        // Glints are at most 36 long and start at x, which the reach of 40 covers.
        forCells(3, 22, 40, [&](double x, int, Dice& dice) {
            const double y = level - dice.between(4, 80);
            _canvas.polyline({{x, y}, {x + dice.between(10, 36), y}}).stroke(WHITE.faded(0.45), 1.5);
        });
    }

    void stars(double horizon) {
        forCells(20, 14, 10, [&](double x, int, Dice& dice) {
            const Point at{x, dice.between(horizon, _view.h)};
            const double radius = dice.between(0.5, 1.7);
            _canvas.circle(at, radius).fill(rgb(_theme.light).lighter(0.6).faded(dice.between(0.25, 0.9)));
        });
    }

    void sunAndClouds(double horizon, double room) {
        // There is one sun for the layer, at 640 to 940 from its start. Its glow can cross into
        // the second slice, which paints it at the same spot. A view of the first 450 units shows
        // none of it.
        const Point sun{diceOf(21, 0).between(640, 940), horizon + room * 0.76};
        const Color light = rgb(_theme.haze).lighter(0.8);
        _canvas.glow({sun.x - 190, sun.y - 190, 380, 380}, light.faded(0.5));
        _canvas.circle(sun, 28).fill(light);
        forCells(22, 290, 200, [&](double x, int, Dice& dice) {
            const double y = horizon + room * dice.between(0.55, 0.92), size = dice.between(0.7, 1.3);
            // Five overlapping glows on a common lower edge, 58 high in the middle and 34 at the
            // ends. The widest cloud extends (72 + 62) * 1.3 = 174 from x, within the reach of
            // 200.
            for (int i = -2; i <= 2; ++i) {
                const double height = (58 - 12 * std::abs(i)) * size;
                _canvas.glow({x + (i * 36 - 62) * size, y - 18 * size, 124 * size, height},
                             light.faded(_theme.air == Air::Day ? 0.75 : 0.14));
            }
        });
    }

    void stalactites() {
        forCells(23, 58, 60, [&](double x, int, Dice& dice) {
            // Each is 92 wide at the top while neighbours are at most 1.4 * 58 = 81 apart, so they
            // join into an unbroken ceiling.
            _canvas.polygon({{x - 46, _view.h},
                             {x - 12, _view.h - 22},
                             {x, _view.h - dice.between(30, 105)},
                             {x + 14, _view.h - 20},
                             {x + 46, _view.h}});
            _canvas.fill(rgb(_theme.hills).darker(0.35));
        });
    }

    void paving(double top) {
        const Color road = rgb(_theme.road);
        double height = 13;
        // Goes down from the far edge in courses of 13, 14.3, 15.7 and so on, so nearer stones are
        // larger. `top` has to drop by the old height before that grows.
        for (int row = 0; top > 0; ++row, top -= height, height *= 1.1) {
            const double width = height * 3.1;
            forCells(100 + row, width, width, [&](double, int cell, Dice& dice) {
                // Placed by cell and not by the scattered x, so the courses are regular; odd ones
                // shift by half a stone.
                _canvas.rect(Box{(cell + row % 2 * 0.5) * width, top - height, width, height}.inset(1.3), height / 3.5);
                _canvas.fill(road.lighter(0.5).faded(dice.between(0.04, 0.3)))
                    .stroke(road.darker(0.55).faded(0.2), 1.3);
            });
        }
    }

    void pebbles(double top) {
        const Color road = rgb(_theme.road);
        forCells(30, 17, 90, [&](double x, int cell, Dice& dice) {
            // Pebbles grow towards the viewer, from 0.7 of their size at the far edge to 1.3 at
            // the bottom. `top` must not be zero.
            const double y = dice.between(0, top), size = dice.between(4, 11) * (1.3 - 0.6 * y / top);
            if (cell % 3 == 0)
                return _canvas.glow({x - size * 9, y - size * 2, size * 18, size * 4}, road.darker(0.5).faded(0.16));
            _canvas.oval({x, y - 1.5, size * 1.1, size * 0.55}).fill(road.darker(0.5).faded(0.4));
            _canvas.oval({x, y, size, size * 0.55}).fill(road.lighter(0.2));
        });
    }

    void tufts(int row, double low, double high) {
        const Color blade = rgb(_theme.ground).mixed(rgb(_theme.leaf), 0.6).darker(0.15);
        forCells(row, 30, 20, [&](double x, int cell, Dice& dice) {
            const double y = dice.between(low, high), tall = dice.between(6, 14);
            _canvas
                .polygon({{x - 4, y},
                          {x - 8, y + tall * 0.7},
                          {x - 2, y + 3},
                          {x, y + tall},
                          {x + 2, y + 3},
                          {x + 8, y + tall * 0.7},
                          {x + 4, y}})
                .fill(blade);
            // One cell in four bears a blossom on its middle blade.
            if (cell % 4 == 0) _canvas.circle({x, y + tall}, 2.6).fill(rgb(_theme.light));
        });
    }

    void landmarkRow(Canvas& canvas, int row, double level, double spacing, double scale) const {
        const LandmarkColors colors{rgb(_theme.leaf), rgb(_theme.stone), rgb(_theme.light)};
        // Smaller landmarks stand closer together, but never closer than 0.7 of the spacing: at
        // scale 0.46 a spacing of 84 becomes 58.8.
        forCells(row, spacing * std::max(scale, 0.7), 140, [&](double x, int cell, Dice& dice) {
            const Saved saved(canvas);
            const double size = scale * dice.between(0.82, 1.08);
            cairo_translate(canvas.cr(), x, level - dice.between(0, 8));
            cairo_scale(canvas.cr(), size, size);
            canvas.glow({-84, -15, 168, 30}, BLACK.faded(0.3));
            // Goes round the four landmarks by cell, and one time in five takes the next one
            // instead. The 1000, a multiple of 4, keeps the index from going negative without
            // shifting the cycle. The landmark draws on the same dice, so it looks alike in both
            // slices that show it.
            _theme.landmarks.at((cell + 1000 + (dice.below(5) == 0 ? 1 : 0)) % 4)(canvas, colors, dice);
        });
    }

    Canvas& _canvas;
    const Theme& _theme;
    Box _view;
    std::uint64_t _seed;
};

void scenery(Canvas& canvas, const Layer& layer) {
    const std::string name = layer.text.empty() ? "meadow" : layer.text;
    const Theme* theme = std::ranges::find(THEMES, name, &Theme::name);
    if (theme == std::end(THEMES)) throw RecipeError("there is no scenery \"" + name + "\"");
    // Without any of the three options the picture shows sky, hills and ground together; with
    // some, just those parts are painted, at full scale.
    const bool whole = !layer.has("sky") && !layer.has("far") && !layer.has("near");
    // A small picture is the whole landscape in miniature.
    const double scale = whole ? std::clamp(canvas.box().h / FULL_HEIGHT, 0.3, 1.0) : 1;
    const Box view{(layer.number("slice", 1) - 1) * SLICE_WIDTH, 0, canvas.box().w / scale, canvas.box().h / scale};
    // The option counts in canvas units and is divided by the scale to match the view. The lower
    // limit of 1 keeps `pebbles` from dividing by zero.
    const double horizon =
        std::clamp(layer.number("horizon", canvas.box().h * (whole ? 0.52 : 0.4)) / scale, 1.0, view.h);

    const Saved saved(canvas);
    // Moves the origin to the lower left corner and turns y up, then shifts by the slice's start.
    // That shift comes last because it counts in view units.
    cairo_translate(canvas.cr(), 0, canvas.box().h);
    cairo_scale(canvas.cr(), scale, -scale);
    cairo_translate(canvas.cr(), -view.x, 0);
    // The slice number stays out of the seed, or neighbouring slices would not match.
    Landscape landscape(canvas, *theme, view, hashOf(name + layer.option("seed")));
    if (whole) landscape.sky(horizon, view.h - horizon);
    // A sky layer has its own default horizon, the bottom edge, and keeps mountains and clouds low
    // so that they show above the layers in front.
    if (layer.has("sky")) landscape.sky(layer.number("horizon", 0), std::min(view.h, SKY_LAYER_ROOM));
    if (whole || layer.has("far")) landscape.hills(horizon);
    if (whole || layer.has("near")) landscape.ground(horizon);
    if (layer.color) canvas.tint(layer.color->faded(0.25));
}

/// With `slice`, the size given is that of the whole layer.
Size measureScenery(const Layer& layer) {
    const Size size = layer.size.value_or(Size{1136, FULL_HEIGHT});
    if (!layer.has("slice")) return size;
    // What remains of the layer from this slice on: a width of 1136 gives 1024 for slice 1 and 112
    // for slice 2. A slice past the end gets the full slice width.
    const double left = size.w - (layer.number("slice", 1) - 1) * SLICE_WIDTH;
    return {left > 0 ? std::min(left, SLICE_WIDTH) : SLICE_WIDTH, size.h};
}

constexpr Painter PAINTERS[] = {{"scenery", scenery, {}, 1, measureScenery}};

}  // namespace

std::span<const Painter> sceneryPainters() {
    return PAINTERS;
}

}  // namespace art
