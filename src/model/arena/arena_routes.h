// The screens of the arena.
#pragma once

#include <memory>

#include "model/core/route.h"

namespace p23 {
class sc_23006;
}

namespace gm {

struct DefiantRecordArgs {
    std::shared_ptr<const p23::sc_23006> viewData{};
    bool hideReturn = false;
};

inline constexpr Route<> ARENA_VIEW{"ArenaView"};
inline constexpr Route<DefiantRecordArgs> DEFIANT_RECORD_VIEW{"DefiantRecordView"};

}  // namespace gm
