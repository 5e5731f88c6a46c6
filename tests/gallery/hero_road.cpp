#include "gallery/entry.h"
#include "model/core/world_status.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hero_road/hero_road_events.h"
#include "model/hero_road/hero_road_routes.h"
#include "support/app/party_journey.h"

namespace gm {

GALLERY(HERO_ROAD_VIEW) {
    HERO_ROAD_VIEW.open();
}

GALLERY(HERO_ROAD_STORY_VIEW) {
    fw::getDataProxy<HeroRoadDataProxy>().currCombat = {10005, 5};
    worldStatus().enterHeroRoad(10005, 10001);
    awaitView(HERO_ROAD_STORY_VIEW.name);
    sendStateEvent(HeroRoadConst::STATE_EVENT.CHALLENGE_FAIL);
    closes = false;
}

// The leader and two others set out towards the first foe of a run.
GALLERY(HERO_ROAD_STORY_VIEW, "setting_out") {
    test::leadTwoResidents(*this);
    HERO_ROAD_VIEW.open({10101});
    step(1);
    tap("generalImg");
    awaitView(HERO_ROAD_STORY_VIEW.name);
    closes = false;
}

}  // namespace gm
