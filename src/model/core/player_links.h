// The one way to put another player's name into marked-up text: as a link to his card, or in green.
#pragma once

#include <string>
#include <string_view>

#include "protocol/id64.h"

namespace gm {

/// An underlined link that opens the player's card. `color` is the link's `LCColor` code, empty for the default.
std::string playerLink(Id64 id, std::string_view name, std::string_view color = {});
/// The name in green, as the notices show a player who has no card.
std::string greenName(std::string_view name);

}  // namespace gm
