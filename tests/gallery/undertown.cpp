#include "gallery/entry.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "model/undertown/undertown_routes.h"
#include "model/union/union_routes.h"
#include "protocol/p41.pb.h"

namespace gm {
namespace {

/// Demo leads a team of three, found by matching for the underground city.
void matchIntoTeam(test::Journey& entry) {
    TEAM_PLATFORM_VIEW.open();
    entry.awaitText("队长2人");
    entry.tap("btn_match");
    entry.await("the team", [] {
        const auto& teams = fw::getDataProxy<Team::TeamDataProxy2>();
        return teams.inTeam() && teams.vo()->userList->size() == 3;
    });
    MY_TEAM_VIEW.close();
}

}  // namespace

GALLERY(UNDERTOWN_VIEW) {
    UNDERTOWN_VIEW.open();
    awaitText("高级地下城");
}

// A player of level 45 has only the first tier.
GALLERY(UNDERTOWN_VIEW, "one_tier") {
    Util::getCharacterVO().level = 45;
    UNDERTOWN_VIEW.open();
    awaitText("兽王奥格");
}

GALLERY(UNDERTOWN_VIEW, "countdown") {
    matchIntoTeam(*this);
    push<p41::sc_41100>("left_award_cnt: 6 pass_dups: 21");
    UNDERTOWN_VIEW.open();
    awaitText("已通关");
    tap("checkBox");
    settleSeconds = 2.2;
}

GALLERY(UNION_DUPLICATE) {
    UNION_DUPLICATE.open();
    awaitText("黑神教主");
}

}  // namespace gm
