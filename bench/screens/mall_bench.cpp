// The shop panel of a level-60 player: opening it on the crystal store, with the server's entries and every frame in
// which the list's rows appear; switching back to the crystal store from another tab; and the GM grant panel over
// every item template from 100000 on, opened and searched.
#include <benchmark/benchmark.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/mall/mall_routes.h"
#include "protocol/p14.pb.h"
#include "screens/mall/mall_gm_view.h"
#include "screens/mall/universal_shop_panel.h"
#include "screens/screens.h"
#include "support/test_runtime.h"

namespace {

constexpr char TODAYS_ENTRIES[] = "mall_list { mall_item_id: 420001 is_purchase_limited: true remaining_num: 10 }";

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.sex = 1;
        player.level = 60;
        player.rechargingDiamond = 5000;
        step();
    }

    void visit() {
        gm::UNIVERSAL_SHOP_PANEL.open();
        push<p14::sc_14040>(TODAYS_ENTRIES);
        step(0.5);
        gm::UNIVERSAL_SHOP_PANEL.close();
    }
};

/// The opening, the answer, the frames of the rows and the closing, taken together.
void openCrystalStore(benchmark::State& state) {
    Game game;
    game.visit();
    for (auto _ : state) game.visit();
}

/// A tab touch that shows the crystal store's 31 rows again, and the frames in which its rows appear.
void switchToCrystalStore(benchmark::State& state) {
    Game game;
    gm::UNIVERSAL_SHOP_PANEL.open({gm::STORETYPE::CAMPAIGN});
    game.step(0.5);
    auto& panel = *fw::findView<gm::Mall::UniversalShopPanel>();
    for (auto _ : state) {
        panel.switchStore(1);
        game.push<p14::sc_14040>(TODAYS_ENTRIES);
        game.step(0.5);
        state.PauseTiming();
        panel.switchStore(2);
        game.step();
        state.ResumeTiming();
    }
}

/// The opening of the GM panel, and the frames in which its rows appear.
void openGmPanel(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        gm::MALL_GM_VIEW.open();
        game.step(0.5);
        state.PauseTiming();
        gm::MALL_GM_VIEW.close();
        game.step();
        state.ResumeTiming();
    }
}

/// A search for "3010" among the templates, and the frames that show the matches.
void searchGmPanel(benchmark::State& state) {
    Game game;
    gm::MALL_GM_VIEW.open();
    game.step(0.5);
    auto& panel = *fw::findView<gm::Mall::MallGMView>();
    for (auto _ : state) {
        panel.search("3010");
        game.step(0.5);
        state.PauseTiming();
        panel.search("");
        game.step();
        state.ResumeTiming();
    }
}

BENCHMARK(openCrystalStore)->Unit(benchmark::kMillisecond);
BENCHMARK(switchToCrystalStore)->Unit(benchmark::kMillisecond);
BENCHMARK(openGmPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(searchGmPanel)->Unit(benchmark::kMillisecond);

}  // namespace
