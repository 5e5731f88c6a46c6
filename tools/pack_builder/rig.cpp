/*
 * Turns a skeleton of bones into packed picture sheets and a JSON description, and can also draw
 * its rest pose. The two packing methods record where each picture landed, keyed by the address of
 * its surface, and `describe` looks those places up again. Packing therefore has to follow the
 * last `add` and precede `describe`. Bones that share a surface share one place in the sheet.
 * Pictures have y down while bones have y up, so the cutout code flips between the two.
 */
#include "rig.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace art {
namespace {

using Json = nlohmann::ordered_json;

constexpr double FRAMES_PER_SECOND = 60;
/// A small copy is only ever drawn by linear samples, which reach half a texel beyond the ink: a whole clear texel
/// would add pixels that draw nothing.
constexpr double SMALL_MARGIN = 0.5;

// Keeps three decimals and writes whole numbers without a fraction: 0.12345 becomes 0.123 and
// 2.0001 becomes 2. The value has to fit an int.
Json brief(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == std::floor(rounded) ? Json(static_cast<int>(rounded)) : Json(rounded);
}

Json pairOf(double first, double second) {
    return Json::array({brief(first), brief(second)});
}

Json describeMovement(const Rig& rig, const Movement& movement) {
    // At least one frame, however short the movement; 0.5 seconds make 30.
    const double frames = std::max(1.0, std::round(movement.seconds * FRAMES_PER_SECOND));
    Json tracks = Json::object();
    for (const auto& track : movement.tracks) {
        if (!rig.has(track.bone)) continue;
        Json keys = Json::array();
        // Key times turn from shares into frames, to a tenth: 0.125 of a 60 frame movement is 7.5.
        for (const auto& key : track.keys) keys.push_back(pairOf(std::round(key.time * frames * 10) / 10, key.value));
        // A later track for the same bone and channel replaces the earlier one.
        tracks[track.bone][track.channel] = keys;
    }
    // The first name is the main one and the rest are aliases, so `names` must not be empty.
    return {{"name", movement.names.front()},
            {"aliases", std::vector(movement.names.begin() + 1, movement.names.end())},
            {"frames", brief(frames)},
            {"loop", movement.loops},
            {"tracks", tracks}};
}

/// The part of a picture that holds anything, with `margin` clear texels around it so that filtering reads what it
/// did (half a texel is all that a linear sample reaches); in pixels from the top left. Empty when it would be the
/// whole picture, or when nothing is there.
std::optional<Box> inkOf(const Canvas& picture, double margin = 1) {
    const int w = picture.width(), h = picture.height();
    int left = w, top = h, right = -1, bottom = -1;
    const std::uint32_t* data = picture.pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only a pixel whose four bytes are zero counts as clear; the faintest trace of ink
            // widens the box.
            if (data[y * w + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return std::nullopt;
    const double x0 = std::max(0.0, left - margin), y0 = std::max(0.0, top - margin);
    // The right and bottom pixels are inside the ink, hence the 1. With ink in columns 3 to 5 of
    // 10 and a margin of 1, the box runs from 2 to 7.
    const double x1 = std::min(1.0 * w, right + 1 + margin), y1 = std::min(1.0 * h, bottom + 1 + margin);
    if (x0 == 0 && y0 == 0 && x1 == w && y1 == h) return std::nullopt;
    return Box{x0, y0, x1 - x0, y1 - y0};
}

Json boxOf(const Box& box) {
    return {brief(box.x), brief(box.y), brief(box.w), brief(box.h)};
}

/// A bone's picture in the sheet of half-size copies.
Json smallEntry(const std::string& picturePath, const Box& place, const std::optional<Box>& ink) {
    Json entry{{"picture", picturePath}, {"rect", boxOf(place)}};
    if (ink) entry["ink"] = boxOf(*ink);
    return entry;
}

void drawCutout(Canvas& canvas, const Cutout& cutout) {
    const Saved saved(canvas);
    const Box box = cutout.picture.box();
    cairo_scale(canvas.cr(), cutout.scale, -cutout.scale);
    // Puts the pivot on the bone's origin. For 100 by 50 pixels and a pivot of (0.5, 0) the
    // picture moves by (-50, -50), so the middle of its lower edge lies at the origin.
    canvas.draw(cutout.picture, box.moved(-cutout.pivot.x * box.w, (cutout.pivot.y - 1) * box.h));
}

}  // namespace

// The origin of `area` becomes the pivot. An area of {-20, -10, 40, 50} at density 2 makes 80 by
// 100 pixels, a pivot of (0.5, 0.2) and a scale of 0.5.
Cutout Cutout::painted(const Box& area, double density, const std::function<void(Canvas&)>& paint) {
    Canvas canvas({area.w * density, area.h * density});
    const Box pixels = canvas.box();
    const Saved saved(canvas);
    cairo_translate(canvas.cr(), -area.x * density, pixels.h + area.y * density);
    cairo_scale(canvas.cr(), density, -density);
    paint(canvas);
    return {canvas, {-area.x * density / pixels.w, -area.y * density / pixels.h}, 1 / density};
}

Cutout Cutout::fitted(const Canvas& picture, double length, Point pivot) {
    return {picture, pivot, length / std::max(picture.width(), picture.height())};
}

// Eight steps to a cycle plus a closing key, whose value equals the first, so a loop has no jump.
// `phase` counts in cycles: 0.25 starts at the top of the swing. `cycles` must be at least 1,
// since key times are divided by the steps.
std::vector<Key> wave(double middle, double reach, double phase, int cycles) {
    const int steps = 8 * cycles;
    std::vector<Key> keys;
    for (int i = 0; i <= steps; ++i)
        keys.push_back({1.0 * i / steps, middle + reach * std::sin(2 * PI * (i / 8.0 + phase))});
    return keys;
}

bool Rig::has(const std::string& bone) const {
    return std::ranges::count(_bones, bone, &Bone::name) != 0;
}

Canvas Rig::packPictures() {
    std::vector<Canvas> pictures;
    for (const auto& bone : _bones) {
        // The `emplace` both reserves the place and tells whether the surface is new. A second
        // call would pack only pictures added since the first.
        if (bone.cutout && _places.emplace(bone.cutout->picture.surface(), Box()).second)
            pictures.push_back(bone.cutout->picture);
    }
    const Atlas atlas = packAtlas(pictures);
    for (std::size_t i = 0; i < pictures.size(); ++i) _places[pictures[i].surface()] = atlas.places[i];
    return atlas.picture;
}

Canvas Rig::packSmallPictures() {
    // A halved copy has a surface of its own, so the full-size surface is kept beside it as the
    // key that `describe` will use.
    std::vector<const void*> surfaces;
    std::vector<Canvas> pictures;
    for (const auto& bone : _bones) {
        if (!bone.cutout || _smallCopies.contains(bone.cutout->picture.surface())) continue;
        const Canvas small = bone.cutout->picture.halved();
        // Entered at once, with the place still open, so that the next bone with this picture is
        // skipped. The ink is measured in pixels of the copy.
        _smallCopies[bone.cutout->picture.surface()] = {{}, inkOf(small, SMALL_MARGIN)};
        surfaces.push_back(bone.cutout->picture.surface());
        pictures.push_back(small);
    }
    const Atlas atlas = packAtlas(pictures);
    for (std::size_t i = 0; i < pictures.size(); ++i) _smallCopies[surfaces[i]].place = atlas.places[i];
    return atlas.picture;
}

std::string Rig::describe(const std::string& name, const std::string& picturePath, Size size,
                          const std::vector<Movement>& movements, const std::string& smallPicturePath) const {
    Json file{{"name", name}, {"size", pairOf(size.w, size.h)}, {"bones", Json::array()}, {"movements", Json::array()}};
    for (const auto& bone : _bones) {
        Json entry{{"name", bone.name}};
        if (!bone.parent.empty()) entry["parent"] = bone.parent;
        // Values equal to the defaults of `Bone` are left out, here and in the lines below.
        if (bone.at.x != 0 || bone.at.y != 0) entry["at"] = pairOf(bone.at.x, bone.at.y);
        if (bone.z != 0) entry["z"] = bone.z;
        if (bone.turn != 0) entry["turn"] = brief(bone.turn);
        if (bone.zoom.x != 1 || bone.zoom.y != 1) entry["zoom"] = pairOf(bone.zoom.x, bone.zoom.y);
        if (bone.cutout) {
            // `at` throws when the picture was never packed; the same holds for the small copies
            // further down.
            const Box place = _places.at(bone.cutout->picture.surface());
            entry["picture"] = picturePath;
            entry["rect"] = {brief(place.x), brief(place.y), brief(place.w), brief(place.h)};
            entry["pivot"] = pairOf(bone.cutout->pivot.x, bone.cutout->pivot.y);
            entry["scale"] = pairOf(bone.cutout->scale, bone.cutout->scale);
            if (const auto ink = inkOf(bone.cutout->picture)) entry["ink"] = boxOf(*ink);
            if (!smallPicturePath.empty()) {
                const SmallCopy& copy = _smallCopies.at(bone.cutout->picture.surface());
                entry["small"] = smallEntry(smallPicturePath, copy.place, copy.ink);
            }
        }
        file["bones"].push_back(entry);
    }
    for (const auto& movement : movements) file["movements"].push_back(describeMovement(*this, movement));
    return file.dump();
}

// A bone finds its parent among those already placed, so parents must be added first. One whose
// parent is not found hangs from the canvas's origin.
void Rig::draw(Canvas& canvas) const {
    struct Placed {
        const Bone* bone;
        cairo_matrix_t matrix;
    };
    std::vector<Placed> placed;
    cairo_matrix_t origin;
    cairo_get_matrix(canvas.cr(), &origin);
    for (const auto& bone : _bones) {
        const auto above = std::ranges::find_if(placed, [&](const Placed& p) { return p.bone->name == bone.parent; });
        cairo_matrix_t matrix = above == placed.end() ? origin : above->matrix;
        cairo_matrix_translate(&matrix, bone.at.x, bone.at.y);
        // Turning after the move pivots the bone about its own point, and children inherit it.
        // Cairo turns from x towards y, so with y up the minus sign makes a positive turn
        // clockwise.
        cairo_matrix_rotate(&matrix, -radians(bone.turn));
        cairo_matrix_scale(&matrix, bone.zoom.x, bone.zoom.y);
        placed.push_back({&bone, matrix});
    }
    // Sorted after the matrices are known, so a child may lie behind its parent and still follow
    // it. Equal `z` keeps the order of adding.
    std::ranges::stable_sort(placed, {}, [](const Placed& p) { return p.bone->z; });
    const Saved saved(canvas);
    for (const auto& [bone, matrix] : placed) {
        cairo_set_matrix(canvas.cr(), &matrix);
        if (bone->cutout) drawCutout(canvas, *bone->cutout);
    }
}

}  // namespace art
