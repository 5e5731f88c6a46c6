// Fills the routes of the scripted stages: the stage screen and the result of its fights.
#include "model/core/screen_registry.h"
#include "model/world_story/world_story_routes.h"
#include "screens/world_story/world_story_result_view.h"
#include "screens/world_story/world_story_view.h"

namespace gm {

void registerWorldStoryScreens() {
    screens().add<WorldStoryView>(WORLD_STORY_VIEW);
    screens().add<WorldStoryResultView>(WORLD_STORY_RESULT_VIEW);
}

}  // namespace gm
