// What floods from a hostile server add to the resident size of the whole process: a town's crowd listed again and
// again, a stream of new players, one player listed without end, each once the map is full, and private lines of 40 KB
// from 250 senders. Each figure is the growth over the same process just before its flood.
#include <benchmark/benchmark.h>

#include <string>

#include "model/chitchat/chitchat_command.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/loading_route.h"
#include "model/core/screen_registry.h"
#include "model/core/util.h"
#include "protocol/p11.pb.h"
#include "protocol/p18.pb.h"
#include "support/app/whole_process.h"
#include "support/scene/scene_test.h"

namespace gm {
namespace {

constexpr int LEFT = 1400;
constexpr int RIGHT = 2400;

struct Town {
    Town() {
        screens().add(LOADING_VIEW, [](const LoadingArgs&) {});
        Util::getCharacterVO().id = {0, 1001};
        scene.addBackground(test::SceneTest::TOWN, (LEFT + RIGHT) / 2.0);
        game.step(1);
    }

    test::TestRuntime game;
    const test::SceneDriver driver;
    SceneManager& scene = SceneManager::getInstance();
};

p11::sc_11002 listOf(int count, std::uint32_t firstId, bool oneId) {
    p11::sc_11002 list = test::SceneDriver::crowd(count, LEFT, RIGHT);
    std::uint32_t id = firstId;
    for (auto& user : *list.mutable_user_list()) user.mutable_user_id()->set_low(oneId ? firstId : id++);
    return list;
}

enum class Flood { SameCrowd, NewIds, OneId };

/// Once the map shows as many others as it shows at most, lists of 2,000 a frame: the same 2,000 players 900 times,
/// 600,000 new ids, or one id 600,000 times.
void CrowdFlood(benchmark::State& state, Flood flood) {
    Town town;
    p11::sc_11002 townsfolk = listOf(300, 1, false);
    for (auto& user : *townsfolk.mutable_user_list()) user.mutable_user_id()->set_high(3);
    town.scene.roleManager.updateUserList(townsfolk);
    town.game.step(12);
    double before = 0, after = 0;
    for (auto _ : state) {
        before = test::residentMib();
        for (int list = 0; list < (flood == Flood::SameCrowd ? 900 : 300); ++list) {
            const auto firstId = static_cast<std::uint32_t>(flood == Flood::NewIds ? 1 + list * 2000 : 1);
            town.scene.roleManager.updateUserList(listOf(2000, firstId, flood == Flood::OneId));
            town.game.step();
        }
        town.game.step(2);
        after = test::residentMib();
    }
    state.counters["resident_before_mib"] = before;
    state.counters["resident_after_mib"] = after;
    state.counters["growth_mib"] = after - before;
    state.counters["shown"] = static_cast<double>(town.scene.roleManager.userList().size());
}

/// 250 senders, each of 50 private lines of 40 KB.
void LongPrivateLines(benchmark::State& state) {
    test::TestRuntime game;
    fw::globalCommand<Chitchat::ChitchatCommand>();
    Util::getCharacterVO().id = {0, 1001};
    game.step();
    const std::string words(40 * 1024, 'a');
    double before = 0, after = 0;
    for (auto _ : state) {
        before = test::residentMib();
        // A packet holds one such line.
        for (std::uint32_t sender = 1; sender <= 250; ++sender) {
            for (int line = 1; line <= 50; ++line) {
                p18::sc_18001 push;
                push.set_channel(3);  // private
                auto& record = *push.add_chatmessage();
                Id64{0, 5000 + sender}.writeTo(*record.mutable_id());
                record.set_name("旅人");
                record.set_send_time(line);
                record.add_param(words);
                game.push(push);
            }
            game.step();
        }
        after = test::residentMib();
    }
    double bytes = 0;
    for (std::uint32_t sender = 1; sender <= 250; ++sender) {
        for (const auto& line : fw::getDataProxy<Chitchat::ChitchatDataProxy>().getChatMessage({0, 5000 + sender})) {
            bytes += static_cast<double>(line->content.size());
        }
    }
    state.counters["resident_before_mib"] = before;
    state.counters["resident_after_mib"] = after;
    state.counters["growth_mib"] = after - before;
    state.counters["kept_words_mib"] = bytes / (1024 * 1024);
}

BENCHMARK_CAPTURE(CrowdFlood, SameCrowd, Flood::SameCrowd)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdFlood, NewIds, Flood::NewIds)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdFlood, OneId, Flood::OneId)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongPrivateLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gm
