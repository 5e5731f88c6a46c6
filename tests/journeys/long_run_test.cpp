// Many screen openings, battles and restarts: afterwards the client holds what it held after the first few.
#include <fmt/format.h>

#include <iostream>
#include <iterator>

#include "framework/view.h"
#include "model/battle/battle_routes.h"
#include "model/core/loading_route.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/pack/pack_routes.h"
#include "practice_server/features.h"
#include "practice_server/server.h"
#include "support/app/battle_journey.h"
#include "support/battle/battle_units.h"
#include "support/live_objects.h"

namespace gm {
namespace {

using test::LiveObjects;

/// Screens that the veteran can open without arguments.
constexpr std::string_view SCREENS[] = {PACK_VIEW.name, HUNTERS_HALL_VIEW.name, BURNING_CRUSADE_VIEW.name,
                                        HERO_ROAD_VIEW.name};

/// Long enough for the pools to drop their idle nodes, which they do every 20 minutes at most.
constexpr double SETTLING_SECONDS = 21 * 60;
/// What the heap may gain by chance: a cache filled a little further, a longer log.
constexpr std::size_t HEAP_SLACK = 2'000'000;
constexpr std::size_t RESIDENT_SLACK = 20'000'000;

struct Round {
    int restarts;
    int battles;
    int openings;
};

class LongRun : public test::Journey {
public:
    LongRun() {
        practice::keepResidentsQuiet(server().world());
        practice::keepGardensStill(server().world());
        practice::keepRacesRunning(server().world());
        practice::keepActivitiesClosed(server().world());
        signIn("demo");
    }

    /// The restarts come first, so that what the battles and screens leave behind is still there to be counted.
    LiveObjects play(const Round& round) {
        for (int restart = 0; restart < round.restarts; ++restart) restartAfterALostConnection();
        for (int battle = 0; battle < round.battles; ++battle) fightABattle();
        for (int opening = 0; opening < round.openings; ++opening) openAndClose(SCREENS[opening % std::size(SCREENS)]);
        step(SETTLING_SECONDS);
        const auto now = LiveObjects::now();
        std::cout << fmt::format("after {} restarts, {} battles and {} openings: {}\n", round.restarts, round.battles,
                                 round.openings, now.describe());
        return now;
    }

    /// Plays a round to warm the caches, then the given one, and compares what is held after each.
    void expectNothingKept(const Round& round) {
        const LiveObjects before = play({.restarts = 2, .battles = 3, .openings = 2 * std::size(SCREENS)});
        const LiveObjects after = play(round);
        EXPECT_EQ(after.nodes, before.nodes);
        EXPECT_EQ(after.bindings, before.bindings);
        EXPECT_EQ(after.timers, before.timers);
        EXPECT_LT(after.heapBytes, before.heapBytes + HEAP_SLACK);
        if (LiveObjects::residentFollowsHeap()) EXPECT_LT(after.residentBytes, before.residentBytes + RESIDENT_SLACK);
    }

private:
    void restartAfterALostConnection() {
        const std::weak_ptr<fw::View> town = fw::getViewByName("MainView");
        server().dropConnections();
        await("the prompt", [] { return pilot::findOnScreen("btn_ok") != nullptr; });
        step(0.5);
        tap("btn_ok");
        await("the restart", [&] { return town.expired(); });
        await(
            "the town after the restart",
            [this] { return isOpen("MainView") && worldStatus().mapId() != 0 && !LOADING_VIEW.isOpen(); }, 30);
    }

    void fightABattle() {
        test::startBattle(*this, {.combatId = test::COMBAT::NORMAL});
        awaitView(BATTLE_RESULT_VIEW_NAME, 180);
        step(2);
        pilot::tapAt({100, 100});
        await("the town after the battle", [] { return !worldStatus().isBattleShown(); });
    }

    void openAndClose(std::string_view viewName) {
        open(viewName);
        step(0.5);
        closeView(viewName);
        await(viewName, [&] { return !isOpen(viewName); });
    }
};

TEST_F(LongRun, KeepsNothingOfRestartsBattlesAndScreens) {
    expectNothingKept({.restarts = 3, .battles = 6, .openings = 40});
}

// The long one, which also compares the resident memory:
// GTEST_ALSO_RUN_DISABLED_TESTS=1 ASAN_OPTIONS=quarantine_size_mb=0 ./check journeys '*Hundreds*'
TEST_F(LongRun, DISABLED_KeepsNothingOfHundredsOfThem) {
    expectNothingKept({.restarts = 20, .battles = 100, .openings = 500});
}

}  // namespace
}  // namespace gm
