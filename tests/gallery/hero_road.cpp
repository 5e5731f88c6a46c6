#include "gallery/entry.h"
#include "model/core/world_status.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hero_road/hero_road_events.h"
#include "model/hero_road/hero_road_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/party.h"
#include "practice_server/rules/roles.h"
#include "protocol/p41.pb.h"
#include "support/app/battle_journey.h"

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
    practice::Player& self = test::serverSelf(*this);
    const auto& residents = practice::residents(server().world());
    auto& members = self.state<practice::Party>().present = {&self, residents.rbegin()[0], residents.rbegin()[1]};
    p41::sc_41000 team;
    team.mutable_team_info()->set_team_id(1);
    for (const practice::Player* member : members) {
        p41::UserInfo& user = *team.mutable_team_info()->add_user_list();
        member->id.writeTo(*user.mutable_id());
        user.set_nickname(member->name);
        user.set_sex(member->sex);
        user.set_is_leader(member == &self);
        user.set_pos(team.team_info().user_list_size());
    }
    self.send(team);
    step(0.2);
    HERO_ROAD_VIEW.open({10101});
    step(1);
    tap("generalImg");
    awaitView(HERO_ROAD_STORY_VIEW.name);
    closes = false;
}

}  // namespace gm
