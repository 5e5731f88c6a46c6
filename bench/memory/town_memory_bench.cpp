// What the client holds in town, signed in and drawing frames that it presents as its window does, beyond what a
// bare window with its GL context holds.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "pilot/pilot.h"
#include "platform/base/error.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"
#include "support/app/resource_site.h"

namespace {

constexpr double MEGABYTE = 1024 * 1024;
constexpr int FRAMES_IN_TOWN = 150;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

/// Allocated and not yet freed, the GL driver's share included: a software driver keeps textures in memory.
double heapMegabytes() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / MEGABYTE;
}

/// The practice server as a process of its own, so that its memory is not counted with the client's.
class ServerProcess {
public:
    ServerProcess() {
        int ends[2];
        if (pipe(ends) != 0) throw pf::Error("no pipe for the practice server");
        _pid = test::startProgram({pf::executableFolder() + "practice_server", "--port", "0"}, ends[1]);
        close(ends[1]);
        std::FILE* banner = fdopen(ends[0], "r");
        char address[64] = {};
        const bool started = std::fscanf(banner, "listening on %63s", address) == 1;
        std::fclose(banner);
        if (!started) throw pf::Error("the practice server did not start");
        _address = address;
    }

    ~ServerProcess() {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

    const std::string& address() const { return _address; }

private:
    pid_t _pid = 0;
    std::string _address;
};

void memoryInTown(benchmark::State& state) {
    double atStart = 0, withWindow = 0, inTown = 0, heapInTown = 0;
    for (auto _ : state) {
        atStart = residentMegabytes();
        {
            pf::Window bare({.offscreen = true});
            benchmark::DoNotOptimize(bare.pixelAt({0, 0}));
            withWindow = residentMegabytes();
        }
        const ServerProcess server;
        pilot::Pilot client({.server = server.address(), .draws = true});
        client.signIn("demo");
        for (int frame = 0; frame < FRAMES_IN_TOWN; ++frame) {
            client.step();
            client.draw();
        }
        inTown = residentMegabytes();
        heapInTown = heapMegabytes();
    }
    state.counters["start_mb"] = atStart;
    state.counters["bare_window_mb"] = withWindow;
    state.counters["town_mb"] = inTown;
    state.counters["more_than_bare_window_mb"] = inTown - withWindow;
    state.counters["heap_in_town_mb"] = heapInTown;
}

BENCHMARK(memoryInTown)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
