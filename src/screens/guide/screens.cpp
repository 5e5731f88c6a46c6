#include "model/core/screen_registry.h"
#include "model/guide/guide_routes.h"
#include "screens/guide/guide_view.h"
#include "screens/guide/walk_guide_view.h"

namespace gm {

void registerGuideScreens() {
    screens().add<GuideView>(GUIDE_VIEW);
    screens().add<WalkGuideView>(WALK_GUIDE_VIEW);
}

}  // namespace gm
