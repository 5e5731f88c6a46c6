// Fills the routes of the dark abyss.
#include "model/core/screen_registry.h"
#include "screens/hero_road/hero_road_story_view.h"
#include "screens/hero_road/hero_road_view.h"

namespace gm {

void registerHeroRoadScreens() {
    screens().add<HeroRoad::HeroRoadView>(HERO_ROAD_VIEW);
    screens().add<HeroRoadStoryView>(HERO_ROAD_STORY_VIEW);
}

}  // namespace gm
