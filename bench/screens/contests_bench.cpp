// The arena's rank view applying a band of 100 rows, and a frame of the soul temple's waves walking to a new floor.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "model/arena/arena_global_command.h"
#include "model/arena/arena_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "model/soul_temple/soul_temple_routes.h"
#include "protocol/p23.pb.h"
#include "protocol/p39.pb.h"
#include "screens/arena/arena_rank_tabs.h"
#include "screens/arena/arena_rank_view.h"
#include "screens/screens.h"
#include "screens/soul_temple/soul_temple_view.h"
#include "support/test_runtime.h"

namespace {

// Times two open screens of a running game as server answers reach them. Each benchmark builds its
// own Game, then opens its screen and lets it settle before the loop, so that neither start-up nor
// opening enters the figure. Answers are written as protobuf text and pushed, and step() then
// moves game time on. After the loop the view itself is asked whether the rows or waves are there.
constexpr int RANKS = 100;
// 90 frames of 1/30 s make 3 s of game time, as long as the untimed step(3) given to the first
// floor.
constexpr int WALK_FRAMES = 90;
constexpr double FRAME = 1.0 / 30;

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.level = 60;
        fw::globalCommand<gm::Arena::ArenaGlobalCommand>();
        fw::getDataProxy<gm::SoulTempleDataProxy>();
        step(1);
    }
};

// Scores fall by 7 a place, from 2793 down to 2100, so the rows arrive in order. Every third place
// has an empty guild name, and delta_order runs from -2 to 2.
std::string hundredRanks() {
    std::string text = "score: 2500 ";
    for (int place = 1; place <= RANKS; ++place) {
        text += fmt::format(
            "ranks {{ user_id {{ high: 0 low: {} }} score: {} name: \"旅人{}\" guild_name: \"{}\" "
            "guild_short_name: \"星\" guild_badge: {} att_win: {} def_win: {} delta_order: {} }} ",
            2000 + place, 2800 - place * 7, place, place % 3 ? "星岚守望" : "", place % 6 + 1, place, place / 2,
            place % 5 - 2);
    }
    return text;
}

/// The answer's handling, the frame in which its delay ends and the list shows the rows, and the frames between.
void applyRankListOf100Rows(benchmark::State& state) {
    Game game;
    gm::ARENA_VIEW.open();
    game.step();
    game.push<p23::sc_23001>("score: 2500 challage_cnt: 3");
    gm::ARENA_RANK_VIEW.open({.rankScore = 2500});
    game.step(1);
    const std::string ranks = hundredRanks();
    for (auto _ : state) {
        game.push<p23::sc_23010>(ranks);
        game.step(0.25);
    }
    const auto* view = gm::ARENA_RANK_VIEW.find<gm::Arena::RankView>();
    if (!view || view->rankTab()->rankList().size() != RANKS) state.SkipWithError("the rows are not shown");
}
BENCHMARK(applyRankListOf100Rows)->Unit(benchmark::kMillisecond);

std::string floorState(int layer) {
    return fmt::format(
        "layer: {} monster {{ id: 112001 star: 0 }} monster {{ id: 112002 star: 0 }} "
        "monster {{ id: 112003 star: 0 }} got_box: 0 sweep_layer: 1",
        layer);
}

/// One frame of the walk: the old floor's waves walking off and the new floor's walking in.
void walkOfTheTowerAFrame(benchmark::State& state) {
    Game game;
    gm::SOUL_TEMPLE_VIEW.open();
    game.step();
    game.push<p39::sc_39110>(floorState(1));
    game.step(3);
    int layer = 1;
    double frames = 0;
    for (auto _ : state) {
        // Formatting and pushing the answer stay out of the time, which covers the frames alone.
        state.PauseTiming();
        // The pushes name floors 2, 3 and so on, and 40 would lead back to 1, so two successive
        // pushes never name the same floor.
        game.push<p39::sc_39110>(floorState(layer % 40 + 1));
        ++layer;
        state.ResumeTiming();
        for (int frame = 0; frame < WALK_FRAMES; ++frame, ++frames) game.step(FRAME);
    }
    using Counter = benchmark::Counter;
    // The rate is frames over time, and the inversion makes it seconds per frame: 20 passes of 90
    // frames share the time among 1800.
    state.counters["a_frame"] = Counter(frames, Counter::kIsRate | Counter::kInvert);
    if (!gm::SOUL_TEMPLE_VIEW.find<gm::SoulTempleView>()->item(1)) state.SkipWithError("the waves did not walk in");
}
BENCHMARK(walkOfTheTowerAFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
