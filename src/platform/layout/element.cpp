/*
 * Turns an expansion, a kind with its list of key and value words, into an Element that the layout
 * can measure. interpret applies the words in order, so a later word overrides an earlier one on
 * the same field. Words that fill one field from a plain value are found in the tables; applyWord
 * takes the rest, whose values have a form of their own. An unknown kind or word throws, and the
 * message is given the element's kind and name on its way out.
 */
#include "platform/layout/element.h"

#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/layout/expander.h"

namespace pf::layout {
namespace {

template <class T>
struct Named {
    std::string_view name;
    T value;
};

constexpr Named<Kind> KINDS[] = {{"panel", Kind::Panel},   {"image", Kind::Image},   {"label", Kind::Label},
                                 {"digits", Kind::Digits}, {"button", Kind::Button}, {"check", Kind::Check},
                                 {"slider", Kind::Slider}, {"bar", Kind::Bar},       {"scroll", Kind::Scroll},
                                 {"list", Kind::List},     {"edit", Kind::Edit}};
constexpr Named<Flow> FLOWS[] = {{"row", Flow::Row}, {"col", Flow::Column}, {"grid", Flow::Grid}};
constexpr Named<HAlign> H_ALIGNS[] = {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
constexpr Named<VAlign> V_ALIGNS[] = {{"top", VAlign::Top}, {"middle", VAlign::Center}, {"bottom", VAlign::Bottom}};
constexpr Named<double> SHARES[] = {{"start", 0}, {"center", 0.5}, {"end", 1}};
constexpr Named<Vec2> SIDES[] = {{"tl", anchor::TopLeft},    {"t", anchor::Top},    {"tr", anchor::TopRight},
                                 {"l", anchor::Left},        {"c", anchor::Center}, {"r", anchor::Right},
                                 {"bl", anchor::BottomLeft}, {"b", anchor::Bottom}, {"br", anchor::BottomRight}};

// A member pointer for each word lets applyTabled write the field without a branch per word, so a
// new flag needs just a row here.
constexpr Named<bool Element::*> FLAGS[] = {
    {"free", &Element::free},       {"hidden", &Element::hidden},     {"ghost", &Element::ghost},
    {"clip", &Element::clip},       {"grey", &Element::grey},         {"disabled", &Element::disabled},
    {"flipx", &Element::flipX},     {"flipy", &Element::flipY},       {"fit", &Element::fit},
    {"reverse", &Element::reverse}, {"selected", &Element::selected}, {"inside", &Element::titleInside},
    {"both", &Element::bothWays},   {"nobounce", &Element::noBounce}, {"horizontal", &Element::horizontal},
    {"numeric", &Element::numeric}, {"password", &Element::password}, {"multiline", &Element::multiline}};
constexpr Named<std::string Element::*> STRINGS[] = {
    {"#", &Element::name},           {"text", &Element::text},          {"sheet", &Element::sheet},
    {"picture", &Element::picture},  {"off", &Element::offPicture},     {"pressed", &Element::pressedPicture},
    {"mark", &Element::markPicture}, {"track", &Element::trackPicture}, {"thumb", &Element::thumbPicture}};
constexpr Named<double Element::*> REALS[] = {{"scale", &Element::scale},
                                              {"rotate", &Element::rotation},
                                              {"opacity", &Element::opacity},
                                              {"font", &Element::fontSize},
                                              {"percent", &Element::percent}};
constexpr Named<int Element::*> INTEGERS[] = {
    {"z", &Element::zOrder}, {"tag", &Element::tag}, {"cols", &Element::columns}, {"max", &Element::maxLength}};
constexpr Named<std::optional<Color> Element::*> COLORS[] = {
    {"color", &Element::color}, {"ink", &Element::ink}, {"fill", &Element::fill}, {"outline", &Element::outline}};

template <class T, size_t N>
std::optional<T> lookUp(const Named<T> (&table)[N], std::string_view name) {
    for (const Named<T>& entry : table) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

template <class T, size_t N>
T require(const Named<T> (&table)[N], std::string_view name) {
    if (const auto value = lookUp(table, name)) return *value;
    throw Error(fmt::format("unknown value \"{}\"", name));
}

/// One number stands for both.
Vec2 parsePair(std::string_view text, char separator = ',') {
    const auto parts = split(text, separator);
    if (parts.size() > 2) throw Error(fmt::format("\"{}\" is not a pair", text));
    // With a single part, front and back are the same: "3" gives 3 and 3, "3,5" gives 3 and 5.
    return {parseNumber(parts.front()), parseNumber(parts.back())};
}

Insets parseInsets(std::string_view text) {
    const auto parts = split(text, ',');
    if (parts.size() == 4) {
        // The last of four numbers goes to the front, so "1,2,3,4" is stored as 4, 1, 2, 3; a pair
        // of 5 and 8 becomes 5, 8, 5, 8. Three numbers are refused by parsePair.
        return {parseNumber(parts[3]), parseNumber(parts[0]), parseNumber(parts[1]), parseNumber(parts[2])};
    }
    const Vec2 pair = parsePair(text);
    return {pair.x, pair.y, pair.x, pair.y};
}

// "40" is 40 points, "50%-10" half the room less 10, "*" all of the room and "*-20" all but 20. A
// star stands for the share itself, so nothing may come before it.
Length parseLength(std::string_view text) {
    const size_t mark = text.find_first_of("*%");
    if (mark == std::string_view::npos) return {0, parseNumber(text)};
    if (text[mark] == '*' && mark > 0) throw Error(fmt::format("\"{}\" is not a length", text));
    const std::string_view points = text.substr(mark + 1);
    return {text[mark] == '*' ? 1 : parseNumber(text.substr(0, mark)) / 100, points.empty() ? 0 : parseNumber(points)};
}

// An empty side leaves that length as it was: "x40" sets only the height, while "40" without an x
// sets both.
void applySize(Element& element, std::string_view text) {
    const auto sides = split(text, 'x');
    if (!sides.front().empty()) element.width = parseLength(sides.front());
    if (!sides.back().empty()) element.height = parseLength(sides.back());
}

Place parsePlace(std::string_view text) {
    const auto parts = split(text, ':');
    if (const auto side = lookUp(SIDES, parts.front())) {
        if (parts.size() == 1) return {side, {}};
        // One number moves inwards only along the axes that have an edge.
        const Vec2 offset = parsePair(parts.back());
        // The comma tells two numbers from one that parsePair has doubled; a written pair is kept
        // as it is, also on an axis without an edge.
        if (parts.back().find(',') != std::string::npos) return {side, offset};
        // "t:10" gives (0, 10), as the top has no edge to the left or right, and "tr:10" gives
        // (10, 10).
        return {side, {side->x == 0.5 ? 0 : offset.x, side->y == 0.5 ? 0 : offset.y}};
    }
    return {std::nullopt, parsePair(text)};
}

// Answers whether the key was in a table. The flow and alignment words are the value themselves,
// so whatever is written after them is ignored.
bool applyTabled(Element& element, const Word& word, const Palette& palette) {
    const auto& [key, value] = word;
    if (const auto flag = lookUp(FLAGS, key)) {
        // A flag written without a value is on; only "no" turns it off, which lets a later word
        // undo an earlier one.
        element.** flag = value != "no";
    } else if (const auto text = lookUp(STRINGS, key)) {
        element.** text = value;
    } else if (const auto real = lookUp(REALS, key)) {
        element.** real = parseNumber(value);
    } else if (const auto integer = lookUp(INTEGERS, key)) {
        element.** integer = static_cast<int>(parseNumber(value));
    } else if (const auto color = lookUp(COLORS, key)) {
        // A bare colour word asks the palette for "dark"; a palette without that name makes
        // parseColor throw.
        element.** color = parseColor(value.empty() ? "dark" : value, palette);
    } else if (const auto flow = lookUp(FLOWS, key)) {
        element.flow = *flow;
    } else if (const auto hAlign = lookUp(H_ALIGNS, key)) {
        element.hAlign = hAlign;
    } else if (const auto vAlign = lookUp(V_ALIGNS, key)) {
        element.vAlign = vAlign;
    } else {
        return false;
    }
    return true;
}

void applyWord(Element& element, const Word& word, const Palette& palette) {
    if (applyTabled(element, word, palette)) return;
    const auto& [key, value] = word;
    if (key == "size") {
        applySize(element, value);
    } else if (key == "auto") {
        // Forgets any size set by earlier words, so that the builder works it out.
        element.width = element.height = std::nullopt;
    } else if (key == "@") {
        element.place = parsePlace(value);
    } else if (key == "anchor") {
        element.anchor = parsePair(value);
    } else if (key == "pad") {
        element.padding = parseInsets(value);
    } else if (key == "gap") {
        element.gap = parsePair(value);
    } else if (key == "align") {
        element.align = require(SHARES, value);
    } else if (key == "justify") {
        element.spread = value == "spread";
        // Spreading puts the spare room into the gaps, so the share that would also shift the
        // whole line is 0.
        element.justify = element.spread ? 0 : require(SHARES, value);
    } else if (key == "touch" || key == "notouch") {
        element.touch = key == "touch";
    } else if (key == "slice") {
        element.slice = value != "no";
        // Insets belong to a slice with a value; "no" and a bare word both drop those set before.
        element.insets = value.empty() || !element.slice ? std::nullopt : std::optional(parseInsets(value));
    } else if (key == "cell") {
        const Vec2 cell = parsePair(value, 'x');
        element.cell = {cell.x, cell.y};
    } else if (key == "first" && value.size() == 1) {
        element.firstGlyph = value.front();
    } else {
        throw Error(fmt::format("unknown word \"{}\"", key));
    }
}

std::string describe(const Expansion& expansion) {
    std::string name;
    for (const Word& word : expansion.words) {
        if (word.key == "#") name = " #" + word.value;
    }
    return expansion.kind + name;
}

}  // namespace

Element interpret(const Expansion& expansion, const Palette& palette) {
    Element element;
    try {
        element.kind = require(KINDS, expansion.kind);
        for (const Word& word : expansion.words) applyWord(element, word, palette);
        // Checked after all the words, so their order does not matter; fillGrid divides by the
        // number of columns.
        if (element.columns < 1) throw Error("a grid needs a column");
        if (element.fontSize < 1 || element.fontSize > 500) throw Error("the font size is out of range");
    } catch (const Error& error) {
        throw Error(fmt::format("{} in \"{}\"", error.what(), describe(expansion)));
    }
    // Outside the try block, so that an error in a child names the child alone and not each parent
    // above it.
    for (const Expansion& child : expansion.children) element.children.push_back(interpret(child, palette));
    return element;
}

Color parseColor(const std::string& text, const Palette& palette) {
    const auto named = palette.find(text);
    // Names are looked up once: a palette entry has to be a hex colour, not another name.
    const std::string& hex = named == palette.end() ? text : named->second;
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw Error(fmt::format("\"{}\" is not a colour", text));
    }
    // Past the end the channel is 255, so "#ff8000" gives 255, 128, 0 and a fourth channel of 255.
    // The check above keeps stoi from meeting anything but hex digits.
    const auto channel = [&](size_t at) { return at < hex.size() ? std::stoi(hex.substr(at, 2), nullptr, 16) : 255; };
    return {channel(1), channel(3), channel(5), channel(7)};
}

}  // namespace pf::layout
