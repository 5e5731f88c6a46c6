// The words of the hero strip and of the hero cards that are made from records.
#pragma once

#include <optional>
#include <string>

#include "model/core/hero_vo.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}
namespace p17 {
class AwardItem;
class sc_17006;
}  // namespace p17

namespace gm::Hero {

/// The player's name for the player, else the holding hero's template name.
std::string contractOwnerName(Id64 owner);

/// "Lv.12/40". A hero above its cap, or without one, shows its own level after the slash.
std::string levelAgainstCap(const HeroVO& hero);

/// What giving the hero up returns, and whether to go on.
std::string dismissQuestion(const HeroVO& hero);

/// "解雇成功，获得了…": the soul points and items that a dismissal, of one hero or of several, gave.
std::string dismissalGainsText(const google::protobuf::RepeatedPtrField<p17::AwardItem>& items);

/// The toast for an answer to a dismissal; nothing for an unknown code.
std::optional<std::string> dismissResultText(const p17::sc_17006& answer);

}  // namespace gm::Hero
