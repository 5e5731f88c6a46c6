// Frames as a player feels them: the whole client, drawing into an offscreen window and presenting each frame as its
// loop does, with the CPU time of the whole process (every thread, the GL driver's too) and the real time per frame.
// The practice server runs as a process of its own, so that its work is not counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>

#include "pilot/driver/hand.h"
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
/// The town's frames timed one by one after the bag closes: the purge that a closed panel asks for runs in them.
constexpr int FRAMES_AFTER_A_CLOSE = 4;
constexpr int FRAMES_WITH_THE_BAG = 10;
constexpr int FRAMES_TO_SETTLE = 30;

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

/// Opens the bag, draws it, closes it by its close button and times each of the town's first frames after the tap,
/// the tap in the first, over rounds. The frame counts are the medians over rounds, frame by frame, and the worst
/// frame of all; the goals read the frame whose median is highest.
void FramesOfTheTownAfterTheBagCloses(benchmark::State& state) {
    Game game;
    game.signIn();
    const auto keepWalking = test::addWalkingCrowd(CROWD);
    game.client.step(3);
    const auto drawFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            keepWalking();
            game.client.step();
            game.client.draw();
        }
    };
    drawFrames(FRAMES_TO_SETTLE);  // the town's own first frames
    std::vector<std::vector<double>> cpu(FRAMES_AFTER_A_CLOSE), wall(FRAMES_AFTER_A_CLOSE);
    for (auto _ : state) {
        for (int round = 0; round < ROUNDS; ++round) {
            game.client.open("Pack.PackView");
            drawFrames(FRAMES_WITH_THE_BAG);
            for (int frame = 0; frame < FRAMES_AFTER_A_CLOSE; ++frame) {
                const test::CostMeter meter;
                if (frame == 0) pilot::tap("frame_layer/button_close");
                drawFrames(1);
                cpu[frame].push_back(meter.cpuMs());
                wall[frame].push_back(meter.wallMs());
            }
            if (game.client.isOpen("Pack.PackView")) return state.SkipWithError("the bag did not close");
            drawFrames(FRAMES_TO_SETTLE);
        }
    }
    double worstCpu = 0, worstWall = 0, mostCpu = 0, mostWall = 0;
    for (int frame = 0; frame < FRAMES_AFTER_A_CLOSE; ++frame) {
        const std::string number = std::to_string(frame + 1);
        state.counters["cpu_ms_" + number] = test::median(cpu[frame]);
        state.counters["wall_ms_" + number] = test::median(wall[frame]);
        worstCpu = std::max(worstCpu, test::median(cpu[frame]));
        worstWall = std::max(worstWall, test::median(wall[frame]));
        mostCpu = std::max(mostCpu, std::ranges::max(cpu[frame]));
        mostWall = std::max(mostWall, std::ranges::max(wall[frame]));
    }
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["worst_wall_ms"] = worstWall;
    state.counters["most_cpu_ms"] = mostCpu;
    state.counters["most_wall_ms"] = mostWall;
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
BENCHMARK(FramesOfTheTownAfterTheBagCloses)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfTheOpenBag)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfNineAgainstNine)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gm
