/*
 * Composes a run's glyphs on the CPU into one new texture. The glyphs' rectangles are rounded to
 * pixels and joined into a box, a painter lays coverage from the atlas pages over a clear buffer
 * of that size, and the result goes to a texture with its ink and its place in points. Rectangles
 * count rows from the bottom while buffers and pages count them from the top, so several steps
 * turn the vertical axis over.
 */
#include "platform/text/text_picture.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "platform/render/texture.h"
#include "platform/text/glyph_atlas.h"

namespace pf {
namespace {

/// Pixels counted from the bottom left, as the glyphs' rectangles lie.
struct PixelBox {
    long left, bottom, right, top;
};

// Edges are rounded, not sizes, so rectangles that share an edge still share it in pixels. At
// density 2, x 0.3 and width 1.2 give the edges 1 and 3.
PixelBox pixelsOf(const Rect& rect, double density) {
    return {std::lround(rect.x * density), std::lround(rect.y * density), std::lround(rect.right() * density),
            std::lround(rect.top() * density)};
}

/// Lays each glyph's coverage, in one colour, over what the picture holds.
class Painter {
public:
    // The buffer starts as zeros, which is fully clear. The box must enclose every glyph painted
    // later, since painting does not clip to it.
    Painter(const PixelBox& box, double density)
        : _box(box),
          _density(density),
          _width(box.right - box.left),
          _height(box.top - box.bottom),
          _rgba(static_cast<size_t>(_width * _height) * 4) {}

    void paint(std::span<const GlyphRun::Placed> glyphs, Color color) {
        // As a draw tints white coverage: the colour multiplied by its alpha, then by the coverage.
        const double alpha = color.a / 255.0;
        // The colour is premultiplied: red 255 at alpha 128 becomes 128. Alpha itself is kept as
        // it is.
        const double tint[4] = {color.r * alpha, color.g * alpha, color.b * alpha, color.a * 1.0};
        for (const auto& glyph : glyphs) paintGlyph(glyph, tint);
    }

    Pixels take() { return {static_cast<int>(_width), static_cast<int>(_height), std::move(_rgba)}; }

private:
    void paintGlyph(const GlyphRun::Placed& glyph, const double (&tint)[4]) {
        const Texture& page = *glyph.picture.texture;
        const auto& coverage = page.painting();
        const Size pageSize = page.size();
        const Rect& uv = glyph.picture.uv;
        const long pageX = std::lround(uv.x * pageSize.width);
        // The frame's uv height is negative, so adding it to uv.y gives the glyph's top row in the
        // page.
        const long pageY = std::lround((uv.y + uv.height) * pageSize.height);
        const PixelBox at = pixelsOf(glyph.rect, _density);
        const long pageWidth = static_cast<long>(pageSize.width);
        // Rounding may make the placed rectangle and the page's pixels differ in size; the smaller
        // count keeps the copy within both.
        const long rows = std::min(at.top - at.bottom, std::lround(-uv.height * pageSize.height));
        const long columns = std::min(at.right - at.left, std::lround(uv.width * pageSize.width));
        for (long row = 0; row < rows; ++row) {
            const std::uint8_t* from = &coverage[static_cast<size_t>((pageY + row) * pageWidth + pageX)];
            // Rows count down from the box's top: with the box's top at 30 and the glyph's at 28,
            // its first row is row 2.
            std::uint8_t* to =
                &_rgba[static_cast<size_t>(((_box.top - at.top + row) * _width + at.left - _box.left) * 4)];
            for (long column = 0; column < columns; ++column, to += 4) over(to, from[column], tint);
        }
    }

    // Source over destination, both premultiplied. Opaque white at coverage 51 has share 0.2 and
    // leaves 0.8 of what lies under: over opaque black, each colour channel becomes 51 and alpha
    // 51 + 204 = 255.
    static void over(std::uint8_t* pixel, std::uint8_t coverage, const double (&tint)[4]) {
        if (coverage == 0) return;
        const double share = coverage / 255.0;
        const double under = 1 - tint[3] * share / 255;
        for (int channel = 0; channel < 4; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(std::lround(tint[channel] * share + pixel[channel] * under));
        }
    }

    PixelBox _box;
    double _density;
    // Declared before the buffer, whose initializer reads both.
    long _width, _height;
    std::vector<std::uint8_t> _rgba;
};

/// The part of the picture that is not clear, from its lower left corner.
Rect inkOf(const Pixels& pixels) {
    int left = pixels.width, right = 0, top = pixels.height, bottom = 0;
    for (int row = 0; row < pixels.height; ++row) {
        for (int column = 0; column < pixels.width; ++column) {
            if (pixels.rgba[static_cast<size_t>((row * pixels.width + column) * 4 + 3)] == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    // Turns rows from the top into a height from the bottom: in a picture 20 high, ink ending at
    // row 18 starts at y 2.
    return left < right ? Rect(left, pixels.height - bottom, right - left, bottom - top) : Rect();
}

}  // namespace

std::optional<TextPicture> paintTextPicture(const GlyphRun& run, const TextStyle& style, const std::string& name) {
    std::optional<PixelBox> box;
    for (const auto* glyphs : {&run.outlines, &run.fills}) {
        for (const auto& glyph : *glyphs) {
            const PixelBox at = pixelsOf(glyph.rect, run.density);
            box = box ? PixelBox{std::min(box->left, at.left), std::min(box->bottom, at.bottom),
                                 std::max(box->right, at.right), std::max(box->top, at.top)}
                      : at;
        }
    }
    // An emptied run has no glyphs and ends here, before anything is divided by its density of 0.
    if (!box || box->right <= box->left || box->top <= box->bottom) return std::nullopt;
    Painter painter(*box, run.density);
    // Outlines go first, so that no glyph's outline covers a neighbour's fill.
    painter.paint(run.outlines, style.outlineColor);
    painter.paint(run.fills, style.color);
    Pixels pixels = painter.take();
    const Rect ink = inkOf(pixels);
    // Glyphs in wholly transparent colours leave no ink.
    if (ink.isEmpty()) return std::nullopt;
    // Read before the pixels are moved into the texture.
    const Size size(pixels.width, pixels.height);
    auto texture = std::make_shared<Texture>(name, std::move(pixels));
    // So that a purge moves it with the pictures of its page, which can then go.
    Engine::current().pictures().trackPainted(texture);
    SpriteFrame picture{std::move(texture), {0, 1, 1, -1}, size, std::nullopt, ink};
    // Taken from the rounded box, so that one texel covers one pixel at this density.
    const Rect rect(box->left / run.density, box->bottom / run.density, size.width / run.density,
                    size.height / run.density);
    return TextPicture{std::move(picture), rect, run.density};
}

}  // namespace pf
