// A launch as a player starts one: `starmist` by exec, to its first drawn and presented log-in frame, paired run by
// run with the bare window program, which opens a window with an OpenGL ES 2 context and presents one empty frame.
// Each is timed until it says on its standard output that its frame is presented: what comes after, tearing the
// program down, is no part of a launch, and is reported beside. The ratio of the medians is the figure. Also the time
// until `main` is reached, which the dynamic loader takes, and the shared libraries that it maps before.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/launch_config.h"
#include "platform/io/file_system.h"
#include "support/app/resource_site.h"
#include "support/app/whole_process.h"

namespace {

constexpr int PAIRS = 9;

/// A site that serves the client's own pack, naming itself as the resource server, and a home that an earlier
/// launch brought up to date.
struct InstalledGame {
    InstalledGame() {
        site.putFolder(pf::packFolder());
        site.put(gm::RESOURCE_URL_FILE, nlohmann::json{{"url", site.url()}}.dump());
        site.publish();
        pf::writeFileAtomically(data.path() + "starmist/" + gm::RESOURCE_URL_FILE,
                                nlohmann::json{{"url", site.url()}}.dump());
    }

    test::ProgramRun launch(const std::string& quitAfter) const {
        return test::runProgram({test::programBeside("starmist")},
                                {"XDG_DATA_HOME=" + data.path(), "STARMIST_QUIT_AFTER=" + quitAfter});
    }

    test::ResourceSite site;
    pf::TemporaryFolder data;
};

void launchByExec(benchmark::State& state) {
    const InstalledGame game;
    if (!game.launch("login").succeeded) return state.SkipWithError("the first launch failed");
    std::vector<double> bare, launch, bareToEnd, launchToEnd;
    for (auto _ : state) {
        for (int pair = 0; pair < PAIRS; ++pair) {
            const auto window = test::runProgram({test::programBeside("bare_window")});
            const auto client = game.launch("login");
            if (!window.succeeded || !client.succeeded) return state.SkipWithError("a launch failed");
            bare.push_back(window.firstLineMs);
            launch.push_back(client.firstLineMs);
            bareToEnd.push_back(window.wallMs);
            launchToEnd.push_back(client.wallMs);
        }
    }
    state.counters["bare_window_ms"] = test::median(bare);
    state.counters["launch_ms"] = test::median(launch);
    state.counters["times_bare_window"] = test::median(launch) / test::median(bare);
    state.counters["bare_window_to_end_ms"] = test::median(bareToEnd);
    state.counters["launch_to_end_ms"] = test::median(launchToEnd);
}

/// The shared libraries that the loader maps for the program before its `main`, as it lists them when asked to.
int sharedLibrariesOf(const std::string& program) {
    const auto listed = test::runProgram({test::programBeside(program)}, {"LD_TRACE_LOADED_OBJECTS=1"});
    return static_cast<int>(std::ranges::count(listed.output, '\n'));
}

void reachingMain(benchmark::State& state) {
    const InstalledGame game;
    std::vector<double> times;
    for (auto _ : state) {
        for (int run = 0; run < PAIRS; ++run) {
            const auto client = game.launch("main");
            if (!client.succeeded) return state.SkipWithError("the program failed");
            times.push_back(client.wallMs);
        }
    }
    state.counters["to_main_ms"] = test::median(times);
    state.counters["shared_libraries"] = sharedLibrariesOf("starmist");
    state.counters["bare_window_shared_libraries"] = sharedLibrariesOf("bare_window");
}

BENCHMARK(launchByExec)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(reachingMain)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
