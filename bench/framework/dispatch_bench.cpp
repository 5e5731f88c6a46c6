// What unframing and dispatching a message adds to parsing it: a small answer, and item lists of 1 and 50 entries.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/command.h"
#include "framework/util/strings.h"
#include "protocol/p14.pb.h"
#include "support/repeated_runs.h"
#include "support/test_runtime.h"

namespace {

p14::sc_14003 saleResult() {
    return test::message<p14::sc_14003>("result: 1 copper_num: 500 diamond_num: 20");
}

// Builds the list by repeating one text entry `count` times, so the entries are identical, ids
// included, and only the length differs between samples.
p14::sc_14000 itemList(int count) {
    constexpr auto ITEM = "item_lists { id { high: 1 low: 7001 } template_id: 303006 amount: 5 bag_type: 1 } ";
    return test::message<p14::sc_14000>(fw::repeats(ITEM, count));
}

template <class M>
void parseAlone(benchmark::State& state, const M& sample) {
    // The partial calls skip the check for unset required fields, so a sample may leave some out.
    const std::string body = sample.SerializePartialAsString();
    for (auto _ : state) {
        // A new message each time keeps memory from being reused between parses; its construction
        // and destruction are part of the time.
        M message;
        benchmark::DoNotOptimize(message.ParsePartialFromString(body));
    }
}

/// From the socket's bytes to the command's handler.
template <class M>
void unframeAndDispatch(benchmark::State& state, const M& sample) {
    test::TestRuntime game;
    benchmark::IterationCount handled = 0;
    fw::addGlobalCommand<fw::Command>("Bench").addProtocolHandler([&](const M&) { ++handled; });
    // Packed once before the loop, so framing and serializing are not timed.
    const std::string packet = fw::Packer::pack(fw::messageId(sample), sample);
    for (auto _ : state) game.pushBytes(packet);
    // The handler must have run exactly once per pushed packet; otherwise the run reports an
    // error, since its time would not stand for complete dispatches.
    if (handled != state.iterations()) state.SkipWithError("a message was lost");
}

// The captured argument is evaluated when the benchmark function is called, so building the sample
// stays ahead of the timed loop.
BENCHMARK_CAPTURE(parseAlone, saleResult, saleResult())->Apply(test::repeated);
BENCHMARK_CAPTURE(unframeAndDispatch, saleResult, saleResult())->Apply(test::repeated);
BENCHMARK_CAPTURE(parseAlone, oneItem, itemList(1))->Apply(test::repeated);
BENCHMARK_CAPTURE(unframeAndDispatch, oneItem, itemList(1))->Apply(test::repeated);
BENCHMARK_CAPTURE(parseAlone, fiftyItems, itemList(50))->Apply(test::repeated);
BENCHMARK_CAPTURE(unframeAndDispatch, fiftyItems, itemList(50))->Apply(test::repeated);

}  // namespace
