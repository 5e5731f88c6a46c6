// The HUD's rank lists and settings against the practice server.
#include "journeys/settings_steps.h"
#include "model/rank/rank_routes.h"
#include "model/system_option/system_option_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/server.h"
#include "support/app/journey.h"

namespace gm {
namespace {

struct RanksAndSettings : test::Journey {
    RanksAndSettings() {
        signIn("demo");
        // Hooked after the sign-in, so requests handled during it are not counted; the count rises
        // when the server has handled a request.
        server().world().hooks.requestHandled.add([this](practice::Player&, int id) {
            if (id == 36010) ++rankRequests;
        });
        step(1);
    }

    int rankRequests = 0;
};

TEST_F(RanksAndSettings, TheFourListsAreKeptForFiveMinutes) {
    tap("ranks");
    awaitView(RANK_MAIN_VIEW.name);
    awaitText("我的排名：");
    for (const char* tab : {"等级榜", "王者公会", "魂力神殿", "战力榜"}) {
        tap(tab);
        step(1);
    }
    awaitText("苍穹之翼");
    // Four tabs were visited at the cost of two requests, counted from the first opening. The
    // count is never reset, so the same 2 after the reopening means nothing more was asked.
    EXPECT_EQ(rankRequests, 2);
    tap("closebtn");
    step(60);
    tap("ranks");
    awaitView(RANK_MAIN_VIEW.name);
    // Leaves time for a request to be handled and counted before the check.
    step(2);
    EXPECT_EQ(rankRequests, 2) << "a reopening within five minutes shows the kept lists";
}

TEST_F(RanksAndSettings, SettingsLeadToTheEncyclopediaAndItsSearch) {
    tap("settings");
    awaitView(SYSTEM_OPTION_VIEW.name);
    test::silenceTheMusic(*this);
    test::readTheUpdateLogTickAReminderAndSearch(*this);
}

}  // namespace
}  // namespace gm
