/*
 * Builds a character's rig from a recipe and uses it twice: makeModel writes it out as pictures
 * and part files, while the painters "face" and "standee" draw it as a portrait. Both ways go
 * through modelRig, so a portrait shows the same bones and pictures as the model. Every rig is
 * designed 130 points high, and only the root bone's zoom brings it to the height in the recipe.
 * Portraits drop that height first, because their views are fixed boxes in design points.
 */
#include "models.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "encoding.h"
#include "painters.h"

namespace art {
namespace {

/// Roles load these movements from a part file of their own; the parts "a" and "b" hold all.
constexpr const char* SEPARATE_PARTS[] = {"idle",      "prepare", "watch",   "mine",   "attack",
                                          "attack4_2", "attack7", "attack8", "attack9"};
constexpr double FLYING_HEIGHT = 22;
// Models higher than this get three pixels to a point instead of two.
constexpr double LARGE_MODEL_HEIGHT = 180;

double heightOf(const Layer& layer) {
    // Only the height counts; a single number such as 180 is read as a square and gives 180.
    return layer.size ? layer.size->h : MODEL_HEIGHT;
}

/// A person's emoji in the skin tone of the painted hands, in place of the font's yellow.
std::string withSkinTone(const std::string& emoji) {
    constexpr std::size_t FIRST_CHARACTER_BYTES = 4;
    constexpr int WIDEST_GLYPH = 140;
    // This lead byte begins a four-byte character, so the tone below goes in right after the first
    // character and before anything joined to it. Other text, including an empty one, is returned
    // as it is.
    if (!emoji.starts_with('\xf0')) return emoji;
    const std::string toned = std::string(emoji).insert(FIRST_CHARACTER_BYTES, "\U0001F3FB");
    // What takes no tone is set as two glyphs.
    return emojiPicture(toned).width() <= WIDEST_GLYPH ? toned : emoji;
}

void addCreatureBones(Rig& rig, const Layer& layer, double density) {
    const double lift = layer.painter == "flyer" ? FLYING_HEIGHT : 0;
    const Canvas emoji = modelEmoji(layer, MODEL_HEIGHT * density);
    // The second bound limits the width to 162.5 points. An emoji twice as wide as high ends up 81
    // points tall; a square one fills 130, or 108 for a flyer, whose lift is taken off.
    const double tall = std::min(MODEL_HEIGHT - lift, 1.25 * MODEL_HEIGHT * emoji.height() / emoji.width());
    rig.add({"body", "root", {0, lift}, 0, Cutout{emoji, {0.5, 0.02}, tall / emoji.height()}});
    // For creatures the colour becomes a glow and does not tint the emoji. The bone hangs from
    // "body" at half its height, so the glow moves with it.
    if (layer.color) {
        const auto aura = [&](Canvas& canvas) { canvas.glow({-92, -86, 184, 172}, layer.color->faded(0.85)); };
        rig.add({"aura", "body", {0, tall / 2}, -1, Cutout::painted({-92, -86, 184, 172}, 0.35, aura)});
    }
    if (layer.has("hat")) {
        rig.add(
            {"hat", "body", {10, tall * 0.9}, 1, Cutout::fitted(emojiPicture(layer.option("hat")), 42, {0.5, 0.1})});
    }
}

/// `density` is pixels to a point of the design.
Rig modelRig(const Layer& layer, double density) {
    // The zoom sits on the root alone, so bones, pictures and movements all stay in design points:
    // a height of 260 zooms by 2.
    const double zoom = heightOf(layer) / MODEL_HEIGHT;
    Rig rig;
    rig.add({.name = "root", .zoom = {zoom, zoom}});
    if (layer.painter == "figure")
        addFigureBones(rig, layer, density);
    else if (layer.painter == "beast" || layer.painter == "flyer" || layer.painter == "thing")
        addCreatureBones(rig, layer, density);
    else
        throw RecipeError("there is no kind of model \"" + layer.painter + "\"");
    return rig;
}

Layer portrayedModel(const Layer& layer) {
    if (!layer.has("model")) throw RecipeError("no recipe makes the model \"" + layer.text + "\"");
    // The option holds a whole recipe line, of which only the first layer is the model. parseLine
    // never returns an empty list, so front() is valid.
    Layer model = parseLine(layer.option("model")).front();
    model.size.reset();
    return model;
}

/// Draws the model so that `view`, in its own points, fills the canvas.
void drawModel(Canvas& canvas, const Layer& model, const Box& view) {
    const Saved saved(canvas);
    // The smaller ratio keeps the whole view visible; a canvas of another shape shows more than
    // the view along its longer side.
    const double scale = std::min(canvas.box().w / view.w, canvas.box().h / view.h);
    cairo_translate(canvas.cr(), canvas.box().w / 2, canvas.box().h / 2);
    // Read from the last call up: the view's centre goes to the origin, is scaled and flipped
    // because the design's y points up, and then moves to the middle of the canvas.
    cairo_scale(canvas.cr(), scale, -scale);
    cairo_translate(canvas.cr(), -view.center().x, -view.center().y);
    // At least two pixels to a point, even when the drawing is smaller, as in an 80 pixel face.
    modelRig(model, std::max(2.0, scale)).draw(canvas);
}

void face(Canvas& canvas, const Layer& layer) {
    Layer model = portrayedModel(layer);
    // Only the tip of a weapon would show.
    std::erase_if(model.flags,
                  [](const std::string& flag) { return flag != "robe" && flag != "armor" && flag != "flip"; });
    model.options.erase("hold");
    const Box box = canvas.box();
    if (!layer.has("plain")) {
        const Color color = layer.colorOr(model.colorOr(rgb(0x5f7a58))).mixed(rgb(0x55607a), 0.3);
        canvas.rect(box, layer.has("round") ? box.least() : box.least() / 10);
        canvas.fill(Paint::radial({box.w / 2, box.h * 0.4}, box.least() * 0.75,
                                  {{0, color.lighter(0.55)}, {1, color.darker(0.5)}}));
        // Cuts the shoulders off along the background's rounded edge. A plain face has no
        // background and is not clipped.
        cairo_clip(canvas.cr());
    }
    // A head that would fill only the top of the picture above its shoulders, such as a dragon's in profile, may
    // fill it alone, as a creature does.
    if (model.painter != "figure" || layer.has("alone"))
        return canvas.drawFitted(modelEmoji(model, box.least()), box.inset(box.least() * 0.09));
    // Views in design points, from the shoulders up. The one for a hat is larger and reaches 150
    // instead of 136.
    drawModel(canvas, model, model.has("hat") ? Box{-48, 50, 100, 100} : Box{-42, 48, 88, 88});
}

void standee(Canvas& canvas, const Layer& layer) {
    const Layer model = portrayedModel(layer);
    // The upper end of the view in design points; a hat needs 22 more.
    const double top = model.has("hat") ? 158 : 136;
    if (model.painter != "figure") return canvas.drawFitted(modelEmoji(model, canvas.box().least()), canvas.box());
    if (!layer.has("bust")) return drawModel(canvas, model, {-68, -4, 148, top + 4});
    drawModel(canvas, model, {-64, 24, 144, top - 24});
    // Only the alpha matters here. The lowest 12 percent fades out, so the legs do not end in a
    // hard cut.
    canvas.fadeBy(Paint::vertical(canvas.box(), {{0.88, BLACK}, {1, BLACK.faded(0)}}));
}

constexpr Painter PAINTERS[] = {{"face", face, {80, 80}, 0.88}, {"standee", standee, {260, 280}, 0.9}};

}  // namespace

Canvas modelEmoji(Layer layer, double pixels) {
    layer.text = withSkinTone(layer.text);
    const Canvas plain = emojiPicture(layer, pixels);
    // The edge grows with the picture, so it looks equally thick at each resolution.
    const Canvas emoji = plain.outlined(INK, std::max(plain.width(), plain.height()) / 60.0);
    // The font's animals look to the left.
    const bool isAnimal = layer.painter == "beast" || layer.painter == "flyer";
    // An animal is mirrored unless it has "flip"; anything else is mirrored only if it has it.
    return isAnimal != layer.has("flip") ? emoji.mirrored() : emoji;
}

Files makeModel(const std::string& folder, const std::string& line) {
    const Layer layer = parseLine(line).front();
    const std::string id = std::filesystem::path(folder).filename();
    const std::string picture = fmt::format("{}/{}.png", folder, id);
    const std::string smallPicture = fmt::format("{}/{}_small.png", folder, id);
    Rig rig = modelRig(layer, heightOf(layer) > LARGE_MODEL_HEIGHT ? 3 : 2);
    Files files{{picture, encodePng(rig.packPictures())}, {smallPicture, encodePng(rig.packSmallPictures())}};
    // For the folder "character/7" the key "a" gives "character/7/7_a/7_a.ExportJson". All parts
    // refer to the same two pictures. The size is square except for a figure, which is 91 wide at
    // a height of 130.
    const auto addPart = [&](const std::string& key, const std::vector<Movement>& movements) {
        const std::string name = id + "_" + key;
        const Size size{heightOf(layer) * (layer.painter == "figure" ? 0.7 : 1), heightOf(layer)};
        files[fmt::format("{0}/{1}/{1}.ExportJson", folder, name)] =
            rig.describe(name, picture, size, movements, smallPicture);
    };
    const auto movements = modelMovements(layer);
    addPart("a", movements);
    addPart("b", movements);
    for (const std::string name : SEPARATE_PARTS) {
        // The result is dereferenced unchecked, so each name in SEPARATE_PARTS must also be listed
        // in modelMovements. The part gets the whole movement with all its names, not just this
        // one.
        addPart(name, {*std::ranges::find_if(
                          movements, [&](const Movement& m) { return std::ranges::count(m.names, name) != 0; })});
    }
    return files;
}

std::span<const Painter> portraitPainters() {
    return PAINTERS;
}

}  // namespace art
