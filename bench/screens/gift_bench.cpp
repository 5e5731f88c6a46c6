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

    /// Whether the tab showed `words` before it closed.
    bool visit(int giftType, std::string_view words = {}) {
        gm::GIFT_VIEW.open({.giftType = giftType});
        step(1);  // the cards are made one a frame after a short delay, and then the list moves
        const bool shown = words.empty() || showsText(words);
        gm::GIFT_VIEW.close();
        step();
        return shown;
    }
};

void visitTab(benchmark::State& state, int giftType, std::string_view words) {
    Game game;
    if (!game.visit(giftType, words)) state.SkipWithError("the tab does not show its cards");
    for (auto _ : state) game.visit(giftType);
}

void openSpendingTab(benchmark::State& state) {
    visitTab(state, SPENDING, "消费500水晶获得");
}

void openDailyRechargeTab(benchmark::State& state) {
    visitTab(state, DAILY_RECHARGE, "充值1000水晶获得");
}

BENCHMARK(openSpendingTab)->Unit(benchmark::kMillisecond);
BENCHMARK(openDailyRechargeTab)->Unit(benchmark::kMillisecond);

}  // namespace
