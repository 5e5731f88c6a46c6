// The hero showcase: one model on a panel, which plays its signature attack once.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pf {
class Node;
}

namespace gm::FightEffect::Common {

/// Shows the model at the centre of a screen-sized layer in `parent`, and ends the showcase before it. The caller
/// calls the answer before its panel closes.
std::function<void()> playHeroShow(const std::string& heroId, const std::string& name, std::optional<int> quality,
                                   pf::Node& parent);

}  // namespace gm::FightEffect::Common
