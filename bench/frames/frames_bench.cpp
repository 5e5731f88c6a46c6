// Frames as a player feels them: the whole client, drawing into an offscreen window and presenting each frame as its
// loop does, with the CPU time of the whole process (every thread, the GL driver's too) and the real time per frame.
// The practice server runs as a process of its own, so that its work is not counted.
#include <benchmark/benchmark.h>

#include <functional>

#include "pilot/pilot.h"
#include "scene/scene_manager.h"
#include "support/app/bench_scenes.h"
#include "support/app/whole_process.h"
#include "support/battle/battle_units.h"

namespace gm {
namespace {

constexpr int FRAMES_A_ROUND = 30;
constexpr int ROUNDS = 7;
constexpr int CROWD = 50;

/// Steps and draws rounds of frames, calling `beforeEach` before every step, and reports the medians of the rounds.
void measureFrames(benchmark::State& state, pilot::Pilot& client, const std::function<void()>& beforeEach = {}) {
    std::vector<double> cpu, wall;
    int drawCalls = 0;
    for (auto _ : state) {
        for (int round = 0; round < ROUNDS; ++round) {
            const test::CostMeter meter;
            for (int frame = 0; frame < FRAMES_A_ROUND; ++frame) {
                if (beforeEach) beforeEach();
                client.step();
                drawCalls = client.draw();
            }
            cpu.push_back(meter.cpuMs() / FRAMES_A_ROUND);
            wall.push_back(meter.wallMs() / FRAMES_A_ROUND);
        }
    }
    state.counters["cpu_ms"] = test::median(cpu);
    state.counters["wall_ms"] = test::median(wall);
    state.counters["draw_calls"] = drawCalls;
}

struct Game {
    test::ServerProcess server;
    pilot::Pilot client{{.server = server.address(), .draws = true}};

    void signIn() {
        client.signIn("demo");
        client.step(2);
    }
};

void FramesOfTheLogInScreen(benchmark::State& state) {
    Game game;
    game.client.awaitLoginScreen();
    game.client.step(1);
    measureFrames(state, game.client);
}

void FramesOfTheTownWith50Players(benchmark::State& state) {
    Game game;
    game.signIn();
    const auto keepWalking = test::addWalkingCrowd(CROWD);
    game.client.step(3);
    measureFrames(state, game.client, keepWalking);
    state.counters["players"] = static_cast<double>(SceneManager::getInstance().roleManager.userList().size());
}

void FramesOfTheOpenBag(benchmark::State& state) {
    Game game;
    game.signIn();
    game.client.open("Pack.PackView");
    game.client.step(1);
    measureFrames(state, game.client);
}

void FramesOfNineAgainstNine(benchmark::State& state) {
    Game game;
    game.signIn();
    if (!test::enterNineAgainstNine(game.client)) return state.SkipWithError("the battle did not start");
    measureFrames(state, game.client);
    state.counters["still_fighting"] = test::battleGoesOn();
}

BENCHMARK(FramesOfTheLogInScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfTheTownWith50Players)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfTheOpenBag)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfNineAgainstNine)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gm
