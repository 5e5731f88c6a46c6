// The daily list opened with every entry, the world boss's current report with 200 places, the mine war's ranking with
// 500 places, and the server-opening contest opened on a day with its twelve places and four awards; each opened, its
// rows built and closed. The mine war's ranking is also redrawn on a new answer while it stays open.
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
constexpr int MINE_PLACES = 500;

// The base class is constructed before this body runs, so the screens, the player and the commands
// are set up on a runtime that already exists, and before a benchmark opens a view or pushes an
// answer.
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
    // This first visit runs before the timed loop, so it both checks the text and keeps the cost
    // of a first opening out of the figures. The text is looked up while the screen is open, but
    // reported only after the screen is closed again.
    open();
    game.step(0.5);
    const bool shown = game.showsText(words);
    close();
    game.step();
    // With the error set before the loop, the loop below runs no iteration.
    if (!shown) state.SkipWithError("the screen does not show its rows");
    // The same steps as in the check above, so what is timed is what was seen to show its rows.
    // The step after closing is part of the measured visit.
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
        // Doubled braces come out of the format as single ones. Damage falls with the place, from
        // 999000 for the first to 800000 for the last, so the list arrives already in order.
        places += fmt::format("rank_award {{ name: \"挑战者{}\" damage: {} }} ", place, 1000000 - place * 1000);
    }
    // Parsed once here, so that reading the text form is not part of a visit.
    const auto answer = test::message<p22::sc_22009>("boss_id: 1 " + places);
    measureVisits(
        state, game, "挑战者1",
        [&] {
            // The answer is pushed on every visit, after the opening, so its handling is timed
            // along with the building of the rows.
            gm::WORLD_BOSS_REPORT_VIEW.open();
            game.push(answer);
        },
        [] { gm::WORLD_BOSS_REPORT_VIEW.close(); });
}

// `turn` shifts names and scores so that rankings of equal length differ in every row: the first
// place is 矿工1 with 99990 at turn 0, and 矿工3 with 99988 at turn 2.
std::shared_ptr<p22::sc_22107> mineRanking(int places, int turn = 0) {
    auto ranking = std::make_shared<p22::sc_22107>();
    for (int place = 1; place <= places; ++place) {
        auto* entry = ranking->add_ranks();
        entry->set_name(fmt::format("矿工{}", place + turn));
        entry->set_status(place <= 2 ? 1 : 0);
        entry->set_score(100000 - place * 10 - turn);
        // Camps alternate: odd places get 2, even places 1.
        entry->set_camp(place % 2 + 1);
    }
    return ranking;
}

void openMineRankingWith500Places(benchmark::State& state) {
    Game game;
    const auto ranking = mineRanking(MINE_PLACES);
    // The ranking travels as the view's argument instead of being pushed, and every visit shares
    // the one built above.
    measureVisits(
        state, game, "矿工1", [&] { gm::MINE_WARFARE_RANK_VIEW.open({ranking}); },
        [] { gm::MINE_WARFARE_RANK_VIEW.close(); });
}

/// A new answer of 500 places while the ranking is open: its rows filled anew and one frame drawn.
void redrawMineRankingWith500Places(benchmark::State& state) {
    Game game;
    gm::MINE_WARFARE_RANK_VIEW.open({mineRanking(MINE_PLACES)});
    game.step(0.5);
    // Both answers are built ahead, so that the loop times their handling and not their making.
    const std::array answers{mineRanking(MINE_PLACES, 1), mineRanking(MINE_PLACES, 2)};
    game.push(*answers[1]);
    game.step();
    if (!game.showsText("矿工3")) state.SkipWithError("the ranking does not show the new answer");
    int turn = 0;
    for (auto _ : state) {
        // The index runs 1, 0, 1 and so on, so from the second iteration on each answer differs
        // from the one on show.
        game.push(*answers[static_cast<size_t>(++turn % 2)]);
        game.step();
    }
}

void openContestOnADay(benchmark::State& state) {
    Game game;
    // Pushed once before any opening; only the standings below are sent again on each visit.
    game.push<p39::sc_39100>("show_flag: 1 day: 3 can_get_day: 2");
    game.push<p39::sc_39101>("day: 2 order: 3 normal_award: 1 para1: 11 para2: 30");
    std::string places;
    for (int place = 1; place <= CONTEST_PLACES; ++place) {
        // The ids run from 2001 to 2012, and both values fall with the place: 15 and 39 for the
        // first, 4 and 28 for the twelfth.
        places += fmt::format("rank {{ id {{ high: 0 low: {} }} name: \"旅人{}\" para1: {} para2: {} }} ", 2000 + place,
                              place, 16 - place, 40 - place);
    }
    const auto standings = test::message<p39::sc_39102>("day: 2 time: 5 end_time: 99999 " + places);
    measureVisits(
        state, game, "旅人1",
        [&] {
            gm::OPEN_SERVICE_VIEW.open();
            // Gives the opened view some frames before the standings come; this step counts
            // towards the visit.
            game.step(0.2);
            game.push(standings);
        },
        [] { gm::OPEN_SERVICE_VIEW.close(); });
}

}  // namespace

BENCHMARK(openDailyList)->Unit(benchmark::kMillisecond);
BENCHMARK(openCurrentReportWith200Places)->Unit(benchmark::kMillisecond);
BENCHMARK(openMineRankingWith500Places)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawMineRankingWith500Places)->Unit(benchmark::kMillisecond);
BENCHMARK(openContestOnADay)->Unit(benchmark::kMillisecond);
