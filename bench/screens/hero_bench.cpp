// The hero list and the hero screen with 150 heroes, and a roster push that the open hero screen redraws for.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <array>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_routes.h"
#include "model/hero/heros_command.h"
#include "protocol/p17.pb.h"
#include "screens/hero/hero_list_view.h"
#include "screens/hero/hero_main_panel.h"
#include "screens/screens.h"
#include "support/test_runtime.h"
#include "tables/t_partner_template_table.h"

namespace {

constexpr unsigned HEROES = 150;

/// Every hero of the roster, of templates spread over the table, with their power raised by `extra`.
std::string roster(int extra = 0) {
    const auto kinds = tables::all<tables::PartnerTemplate>();
    std::string text;
    for (unsigned hero = 1; hero <= HEROES; ++hero) {
        const auto* kind = kinds[hero * kinds.size() / (HEROES + 1)];
        text += fmt::format(
            "info {{ id {{ high: 0 low: {} }} template_id: {} is_in_team: true lv: {} star: {} "
            "quality: {} estimate: {} }}",
            hero, kind->id, 1 + hero % 60, 1 + hero % 5, 1 + hero % 5, 1000 + hero * 7 + extra);
    }
    return text;
}

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.sex = 1;
        player.career = 4;
        player.starLevel = 1;
        player.quality = 1;
        player.heroLimit = 200;
        fw::globalCommand<gm::Heros::HerosCommand>();
        push<p17::sc_17000>(roster());
        step();
    }
};

/// The opening, the frames in which the cards appear, and the closing, taken together.
void openHeroList(benchmark::State& state) {
    Game game;
    const auto visit = [&] {
        gm::HERO_LIST_VIEW.open();
        game.step(0.5);
        gm::HERO_LIST_VIEW.close();
    };
    gm::HERO_LIST_VIEW.open();
    game.step(0.5);
    const auto* list = gm::HERO_LIST_VIEW.find<gm::Hero::ListView>();
    if (!list || list->heroList().size() != HEROES + 1) state.SkipWithError("the list does not show every hero");
    visit();
    for (auto _ : state) visit();
}

/// The same for the hero screen on a hero, with its strip, model and heads.
void openHeroScreen(benchmark::State& state) {
    Game game;
    const auto visit = [&] {
        gm::HERO_MAIN_PANEL.open({.index = 2});
        game.step(0.5);
        gm::HERO_MAIN_PANEL.close();
    };
    gm::HERO_MAIN_PANEL.open({.index = 2});
    game.step(0.5);
    const auto* screen = gm::HERO_MAIN_PANEL.find<gm::Hero::HeroMainPanel>();
    if (!screen || screen->strip()->memberCount() != HEROES + 1) state.SkipWithError("the strip lacks heroes");
    visit();
    for (auto _ : state) visit();
}

/// A push of the whole roster with new power, and the frame in which the open hero screen shows it.
void pushRosterToTheHeroScreen(benchmark::State& state) {
    Game game;
    gm::HERO_MAIN_PANEL.open({.index = 2});
    game.step(1);
    // Two rosters that differ, made beforehand: the figure is the client's, from the bytes to the drawn frame.
    const std::array pushes{test::message<p17::sc_17000>(roster(1)), test::message<p17::sc_17000>(roster(2))};
    size_t round = 0;
    for (auto _ : state) {
        game.push(pushes[++round % 2]);
        game.step();
    }
    if (!gm::HERO_MAIN_PANEL.isOpen()) state.SkipWithError("the hero screen closed");
}

BENCHMARK(openHeroList)->Unit(benchmark::kMillisecond);
BENCHMARK(openHeroScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(pushRosterToTheHeroScreen)->Unit(benchmark::kMillisecond);

}  // namespace
