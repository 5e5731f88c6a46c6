/*
 * Paints a recipe line as a stack of layers, the first of which sets the size of the picture. Each
 * layer is painted on a canvas of its own by the painter it names, passes through its effects and
 * is then placed on the picture, so later layers cover earlier ones.
 */
#include <algorithm>
#include <cmath>

#include "painters.h"

namespace art {
namespace {

const Painter& painterOf(const Layer& layer) {
    for (const auto family :
         {panelPainters(), signPainters(), letteringPainters(), portraitPainters(), sceneryPainters()}) {
        const auto found = std::ranges::find(family, layer.painter, &Painter::name);
        if (found != family.end()) return *found;
    }
    throw RecipeError("there is no painter \"" + layer.painter + "\"");
}

Size ownSize(const Layer& layer) {
    const Painter& painter = painterOf(layer);
    if (painter.measure != nullptr) return painter.measure(layer);
    return layer.size.value_or(painter.defaultSize);
}

// Only later layers come here. A size or a `font` option sends them to their own size; otherwise
// they take a share of the picture, and a word is held to 0.78 of its width.
Size sizeWithin(const Layer& layer, const Box& picture) {
    if (layer.size || layer.has("font")) return ownSize(layer);
    const double share = painterOf(layer).share;
    if (layer.painter == "word") return {std::round(picture.w * 0.78), std::round(picture.h * share)};
    return {std::round(picture.w * share), std::round(picture.h * share)};
}

/// Shrinks the picture to make room for a blur of its shape behind it.
Canvas withHalo(const Canvas& picture, Color color, double drop, int strength) {
    const Box box = picture.box();
    // For a shorter side of 100 the margin is 9. The shadow, with a drop of 0.4, then blurs by 2
    // and moves down 3.6, while the glow blurs by 4 and stays centered.
    const double margin = std::clamp(box.least() * 0.09, 1.0, 12.0);
    Canvas shrunk({box.w, box.h}), result({box.w, box.h});
    shrunk.draw(picture, box.inset(margin));
    const Canvas halo = shrunk.silhouette(color, std::max(1, static_cast<int>(margin * (1 - drop) / 2)));
    for (int i = 0; i < strength; ++i) result.draw(halo, box.moved(0, margin * drop));
    result.draw(shrunk, box);
    return result;
}

Canvas paintLayer(const Layer& layer, Size size) {
    Canvas canvas(size);
    painterOf(layer).paint(canvas, layer);
    // Order matters: the tints come before the halos so as not to color them, and a glow added
    // after a shadow surrounds both.
    if (layer.has("flip")) canvas = canvas.mirrored();
    if (layer.has("grey")) canvas.desaturate();
    if (layer.has("dim")) canvas.tint(BLACK.faded(0.28));
    if (layer.has("lit")) canvas.tint(rgb(0xfff3c8).faded(0.25));
    if (layer.has("shadowed")) canvas = withHalo(canvas, BLACK.faded(0.55), 0.4, 1);
    if (layer.has("glowing")) canvas = withHalo(canvas, layer.colorOr(GOLD).lighter(0.35), 0, 3);
    return canvas;
}

void place(Canvas& picture, const Canvas& painted, const Layer& layer) {
    const Saved saved(picture);
    // Offsets count upwards from the center, hence the minus for y. The origin moves to the
    // layer's middle, so it turns about its own center.
    const Point center = picture.box().center(), offset = layer.offset();
    const Box box = painted.box();
    // On whole pixels, so that a layer that is not turned stays sharp.
    cairo_translate(picture.cr(), std::round(center.x + offset.x - box.w / 2) + box.w / 2,
                    std::round(center.y - offset.y - box.h / 2) + box.h / 2);
    cairo_rotate(picture.cr(), radians(layer.number("turn", 0)));
    picture.draw(painted, box.moved(-box.w / 2, -box.h / 2), layer.number("alpha", 1));
}

}  // namespace

Canvas paintPicture(const std::string& line) {
    const auto layers = parseLine(line);
    const Size size = ownSize(layers.front());
    Canvas picture(size);
    for (const auto& layer : layers) {
        place(picture, paintLayer(layer, &layer == &layers.front() ? size : sizeWithin(layer, picture.box())), layer);
    }
    return picture;
}

}  // namespace art
