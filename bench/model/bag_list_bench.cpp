// A later item list of the bag, as the server sends one after the first: 1,000 new stacks in one message.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_global_command.h"
#include "protocol/p14.pb.h"
#include "support/test_runtime.h"
#include "tables/t_item_template_table.h"

namespace {

constexpr unsigned STACKS = 1000;

/// `count` stacks of templates spread over the whole table, with ids from `firstId` on.
p14::sc_14000 itemList(unsigned firstId, unsigned count) {
    const auto kinds = tables::all<tables::ItemTemplate>();
    p14::sc_14000 list;
    for (unsigned stack = 0; stack < count; ++stack) {
        const auto* kind = kinds[stack * 7 % kinds.size()];
        auto& entry = *list.add_item_lists() = test::message<p14::item_detail_info>("bag_type: 1 is_exist: 1");
        gm::Id64{0, firstId + stack}.writeTo(*entry.mutable_id());
        entry.set_template_id(kind->template_id);
        entry.set_amount(1 + stack % 50);
        entry.set_quality(kind->quality);
    }
    return list;
}

/// Each time on a fresh bag that has had its first list.
void laterBagListOf1000Items(benchmark::State& state) {
    auto game = std::make_unique<test::TestRuntime>();
    const p14::sc_14000 first = itemList(1, 20);
    const p14::sc_14000 later = itemList(1000, STACKS);
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();
        game = std::make_unique<test::TestRuntime>();
        fw::globalCommand<gm::Pack::PackGlobalCommand>();
        game->push(first);
        state.ResumeTiming();
        game->push(later);
    }
    if (fw::getDataProxy<gm::Pack::PackDataProxy>().getItemsTotal() != static_cast<int>(20 + STACKS)) {
        state.SkipWithError("the items did not all arrive");
    }
}

BENCHMARK(laterBagListOf1000Items)->Unit(benchmark::kMillisecond);

}  // namespace
