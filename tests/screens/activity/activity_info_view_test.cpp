/*
 * Opens the activity popup on four entry panels in turn and checks that a tap beside the frame
 * leaves it open while its close button shuts it.
 */
#include <functional>

#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "pilot/driver/hand.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct ActivityInfo : test::TownTest {
    ActivityInfo() {
        player().level = 60;
        openAllSystems();
    }
};

// The popup holds each entry panel in its frame; only its close button closes it.
TEST_F(ActivityInfo, ClosesByItsButtonNotByATapBesideItsFrame) {
    // The prayer has a route of its own but must come up in the same popup, which is why the loop
    // asks ACTIVITY_INFO_VIEW about each case.
    const struct {
        const char* panel;
        std::function<void()> open;
    } cases[] = {
        {"world boss", [] { ACTIVITY_INFO_VIEW.open({SYSTEM_ID::WORLDBOSS}); }},
        {"mine war", [] { ACTIVITY_INFO_VIEW.open({SYSTEM_ID::MINEWARFARE}); }},
        {"team dungeon", [] { ACTIVITY_INFO_VIEW.open({SYSTEM_ID::TEAMHALL}); }},
        {"prayer", [] { PRAY_INFO_VIEW.open(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        c.open();
        step(0.5);
        ASSERT_TRUE(ACTIVITY_INFO_VIEW.isOpen());
        pilot::tapAt({20, 20});
        step(0.5);
        EXPECT_TRUE(ACTIVITY_INFO_VIEW.isOpen()) << "a tap beside the frame";
        tap("frame/close");
        step(0.5);
        EXPECT_FALSE(ACTIVITY_INFO_VIEW.isOpen());
    }
}

}  // namespace
}  // namespace gm
