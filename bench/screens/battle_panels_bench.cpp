// Nine against nine as the player sees it: with the skill bar and the round, star and wave panels.
#include <benchmark/benchmark.h>

#include <chrono>

#include "model/battle/battle_routes.h"
#include "model/core/character_vo.h"
#include "model/core/route.h"
#include "model/core/util.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "screens/screens.h"
#include "support/battle/battle_units.h"
#include "support/scene/scene_test.h"

namespace gm {
namespace {

/// The frames are timed without their drawing, which is timed by hand.
void NineAgainstNineWithPanels(benchmark::State& state) {
    test::TestRuntime game;
    registerScreens();
    Util::getCharacterVO().id = {0, 1001};
    const test::SceneDriver driver;

    // These totals run on over all the battles, so the averages at the end are per frame and not
    // per battle. As a double, the frame count can divide them without rounding.
    double frames = 0;
    double drawCalls = 0;
    double mostDrawCalls = 0;
    double drawingSeconds = 0;
    int firstHero = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Passes 17, 34 and so on up to 102 over the six iterations, a different first hero for
        // each battle.
        test::enterNineAgainstNine(game, firstHero += 17);
        if (!findView(FIGHT_SKILL_BAR_VIEW_NAME)) state.SkipWithError("the skill bar is not up");
        state.ResumeTiming();

        for (; test::battleGoesOn(); ++frames) {
            game.step();
            // From here to the resumption the benchmark's clock stands still, which leaves only
            // the step in its time.
            state.PauseTiming();
            const auto start = std::chrono::steady_clock::now();
            const double calls = pf::Engine::current().draw().drawCalls;
            drawingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            drawCalls += calls;
            mostDrawCalls = std::max(mostDrawCalls, calls);
            state.ResumeTiming();
        }
    }
    using Counter = benchmark::Counter;
    // The rate divides the frames by the measured CPU seconds, and the inversion turns that into
    // seconds a frame: 6,000 frames in 3 seconds give 0.0005.
    state.counters["cpu_a_frame"] = Counter(frames, Counter::kIsRate | Counter::kInvert);
    // Elapsed time from the steady clock, unlike the CPU time above.
    state.counters["drawing_a_frame"] = drawingSeconds / frames;
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(NineAgainstNineWithPanels)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gm
