// The panels of a growth target.
#pragma once

#include <functional>

#include "model/core/route.h"
#include "model/target/target_state.h"

namespace tables {
struct Target;
}

namespace gm {

struct TargetDetailArgs {
    const tables::Target* targetInfo = nullptr;
    std::optional<TargetState> curTargetStateInfo{};  ///< when absent, the one that the proxy holds
    bool touchOpen = false;                           ///< opened by the player; only then do the go buttons work
    bool isNewTarget = false;
    /// Must run once when the view has gone, however it went: the guide and the task scripts wait for it.
    std::function<void()> callBack{};

    /// The target of that id, in the state that the proxy holds; none when the table has no such row.
    static TargetDetailArgs fromOptions(const ViewOptions& options);
};

inline constexpr Route<TargetDetailArgs> TARGET_DETAIL_VIEW{"TargetDetailView"};
inline constexpr Route<TargetDetailArgs> TARGET_SUIT_DETAIL_VIEW{"TargetSuitDetailView"};

}  // namespace gm
