// The rank view with 100 rows in each of its four lists and a switch between two of its tabs; the encyclopedia's
// resource page and race table; and the settings opened on their update log.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "framework/game/state.h"
#include "model/core/character_vo.h"
#include "model/core/system_data_proxy.h"
#include "model/core/util.h"
#include "model/rank/rank_data_proxy.h"
#include "model/rank/rank_routes.h"
#include "model/soul_temple/soul_temple_command.h"
#include "model/system_option/system_option_routes.h"
#include "model/union/union_battle_command.h"
#include "protocol/p30.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p39.pb.h"
#include "screens/rank/rank_main_view.h"
#include "screens/screens.h"
#include "screens/system_option/game_helper_panel.h"
#include "screens/system_option/system_option_view.h"
#include "support/test_runtime.h"

namespace {

// Times the opening of whole screens and the changing of pages inside an open one. Game pushes all
// the rank data before any view exists, so the rank benchmarks work on lists that are already
// filled. Opening is measured as a visit that opens, steps and closes, with one visit made before
// the loop to take the first-time costs. The page benchmarks keep one view open and call its
// methods directly, with a frame after each call.
constexpr int ROWS = 100;
constexpr int RANK_TABS[] = {2031, 2032, 2033, 2034};

// Row 1 has estimate 99300 and level 80, row 100 has 30000 and 30. The level drops by one every
// second row, because row / 2 is an integer division, so neighbours often tie on level but never
// on estimate.
std::string playerRows(int type) {
    std::string text = fmt::format("type: {} ", type);
    for (int row = 1; row <= ROWS; ++row) {
        text += fmt::format(
            R"(ranks {{ user_id {{ low: {} }} user_name: "排行者{}" guild_name: "星岚守望" estimate: {} level: {} }} )",
            5000 + row, row, 100000 - row * 700, 80 - row / 2);
    }
    return text;
}

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.level = 60;
        auto& systems = fw::getDataProxy<gm::System::SystemDataProxy>();
        // The rank tabs' systems are all switched on first and announced once, before any screen
        // is opened.
        for (const int system : RANK_TABS) systems.updateSystemWithId(system, true);
        systems.notifySystemOpen();
        fw::getDataProxy<gm::Rank::RankDataProxy>();
        push<p36::sc_36010>(playerRows(1));
        push<p36::sc_36010>(playerRows(2));
        std::string kings, temple;
        for (int row = 1; row <= ROWS; ++row) {
            // The times go back from 1700000000 in steps of 604800 seconds, which is seven days,
            // so row 1 is the newest. Even row 100 stays well inside an int.
            kings += fmt::format(R"(history_list {{ time: {} name: "王者{}" score: {} }} )", 1700000000 - row * 604800,
                                 row, 20000 - row * 100);
            temple += fmt::format(
                R"(rank {{ id {{ low: {} }} name: "攀登者{}" top_star: {} top_layer: {} guild_name: "苍穹" }} )",
                6000 + row, row, 300 - row, 100 - row / 2);
        }
        push<p30::sc_30109>(kings);
        // The player's own record joins the rows in the same message. With 12 stars and layer 5 it
        // lies below the last row, which has 200 and 50.
        push<p39::sc_39116>(temple + "top_star: 12 top_layer: 5");
        step(1);
    }
};

/// Opening on the power list, the frames in which the rows appear, and the closing, taken together.
void openRankViewWith100RowsEach(benchmark::State& state) {
    Game game;
    const auto visit = [&] {
        gm::RANK_MAIN_VIEW.open();
        game.step(0.5);
        gm::RANK_MAIN_VIEW.close();
        game.step();
    };
    visit();
    if (fw::getDataProxy<gm::Rank::RankDataProxy>().estimateList().get().size() != ROWS) state.SkipWithError("no rows");
    for (auto _ : state) visit();
}

/// With both lists made, showing the level list and then the power list again, each with its frame.
void switchRankTabs(benchmark::State& state) {
    Game game;
    gm::RANK_MAIN_VIEW.open();
    game.step(0.5);
    auto* view = gm::RANK_MAIN_VIEW.find<gm::Rank::RankMainView>();
    // The view is used from here on, so a missing one must end the run and not merely mark it.
    if (!view) return state.SkipWithError("no rank view");
    view->selectTab(2);
    game.step(0.5);
    if (view->shownKind() != gm::Rank::RankKind::Level) return state.SkipWithError("no level tab");
    // Going back to tab 1 matters: the loop begins with tab 2, so its first call is a real switch,
    // and each pass leaves tab 1 shown for the next. One pass is thus two switches and two frames.
    view->selectTab(1);
    game.step(0.5);
    for (auto _ : state) {
        view->selectTab(2);
        game.step();
        view->selectTab(1);
        game.step();
    }
}

// The page is fixed at compile time, and the two plain functions below give each page its own name
// in the report. Opening the panel is not timed.
template <int CATEGORY, int ENTRY>
void showEncyclopediaPage(benchmark::State& state) {
    Game game;
    gm::GAME_HELPER_PANEL.open();
    game.step(0.5);
    auto* view = gm::GAME_HELPER_PANEL.find<gm::GameHelperPanel>();
    if (!view) return state.SkipWithError("no encyclopedia");
    for (auto _ : state) {
        view->showCurrentView(CATEGORY, ENTRY);
        game.step();
    }
}

void openSettingsOnTheUpdateLog(benchmark::State& state) {
    Game game;
    const auto visit = [&] {
        gm::SYSTEM_OPTION_VIEW.open({.tabIndex = gm::SystemOptionArgs::LOG});
        game.step();
        gm::SYSTEM_OPTION_VIEW.close();
        game.step();
    };
    visit();
    for (auto _ : state) visit();
}

void showResourcePage(benchmark::State& state) {
    showEncyclopediaPage<5, 0>(state);
}

void showRaceTable(benchmark::State& state) {
    showEncyclopediaPage<2, 1>(state);
}

BENCHMARK(openRankViewWith100RowsEach)->Unit(benchmark::kMillisecond);
BENCHMARK(switchRankTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(showResourcePage)->Unit(benchmark::kMillisecond);
BENCHMARK(showRaceTable)->Unit(benchmark::kMillisecond);
BENCHMARK(openSettingsOnTheUpdateLog)->Unit(benchmark::kMillisecond);

}  // namespace
