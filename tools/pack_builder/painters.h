// The painters that picture recipes name, and the painting of a whole line.
#pragma once

#include <span>
#include <string_view>

#include "canvas.h"

namespace art {

struct Painter {
    std::string_view name;
    /// Paints the whole of a canvas that has the layer's size.
    void (*paint)(Canvas&, const Layer&);
    Size defaultSize;
    /// The share of the picture that it takes as a later layer without a size.
    double share = 1;
    /// For painters whose size depends on the layer.
    Size (*measure)(const Layer&) = nullptr;
};

std::span<const Painter> panelPainters();
std::span<const Painter> signPainters();
std::span<const Painter> letteringPainters();
std::span<const Painter> portraitPainters();
std::span<const Painter> sceneryPainters();

Canvas paintPicture(const std::string& line);

/// An emoji at the font's own size, about 128 pixels, cut to its ink.
Canvas emojiPicture(const std::string& emoji);
/// The layer's emoji in its `hue`, fine enough to be shown that many pixels across.
Canvas emojiPicture(const Layer& layer, double pixels);
/// Outlined display lettering, cut to its ink.
Canvas wordPicture(const std::string& text, double fontSize, Color color);
bool isEmoji(const std::string& text);

/// A sunburst that fills the canvas.
void paintRays(Canvas& canvas, Color color);

}  // namespace art
