// The single source of text colours, quality colours and numbered text styles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry/color.h"

namespace pf {
class Label;
}

namespace gm {

/// The colour codes of the rich-text markup. `BLACK` shows dark brown, and `BEIGE` grey.
struct LCColor {
    enum { WHITE = 1, RED, GREEN, BLUE, YELLOW, ORANGE, PURPLE, BLACK, BROWN, BEIGE, SUNTAN, TAN };
};

/// Names for the distinct entries of the font colour table, whose ids run from 1 to 20.
struct FONT_COLOR {
    enum {
        BROWN = 1,
        ORANGE = 2,
        WHITE = 4,
        GREEN = 5,
        LIGHT_BROWN = 10,
        RED = 11,
        YELLOW = 12,
        MID_BROWN = 14,
        GREY = 18,
        BLUE = 19,
        PURPLE = 20,
    };
};

}  // namespace gm

namespace gm::Common::UIStyle {

struct Style {
    pf::Color fontColor;
    double fontSize = 20;
    std::optional<pf::Color> outlineColor{};
    std::optional<double> outlineSize{};
    std::optional<double> hKerningOffset{};

    bool operator==(const Style&) const = default;
};

/// Nothing outside 1 to 20. `Util::colorWithId` always gives a colour.
std::optional<pf::Color> fontColor(int index);
/// The qualities 1 to 7, or "white" to "golden"; anything else is white.
pf::Color qualityColor(int quality);
pf::Color qualityColor(std::string_view name);
std::optional<pf::Color> outlineColor(int index);
/// The styles 1 to 26; any other is white at 20 points.
Style fromID(int index);
/// The opening tag, in the text table's markup, of a quality's colour.
std::string getColorStr(int quality);
/// The colour of an `LCColor` code; dark brown for any other number.
pf::Color fontColorByRichText(int code);

/// Gives a layout's label the colour and size of a style.
void apply(pf::Label& label, int styleId);

}  // namespace gm::Common::UIStyle

namespace gm::Util {

/// An entry of the font colour table; white outside it.
pf::Color colorWithId(int index);
pf::Color colorWithQualityId(int quality);

}  // namespace gm::Util
