// Opening the hero catalogue, which shows every template of the game.
#include <benchmark/benchmark.h>

#include "model/hero/hero_routes.h"
#include "pilot/driver/screen.h"
#include "screens/screens.h"
#include "support/test_runtime.h"

namespace {

/// The opening, the frames that follow it, and the closing, taken together.
void openHeroCatalogue(benchmark::State& state) {
    test::TestRuntime game;
    gm::registerScreens();
    const auto visit = [&] {
        gm::HERO_PREVIEW_PANEL.open();
        game.step(0.5);
        gm::HERO_PREVIEW_PANEL.close();
    };
    gm::HERO_PREVIEW_PANEL.open();
    if (!gm::HERO_PREVIEW_PANEL.isOpen() || !pilot::showsText("初始1星"))
        state.SkipWithError("the catalogue is not up");
    gm::HERO_PREVIEW_PANEL.close();
    visit();
    for (auto _ : state) visit();
}

BENCHMARK(openHeroCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
