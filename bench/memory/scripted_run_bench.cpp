// What the client holds after a scripted run, beyond the bare window program measured as a process of its own: signed
// in, 150 drawn town frames, the bag opened and closed, one battle of nine against nine to its end and back to town,
// one screen of each feature opened and closed, and 150 town frames more, every frame presented as the window does. A
// second round of the same run must not grow it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "model/pack/pack_routes.h"
#include "pilot/pilot.h"
#include "platform/base/error.h"
#include "support/app/bench_scenes.h"
#include "support/app/feature_tour.h"
#include "support/app/whole_process.h"
#include "support/battle/battle_units.h"

namespace {

constexpr int FRAMES_IN_TOWN = 150;
constexpr int FRAMES_WITH_THE_BAG = 60;
constexpr double LONGEST_BATTLE_SECONDS = 300;
constexpr int FRAMES_ON_EACH_FEATURE = 20;

constexpr double MIB = 1024 * 1024;

/// What the C library's heap holds at an instant.
struct Heap {
    /// Allocated and not yet freed, the GL driver's share included: a software driver keeps textures in memory.
    double inUse = 0;
    /// Of those, the blocks mapped apart (`pf::LARGE_BLOCK` or more): nearly all of them textures.
    double mappedApart = 0;
    /// Freed and kept for later blocks, resident or not.
    double free = 0;
};

Heap heapNow() {
    const auto info = mallinfo2();
    return {.inUse = static_cast<double>(info.uordblks + info.hblkhd) / MIB,
            .mappedApart = static_cast<double>(info.hblkhd) / MIB,
            .free = static_cast<double>(info.fordblks) / MIB};
}

/// The resident pages that map files (the code of the program and of its libraries, the driver's compiler among
/// them), as the system counts them.
double residentFileMib() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        double kib = 0;
        if (word == "RssFile:" && status >> kib) return kib / 1024;
    }
    return 0;
}

/// The bare window, after presenting as many frames as the town has.
double bareWindowMib() {
    const auto run = test::runProgram({test::programBeside("bare_window")},
                                      {"BARE_WINDOW_FRAMES=" + std::to_string(FRAMES_IN_TOWN)});
    if (!run.succeeded) throw pf::Error("the bare window failed");
    return std::stod(run.output) / 1024;
}

void drawFrames(pilot::Pilot& client, int count) {
    for (int frame = 0; frame < count; ++frame) {
        client.step();
        client.draw();
    }
}

struct Figures {
    double inTown = 0;
    double afterRun = 0;
};

Figures playOneRound(pilot::Pilot& client) {
    Figures figures;
    drawFrames(client, FRAMES_IN_TOWN);
    figures.inTown = test::residentMib();
    gm::PACK_VIEW.open();
    drawFrames(client, FRAMES_WITH_THE_BAG);
    gm::PACK_VIEW.close();
    drawFrames(client, FRAMES_WITH_THE_BAG);
    if (!test::enterNineAgainstNine(client)) throw pf::Error("the battle did not start");
    for (int frame = 0; test::battleGoesOn(); ++frame) {
        if (frame > LONGEST_BATTLE_SECONDS * 30) throw pf::Error("the battle did not end");
        drawFrames(client, 1);
    }
    if (!test::leaveTheBattle(client)) throw pf::Error("the battle did not give way to the town");
    test::tourTheFeatures(client, FRAMES_ON_EACH_FEATURE);
    drawFrames(client, FRAMES_IN_TOWN);
    figures.afterRun = test::residentMib();
    return figures;
}

/// With MEMORY_BENCH_MAPPINGS naming a file, the process's mappings after the first round go there, as the system
/// lists them (`/proc/self/smaps`), to tell where the resident size lies.
void saveMappingsOnRequest() {
    const char* file = std::getenv("MEMORY_BENCH_MAPPINGS");
    if (!file || !*file) return;
    std::ofstream(file) << std::ifstream("/proc/self/smaps").rdbuf();
}

void memoryAfterAScriptedRun(benchmark::State& state) {
    const double bare = bareWindowMib();
    Figures first, second;
    Heap heap;
    double residentFiles = 0;
    for (auto _ : state) {
        const test::ServerProcess server;
        pilot::Pilot client({.server = server.address(), .draws = true});
        client.signIn("demo");
        first = playOneRound(client);
        heap = heapNow();
        residentFiles = residentFileMib();
        saveMappingsOnRequest();
        second = playOneRound(client);
    }
    state.counters["bare_window_mib"] = bare;
    state.counters["in_town_mib"] = first.inTown;
    state.counters["in_town_more_than_bare_window_mb"] = (first.inTown - bare) * 1.048576;
    state.counters["after_run_mib"] = first.afterRun;
    state.counters["more_than_bare_window_mib"] = first.afterRun - bare;
    state.counters["heap_after_run_mib"] = heap.inUse;
    state.counters["heap_mapped_apart_after_run_mib"] = heap.mappedApart;
    state.counters["heap_free_after_run_mib"] = heap.free;
    state.counters["resident_files_after_run_mib"] = residentFiles;
    state.counters["second_round_growth_mib"] = second.afterRun - first.afterRun;
}

BENCHMARK(memoryAfterAScriptedRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
