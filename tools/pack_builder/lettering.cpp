// Emoji, display words and digit strips, set with Pango.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "painters.h"

namespace art {
namespace {

constexpr double EMOJI_FONT_SIZE = 109;  // the one size that the font holds
// In pixels; emojiPicture enlarges only for pictures that need more than this.
constexpr double LARGEST_PLAIN_EMOJI = 150;
// Words are measured once at this size and the result is scaled in proportion.
constexpr double TRIAL_FONT_SIZE = 64;
constexpr Color WORD_COLOR = rgb(0xffdf7a);
constexpr const char* WORD_FONT = "WenQuanYi Micro Hei";
constexpr const char* DIGIT_FONT = "DejaVu Sans Bold";

/// Text set in a font, with the box of its ink.
class Setting {
public:
    Setting(const std::string& text, const char* family, double size) {
        // Both checks throw from the constructor, so a Setting that exists has text and a glyph
        // for every character.
        if (text.empty()) throw RecipeError("a text or an emoji is missing");
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        _layout.reset(pango_layout_new(context), g_object_unref);
        // The layout keeps its own reference to the context, so this one is given back at once.
        g_object_unref(context);
        PangoFontDescription* font = pango_font_description_from_string(family);
        // An absolute size is in device units rather than typographic points, so screen resolution
        // does not change the pictures.
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(_layout.get(), font);
        pango_font_description_free(font);
        pango_layout_set_alignment(_layout.get(), PANGO_ALIGN_CENTER);
        pango_layout_set_text(_layout.get(), text.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(_layout.get()) > 0) throw RecipeError("no font has \"" + text + "\"");
    }

    Box ink() const {
        PangoRectangle ink;
        pango_layout_get_pixel_extents(_layout.get(), &ink, nullptr);
        // Relative to the layout's top left corner. Text without ink, such as a space, still gets
        // a side of 1, because callers divide by these sides.
        return {1.0 * ink.x, 1.0 * ink.y, std::max(1.0, 1.0 * ink.width), std::max(1.0, 1.0 * ink.height)};
    }

    /// Makes the outline of the letters the canvas's current shape.
    void trace(Canvas& canvas, Point origin) const {
        // Clears what an earlier shape left, so that only the letters are stroked and filled. The
        // origin is the layout's corner, not the ink's.
        cairo_new_path(canvas.cr());
        cairo_move_to(canvas.cr(), origin.x, origin.y);
        pango_cairo_layout_path(canvas.cr(), _layout.get());
    }

    // Draws the glyphs themselves rather than their outline, which keeps the colours of an emoji.
    void show(Canvas& canvas, Point origin) const {
        cairo_move_to(canvas.cr(), origin.x, origin.y);
        pango_cairo_show_layout(canvas.cr(), _layout.get());
    }

private:
    std::shared_ptr<PangoLayout> _layout;
};

// A size of 28 gives about 2.2; below 18.2 the edge stays at 1.4 and above 65 at 5.
double edgeWidth(double fontSize) {
    return std::clamp(fontSize / 13, 1.4, 5.0);
}

/// Fills the traced letters: thickened, lit from above and edged.
void inkLetters(Canvas& canvas, const Box& ink, double fontSize, Color color, Color edge) {
    const double weight = fontSize / 34;
    const Paint face = Paint::vertical(
        ink, {{0, color.lighter(0.7)}, {0.5, color.lighter(0.08)}, {1, color.mixed(rgb(0xb04a10), 0.22)}});
    // Widest first, since each step covers the middle of the one before. A stroke lies half on
    // each side of the outline, so adding twice the edge width leaves exactly one edge width
    // showing around the thickened face.
    canvas.stroke(edge, weight + 2 * edgeWidth(fontSize)).stroke(face, weight).fill(face);
}

// Room on each side for what inkLetters paints beyond the ink: the edge and half the weight, which
// is fontSize / 68 and so fits into fontSize / 60. At 28 this comes to about 3.1.
double wordMargin(const Layer& layer, double fontSize) {
    return layer.has("plain") ? 1 : edgeWidth(fontSize) + fontSize / 60 + 0.5;
}

Size measureWord(const Layer& layer) {
    if (layer.size) return *layer.size;
    const double fontSize = layer.number("font", 28), margin = wordMargin(layer, fontSize);
    const Box ink = Setting(layer.text, WORD_FONT, fontSize).ink();
    // Low text, such as a dash, still gets nearly the height of a full letter. At size 28, ink of
    // 60 by 26 becomes a canvas of 69 by 35.
    return {std::ceil(ink.w + 2 * margin + 2), std::ceil(std::max(ink.h, fontSize * 0.9) + 2 * margin + 2)};
}

double fittingFontSize(const Layer& layer, const Box& box) {
    const Box ink = Setting(layer.text, WORD_FONT, TRIAL_FONT_SIZE).ink();
    const auto fit = [&](const Box& room) {
        // Ink 128 wide and 50 high at the trial size, in a room of 100 by 40, allows 50 by width
        // and 51.2 by height, so 50. Flat text counts as at least 46 high, or a dash would grow
        // huge.
        return TRIAL_FONT_SIZE * std::min(room.w / ink.w, room.h / std::max(ink.h, TRIAL_FONT_SIZE * 0.72));
    };
    // The margin depends on the font size and the font size on the margin. The first fit ignores
    // the margin and comes out too large, so the margin taken from it is ample for the second. The
    // option "font" is only an upper limit, and the floor of 4 wins over it.
    return std::max(4.0, std::min(layer.number("font", 1000), fit(box.inset(wordMargin(layer, fit(box))))));
}

void word(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const double fontSize = fittingFontSize(layer, box);
    const Setting setting(layer.text, WORD_FONT, fontSize);
    // Centres the ink rather than the layout, whose box includes line spacing that would push the
    // letters off the middle.
    const Point origin{box.center().x - setting.ink().center().x, box.center().y - setting.ink().center().y};
    setting.trace(canvas, origin);
    const Color color = layer.colorOr(layer.has("plain") ? INK : WORD_COLOR);
    if (layer.has("plain"))
        canvas.fill(color).stroke(color, fontSize / 40);
    else
        inkLetters(canvas, setting.ink().moved(origin.x, origin.y), fontSize, color,
                   layer.colorOption("edge", color.darker(0.72).mixed(INK, 0.6)));
}

void stamp(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Color color = layer.colorOr(rgb(0xc62f26));
    // Centred on 0,0 because the canvas's origin is moved to the middle before the seal is drawn.
    const Box seal{-box.w * 0.44, -box.h * 0.33, box.w * 0.88, box.h * 0.66};
    // The copy keeps the text and options but only the flag "plain", so word paints flat letters
    // in the seal's colour, without an edge.
    Layer inscription = layer;
    inscription.color = color;
    inscription.flags = {"plain"};
    Canvas words({seal.w * 0.82, seal.h * 0.64});
    word(words, inscription);
    cairo_translate(canvas.cr(), box.w / 2, box.h / 2);
    // Wide stamps tilt less, so their corners stay on the canvas. At 120 by 72 the angle is 0.168
    // radians, and the seal's half height of 23.8 reaches 32.3 of the 36 there are.
    cairo_rotate(canvas.cr(), -std::min(0.22, box.h / box.w * 0.28));
    canvas.rect(seal, 6).fill(rgb(0xfff4dc).faded(0.8)).stroke(color, 3);
    canvas.rect(seal.inset(4), 3).stroke(color, 1);
    canvas.drawFitted(words, {-seal.w * 0.41, -seal.h * 0.32, seal.w * 0.82, seal.h * 0.64});
}

std::vector<std::string> stripCharacters(const Layer& layer) {
    std::vector<std::string> characters;
    for (const char byte : layer.text.empty() ? std::string("0123456789") : layer.text) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character and any other begins one. The
        // check for an empty list keeps back() valid should the text begin with a continuation
        // byte.
        if ((byte & 0xc0) != 0x80 || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

// Here the layer's size is that of one cell, not of the strip: ten digits at the default 33 by 64
// make a strip of 330 by 64.
Size measureDigits(const Layer& layer) {
    const Size cell = layer.size.value_or(Size{33, 64});
    return {cell.w * static_cast<double>(stripCharacters(layer).size()), cell.h};
}

void digits(Canvas& canvas, const Layer& layer) {
    const auto characters = stripCharacters(layer);
    const Size cell{canvas.box().w / static_cast<double>(characters.size()), canvas.box().h};
    const double fontSize = std::min(cell.h * 0.95, cell.w * 1.55);
    const double room = cell.w - 0.5, margin = 2 * edgeWidth(fontSize) + fontSize / 34;
    // "0" is the yardstick for the strip: its middle sets the height of each character and its box
    // sets the lighting, so digits share a line and a comma stays low.
    const Box zero = Setting("0", DIGIT_FONT, fontSize).ink();
    const Color color = layer.colorOr(WORD_COLOR);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Setting setting(characters[i], DIGIT_FONT, fontSize);
        // Each cell is placed from the strip's own origin; without this the shifts and scales
        // would add up from one character to the next.
        const Saved saved(canvas);
        cairo_translate(canvas.cr(), cell.w * (static_cast<double>(i) + 0.5), cell.h / 2);
        // Only squeezes, and only sideways. Characters narrower than "0" count as wide as it, so a
        // "1" is squeezed just as much and keeps its stroke weight.
        cairo_scale(canvas.cr(), std::min(1.0, room / (std::max(zero.w, setting.ink().w) + margin)), 1);
        setting.trace(canvas, {-setting.ink().center().x, -zero.center().y});
        inkLetters(canvas, {0, -zero.h / 2, zero.w, zero.h}, fontSize, color,
                   layer.colorOption("edge", color.darker(0.82)));
    }
}

void emoji(Canvas& canvas, const Layer& layer) {
    Canvas picture = emojiPicture(layer, canvas.box().least());
    // A plain layer takes the colour at full strength, others at half. With "glowing" the emoji
    // keeps its own colours.
    if (layer.color && !layer.has("glowing")) picture.tint(layer.color->faded(layer.has("plain") ? 1 : 0.5));
    canvas.drawFitted(picture, canvas.box().inset(canvas.box().least() > 24 ? 1 : 0));
}

void icon(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Color color = layer.colorOr(rgb(0x7a5a3c));
    canvas.rect(box, layer.has("round") ? box.least() : layer.number("radius", box.least() / 10));
    canvas.fill(Paint::radial({box.w / 2, box.h * 0.42}, box.least() * 0.72,
                              {{0, color.lighter(0.4)}, {0.55, color.darker(0.2)}, {1, color.darker(0.66)}}));
    // Drawn apart from the background, so that the silhouette below is that of the emoji or word
    // alone.
    Canvas subject({box.w, box.h});
    subject.drawFitted(
        isEmoji(layer.text) ? emojiPicture(layer, box.least()) : wordPicture(layer.text, box.h * 0.7, WORD_COLOR),
        box.inset(box.least() * (layer.has("round") ? 0.18 : 0.13)));
    canvas.draw(subject.silhouette(BLACK.faded(0.6), 1 + canvas.width() / 64), box.moved(0, box.h / 32));
    canvas.draw(subject, box);
}

// "word" and "digits" have no fixed default size; measureWord and measureDigits work it out from
// the text.
constexpr Painter PAINTERS[] = {
    {"emoji", emoji, {64, 64}, 0.66}, {"icon", icon, {80, 80}, 0.88},           {"word", word, {}, 0.54, measureWord},
    {"stamp", stamp, {120, 72}, 0.9}, {"digits", digits, {}, 1, measureDigits},
};

}  // namespace

Canvas emojiPicture(const std::string& emoji) {
    const Setting setting(emoji, "Noto Color Emoji", EMOJI_FONT_SIZE);
    const Box ink = setting.ink();
    Canvas canvas({ink.w, ink.h});
    // Shifts the ink's corner to 0,0, since the canvas is only as large as the ink.
    setting.show(canvas, {-ink.x, -ink.y});
    return canvas.trimmed();
}

Canvas emojiPicture(const Layer& layer, double pixels) {
    Canvas picture = emojiPicture(layer.text);
    if (layer.has("hue")) picture.dye(layer.colorOption("hue", WHITE));
    // A whole factor from the font's single size: up to 150 pixels gives 1, 260 gives 2, and from
    // 451 on it stays at 4.
    return picture.enlarged(std::min(4, static_cast<int>(std::ceil(pixels / LARGEST_PLAIN_EMOJI))));
}

Canvas wordPicture(const std::string& text, double fontSize, Color color) {
    // The font size travels as an option, as in a recipe. std::to_string writes plain decimals
    // such as "56.000000", which parseNumber accepts.
    const Layer layer{"word", text, std::nullopt, color, {}, {{"font", std::to_string(fontSize)}}};
    Canvas canvas(measureWord(layer));
    word(canvas, layer);
    return canvas.trimmed();
}

bool isEmoji(const std::string& text) {
    const gunichar first = g_utf8_get_char(text.c_str());
    // Symbols and arrows count as emoji, as does text with U+FE0F, which asks for the emoji form;
    // that catches keycaps, whose first character is an ordinary digit. The text must be valid
    // UTF-8 for g_utf8_get_char.
    return first >= 0x1f000 || (first >= 0x2190 && first < 0x2c00) || text.find("\ufe0f") != std::string::npos;
}

std::span<const Painter> letteringPainters() {
    return PAINTERS;
}

}  // namespace art
