// Whether a way to get stronger makes sense for the player right now, and whom it concerns.
#pragma once

#include <optional>
#include <string_view>

#include "protocol/id64.h"

namespace gm::Fight::FailureGuideCondition {

/// Each condition fills what it knows.
struct Finding {
    std::optional<int> templateId{};  ///< of the hero, the skill or the piece of equipment
    std::optional<int> heroIndex{};
    std::optional<Id64> heroId{};
};

/// "c1" to "c21", or "TRUE" in any case. Nothing when it does not hold, or is unknown.
std::optional<Finding> evaluate(std::string_view condition);

}  // namespace gm::Fight::FailureGuideCondition
