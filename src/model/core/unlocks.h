// Whether a feature is unlocked for the player, and what unlocks it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gm {

struct OpenCondition {
    enum Kind { LEVEL = 1, STAGE = 2, TASK = 3 };

    int kind = 0;
    int value = 0;

    bool operator==(const OpenCondition&) const = default;
};

using OpenConditions = std::vector<OpenCondition>;

}  // namespace gm

namespace gm::Util {

bool isSystemOpened(int systemId);

struct SystemOpenState {
    bool opened = false;
    OpenConditions conditions{};  ///< empty when the system is open or has no row
};
SystemOpenState classifySystemOpenBySystemId(int systemId);

/// The value of the first condition of that kind.
std::optional<int> getSystemOpenConditionValueWithTypeId(const OpenConditions& conditions, int kind);

/// The value of the system's first condition, which is the level at which it opens; 0 without one.
int getSystemOpenLevel(int systemId);

/// "主角达到26级开启竞技场"; nothing for a system without a row.
std::optional<std::string> getSystemOpenTip(int systemId);

/// Whether the system is open; if not, shows its tip.
bool checkSystemOpened(int systemId);

}  // namespace gm::Util
