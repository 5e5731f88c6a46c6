// Fills the routes of the developers' previews.
#include "model/core/screen_registry.h"
#include "screens/battle_preview/effect_browser_view.h"
#include "screens/battle_preview/fury_demo_view.h"
#include "screens/battle_preview/skill_preview_view.h"
#include "screens/battle_preview/story_preview.h"

namespace gm {

void registerBattlePreviewScreens() {
    using namespace BattlePreview;
    screens().add<EffectBrowserView>(EFFECT_BROWSER_VIEW);
    screens().add<SkillPreviewView>(SKILL_PREVIEW_VIEW);
    screens().add<FuryDemoView>(FURY_DEMO_VIEW);
    screens().add(STORY_PREVIEW_VIEW, [](const StoryPreviewArgs& range) {
        StoryPreview::getInstance().start(range);
        // It draws nothing, but is listed among the open views like any other preview.
        fw::addView<fw::View>(std::string(STORY_PREVIEW_VIEW.name));
    });
}

}  // namespace gm
