// A head picture that another player uploaded, stored while the head folder holds files of earlier runs: the handling
// of the answer, beside the same with an empty folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "model/chitchat/chitchat_command.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/head_plugin.h"
#include "platform/io/file_system.h"
#include "platform/render/image.h"
#include "protocol/p18.pb.h"
#include "support/test_runtime.h"

namespace {

namespace fs = std::filesystem;

/// A picture of noise of about 12 KB.
std::string picture(const std::string& folder) {
    pf::Pixels pixels{56, 56, std::vector<std::uint8_t>(56 * 56 * 4)};
    std::mt19937 noise;
    for (std::uint8_t& byte : pixels.rgba) byte = std::uint8_t(noise());
    pf::savePng(pixels, folder + "noise.png");
    return *pf::readFile(folder + "noise.png");
}

/// Files of 100 bytes, as many heads of earlier runs.
void leaveHeads(const std::string& folder, std::int64_t count) {
    fs::create_directories(folder);
    const std::string bytes(100, 'x');
    for (std::int64_t file = 0; file < count; ++file) {
        std::ofstream(folder + "9_" + std::to_string(file) + ".img", std::ios::binary) << bytes;
    }
}

/// The handling of each answer, and the costliest of them: the first answers of a run look at the folder's files, a
/// share each, so that no frame looks at them all.
void storeAHeadBesideEarlierFiles(benchmark::State& state) {
    test::TestRuntime game;
    const std::string home = fw::Runtime::current().files().writablePath();
    leaveHeads(home + "head/", state.range(0));
    fw::globalCommand<gm::Chitchat::ChitchatCommand>();
    auto& heads = fw::HeadPlugin::getInstance();
    p18::sc_18006 answer;
    answer.set_head_bytes(picture(home));
    std::uint32_t user = 0;
    std::vector<double> costs;
    for (auto _ : state) {
        state.PauseTiming();
        const gm::Id64 id{0, ++user};
        heads.requestHead(id);
        id.writeTo(*answer.mutable_user_id());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.push(answer);
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_ms"] = *std::ranges::max_element(costs);
    // The last 50 come after the walk, even of 100,000 files.
    state.counters["settled_ms"] = std::accumulate(costs.end() - 50, costs.end(), 0.0) / 50;
    if (!heads.checkHead({0, user}) || !fs::exists(home + "head/0_" + std::to_string(user) + ".img")) {
        state.SkipWithError("the head was not stored");
    }
}

BENCHMARK(storeAHeadBesideEarlierFiles)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
