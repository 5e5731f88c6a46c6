// The developers' previews of effects, skill scripts and story scenes. Nothing in the game opens them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/core/route.h"

namespace gm {

struct EffectBrowserArgs {
    std::vector<std::string> effectIds{"30004_a", "30005_a", "30008_a", "10002_e", "10042_b", "10044_b", "30009_a"};
};

struct SkillPreviewArgs {
    /// A script id with its suffix, or the entry name of a sample.
    std::string scriptId = "800701";
    int side = -1;
    bool style44 = true;

    /// The script id, the side, and "3*3" or "4*4".
    static SkillPreviewArgs fromOptions(const ViewOptions& options);
};

struct StoryPreviewArgs {
    int storyFrom = 20001;
    /// Without it the first is played over and over.
    std::optional<int> storyTo = 20101;
};

inline constexpr Route<EffectBrowserArgs> EFFECT_BROWSER_VIEW{"BattlePreview.EffectBrowserView"};
inline constexpr Route<SkillPreviewArgs> SKILL_PREVIEW_VIEW{"BattlePreview.SkillPreviewView"};
inline constexpr Route<StoryPreviewArgs> STORY_PREVIEW_VIEW{"BattlePreview.StoryPreviewView"};
inline constexpr Route<> FURY_DEMO_VIEW{"BattlePreview.FuryDemoView"};

}  // namespace gm
