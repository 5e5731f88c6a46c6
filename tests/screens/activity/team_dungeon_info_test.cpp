/*
 * Opens the activity info popup for the TEAMHALL system as a level 60 player with the systems
 * opened. One test changes the state held in the data proxy and the other taps the way in. Both
 * judge the outcome by what the screen then shows.
 */
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct TeamDungeonInfo : test::TownTest {
    TeamDungeonInfo() {
        player().level = 60;
        openAllSystems();
    }
};

TEST_F(TeamDungeonInfo, ShowsItsHoursAndHidesTheWayInWhileClosed) {
    ACTIVITY_INFO_VIEW.open({SYSTEM_ID::TEAMHALL});
    step(0.5);
    EXPECT_TRUE(showsText("全天开放"));
    EXPECT_TRUE(showsText("前往"));
    // The state is written straight into the proxy with no push, so the open popup has to pick it
    // up on the next step.
    fw::getDataProxy<Activity::ActivityDataProxy>().teamDunActVo.state = ACTIVITY_STATE::CLOSED;
    step();
    EXPECT_FALSE(showsText("前往"));
}

TEST_F(TeamDungeonInfo, EnteringClosesTheListAndThePopup) {
    ACTIVITY_VIEW.open();
    ACTIVITY_INFO_VIEW.open({SYSTEM_ID::TEAMHALL});
    step(0.5);
    tap("前往");
    step();
    EXPECT_FALSE(ACTIVITY_VIEW.isOpen());
    EXPECT_FALSE(ACTIVITY_INFO_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
