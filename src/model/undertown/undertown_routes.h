// The screens of the two team dungeons. The proxy's `addUndertownView` opens the city after the entry checks; the
// guild panel opens the guild copy while the copy is open.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> UNDERTOWN_VIEW{"UndertownView"};
inline constexpr Route<> UNION_DUPLICATE{"UnionDuplicate"};

}  // namespace gm
