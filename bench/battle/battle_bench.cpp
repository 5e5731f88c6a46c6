// Nine against nine with their real skills and scripts, from the walk-in to the result.
#include <benchmark/benchmark.h>

#include "model/core/character_vo.h"
#include "model/core/loading_route.h"
#include "model/core/screen_registry.h"
#include "model/core/util.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "support/battle/battle_units.h"
#include "support/scene/scene_test.h"

namespace gm {
namespace {

// Plays whole battles, one an iteration. With `draws` false only the steps are timed; with it true
// each step is followed by a draw inside the timed region.
void NineAgainstNine(benchmark::State& state, bool draws) {
    test::TestRuntime game;
    screens().add(LOADING_VIEW, [](const LoadingArgs&) {});
    Util::getCharacterVO().id = {0, 1001};
    const test::SceneDriver driver;

    // These totals run on across all iterations, so the averages below are weighted by each
    // battle's length in frames.
    double frames = 0;
    double drawCalls = 0;
    double mostDrawCalls = 0;
    int firstHero = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Setting up stays outside the timing. The first argument is 17 for the first battle, 34
        // for the second and 102 for the sixth.
        test::enterNineAgainstNine(game, firstHero += 17);
        state.ResumeTiming();

        for (; test::battleGoesOn(); ++frames) {
            game.step();
            const double calls = draws ? pf::Engine::current().draw().drawCalls : 0;
            drawCalls += calls;
            mostDrawCalls = std::max(mostDrawCalls, calls);
        }
    }
    using Counter = benchmark::Counter;
    // Inverting the rate gives CPU seconds per frame: 6000 frames in 3 s come out as 0.0005.
    state.counters["cpu_a_frame"] = Counter(frames, Counter::kIsRate | Counter::kInvert);
    // At 30 frames to a game second, those 6000 frames are 200 game seconds, or about 67 per CPU
    // second.
    state.counters["game_seconds"] = Counter(frames / 30, Counter::kIsRate);
    if (!draws) return;
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK_CAPTURE(NineAgainstNine, BeforeDrawing, false)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NineAgainstNine, WithBatching, true)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gm
