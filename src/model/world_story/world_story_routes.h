// The screens of a campaign stage's walk.
#pragma once

#include "model/core/route.h"

namespace gm {

/// The overlay of the walk, which the story opens.
inline constexpr Route<> WORLD_STORY_VIEW{"WorldStoryView"};
/// The result of the last battle, when it was replayed inside a story scene.
inline constexpr Route<> WORLD_STORY_RESULT_VIEW{"WorldStoryResultView"};

}  // namespace gm
