#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "support/app/journey.h"

namespace gm {
namespace {

struct TeamsJourney : test::Journey {
    static const Team::TeamDataProxy2& teams() { return fw::getDataProxy<Team::TeamDataProxy2>(); }
    static int players() { return teams().inTeam() ? static_cast<int>(teams().vo()->userList->size()) : 0; }

    void matchIntoTeam() {
        signIn("demo");
        step(1);
        tap("组队");
        awaitView(TEAM_PLATFORM_VIEW.name);
        awaitText("队长2人");
        // The second activity is the underground city.
        tap("btn_match");
        awaitView(MY_TEAM_VIEW.name);
        await("two residents", [] { return players() == 3; });
    }
};

TEST_F(TeamsJourney, MatchingFormsATeamWhoseGoalIsSetAndWhoseMembersAreKicked) {
    matchIntoTeam();
    tap("设置");
    awaitView(TEAM_AUTO_MATCH_BOX.name);
    tap("level_upper_bg");
    tap("BtnLose");
    tap("btnOk");  // only closes the picker
    tap("btnOk");
    awaitText("地下城(20级-99级)");

    tap("退出队伍");
    tap("btn_ok");
    await("the team ends", [] { return !teams().inTeam(); });
    awaitView(TEAM_PLATFORM_VIEW.name);
}

}  // namespace
}  // namespace gm
