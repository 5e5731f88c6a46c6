// Opening the bag with all 120 cells filled.
#include <benchmark/benchmark.h>

#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_routes.h"
#include "protocol/p14.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"
#include "tables/t_item_template_table.h"

namespace {

void fillBag() {
    auto& bag = fw::getDataProxy<gm::Pack::PackDataProxy>();
    bag.updateOpenGridInformation(test::message<p14::sc_14011>("total_num: 120"));
    const auto kinds = tables::all<tables::ItemTemplate>();
    for (unsigned stack = 0; stack < gm::Pack::TOTAL_PACK_GRID; ++stack) {
        const auto* kind = kinds[stack * kinds.size() / gm::Pack::TOTAL_PACK_GRID];
        bag.addPackItem(
            {.id = {0, stack + 1}, .templateId = kind->template_id, .amount = 99, .quality = kind->quality});
    }
    bag.finishFirstList();
}

/// The opening, all the frames in which the rows appear, and the closing, taken together.
void openBag(benchmark::State& state) {
    test::TestRuntime game;
    gm::registerScreens();
    fillBag();
    const auto visit = [&] {
        gm::PACK_VIEW.open();
        game.step(0.5);
        gm::PACK_VIEW.close();
    };
    visit();
    for (auto _ : state) visit();
}

BENCHMARK(openBag)->Unit(benchmark::kMillisecond);

}  // namespace
