// The screens of the dark abyss.
#pragma once

#include <functional>

#include "model/core/route.h"
#include "model/dungeons/records.h"

namespace gm {

struct HeroRoadArgs {
    std::optional<int> levelUID{};  ///< the screen opens on this level's floor
    std::optional<int> taskObjectID{};

    static HeroRoadArgs fromOptions(const ViewOptions& options) { return {options.number(1), options.number(2)}; }
};

struct ExtractBoxArgs {
    Dungeons::Items awards{};
    std::function<void()> callback{};  ///< just before the view goes
};

inline constexpr Route<HeroRoadArgs> HERO_ROAD_VIEW{"HeroRoadView"};
/// The overlay of a walk, which the story opens.
inline constexpr Route<> HERO_ROAD_STORY_VIEW{"HeroRoadStoryView"};
inline constexpr Route<ExtractBoxArgs> EXTRACT_BOX_VIEW{"HeroRoad.ExtractBoxView"};

}  // namespace gm
