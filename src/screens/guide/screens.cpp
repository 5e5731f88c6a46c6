/*
 * Ties the guide's routes to the views that open for them in the registry that screens() returns.
 */
#include "model/core/screen_registry.h"
#include "model/core/util.h"
#include "model/guide/guide_routes.h"
#include "screens/guide/fight_slide_guide.h"
#include "screens/guide/guide_kinds.h"
#include "screens/guide/walk_guide_view.h"

namespace gm {

void registerGuideScreens() {
    screens().add(GUIDE_VIEW, [](const GuideArgs& args) {
        // One route serves two classes: the navigation flag in its arguments decides which view
        // receives them.
        if (args.isNavigation) return Util::addView(std::make_shared<GuideNavigationView>(args));
        Util::addView(std::make_shared<GuideView>(args));
    });
    screens().add<GuideOnLineView>(GUIDE_ON_LINE_VIEW);
    screens().add<GuideFightSkillBarView>(GUIDE_SKILL_BAR_VIEW);
    screens().add<GuideFightSlideView>(GUIDE_SLIDE_VIEW);
    screens().add<WalkGuideView>(WALK_GUIDE_VIEW);
}

}  // namespace gm
