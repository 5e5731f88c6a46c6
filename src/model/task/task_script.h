// The scripts that the task table attaches to tasks, such as "plot:4,guide:1001".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

struct ScriptStep {
    std::string action{};
    std::string id{};  ///< digits

    /// Nothing when the digits do not fit a number.
    std::optional<int> number() const;
    bool operator==(const ScriptStep&) const = default;
};

/// Every run of letters, a colon and digits is a step; whatever stands between them is ignored.
std::vector<ScriptStep> ParseScript(std::string_view text);

}  // namespace gm
