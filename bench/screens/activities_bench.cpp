// The daily list opened with every entry, the world boss's current report with 200 places, and the server-opening
// contest opened on a day with its twelve places and four awards; each opened, its rows built and closed.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "model/activity/activity_command.h"
#include "model/activity/activity_routes.h"
#include "model/activity/world_boss_command.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/open_service/open_service_routes.h"
#include "protocol/p22.pb.h"
#include "protocol/p39.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"

namespace {

constexpr int PLACES = 200;
constexpr int CONTEST_PLACES = 12;

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.level = 60;
        fw::globalCommand<gm::Activity::ActivityCommand>();
        fw::globalCommand<gm::Activity::WorldBossCommand>();
        fw::getDataProxy<gm::OpenServiceDataProxy>();
        step(1);
    }
};

/// Skips with an error when the first opening shows no `words`.
template <class Open, class Close>
void measureVisits(benchmark::State& state, Game& game, std::string_view words, Open open, Close close) {
    open();
    game.step(0.5);
    const bool shown = game.showsText(words);
    close();
    game.step();
    if (!shown) state.SkipWithError("the screen does not show its rows");
    const auto visit = [&] {
        open();
        game.step(0.5);
        close();
        game.step();
    };
    for (auto _ : state) visit();
}

void openDailyList(benchmark::State& state) {
    Game game;
    measureVisits(
        state, game, "点击进入", [] { gm::ACTIVITY_VIEW.open(); }, [] { gm::ACTIVITY_VIEW.close(); });
}

void openCurrentReportWith200Places(benchmark::State& state) {
    Game game;
    std::string places;
    for (int place = 1; place <= PLACES; ++place) {
        places += fmt::format("rank_award {{ name: \"挑战者{}\" damage: {} }} ", place, 1000000 - place * 1000);
    }
    const auto answer = test::message<p22::sc_22009>("boss_id: 1 " + places);
    measureVisits(
        state, game, "挑战者1",
        [&] {
            gm::WORLD_BOSS_REPORT_VIEW.open();
            game.push(answer);
        },
        [] { gm::WORLD_BOSS_REPORT_VIEW.close(); });
}

void openContestOnADay(benchmark::State& state) {
    Game game;
    game.push<p39::sc_39100>("show_flag: 1 day: 3 can_get_day: 2");
    game.push<p39::sc_39101>("day: 2 order: 3 normal_award: 1 para1: 11 para2: 30");
    std::string places;
    for (int place = 1; place <= CONTEST_PLACES; ++place) {
        places += fmt::format("rank {{ id {{ high: 0 low: {} }} name: \"旅人{}\" para1: {} para2: {} }} ", 2000 + place,
                              place, 16 - place, 40 - place);
    }
    const auto standings = test::message<p39::sc_39102>("day: 2 time: 5 end_time: 99999 " + places);
    measureVisits(
        state, game, "旅人1",
        [&] {
            gm::OPEN_SERVICE_VIEW.open();
            game.step(0.2);
            game.push(standings);
        },
        [] { gm::OPEN_SERVICE_VIEW.close(); });
}

}  // namespace

BENCHMARK(openDailyList)->Unit(benchmark::kMillisecond);
BENCHMARK(openCurrentReportWith200Places)->Unit(benchmark::kMillisecond);
BENCHMARK(openContestOnADay)->Unit(benchmark::kMillisecond);
