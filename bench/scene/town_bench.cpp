// A town with 50 players who walk within view: the CPU's share of a frame, before drawing and with batching; and one
// of 200, where keeping the roles in depth order must not cost a move of every sibling per step; and a list of 40,000
// that arrives at once, and the frames of such a town once everyone has arrived.
#include <benchmark/benchmark.h>

#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/loading_route.h"
#include "model/core/screen_registry.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "protocol/p11.pb.h"
#include "scene/role/map_player.h"
#include "support/scene/scene_test.h"

namespace gm {
namespace {

constexpr int LEFT = 1400;
constexpr int RIGHT = 2400;

void keepEveryoneWalking(Role::RoleManager& roles) {
    for (const auto& [id, user] : roles.userList()) {
        if (!user->moving()) roles.otherCharacterMove(id, fw::random(LEFT, RIGHT));
    }
}

void CrowdedTown(benchmark::State& state, bool draws, int players = 50) {
    test::TestRuntime game;
    screens().add(LOADING_VIEW, [](const LoadingArgs&) {});
    CharacterVO& player = Util::getCharacterVO();
    player.level = 60;
    player.career = 4;
    player.sex = 1;
    const test::SceneDriver driver;
    auto& scene = SceneManager::getInstance();
    scene.addBackground(test::SceneTest::TOWN, (LEFT + RIGHT) / 2.0);
    test::SceneDriver::addCrowd(players, LEFT, RIGHT);
    game.step(5);

    for (auto _ : state) {
        keepEveryoneWalking(scene.roleManager);
        game.step();
        if (draws) pf::Engine::current().draw();
    }
    const pf::FrameStats stats = pf::Engine::current().draw();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["in_view"] = static_cast<double>(scene.roleManager.getUsersByArea(LEFT, RIGHT).size());
}

/// The town with no other player in it yet, where a crowd arrives.
struct EmptyTown {
    EmptyTown() {
        screens().add(LOADING_VIEW, [](const LoadingArgs&) {});
        scene.addBackground(test::SceneTest::TOWN, (LEFT + RIGHT) / 2.0);
        game.step(1);
    }

    test::TestRuntime game;
    const test::SceneDriver driver;
    SceneManager& scene = SceneManager::getInstance();
};

/// A hostile list of 40,000 players: the frame that takes it, and the next.
void CrowdArrives(benchmark::State& state) {
    EmptyTown town;
    auto& [game, driver, scene] = town;
    std::vector<Id64> everyone;
    for (std::uint32_t i = 1; i <= 40000; ++i) everyone.push_back({1, i});
    const p11::sc_11002 list = test::SceneDriver::crowd(40000, LEFT, RIGHT);
    for (auto _ : state) {
        scene.roleManager.updateUserList(list);
        game.step();
        game.step();
        state.PauseTiming();
        scene.roleManager.removeUser(everyone);
        game.step();
        state.ResumeTiming();
    }
}

/// A hostile list of that many players, once the town has taken in all it takes: a frame drawn as the game's loop does.
void CrowdStands(benchmark::State& state) {
    EmptyTown town;
    auto& [game, driver, scene] = town;
    const auto players = static_cast<int>(state.range(0));
    test::SceneDriver::addCrowd(players, LEFT, RIGHT);
    // Arrivals come a few a frame; a frame more than that takes in whoever is still due.
    for (std::size_t shown = 0;;) {
        game.step(1);
        const std::size_t now = scene.roleManager.userList().size();
        if (now == shown) break;
        shown = now;
    }
    for (auto _ : state) {
        game.step();
        pf::Engine::current().draw();
    }
    state.counters["shown"] = static_cast<double>(scene.roleManager.userList().size());
}

BENCHMARK_CAPTURE(CrowdedTown, BeforeDrawing, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdedTown, WithBatching, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdedTown, Of200BeforeDrawing, false, 200)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdArrives)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdStands)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gm
