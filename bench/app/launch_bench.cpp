// A launch with nothing to update, from the window's opening to the drawn log-in screen, against a bare window.
// Each is timed again in a fresh process, as a player starts it, where the GL driver has yet to be loaded.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/client.h"
#include "app/launch_config.h"
#include "framework/view.h"
#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/io/tcp.h"
#include "platform/render/renderer.h"
#include "platform/shell/shell.h"
#include "platform/window/window.h"
#include "support/app/resource_site.h"

namespace {

constexpr char LOGIN_VIEW[] = "Login.LoginView";

void openBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        pf::Window window({.offscreen = true});
        benchmark::DoNotOptimize(&window);
    }
}

/// The same window with an engine that draws its first, empty frame.
void openBareWindowAndDrawOnce(benchmark::State& state) {
    pf::TemporaryFolder nothing;
    for (auto _ : state) {
        pf::Window window({.offscreen = true});
        pf::Engine engine(pf::FileSystem(nothing.path(), {}), &window);
        engine.draw();
    }
}

/// A site that serves the client's own pack, and a writable folder that an earlier launch brought up to date.
struct PublishedGame {
    PublishedGame() {
        site.putFolder(pf::packFolder());
        site.publish();
        pf::writeFileAtomically(settings(), nlohmann::json{{"url", site.url()}}.dump());
    }

    std::string settings() const { return folder.path() + "settings/" + gm::RESOURCE_URL_FILE; }
    std::string home() const { return folder.path() + "home"; }

    test::ResourceSite site;
    pf::TemporaryFolder folder;
};

/// Runs one client from its start until the log-in screen has been drawn.
void launchOnce(const PublishedGame& game) {
    pf::Window window({.offscreen = true});
    pf::SystemClock clock;
    pf::Random random(1);
    const auto network = pf::makeTcpNetwork();
    pf::Shell shell;
    gm::Client client(
        {clock, random, *network, shell},
        {.writableFolder = game.home(), .window = &window, .settingsFolder = game.folder.path() + "settings/"});
    for (int frame = 0; frame < 1000; ++frame) {
        client.betweenFrames();
        client.runtime().step(pf::FRAME_SECONDS);
        if (!client.isUpdating() && fw::getViewByName(LOGIN_VIEW) && !pf::Engine::current().isChangingScene()) {
            pf::Engine::current().draw();
            return;
        }
    }
    throw pf::Error("the log-in screen did not show");
}

void launchToTheLoginScreen(benchmark::State& state) {
    const PublishedGame game;
    launchOnce(game);
    for (auto _ : state) launchOnce(game);
}

/// Runs `work` in a child of this process, which must not have opened a window yet, and waits for its end.
template <class Work>
bool runInFreshProcess(const Work& work) {
    const pid_t child = fork();
    if (child == 0) _exit(pf::guarded("a fresh process", work) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class Work>
void inFreshProcess(benchmark::State& state, const Work& work) {
    for (auto _ : state) {
        if (!runInFreshProcess(work)) state.SkipWithError("the child process failed");
    }
}

void openBareWindowInAFreshProcess(benchmark::State& state) {
    inFreshProcess(state, [] { pf::Window window({.offscreen = true}); });
}

void launchInAFreshProcess(benchmark::State& state) {
    const PublishedGame game;
    // The first launch fetches and checks every file; the ones timed have nothing to update, as in the other process.
    if (!runInFreshProcess([&] { launchOnce(game); })) state.SkipWithError("the first launch failed");
    inFreshProcess(state, [&] { launchOnce(game); });
}

// The fresh processes go first, before this one has loaded the GL driver.
BENCHMARK(openBareWindowInAFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(launchInAFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openBareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(openBareWindowAndDrawOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(launchToTheLoginScreen)->Unit(benchmark::kMillisecond);

}  // namespace
