// What unframing and dispatching a message adds to parsing it: a small answer, and item lists of 1 and 50 entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "framework/command.h"
#include "framework/util/strings.h"
#include "protocol/p14.pb.h"
#include "support/test_runtime.h"

namespace {

p14::sc_14003 saleResult() {
    return test::message<p14::sc_14003>("result: 1 copper_num: 500 diamond_num: 20");
}

p14::sc_14000 itemList(int count) {
    constexpr auto ITEM = "item_lists { id { high: 1 low: 7001 } template_id: 303006 amount: 5 bag_type: 1 } ";
    return test::message<p14::sc_14000>(fw::repeats(ITEM, count));
}

template <class M>
void parseAlone(benchmark::State& state, const M& sample) {
    const std::string body = sample.SerializePartialAsString();
    for (auto _ : state) {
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
    const std::string packet = fw::Packer::pack(fw::messageId(sample), sample);
    for (auto _ : state) game.pushBytes(packet);
    if (handled != state.iterations()) state.SkipWithError("a message was lost");
}

/// The mean of the fastest quarter of the runs. What a shared machine does to a run only adds to its time, and a
/// small parse takes 130 ns in one second and 270 in the next: the median of the runs falls on either speed.
double fastestQuarter(const std::vector<double>& times) {
    if (times.empty()) return 0;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const auto count = static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, sorted.size() / 4));
    return std::accumulate(sorted.begin(), sorted.begin() + count, 0.0) / static_cast<double>(count);
}

/// A ratio of two figures taken seconds apart follows the machine more than the code. Each benchmark is therefore
/// repeated in short runs, and the goals read the fastest quarter of them. Run with
/// `--benchmark_enable_random_interleaving=true`, as `tools/bench` does, the runs of all six are shuffled together,
/// so that both sides of a ratio meet the same moments.
void repeated(benchmark::internal::Benchmark* benchmark) {
    constexpr int REPETITIONS = 32;
    constexpr double SECONDS_A_REPETITION = 0.05;
    benchmark->Repetitions(REPETITIONS)->MinTime(SECONDS_A_REPETITION)->ReportAggregatesOnly();
    benchmark->ComputeStatistics("fastest_quarter", &fastestQuarter);
}

BENCHMARK_CAPTURE(parseAlone, saleResult, saleResult())->Apply(repeated);
BENCHMARK_CAPTURE(unframeAndDispatch, saleResult, saleResult())->Apply(repeated);
BENCHMARK_CAPTURE(parseAlone, oneItem, itemList(1))->Apply(repeated);
BENCHMARK_CAPTURE(unframeAndDispatch, oneItem, itemList(1))->Apply(repeated);
BENCHMARK_CAPTURE(parseAlone, fiftyItems, itemList(50))->Apply(repeated);
BENCHMARK_CAPTURE(unframeAndDispatch, fiftyItems, itemList(50))->Apply(repeated);

}  // namespace
