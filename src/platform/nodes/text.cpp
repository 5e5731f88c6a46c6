/*
 * Breaks text into lines when its text, style or area changes, and places its glyphs only when a
 * pixel density is known. The result is kept for one density, as a run of glyphs or as one painted
 * picture; setters drop what they make stale and prepare rebuilds it. The methods that work ahead
 * use the same density as draw, so that draw finds their work ready.
 */
#include "platform/nodes/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/phrase_lines.h"
#include "platform/text/text_picture.h"

namespace pf {

namespace {

/// Rounds a node's scale up to one of a few steps, so that a growing text is not rendered anew in every frame.
double renderScale(const Transform& transform) {
    // The longer of the two axes decides, so text stretched one way is rendered finely enough for
    // it.
    const double squared = std::max(transform.a * transform.a + transform.b * transform.b,
                                    transform.c * transform.c + transform.d * transform.d);
    // Returns exactly 1 for nearly unscaled text, as draw compares with 1 to decide on snapping.
    if (std::abs(squared - 1) < 0.01) return 1;
    constexpr double STEPS_PER_DOUBLING = 3;
    // Halving the logarithm of the square gives that of the scale, which is held between 0.5 and
    // 4.
    const double doublings = std::log2(squared > 0.25 ? std::min(squared, 16.0) : 0.25) / 2;
    // Scale 1.5 is 0.585 doublings, or 1.75 steps; rounded up to 2 steps, that renders at about
    // 1.59.
    return std::exp2(std::ceil(doublings * STEPS_PER_DOUBLING) / STEPS_PER_DOUBLING);
}

double snap(double points, double density) {
    return std::round(points * density) / density;
}

/// The share of the spare room that lies before the text.
double leadingShare(auto alignment) {
    // Relies on the enumerators' values: 0, 1 and 2 put none, half or all of the spare room before
    // the text.
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) : _text(std::move(text)), _style(style) {
    setAnchor(anchor::Center);
    layOut();
}

Text::Text(std::string text, double fontSize, Color color) : Text(std::move(text), TextStyle{fontSize, color}) {}

void Text::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    layOut();
}

void Text::setStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    layOut();
}

void Text::setFontSize(double fontSize) {
    TextStyle changed = _style;
    changed.fontSize = fontSize;
    setStyle(changed);
}

void Text::setTextColor(Color color) {
    // Placed glyphs are tinted as they are drawn, so only the painted picture goes stale.
    if (color != _style.color) _picture.reset();
    _style.color = color;
}

void Text::setOutline(Color color, double width) {
    _style.outlineColor = color;
    _style.outlineWidth = width;
    // Lines are wrapped and measured without the outline, so they stay; only the placed glyphs and
    // the picture go.
    _glyphs.reset();
    _picture.reset();
}

void Text::setDrawnWhole(bool whole) {
    _drawnWhole = whole;
    _picture.reset();
}

void Text::setAlignment(HAlign horizontal, VAlign vertical) {
    _style.hAlign = horizontal;
    _style.vAlign = vertical;
    _glyphs.reset();
    _picture.reset();
}

void Text::setArea(Size area) {
    if (area == _area) return;
    _area = area;
    layOut();
}

void Text::layOut() {
    _glyphs.reset();
    _picture.reset();
    _lines.clear();
    _textSize = {};
    if (!_text.empty()) {
        Font& font = Engine::current().font();
        _lines = font.wrap(_text, _style.fontSize, _area.width);
        _textSize = font.measure(_lines, _style.fontSize, _style.lineSpacing);
        // Needs the first wrap, which tells whether the text takes more than one line at all.
        if (_breaksBetweenPhrases && _lines.size() > 1) breakLinesBetweenPhrases(font);
    }
    // The base method is called on purpose: the override would make the measured size the area,
    // and so fix the wrapping width.
    Node::setSize(
        {_area.width > 0 ? _area.width : _textSize.width, _area.height > 0 ? _area.height : _textSize.height});
}

void Text::setBreaksBetweenPhrases(bool breaks) {
    if (std::exchange(_breaksBetweenPhrases, breaks) != breaks) layOut();
}

void Text::breakLinesBetweenPhrases(Font& font) {
    _lines = font.wrap(breakBetweenPhrases(_text, _style.fontSize, _area.width), _style.fontSize, _area.width);
    _textSize = font.measure(_lines, _style.fontSize, _style.lineSpacing);
}

std::shared_ptr<const GlyphRun> Text::placeGlyphs(double density) const {
    Font& font = Engine::current().font();
    GlyphAtlas& atlas = Engine::current().service<GlyphAtlas>();
    auto run = atlas.newRun(density);
    const auto put = [&](std::vector<GlyphRun::Placed>& into, char32_t character, Vec2 pen, double outline) {
        // Glyphs are rendered in pixels, so sizes are multiplied by the density here and divided
        // by it again below.
        const Glyph& glyph = atlas.glyph(character, _style.fontSize * density, outline * density);
        // Leaves only this glyph out; the caller still advances the pen, so its room in the line
        // is kept.
        if (!glyph.picture.texture) return;
        const Vec2 corner = Vec2(snap(pen.x, density), snap(pen.y, density)) + glyph.offset / density;
        into.push_back({glyph.picture, {corner, glyph.picture.size * (1 / density)}});
    };

    // Heights count upwards: text 40 high in a node of 100 with a share of one half starts at 100
    // - 30 = 70.
    const double top = height() - (height() - _textSize.height) * leadingShare(_style.vAlign);
    Vec2 pen(0, top - font.ascent(_style.fontSize));
    for (const TextLine& line : _lines) {
        pen.x = (width() - line.width) * leadingShare(_style.hAlign);
        for (const char32_t character : line.characters) {
            // Outlines are gathered apart from fills, so that draw can lay all of them down first
            // and none covers a neighbour's fill.
            if (_style.outlineWidth > 0) put(run->outlines, character, pen, _style.outlineWidth);
            put(run->fills, character, pen, 0);
            pen.x += font.advance(character, _style.fontSize);
        }
        pen.y -= font.lineHeight(_style.fontSize) + _style.lineSpacing;
    }
    return run;
}

double Text::densityAt(double pixelsPerPoint, double scale) const {
    // Caps the glyph size in pixels. Callers rule out a font size of 0 before this division.
    return std::min(pixelsPerPoint * scale, GlyphAtlas::LARGEST_PIXEL_SIZE / _style.fontSize);
}

void Text::placeGlyphsAhead(const Transform& toScreen, double pixelsPerPoint) {
    if (_lines.empty() || _style.fontSize <= 0) return;
    prepare(densityAt(pixelsPerPoint, renderScale(toScreen)));
}

void Text::orderGlyphsAhead(const Transform& toScreen, double pixelsPerPoint, std::vector<GlyphOrder>& orders) const {
    if (_lines.empty() || _style.fontSize <= 0) return;
    const double density = densityAt(pixelsPerPoint, renderScale(toScreen));
    // Nothing is ordered when the form that draw will use is already there for this density.
    if (_drawnWhole ? _picture && _picture->density == density : _glyphs && _glyphs->density == density) return;
    for (const TextLine& line : _lines) {
        for (const char32_t character : line.characters) {
            if (_style.outlineWidth > 0) {
                orders.push_back({character, _style.fontSize * density, _style.outlineWidth * density});
            }
            orders.push_back({character, _style.fontSize * density, 0});
        }
    }
}

void Text::prepare(double density) {
    if (!_drawnWhole) {
        if (!_glyphs || _glyphs->density != density) _glyphs = placeGlyphs(density);
        return;
    }
    if (_picture && _picture->density == density) return;
    // The glyphs are read from their pages at once, and not kept: a purge of the glyph atlas leaves the picture be.
    const auto painted = paintTextPicture(*placeGlyphs(density), _style, _text);
    // A failed painting is kept as an empty picture with its density, so it is not tried again
    // each frame; draw skips it for want of a texture.
    _picture = std::make_shared<const TextPicture>(painted.value_or(TextPicture{.density = density}));
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    if (_lines.empty() || state.color.a == 0 || _style.fontSize <= 0) return;
    const double pixels = renderer.pixelsPerPoint();
    const double scale = renderScale(state.transform);
    // Must come before the drawing below, which reads the glyphs or the picture without checking
    // that they exist.
    prepare(densityAt(pixels, scale));

    DrawState ink = state;
    if (scale == 1) {  // Glyph pixels then fall on window pixels.
        ink.transform.tx = snap(ink.transform.tx, pixels);
        ink.transform.ty = snap(ink.transform.ty, pixels);
    }
    if (_drawnWhole) {
        // The picture was painted with the style, so only the node's own colour is applied here.
        if (_picture->picture.texture) renderer.drawFrame(_picture->picture, _picture->rect, ink);
        return;
    }
    ink.color = state.color * _style.outlineColor;
    for (const auto& glyph : _glyphs->outlines) renderer.drawFrame(glyph.picture, glyph.rect, ink);
    ink.color = state.color * _style.color;
    for (const auto& glyph : _glyphs->fills) renderer.drawFrame(glyph.picture, glyph.rect, ink);
}

}  // namespace pf
