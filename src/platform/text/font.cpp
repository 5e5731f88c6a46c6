/*
 * Measures, wraps and draws text with one FreeType face. Measuring works in the font's own units
 * and scales the result, so it does not depend on the pixel size that drawing last set. Wrapping
 * splits the text into paragraphs, fills lines by summed advances and looks back for a place to
 * break. Drawing loads an outline, swaps in a look-alike for an empty one, grows it if asked and
 * turns it into a coverage bitmap. The face, the cached advances and the current size are shared
 * by these calls.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/utf8.h"
#include "platform/text/font_file.h"
#include "platform/text/line_breaks.h"

namespace pf {
namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Chinese characters and their marks, between any two of which a line may break.
bool isWide(char32_t character) {
    return character >= 0x2E80;
}

// The bans come first and win over the permissions. No break falls before a space, so a run of
// spaces stays with the word before it.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || mayNotBeginLine(after) || mayNotEndLine(before)) return false;
    return before == ' ' || isWide(before) || isWide(after);
}

/// How many characters of a paragraph go on its first line: at least one, unless it is empty.
size_t firstLineLength(Font& font, std::u32string_view text, double fontSize, double maxWidth) {
    if (maxWidth <= 0) return text.size();
    double width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        width += font.advance(text[i], fontSize);
        // The first character stays even if it is too wide, so that each line takes at least one.
        // A space may overhang, as `wrapParagraph` drops it at a break. The small margin absorbs
        // rounding in the sum.
        if (i == 0 || text[i] == ' ' || width <= maxWidth + 1e-6) continue;
        // With advances of 1 and a width of 4, "ab cd" overflows at "d" (i = 4). No break is
        // allowed before "d", but one is after the space, so the cut is 3.
        for (size_t cut = i; cut > 0; --cut) {
            if (mayBreakBetween(text[cut - 1], text[cut])) return cut;
        }
        // A word longer than the line is split where it overflows.
        return i;
    }
    return text.size();
}

void wrapParagraph(Font& font, std::u32string_view text, double fontSize, double maxWidth,
                   std::vector<TextLine>& lines) {
    // Runs once even for an empty paragraph, so a blank line in the text becomes an empty line.
    do {
        TextLine line{std::u32string(text.substr(0, firstLineLength(font, text, fontSize, maxWidth)))};
        text.remove_prefix(line.characters.size());
        while (!text.empty() && line.characters.ends_with(U' ')) line.characters.pop_back();
        // Summed afresh, since spaces at a break are gone by now; those that end the paragraph
        // still count.
        for (const char32_t character : line.characters) line.width += font.advance(character, fontSize);
        lines.push_back(std::move(line));
    } while (!text.empty());
}

/// Characters that the font maps to an empty glyph, and the look-alikes drawn in their place.
constexpr std::pair<char32_t, char32_t> STAND_INS[] = {
    {U'\u2164', U'V'},       // Roman numeral five
    {U'\u2169', U'X'},       // Roman numeral ten
    {U'\u223C', U'~'},       // tilde operator
    {U'\u212B', U'\u00C5'},  // angstrom sign
};

std::optional<char32_t> standInFor(char32_t character) {
    for (const auto& [empty, standIn] : STAND_INS) {
        if (empty == character) return standIn;
    }
    return std::nullopt;
}

/// Into the face's glyph slot, as an outline; true when it fails.
bool loadOutline(FT_Face face, char32_t character) {
    // Bitmaps embedded in the font are passed over, because `render` needs an outline to shift and
    // to stroke.
    return FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0;
}

FT_Fixed toSixtyFourths(double pixels) {
    return std::lround(pixels * 64);
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
    for (int row = 0; row < bitmap.height && bitmap.width > 0; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width, while `coverage` is
        // packed without gaps.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    std::unique_ptr<FontFile> file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Fixed currentSize = 0;
    std::unordered_map<char32_t, double> advances;  ///< As shares of the font size.

    // Runs before the members are destroyed, so `file` is still there while FreeType closes the
    // face that reads from it. The stroker goes first, as its memory comes from the library.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // In an em of 2048 units, 1024 units are 0.5, which is 10 points at size 20.
    double share(double fontUnits) const { return fontUnits / face->units_per_EM; }
};

Font::Font() : _face(std::make_unique<Face>()) {
    _face->file = FontFile::open(FONT_FILE);
    // Each step needs the one before it, and FreeType's calls answer nonzero on an error, so the
    // chain stops at the first failure.
    if (!_face->file || FT_Init_FreeType(&_face->library) || _face->file->openFace(_face->library, 0, &_face->face) ||
        FT_Stroker_New(_face->library, &_face->stroker)) {
        throw Error(std::string("cannot open the font ") + FONT_FILE);
    }
}

Font::~Font() = default;

double Font::advance(char32_t character, double fontSize) {
    // A tab is as wide as the font size; other control characters take no room.
    if (character < ' ') return character == '\t' ? fontSize : 0;
    const auto [entry, isNew] = _face->advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled units make one cached value serve all sizes. If the call fails, `units` stays 0
        // and the character gets no width.
        FT_Get_Advance(_face->face, FT_Get_Char_Index(_face->face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = _face->share(static_cast<double>(units));
    }
    return entry->second * fontSize;
}

double Font::lineHeight(double fontSize) const {
    // FreeType's descender is normally negative, so subtracting it adds the depth. 1900 and -500
    // in an em of 2048 give 23.4 at size 20, rounded up to 24.
    return std::ceil(_face->share(_face->face->ascender - _face->face->descender) * fontSize);
}

double Font::ascent(double fontSize) const {
    return std::round(_face->share(_face->face->ascender) * fontSize);
}

std::vector<TextLine> Font::wrap(std::string_view text, double fontSize, double maxWidth) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    const std::u32string characters = utf8::decode(text);
    // U+FFFD may also stand in the text itself, so finding it is not enough to report an error.
    if (characters.find(utf8::REPLACEMENT) != characters.npos && !utf8::isValid(text)) {
        report("invalid UTF-8 in the text: " + utf8::encode(characters));
    }
    // The `<=` gives a text that ends in a newline a last, empty line.
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        wrapParagraph(*this, std::u32string_view(characters).substr(start, end - start), fontSize, maxWidth, lines);
        start = end + 1;
    }
    return lines;
}

Size Font::measure(std::string_view text, double fontSize, double maxWidth) {
    return measure(wrap(text, fontSize, maxWidth), fontSize, 0);
}

Size Font::measure(const std::vector<TextLine>& lines, double fontSize, double lineSpacing) const {
    if (lines.empty()) return {};
    double width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    // Spacing goes between lines, not after the last: three lines of 24 with a spacing of 4 take 3
    // * 28 - 4 = 80.
    return {std::ceil(width), static_cast<double>(lines.size()) * (lineHeight(fontSize) + lineSpacing) - lineSpacing};
}

GlyphBitmap Font::render(char32_t character, double pixelSize, double outline) {
    const FT_Face face = _face->face;
    if (const FT_Fixed size = toSixtyFourths(pixelSize); size != _face->currentSize) {
        // At 72 dots per inch a point is a pixel, so the size counts as pixels.
        if (FT_Set_Char_Size(face, 0, size, 72, 72)) return {};
        _face->currentSize = size;
    }
    if (character <= ' ' || loadOutline(face, character)) return {};
    FT_Pos shift = 0;
    if (const auto standIn = standInFor(character); standIn && face->glyph->outline.n_points == 0) {
        // Kept now, because loading the look-alike overwrites the glyph slot.
        const FT_Pos wanted = face->glyph->advance.x;
        if (loadOutline(face, *standIn)) return {};
        // In 64ths, advances of 1280 and 832 differ by 448; 448 / 128 gives 3, so the shift is
        // 192, or 3 pixels.
        shift = (wanted - face->glyph->advance.x) / 128 * 64;  // centred, on whole pixels, in the space it stands in
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (shift != 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Translate(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, shift, 0);
    }
    if (outline > 0) {
        FT_Stroker_Set(_face->stroker, toSixtyFourths(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, whose filled shape is the grown glyph, and frees the glyph that
        // it replaces.
        FT_Glyph_StrokeBorder(&glyph, _face->stroker, false, true);
    }
    GlyphBitmap bitmap;
    // On success the bitmap replaces the outline in `glyph`; on failure the outline stays. Either
    // way there is one glyph left to free below.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        bitmap = copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace pf
