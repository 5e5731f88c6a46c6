// Frames as a player feels them: the whole client, drawing into an offscreen window and presenting each frame as its
// loop does, with the CPU time of the whole process (every thread, the GL driver's too) and the real time per frame.
// The practice server runs as a process of its own, so that its work is not counted; the players of a crowd are its
// walkers, who arrive and walk as the messages of other players do, each with a look of its own.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/pack/pack_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/pilot.h"
#include "platform/base/error.h"
#include "platform/engine.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "support/app/bench_scenes.h"
#include "support/app/feature_tour.h"
#include "support/app/whole_process.h"
#include "support/battle/battle_units.h"

namespace gm {
namespace {

constexpr int FRAMES_A_ROUND = 30;
constexpr int ROUNDS = 7;
constexpr int CROWD = 50;
constexpr int LARGE_CROWD = 200;
/// The town's frames timed one by one after the bag closes: the purge that a closed panel asks for runs in them.
constexpr int FRAMES_AFTER_A_CLOSE = 4;
constexpr int FRAMES_WITH_THE_BAG = 10;
constexpr int FRAMES_TO_SETTLE = 30;
/// Long enough for every walker of a crowd to have arrived and be walking.
constexpr double SECONDS_FOR_A_CROWD = 5;
/// Real time that a town at rest is watched for, paced as the window paces its frames: a minute, so that the clouds
/// that cross the first town's sky now and then count as they do in a player's minute.
constexpr double SECONDS_AT_REST = 60;
/// Stretches of it whose shares are told on the way, to show when something crosses.
constexpr double SECONDS_A_STRETCH = 5;
constexpr double LONGEST_BATTLE_SECONDS = 300;
/// A battle's start as a player watches it: the walk-in, "战斗开始" and the first blows.
constexpr double SECONDS_OF_A_START = 4;
/// The starts timed, each in a game of its own, so that each meets its models and pictures for the first time.
constexpr int STARTS = 5;
/// A second of frames, as the game's frame rate display counts them; a frame lasts at least its thirtieth.
constexpr double DISPLAYED_SECOND_MS = 1000;
constexpr double FRAME_MS = 1000.0 / 30;

struct FrameCost {
    double cpuMs = 0;
    double wallMs = 0;
};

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
    explicit Game(int crowd = 0)
        : server(crowd ? std::vector<std::string>{"--crowd", std::to_string(crowd)} : std::vector<std::string>{}) {}

    test::ServerProcess server;
    pilot::Pilot client{{.server = server.address(), .draws = true}};

    void signIn() {
        client.signIn("demo");
        client.step(2);
    }

    /// Signs in and waits, drawing, until the crowd's walkers have come.
    void signInToACrowd(int crowd) {
        signIn();
        client.stepUntil([&] { return playersAround() >= crowd; }, SECONDS_FOR_A_CROWD * 4);
        drawFrames(FRAMES_TO_SETTLE);
    }

    void drawFrames(int count, const std::function<void()>& beforeEach = {}) {
        for (int frame = 0; frame < count; ++frame) {
            if (beforeEach) beforeEach();
            client.step();
            client.draw();
        }
    }

    static int playersAround() { return static_cast<int>(SceneManager::getInstance().roleManager.userList().size()); }
};

/// A game played a while before it is measured: walked about, the bag held open over the walking players, a battle of
/// nine against nine fought to its end, and one screen of each feature opened and closed.
void playAWhile(Game& game, const std::function<void()>& beforeEach = {}) {
    auto& roles = SceneManager::getInstance().roleManager;
    for (const double x : {1400.0, 2200.0, 1800.0}) {
        roles.playerMove(x, roles.player()->y());
        game.drawFrames(FRAMES_A_ROUND * 2, beforeEach);
    }
    PACK_VIEW.open();
    game.drawFrames(FRAMES_A_ROUND * 3, beforeEach);
    pilot::tap("frame_layer/button_close");
    game.drawFrames(FRAMES_TO_SETTLE, beforeEach);
    if (!test::enterNineAgainstNine(game.client)) throw pf::Error("the battle did not start");
    for (int frame = 0; test::battleGoesOn(); ++frame) {
        if (frame > LONGEST_BATTLE_SECONDS * 30) throw pf::Error("the battle did not end");
        game.drawFrames(1);
    }
    if (!test::leaveTheBattle(game.client)) throw pf::Error("the battle did not give way to the town");
    test::tourTheFeatures(game.client, FRAMES_A_ROUND / 2);
    game.drawFrames(FRAMES_TO_SETTLE, beforeEach);
}

/// Opens the bag, draws it, closes it by its close button and times each of the town's first frames after the tap,
/// the tap in the first, over rounds. The frame counts are the medians over rounds, frame by frame, and the worst
/// frame of all; the goals read the frame whose median is highest.
void measureFramesAfterTheBagCloses(benchmark::State& state, Game& game, const std::function<void()>& beforeEach) {
    std::vector<std::vector<double>> cpu(FRAMES_AFTER_A_CLOSE), wall(FRAMES_AFTER_A_CLOSE);
    for (int round = 0; round < ROUNDS; ++round) {
        game.client.open("Pack.PackView");
        game.drawFrames(FRAMES_WITH_THE_BAG, beforeEach);
        for (int frame = 0; frame < FRAMES_AFTER_A_CLOSE; ++frame) {
            const test::CostMeter meter;
            if (frame == 0) pilot::tap("frame_layer/button_close");
            game.drawFrames(1, beforeEach);
            cpu[frame].push_back(meter.cpuMs());
            wall[frame].push_back(meter.wallMs());
        }
        if (game.client.isOpen("Pack.PackView")) return state.SkipWithError("the bag did not close");
        game.drawFrames(FRAMES_TO_SETTLE, beforeEach);
    }
    double worstCpu = 0, worstWall = 0, mostCpu = 0, mostWall = 0;
    for (int frame = 0; frame < FRAMES_AFTER_A_CLOSE; ++frame) {
        const std::string number = std::to_string(frame + 1);
        state.counters["after_close_cpu_ms_" + number] = test::median(cpu[frame]);
        state.counters["after_close_wall_ms_" + number] = test::median(wall[frame]);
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

/// Frames stepped and drawn as the window's loop paces them, each given its 1/30 s of real time: the share of one
/// core that the whole process takes meanwhile, and the dearest stretch of a few seconds.
void measureAtRest(benchmark::State& state, Game& game) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pf::FRAME_SECONDS));
    const test::CostMeter meter;
    test::CostMeter stretch;
    double dearestStretch = 0;
    auto next = Clock::now();
    const int frames = static_cast<int>(SECONDS_AT_REST / pf::FRAME_SECONDS);
    const int framesAStretch = static_cast<int>(SECONDS_A_STRETCH / pf::FRAME_SECONDS);
    for (int count = 1; count <= frames; ++count) {
        game.client.step();
        game.client.draw();
        next += frame;
        std::this_thread::sleep_until(next);
        if (count % framesAStretch != 0) continue;
        const double share = stretch.cpuMs() / stretch.wallMs();
        std::fprintf(stderr, "at rest, %4.0f s: %.3f of a core\n", count * pf::FRAME_SECONDS, share);
        dearestStretch = std::max(dearestStretch, share);
        stretch = test::CostMeter();
    }
    state.counters["core_share"] = meter.cpuMs() / meter.wallMs();
    state.counters["dearest_stretch_core_share"] = dearestStretch;
    state.counters["cpu_ms_a_frame"] = meter.cpuMs() / frames;
}

/// The frame in which the stop's screen first shows, from the end of the frame before it: the tap or the route, the
/// answers that bring it and the frame that lays it out, drawn and presented. Beside it, the costliest of the frames
/// between the tap and that one, while the screen waits hidden for its pictures. Their real time leaves out the pauses
/// in which the pilot lets the server's process answer, as the window's loop waits for the next frame's turn.
struct Opening {
    FrameCost shown{-1, -1};
    FrameCost between;
    std::string waits;  ///< Each of the frames between, CPU / real.
};

Opening timeOpening(Game& game, const test::TourStop& stop) {
    Opening opening;
    auto meter = std::make_unique<test::CostMeter>();
    auto slept = game.client.slept();
    game.client.setAfterEachFrame([&] {
        game.client.draw();
        const double pausedMs = std::chrono::duration<double, std::milli>(game.client.slept() - slept).count();
        const FrameCost frame{meter->cpuMs(), meter->wallMs() - pausedMs};
        if (opening.shown.cpuMs < 0 && game.client.isOpen(stop.view)) {
            opening.shown = frame;
        } else if (opening.shown.cpuMs < 0) {
            opening.waits += fmt::format(" {:.1f}/{:.1f}", frame.cpuMs, frame.wallMs);
            opening.between = {std::max(opening.between.cpuMs, frame.cpuMs),
                               std::max(opening.between.wallMs, frame.wallMs)};
        }
        meter = std::make_unique<test::CostMeter>();
        slept = game.client.slept();
    });
    test::openStop(game.client, stop);
    if (opening.shown.cpuMs < 0) game.client.step();
    game.client.setAfterEachFrame({});
    return opening;
}

/// Opens each screen of the tour, closes it, draws one town frame and opens it again: the costliest first showing by
/// CPU and by real time, and the slowest showing again.
void measureOpenings(benchmark::State& state, Game& game) {
    FrameCost first, again, between;
    std::string dearest, slowest;
    for (const test::TourStop& stop : test::featureTour()) {
        test::drawTourFrames(game.client, 1);
        const Opening firstOpening = timeOpening(game, stop);
        const FrameCost& opening = firstOpening.shown;
        between = {std::max(between.cpuMs, firstOpening.between.cpuMs),
                   std::max(between.wallMs, firstOpening.between.wallMs)};
        test::drawTourFrames(game.client, FRAMES_A_ROUND / 3);
        test::closeStop(game.client, stop);
        test::drawTourFrames(game.client, 1);
        const FrameCost reopening = timeOpening(game, stop).shown;
        test::drawTourFrames(game.client, FRAMES_A_ROUND / 3);
        test::closeStop(game.client, stop);
        test::drawTourFrames(game.client, FRAMES_A_ROUND / 3);
        std::fprintf(stderr, "opening %s: %.1f ms CPU / %.1f ms real (before it%s), again %.1f / %.1f\n",
                     stop.view.c_str(), opening.cpuMs, opening.wallMs, firstOpening.waits.c_str(), reopening.cpuMs,
                     reopening.wallMs);
        if (opening.cpuMs > first.cpuMs) dearest = stop.view;
        first = {std::max(first.cpuMs, opening.cpuMs), std::max(first.wallMs, opening.wallMs)};
        if (reopening.wallMs > again.wallMs) slowest = stop.view;
        again = {std::max(again.cpuMs, reopening.cpuMs), std::max(again.wallMs, reopening.wallMs)};
    }
    state.counters["opening_cpu_ms"] = first.cpuMs;
    state.counters["opening_wall_ms"] = first.wallMs;
    state.counters["reopening_cpu_ms"] = again.cpuMs;
    state.counters["reopening_wall_ms"] = again.wallMs;
    state.counters["opening_wait_cpu_ms"] = between.cpuMs;
    state.counters["opening_wait_wall_ms"] = between.wallMs;
    state.SetLabel("dearest opening " + dearest + ", slowest again " + slowest);
}

void FramesOfTheLogInScreen(benchmark::State& state) {
    Game game;
    game.client.awaitLoginScreen();
    game.client.step(1);
    measureFrames(state, game.client);
}

void FramesOfTheTown(benchmark::State& state, int crowd) {
    Game game(crowd);
    game.signInToACrowd(crowd);
    measureFrames(state, game.client);
    state.counters["players"] = Game::playersAround();
    // A picture of the crowd as it was measured, to look at.
    if (const char* shot = std::getenv("FRAMES_TOWN_SHOT")) game.client.shot(fmt::format("{}_{}.png", shot, crowd));
}

void FramesOfTheTownAfterTheBagCloses(benchmark::State& state) {
    Game game(CROWD);
    game.signInToACrowd(CROWD);
    for (auto _ : state) measureFramesAfterTheBagCloses(state, game, {});
}

void FramesOfTheTownAtRest(benchmark::State& state) {
    Game game;
    game.signIn();
    game.drawFrames(FRAMES_TO_SETTLE);
    for (auto _ : state) measureAtRest(state, game);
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

/// The least frame rate that the game's display would show over a second of these frames, each lasting its real time
/// but at least its thirtieth of a second, as the window's loop paces them.
double leastFrameRate(const std::vector<FrameCost>& frames) {
    double least = 30;
    for (std::size_t first = 0; first < frames.size(); ++first) {
        double lasted = 0;
        for (std::size_t next = first; next < frames.size(); ++next) {
            lasted += std::max(frames[next].wallMs, FRAME_MS);
            if (lasted >= DISPLAYED_SECOND_MS) {
                least = std::min(least, static_cast<double>(next - first + 1) * 1000 / lasted);
                break;
            }
        }
    }
    return least;
}

/// Every frame of a battle's start, each timed on its own: from the set-up, while the loading screen shows, and then
/// the seconds that a player watches as the fighters walk in and the fight begins.
struct BattleStart {
    std::vector<FrameCost> loading, shown;
};

BattleStart startABattle(Game& game, const p13::sc_13001& setUp) {
    auto& manager = FightManager::getInstance();
    const auto timedFrame = [&game] {
        const test::CostMeter meter;
        game.client.step();
        game.client.draw();
        return FrameCost{meter.cpuMs(), meter.wallMs()};
    };
    BattleStart start;
    manager.enterBattle(setUp);
    while (manager.inBattle() != BattleState::STATE_FIGHTING) {
        if (start.loading.size() > 30 * 30) throw pf::Error("the battle did not start");
        start.loading.push_back(timedFrame());
    }
    if (const auto own = manager.ownPlayerUnit()) own->vo().autoFight = true;
    while (start.shown.size() < SECONDS_OF_A_START * 30) start.shown.push_back(timedFrame());
    return start;
}

/// 1-6's second fight: the own player and a hero against the dragon alone, as the stage brings them.
p13::sc_13001 theDragonOfTheFirstChapter() {
    auto own = test::ownPlayer();
    Util::getCharacterVO().id.writeTo(*own.mutable_proto_id());
    return test::combatsFirstWave(120107, {own, test::hero(2, 1, 1)});
}

p13::sc_13001 nineAgainstNine() {
    auto setUp = test::nineAgainstNine(17);
    Util::getCharacterVO().id.writeTo(*setUp.mutable_unit_list(0)->mutable_proto_id());
    return setUp;
}

/// A battle entered from the town. The counters are the medians over the starts of each start's costliest frame, CPU
/// and real time, while it loads and once it shows, and of the least frame rate that the display would show over a
/// second of them all, and of those that show.
void FramesOfABattlesStart(benchmark::State& state, p13::sc_13001 (*setUp)()) {
    std::vector<double> loadingCpu, loadingWall, shownCpu, shownWall, shownMedianCpu, leastRate, shownLeastRate;
    for (auto _ : state) {
        for (int round = 0; round < STARTS; ++round) {
            Game game;
            game.signIn();
            game.drawFrames(FRAMES_TO_SETTLE);
            const auto start = startABattle(game, setUp());
            const auto costliest = [](const std::vector<FrameCost>& frames, double FrameCost::*figure) {
                return std::ranges::max(frames, {}, figure).*figure;
            };
            loadingCpu.push_back(costliest(start.loading, &FrameCost::cpuMs));
            loadingWall.push_back(costliest(start.loading, &FrameCost::wallMs));
            shownCpu.push_back(costliest(start.shown, &FrameCost::cpuMs));
            shownWall.push_back(costliest(start.shown, &FrameCost::wallMs));
            std::vector<double> cpu;
            for (const auto& frame : start.shown) cpu.push_back(frame.cpuMs);
            shownMedianCpu.push_back(test::median(cpu));
            auto all = start.loading;
            all.insert(all.end(), start.shown.begin(), start.shown.end());
            leastRate.push_back(leastFrameRate(all));
            shownLeastRate.push_back(leastFrameRate(start.shown));
        }
    }
    state.counters["loading_worst_cpu_ms"] = test::median(loadingCpu);
    state.counters["loading_worst_wall_ms"] = test::median(loadingWall);
    state.counters["shown_worst_cpu_ms"] = test::median(shownCpu);
    state.counters["shown_worst_wall_ms"] = test::median(shownWall);
    state.counters["shown_median_cpu_ms"] = test::median(shownMedianCpu);
    state.counters["least_fps"] = test::median(leastRate);
    state.counters["shown_least_fps"] = test::median(shownLeastRate);
}

/// After a while of play in a crowd: the screens of the tour opened and opened again, the town with the crowd, and
/// the town's frames after the bag closes.
void FramesOfALongGameInACrowd(benchmark::State& state) {
    Game game(CROWD);
    game.signInToACrowd(CROWD);
    playAWhile(game);
    for (auto _ : state) {
        measureOpenings(state, game);
        game.drawFrames(FRAMES_TO_SETTLE);
        std::vector<double> cpu, wall;
        int drawCalls = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            const test::CostMeter meter;
            for (int frame = 0; frame < FRAMES_A_ROUND; ++frame) {
                game.client.step();
                drawCalls = game.client.draw();
            }
            cpu.push_back(meter.cpuMs() / FRAMES_A_ROUND);
            wall.push_back(meter.wallMs() / FRAMES_A_ROUND);
        }
        state.counters["cpu_ms"] = test::median(cpu);
        state.counters["wall_ms"] = test::median(wall);
        state.counters["draw_calls"] = drawCalls;
        measureFramesAfterTheBagCloses(state, game, {});
    }
    state.counters["players"] = Game::playersAround();
}

/// After a while of play, the bag held open over players who walk about and then leave: the town alone at rest.
void FramesOfALongGameAtRest(benchmark::State& state) {
    Game game;
    game.signIn();
    const auto keepWalking = test::addWalkingCrowd(CROWD);
    playAWhile(game, keepWalking);
    test::removeCrowd();
    game.drawFrames(FRAMES_TO_SETTLE);
    for (auto _ : state) measureAtRest(state, game);
}

BENCHMARK(FramesOfTheLogInScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FramesOfTheTown, With50Players, CROWD)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FramesOfTheTown, With200Players, LARGE_CROWD)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(FramesOfTheTownAfterTheBagCloses)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfTheTownAtRest)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfTheOpenBag)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfNineAgainstNine)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FramesOfABattlesStart, TheDragon, theDragonOfTheFirstChapter)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FramesOfABattlesStart, NineAgainstNine, nineAgainstNine)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(FramesOfALongGameInACrowd)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramesOfALongGameAtRest)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gm
