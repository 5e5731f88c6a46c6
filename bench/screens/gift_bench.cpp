// The welfare screen of a level-60 player opened on its spending tab and on its daily-recharge tab: the opening, the
// frames in which the tier cards appear, and the closing, taken together.
#include <benchmark/benchmark.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/gift/gift_command.h"
#include "model/gift/gift_routes.h"
#include "protocol/p14.pb.h"
#include "protocol/p40.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"

namespace {

constexpr int SPENDING = 4;
constexpr int DAILY_RECHARGE = 6;

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        fw::globalCommand<gm::Gift::GiftCommand>();
        gm::Util::getCharacterVO().level = 60;
        push<p14::sc_14110>("dm: 600 bind_dm: 0 type: [1]");
        push<p40::sc_40001>("dm: 300");
        step();
    }

    void visit(int giftType) {
        gm::GIFT_VIEW.open({.giftType = giftType});
        step(0.5);
        gm::GIFT_VIEW.close();
        step();
    }
};

void visitTab(benchmark::State& state, int giftType) {
    Game game;
    game.visit(giftType);
    for (auto _ : state) game.visit(giftType);
}

void openSpendingTab(benchmark::State& state) {
    visitTab(state, SPENDING);
}

void openDailyRechargeTab(benchmark::State& state) {
    visitTab(state, DAILY_RECHARGE);
}

BENCHMARK(openSpendingTab)->Unit(benchmark::kMillisecond);
BENCHMARK(openDailyRechargeTab)->Unit(benchmark::kMillisecond);

}  // namespace
