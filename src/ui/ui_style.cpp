/*
 * Keeps the colour and style tables and looks entries up by ids that start at 1. `entry` answers
 * nothing for an id outside its table, and the callers choose what that means: white for a
 * quality, brown for rich text, nothing for a plain font or outline lookup. Styles name their
 * colours by id, so `fromID` goes through the font and outline tables in turn.
 */
#include "ui/ui_style.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/widgets/label.h"

namespace gm::Common::UIStyle {
namespace {

constexpr auto BROWN = pf::Color::hex(0x60391c);
constexpr auto ORANGE = pf::Color::hex(0xff4e00);
constexpr auto WHITE = pf::Color::hex(0xffffff);
// A middle green, which reads on parchment and on dark wells alike; the bright 0x00f30b vanished on parchment.
constexpr auto GREEN = pf::Color::hex(0x12901e);
constexpr auto LIGHT_BROWN = pf::Color::hex(0xecb576);
constexpr auto RED = pf::Color::hex(0xff0000);
constexpr auto YELLOW = pf::Color::hex(0xfff000);
constexpr auto MID_BROWN = pf::Color::hex(0xa77b5b);
constexpr auto GREY = pf::Color::hex(0x656565);
constexpr auto BLUE = pf::Color::hex(0x00aeff);
constexpr auto PURPLE = pf::Color::hex(0xf000ff);

// The place in the list is the id, and the `FONT_COLOR` names and the style rows rely on it.
// Inserting an entry in the middle would recolour every later id.
constexpr std::array FONT_COLORS{
    BROWN, ORANGE, BROWN, WHITE,     GREEN,  GREEN, BROWN,       BROWN, BROWN, LIGHT_BROWN,  //
    RED,   YELLOW, GREEN, MID_BROWN, YELLOW, WHITE, LIGHT_BROWN, GREY,  BLUE,  PURPLE};
// Quality 7, "golden", shows the same orange as quality 5. The names below must keep this order.
constexpr std::array QUALITY_COLOR{WHITE, GREEN, BLUE, PURPLE, ORANGE, RED, ORANGE};
constexpr std::array<std::string_view, 7> QUALITY_NAMES{"white", "green", "blue", "purple", "orange", "red", "golden"};
constexpr std::array OUTLINE_COLORS{pf::Color(32, 19, 19), pf::Color(123, 10, 0)};
// In the order of the `LCColor` codes, which index this table.
constexpr std::array RICH_TEXT_COLORS{WHITE,  RED,   GREEN, BLUE, YELLOW,    ORANGE,
                                      PURPLE, BROWN, BROWN, GREY, MID_BROWN, LIGHT_BROWN};

struct StyleRow {
    int fontColorID;
    double fontSize;
    int outlineColorID = 1;
    // Left out of a row, it is -1; the `{}` in styles 10 to 13 leaves it unset instead.
    std::optional<double> hKerningOffset = -1;
};

constexpr std::array<StyleRow, 26> FONT_CONFIG{{
    {3, 20},  {1, 22},  {4, 22},         {4, 22},        {5, 22},        {8, 22},        {2, 22},
    {2, 22},  {11, 22}, {10, 22, 1, {}}, {9, 22, 1, {}}, {6, 22, 1, {}}, {7, 22, 1, {}}, {12, 22, 2},
    {13, 22}, {13, 16}, {14, 16},        {3, 16},        {3, 18},        {4, 18},        {15, 22},
    {2, 18},  {4, 20},  {17, 20},        {15, 20},       {18, 20},
}};

template <class T, std::size_t N>
std::optional<T> entry(const std::array<T, N>& table, int id) {
    // Checked before the subtraction is used as an index, so zero and negative ids also give
    // nothing.
    if (id < 1 || id > static_cast<int>(N)) return std::nullopt;
    return table[id - 1];
}

}  // namespace

std::optional<pf::Color> fontColor(int index) {
    return entry(FONT_COLORS, index);
}

pf::Color qualityColor(int quality) {
    return entry(QUALITY_COLOR, quality).value_or(WHITE);
}

pf::Color qualityColor(std::string_view name) {
    const auto found = std::find(QUALITY_NAMES.begin(), QUALITY_NAMES.end(), name);
    // "red" is at offset 5 and becomes quality 6. An unknown name gives offset 7, so 8, which is
    // outside the table and therefore white.
    return qualityColor(static_cast<int>(found - QUALITY_NAMES.begin()) + 1);
}

std::optional<pf::Color> outlineColor(int index) {
    return entry(OUTLINE_COLORS, index);
}

Style fromID(int index) {
    const auto row = entry(FONT_CONFIG, index);
    if (!row) return {.fontColor = WHITE};
    return {.fontColor = Util::colorWithId(row->fontColorID),
            .fontSize = row->fontSize,
            .outlineColor = outlineColor(row->outlineColorID),
            .outlineSize = 0,
            .hKerningOffset = row->hKerningOffset};
}

std::string getColorStr(int quality) {
    constexpr int LAST_TAGGED_QUALITY = 6;
    // Quality 7 gets brown here, unlike in `qualityColor`.
    const pf::Color color = quality >= 1 && quality <= LAST_TAGGED_QUALITY ? qualityColor(quality) : BROWN;
    // Two digits for each channel keep leading zeros: blue stays 00aeff.
    return fmt::format(R"(<fontcolor="#{:02x}{:02x}{:02x}">)", color.r, color.g, color.b);
}

pf::Color fontColorByRichText(int code) {
    return entry(RICH_TEXT_COLORS, code).value_or(BROWN);
}

// Only colour and size are applied; the style's outline and kerning are left to the caller.
void apply(pf::Label& label, int styleId) {
    const Style style = fromID(styleId);
    label.setTextColor(style.fontColor);
    label.setFontSize(style.fontSize);
}

}  // namespace gm::Common::UIStyle

namespace gm::Util {

pf::Color colorWithId(int index) {
    return Common::UIStyle::fontColor(index).value_or(pf::colors::White);
}

pf::Color colorWithQualityId(int quality) {
    return Common::UIStyle::qualityColor(quality);
}

}  // namespace gm::Util
