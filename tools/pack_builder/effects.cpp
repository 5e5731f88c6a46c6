/*
 * Turns a recipe line into the files of an animated effect: a PNG and a skeleton description.
 * makeEffect finds the family by the layer's painter and lets its stage function fill a Stage with
 * bones and tracks, then packs and describes the rig. Actors write into the Stage's track list by
 * reference, so they must not outlive it.
 */
#include "effects.h"

#include <algorithm>
#include <filesystem>

#include "encoding.h"

namespace art {
namespace {

constexpr double DESIGN_SIZE = 200;

const EffectFamily& familyOf(const Layer& layer) {
    const auto found = std::ranges::find(effectFamilies(), layer.painter, &EffectFamily::name);
    if (found == effectFamilies().end()) throw RecipeError("there is no effect family \"" + layer.painter + "\"");
    return *found;
}

/// Keys of a value that goes through `cycle` once a loop, starting at `phase`.
Stage::Keys shifted(const Stage::Keys& cycle, double phase) {
    // Cuts the cycle at 1 - phase and swaps the two pieces, with the interpolated value at the cut
    // on both ends so that the loop closes. Rising from 0 to 100 with phase 0.25 gives 75 at 0,
    // 100 and then 0 at 0.25, and 75 at 1. The cycle needs a key at time 1, or `next` may find
    // none.
    const double cut = 1 - phase;
    const auto next = std::ranges::find_if(cycle, [cut](const Key& key) { return key.time >= cut; });
    const Key before = next == cycle.begin() ? *next : *(next - 1);
    // The span is zero when the cut falls on the first key; the floor avoids dividing by it.
    const double span = std::max(next->time - before.time, 1e-6);
    const double atCut = before.value + (next->value - before.value) * (cut - before.time) / span;
    Stage::Keys keys{{0, atCut}};
    for (auto key = next; key != cycle.end(); ++key) keys.push_back({key->time - cut, key->value});
    for (auto key = cycle.begin(); key != next; ++key) keys.push_back({key->time + phase, key->value});
    keys.push_back({1, atCut});
    return keys;
}

}  // namespace

Stage::Actor& Stage::Actor::track(const char* channel, Keys keys) {
    _tracks.push_back({_bone, channel, std::move(keys)});
    return *this;
}

Stage::Actor& Stage::Actor::fly(Point way, double from, double to) {
    // The first 35% of the time covers 68% of the way, which makes the slowdown.
    const double soon = from + (to - from) * 0.35;
    track("x", {{from, 0}, {soon, way.x * 0.68}, {to, way.x}})
        .track("y", {{from, 0}, {soon, way.y * 0.68}, {to, way.y}});
    return alpha({{from, 0}, {from + (to - from) * 0.1, 1}, {from + (to - from) * 0.6, 1}, {to, 0}});
}

Stage::Actor& Stage::Actor::drift(Point way, double phase) {
    track("x", shifted({{0, 0}, {1, way.x}}, phase)).track("y", shifted({{0, 0}, {1, way.y}}, phase));
    return alpha(shifted({{0, 0}, {0.2, 1}, {0.55, 0.85}, {1, 0}}, phase));
}

// The seed comes from the painter's name, so layers of one family start with the same dice.
// `layer` is kept as a reference, and the recipe must outlive the stage.
Stage::Stage(const Layer& recipe, Color tint, Point zoom) : layer(recipe), color(tint), dice(hashOf(recipe.painter)) {
    rig.add({.name = "root", .at = layer.offset(), .turn = layer.number("turn", 0), .zoom = zoom});
    if (layer.has("alpha")) tracks.push_back({"root", "alpha", {{0, layer.number("alpha", 1)}}});
}

Stage::Actor Stage::add(Shape shape, Point at, Point size, double turn) {
    // A shape is painted once per stage and then reused, since the colour stays the same.
    if (!_shapes.contains(shape)) _shapes.emplace(shape, paintShape(shape, color));
    return add(_shapes.at(shape), at, size, turn);
}

Stage::Actor Stage::add(const Cutout& cutout, Point at, Point size, double turn) {
    const std::string name = "p" + std::to_string(++_actors);
    rig.add({name, "root", at, 0, cutout, turn, size});
    return {tracks, name};
}

Files makeEffect(const std::string& folder, const std::string& line) {
    const Layer layer = parseLine(line).front();
    const EffectFamily& family = familyOf(layer);
    const Size size = layer.size.value_or(Size{family.size, family.size});
    // A width of 300 gives a zoom of 1.5; `flip` negates the horizontal zoom, which mirrors the
    // effect.
    Stage stage(layer, layer.colorOr(family.color),
                {size.w / DESIGN_SIZE * (layer.has("flip") ? -1 : 1), size.h / DESIGN_SIZE});
    family.stage(stage);

    const std::string id = std::filesystem::path(folder).filename(), base = folder + "/" + id;
    // `loop` wins over `once` when both are given; without either the family decides.
    Movement movement{{id},
                      layer.number("time", family.seconds),
                      layer.has("loop") || (family.loops && !layer.has("once")),
                      stage.tracks};
    if (layer.has("moves")) std::ranges::copy(split(layer.option("moves"), ','), std::back_inserter(movement.names));
    Files files{{base + ".png", encodePng(stage.rig.packPictures())}};
    files[base + ".ExportJson"] = stage.rig.describe(id, base + ".png", size, {movement});
    return files;
}

}  // namespace art
