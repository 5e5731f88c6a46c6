// The announcements of a new level and of a feature that has opened.
#pragma once

#include "model/core/route.h"

namespace gm {

struct LevelupArgs {
    std::optional<int> oldLevel{};  ///< when absent, the one given last

    static LevelupArgs fromOptions(const ViewOptions& options) { return {options.number(1)}; }
};

struct SystemOpenArgs {
    int systemId = 0;

    static SystemOpenArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(0)}; }
};

inline constexpr Route<LevelupArgs> LEVELUP_DIALOG_VIEW{"Levelup.LevelupDialogView"};
inline constexpr Route<SystemOpenArgs> SYSTEM_OPEN_VIEW{"SystemOpenView"};

}  // namespace gm
