// The words of the hero strip and of the hero cards that are made from records.
#pragma once

#include <optional>
#include <string>

#include "model/core/hero_vo.h"

namespace p17 {
class sc_17006;
}

namespace gm::Hero {

/// The player's name for the player, else the holding hero's template name.
std::string contractOwnerName(Id64 owner);

/// "Lv.12/40". A hero above its cap, or without one, shows its own level after the slash.
std::string levelAgainstCap(const HeroVO& hero);

/// What giving the hero up returns, and whether to go on.
std::string dismissQuestion(const HeroVO& hero);

/// The toast for an answer to a dismissal; nothing for an unknown code.
std::optional<std::string> dismissResultText(const p17::sc_17006& answer);

}  // namespace gm::Hero
