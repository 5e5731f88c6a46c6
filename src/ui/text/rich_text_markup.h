// Reads the rich-text markup. Both steps take time in proportion to the text, whatever it holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gm::RichTextMarkup {

inline constexpr double LINE_WIDTH = 2;

struct Run {
    enum class Kind { Text, Picture, Break };

    Kind kind = Kind::Text;
    std::string_view text{};
    int picture = 0;  ///< The number of a face code.
    std::optional<int> color{};
    std::optional<double> underline{};  ///< The line's thickness.
    std::optional<std::string_view> linkId{};
};

/// Turns line feeds, colour escapes and underline escapes into tags.
std::string rewrite(std::string_view content);

/// The runs of a rewritten text, which must outlive them. Spans nest, and breaks and faces work inside them; an opening
/// tag with no closing tag of its kind anywhere after it, and a closing tag that closes nothing, stay as text.
std::vector<Run> split(std::string_view text);

}  // namespace gm::RichTextMarkup
