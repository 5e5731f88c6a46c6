// Benchmarks read as a ratio of two figures: each is repeated in short runs, and read by the fastest quarter of them.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace test {

/// The mean of the fastest quarter of the runs. What a shared machine does to a run only adds to its time: a small
/// parse takes 130 ns in one second and 270 in the next, and a lookup that reaches past the core's own caches waits
/// for what the other cores leave of the shared one. The median of the runs falls on either speed.
inline double fastestQuarter(const std::vector<double>& times) {
    if (times.empty()) return 0;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const auto count = static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, sorted.size() / 4));
    return std::accumulate(sorted.begin(), sorted.begin() + count, 0.0) / static_cast<double>(count);
}

/// A ratio of two figures taken seconds apart follows the machine more than the code. Each benchmark is therefore
/// repeated in short runs, and the goals read the fastest quarter of them. Run with
/// `--benchmark_enable_random_interleaving=true`, as `tools/bench` does, the runs of a program are shuffled together,
/// so that both sides of a ratio meet the same moments.
inline void repeated(benchmark::internal::Benchmark* benchmark) {
    constexpr int REPETITIONS = 32;
    constexpr double SECONDS_A_REPETITION = 0.05;
    benchmark->Repetitions(REPETITIONS)->MinTime(SECONDS_A_REPETITION)->ReportAggregatesOnly();
    benchmark->ComputeStatistics("fastest_quarter", &fastestQuarter);
}

}  // namespace test
