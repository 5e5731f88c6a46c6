/*
 * Turns a recipe line into layers: the line is cut into words, an unquoted "+" closes a layer, and
 * the words of each layer are sorted into painter, size, colour, flags, options and text. An
 * unquoted argument is tried as option, size, colour, flag and text in that order and lands in the
 * first kind it fits. The first word that fits nothing becomes the text, and a second one throws.
 * Option values stay strings until number, colorOption or offset parses them, so a bad value is
 * reported only when it is asked for.
 */
#include "layer.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace art {
namespace {

// The error message in parseSize repeats this number.
constexpr double LARGEST_SIDE = 4096;

constexpr std::string_view FLAGS[] = {"flip",  "grey",   "dim",    "lit",   "shadowed", "glowing", "hollow", "plain",
                                      "round", "across", "right",  "left",  "up",       "down",    "bust",   "sky",
                                      "far",   "near",   "loop",   "once",  "robe",     "armor",   "sword",  "axe",
                                      "bow",   "dagger", "hammer", "spear", "staff",    "gun",     "alone"};

constexpr std::string_view OPTIONS[] = {"at",    "turn", "alpha", "radius", "edge",  "width",   "to",
                                        "font",  "hold", "cape",  "wings",  "skin",  "hat",     "time",
                                        "moves", "seed", "pitch", "slice",  "model", "horizon", "hue"};

struct Word {
    std::string text;
    bool quoted = false;
};

// Either quote mark closes only its own kind, so a text in one kind can hold the other.
std::vector<Word> splitWords(const std::string& line) {
    std::vector<Word> words;
    Word word;
    char openQuote = 0;
    // The added space ends the last word, which would otherwise not be pushed.
    for (const char c : line + ' ') {
        if (openQuote != 0) {
            if (c == openQuote)
                openQuote = 0;
            else
                word.text += c;
        } else if (c == '\'' || c == '`') {
            openQuote = c;
            // Only a quote that opens a word marks it as text. In hat='a b' the quote just keeps
            // the space, and the word is still read as an option.
            word.quoted = word.text.empty();
        } else if (c != ' ') {
            word.text += c;
        } else if (word.quoted || !word.text.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    if (openQuote != 0) throw RecipeError("a quote is not closed");
    return words;
}

// The whole text must be a number in plain notation: "1.5" passes, while "", "+2", "1e3" and
// "12px" give nullopt.
std::optional<double> parseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Size> parseSize(const std::string& word) {
    const auto sides = split(word, 'x');
    // split returns at least one field, so front and back exist. For "64" they are the same field,
    // which makes a 64 by 64 square.
    const auto w = parseNumber(sides.front()), h = parseNumber(sides.back());
    if (sides.size() > 2 || !w || !h) return std::nullopt;
    // The negated form also refuses NaN, which from_chars reads from "nan" and which fails every
    // comparison.
    if (!(*w >= 1 && *h >= 1 && *w <= LARGEST_SIDE && *h <= LARGEST_SIDE)) {
        throw RecipeError("the size " + word + " is not within 1 to 4096");
    }
    return Size{*w, *h};
}

void setText(Layer& layer, const std::string& text) {
    if (!layer.text.empty()) throw RecipeError("\"" + layer.text + "\" or \"" + text + "\" is no size, colour or flag");
    layer.text = text;
}

void addArgument(Layer& layer, const std::string& word) {
    const auto equals = word.find('=');
    // A word that begins with "=" has no key and is tried as the other kinds instead.
    if (equals != std::string::npos && equals > 0) {
        const auto key = word.substr(0, equals);
        if (std::ranges::count(OPTIONS, key) == 0) throw RecipeError("there is no option \"" + key + "\"");
        layer.options[key] = word.substr(equals + 1);
    } else if (const auto size = parseSize(word)) {
        layer.size = size;
    } else if (const auto color = parseColor(word)) {
        layer.color = color;
    } else if (std::ranges::count(FLAGS, word) != 0) {
        layer.flags.insert(word);
    } else {
        setText(layer, word);
    }
}

Layer parseLayer(const std::vector<Word>& words) {
    if (words.empty()) throw RecipeError("a layer is empty");
    Layer layer;
    layer.painter = words.front().text;
    // What follows "word" is its text even when it looks like a size, unless it is followed by a text.
    const bool startsWithText = layer.painter == "word" && words.size() > 1 && parseNumber(words[1].text);
    for (std::size_t i = startsWithText ? 2 : 1; i < words.size(); ++i) {
        if (words[i].quoted)
            setText(layer, words[i].text);
        else
            addArgument(layer, words[i].text);
    }
    // "word 100" paints the text 100. In "word 100 Gold" the loop has already found Gold, so the
    // 100 that was held back becomes the size.
    if (startsWithText && layer.text.empty())
        layer.text = words[1].text;
    else if (startsWithText)
        addArgument(layer, words[1].text);
    return layer;
}

}  // namespace

bool Layer::has(const std::string& flagOrOption) const {
    return flags.contains(flagOrOption) || options.contains(flagOrOption);
}

std::string Layer::option(const std::string& key) const {
    return options.contains(key) ? options.at(key) : std::string();
}

// The fallback stands in for a missing option only; one that is present but unreadable throws.
double Layer::number(const std::string& key, double fallback) const {
    if (!options.contains(key)) return fallback;
    if (const auto value = parseNumber(options.at(key))) return *value;
    throw RecipeError(key + " is not a number");
}

Color Layer::colorOption(const std::string& key, Color fallback) const {
    if (!options.contains(key)) return fallback;
    if (const auto value = parseColor(options.at(key))) return *value;
    throw RecipeError(key + " is not a colour");
}

Point Layer::offset() const {
    if (!options.contains("at")) return {};
    const auto fields = split(options.at("at"), ',');
    const auto x = parseNumber(fields.front()), y = parseNumber(fields.back());
    if (fields.size() != 2 || !x || !y) throw RecipeError("at is not x,y");
    return {*x, *y};
}

std::vector<Layer> parseLine(const std::string& line) {
    std::vector<Layer> layers;
    std::vector<Word> words;
    for (auto& word : splitWords(line)) {
        // Exchanging the words for an empty list starts the next layer. A leading, trailing or
        // doubled "+" therefore hands parseLayer an empty list, which throws, as an empty line
        // does.
        if (word.text == "+" && !word.quoted)
            layers.push_back(parseLayer(std::exchange(words, {})));
        else
            words.push_back(std::move(word));
    }
    layers.push_back(parseLayer(words));
    return layers;
}

std::vector<std::string> split(const std::string& text, char separator) {
    // Starting with one empty field means the result is never empty: "" gives one field and "3,"
    // gives "3" and "".
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace art
