// Opening the shop panel on the crystal store of a level-60 player: the server's entries, then every frame in which
// the list's rows appear.
#include <benchmark/benchmark.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/mall/mall_routes.h"
#include "protocol/p14.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"

namespace {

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
        push<p14::sc_14040>("mall_list { mall_item_id: 420001 is_purchase_limited: true remaining_num: 10 }");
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

BENCHMARK(openCrystalStore)->Unit(benchmark::kMillisecond);

}  // namespace
