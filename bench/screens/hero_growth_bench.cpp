// The hero screen's growth tabs: one potion more in the level-up preview, and a switch between two tabs; the group
// dismissal with 150 spare heroes: opening it, and ticking every white one.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "model/core/character_vo.h"
#include "model/core/system_data_proxy.h"
#include "model/core/util.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "model/hero/heros_command.h"
#include "model/pack/pack_global_command.h"
#include "platform/widgets/check_box.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "screens/hero/hero_extract_soul_panel.h"
#include "screens/hero/hero_soul_item.h"
#include "screens/hero/level_up_view.h"
#include "screens/screens.h"
#include "support/test_runtime.h"

namespace {

constexpr int POTIONS[] = {302001, 302002, 302003, 302004, 302005, 302007, 302009};
constexpr int LEVEL_UP = 1012;
constexpr int EVOLUTION = 1013;

/// A hero of star 1 and quality 5 at level 1, far below its cap, and a bag of the seven potions.
struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.career = 4;
        player.gold = 1'000'000'000;
        auto& systems = fw::getDataProxy<gm::System::SystemDataProxy>();
        for (const int system : {LEVEL_UP, EVOLUTION}) systems.updateSystemWithId(system, true);
        systems.notifySystemOpen();
        fw::globalCommand<gm::Heros::HerosCommand>();
        fw::globalCommand<gm::Pack::PackGlobalCommand>();
        p14::sc_14000 bag;
        unsigned id = 1;
        for (const int potion : POTIONS) {
            auto& entry = *bag.add_item_lists();
            gm::Id64{0, id++}.writeTo(*entry.mutable_id());
            entry.set_template_id(potion);
            entry.set_amount(9999);
            entry.set_bag_type(1);
            entry.set_is_exist(1);
        }
        push(bag);
        push<p17::sc_17000>(
            "info { id { high: 0 low: 2 } template_id: 601003 is_in_team: true lv: 1 star: 1 quality: 5 }");
        gm::HERO_MAIN_PANEL.open({.tabName = "levelup", .heroId = gm::Id64{0, 2}});
        step(1);
    }
};

/// What each tick of a held potion does: one potion more, the sums, the preview, the slots and the list's cells.
void holdLevelUpPotion(benchmark::State& state) {
    Game game;
    auto* tab = gm::Hero::LEVEL_UP_VIEW.find<gm::Hero::LevelUpView>();
    if (!tab || tab->potionTemplates().size() != std::size(POTIONS)) return state.SkipWithError("no potions");
    tab->touchOnItem(1, pf::TouchPhase::Ended);
    if (tab->chosenCount(POTIONS[0]) == 0) return state.SkipWithError("the first tap chose nothing");
    int added = 0;
    for (auto _ : state) {
        tab->touchOnItem(1, pf::TouchPhase::Ended);
        if (++added == 200) {
            state.PauseTiming();
            tab->updateInfo();
            tab->touchOnItem(1, pf::TouchPhase::Ended);
            added = 0;
            state.ResumeTiming();
        }
    }
}

/// From the level-up tab to the evolution tab and back, with the frame that follows each.
void switchGrowthTabs(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        fw::sendStateEvent(gm::HEROS_EVENT.HERO_CHANGE_TAB, std::string("evolve"));
        game.step();
        fw::sendStateEvent(gm::HEROS_EVENT.HERO_CHANGE_TAB, std::string("levelup"));
        game.step();
    }
    if (!gm::Hero::LEVEL_UP_VIEW.isOpen()) state.SkipWithError("the tab did not come back");
}

/// 150 spare heroes beside the hero of the growth tabs, a third of them white.
void addSpares(Game& game) {
    std::string roster;
    for (unsigned id = 10; id < 160; ++id) {
        roster += fmt::format(
            "info {{ id {{ high: 0 low: {} }} template_id: 601003 is_in_team: true lv: 20 star: 1 quality: {} }} ", id,
            id % 3 + 1);
    }
    game.push<p17::sc_17000>(roster);
}

/// The panel opened, its rows built and closed, as the mailbox is measured.
void openDismissal(benchmark::State& state) {
    Game game;
    addSpares(game);
    const auto visit = [&] {
        gm::HERO_EXTRACT_SOUL_PANEL.open();
        game.step(0.5);
        gm::HERO_EXTRACT_SOUL_PANEL.close();
        game.step();
    };
    visit();
    for (auto _ : state) visit();
}

/// A tap on the white box: every white hero ticked, the cells on screen and the preview redrawn.
void selectAllWhite(benchmark::State& state) {
    Game game;
    addSpares(game);
    gm::HERO_EXTRACT_SOUL_PANEL.open();
    game.step(1);
    const auto panel = fw::findView<gm::Hero::HeroExtractSoulPanel>();
    if (!panel || panel->delegate().list().size() < 150) return state.SkipWithError("no spares");
    for (auto _ : state) game.tap("allWhiteImg");
    // Each tap flips the box; the first listed hero is white and follows it.
    if (panel->delegate().isSelected(0) != panel->child<pf::CheckBox>("frame/allWhite")->isSelected())
        state.SkipWithError("the ticks did not follow the box");
}

BENCHMARK(holdLevelUpPotion)->Unit(benchmark::kMicrosecond);
BENCHMARK(switchGrowthTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(openDismissal)->Unit(benchmark::kMillisecond);
BENCHMARK(selectAllWhite)->Unit(benchmark::kMicrosecond);

}  // namespace
