/*
 * Wraps a player's name in link or colour markup, after `escapeMarkup` has made the name itself
 * literal.
 */
#include "model/core/player_links.h"

#include <fmt/core.h>

#include "model/core/markup.h"

namespace gm {

// The low half of the id comes first: low 5, high 7 and the name Ann without a colour give
// "@U@@@3_5_7_@Ann@e".
std::string playerLink(Id64 id, std::string_view name, std::string_view color) {
    return fmt::format("@U@{}@@3_{}_{}_@{}@e", color, id.low, id.high, escapeMarkup(name));
}

std::string greenName(std::string_view name) {
    return fmt::format("#G{}#n", escapeMarkup(name));
}

}  // namespace gm
