// Fills values into the printf-style slots of the game's texts.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

/// One value for a slot: a text or a number. Any slot takes either, since the server sends numbers as texts.
class TextArg {
public:
    TextArg(std::string text) : _text(std::move(text)) {}
    TextArg(std::string_view text) : _text(text) {}
    TextArg(const char* text) : _text(text) {}
    TextArg(double number);
    template <std::integral Integer>
    TextArg(Integer number) : _text(std::to_string(number)) {}

    const std::string& text() const { return _text; }
    std::optional<double> number() const;

private:
    std::string _text;
};

using TextArgs = std::vector<TextArg>;

/// Fills `%s`, `%d`, `%i` and `%f` slots (with flags, width and precision) in order; `%%` gives a percent sign. Values
/// beyond the last slot are ignored, and a slot without a value throws.
std::string formatText(std::string_view pattern, const TextArgs& values);

}  // namespace gm
