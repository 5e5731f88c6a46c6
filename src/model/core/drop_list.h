// The reward preview of a drop id.
#pragma once

#include <optional>
#include <vector>

namespace gm::Util {

struct DropItem {
    int templateId = 0;
    int lower = 0;
    int upper = 0;
    std::optional<bool> bound{};

    bool operator==(const DropItem&) const = default;
};

/// The certain drops merged with the displayed extras; nothing when no row of that id fits. Level and career are the
/// player's unless given.
std::optional<std::vector<DropItem>> getCombinedDropItemList(int dropId, std::optional<int> level = {},
                                                             std::optional<int> career = {});

}  // namespace gm::Util
