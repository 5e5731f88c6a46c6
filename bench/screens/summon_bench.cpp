// The line-up screen with 60 heroes, one move of a hero dragged out of its list, and the hero board on summoning.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>

#include "model/armory/armory_routes.h"
#include "model/core/character_vo.h"
#include "model/core/system_data_proxy.h"
#include "model/core/util.h"
#include "model/hero/heros_command.h"
#include "model/star/star_commands.h"
#include "model/star/star_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "screens/armory/armory_view.h"
#include "screens/screens.h"
#include "screens/star/star_hero_item.h"
#include "screens/star/star_main_view.h"
#include "screens/star/star_tab_view.h"
#include "support/test_runtime.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_system_open_template_table.h"
#include "ui/lists/circle_list_view.h"
#include "ui/models/armature_ui.h"

namespace {

constexpr unsigned HEROES = 60;

/// Sixty heroes of templates spread over the table; the first four on the board.
struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.sex = 1;
        player.career = 4;
        player.starLevel = 1;
        player.level = 60;
        player.heroLimit = 200;
        fw::globalCommand<gm::Heros::HerosCommand>();
        fw::globalCommand<gm::Star::StarMapCommand>();
        auto& systems = fw::getDataProxy<gm::System::SystemDataProxy>();
        for (const auto* row : tables::all<tables::SystemOpenTemplate>())
            systems.updateSystemWithId(row->systemId, true);
        systems.notifySystemOpen();
        const auto kinds = tables::all<tables::PartnerTemplate>();
        std::string roster;
        for (unsigned hero = 1; hero <= HEROES; ++hero) {
            const auto* kind = kinds[hero * kinds.size() / (HEROES + 1)];
            roster += fmt::format(
                "info {{ id {{ high: 0 low: {} }} template_id: {} is_in_team: true lv: {} star: {} quality: {} "
                "estimate: {} }}",
                hero, kind->id, 1 + hero % 60, 1 + hero % 5, 1 + hero % 5, 1000 + hero * 7);
        }
        push<p17::sc_17000>(roster);
        push<p19::sc_19000>(
            "info { id { low: 0 } place: 6 } info { id { low: 1 } place: 2 } info { id { low: 2 } place: 5 } "
            "info { id { low: 3 } place: 9 } info { id { low: 4 } place: 10 }");
        step();
    }
};

/// Opens the screen, runs `seconds` of its frames and closes it, at every iteration.
template <class Args>
void visitEachTime(benchmark::State& state, Game& game, const gm::Route<Args>& route, double seconds) {
    const auto visit = [&] {
        route.open();
        game.step(seconds);
        route.close();
        game.step();
    };
    visit();
    for (auto _ : state) visit();
}

/// The opening and its first frame, before the staggered models and the list's rows, and the closing.
void openLineUpWith60Heroes(benchmark::State& state) {
    Game game;
    gm::STAR_MAIN_VIEW.open();
    game.step();
    const auto* screen = gm::STAR_MAIN_VIEW.find<gm::Star::StarMainView>();
    if (!screen || !screen->formationTab()) return state.SkipWithError("the line-up did not open");
    gm::STAR_MAIN_VIEW.close();
    game.step();
    visitEachTime(state, game, gm::STAR_MAIN_VIEW, 0);
}

/// The same with the frames of the next half second, in which the list's rows and the first staggered models come.
void openLineUpWithItsRows(benchmark::State& state) {
    Game game;
    visitEachTime(state, game, gm::STAR_MAIN_VIEW, 0.5);
}

/// One frame of a drag out of the list: the dragged model is made afresh on every move.
void dragAHeroOutOfTheList(benchmark::State& state) {
    Game game;
    game.push<p19::sc_19000>("info { id { low: 0 } place: 6 }");
    gm::STAR_MAIN_VIEW.open();
    game.step(1.5);
    const auto* tab = gm::STAR_MAIN_VIEW.find<gm::Star::StarMainView>()->formationTab();
    const auto row = tab ? tab->findChild("View/list") : nullptr;
    pf::NodePtr handle;
    for (const auto& child : row ? row->children() : std::vector<pf::NodePtr>{}) {
        // The second row is the first hero after the protagonist, whom nobody has placed.
        const auto* list = dynamic_cast<const gm::Common::CircleListView*>(child.get());
        if (const auto item = list ? list->getItemByIndex(2) : nullptr) handle = item->findChild("View/drag");
    }
    if (!handle || !row) return state.SkipWithError("no row of an unplaced hero");
    const pf::Vec2 start = handle->toWorld(handle->size().center());
    pilot::pressAt(start);
    game.step();
    pilot::moveTo(start + pf::Vec2(80, 0));
    game.step();
    const auto* drag = dynamic_cast<const gm::Star::DragHandle*>(handle.get());
    if (!drag || !drag->isDragging()) return state.SkipWithError("the hero is not dragged");
    double x = 0;
    for (auto _ : state) {
        x = x > 300 ? 0 : x + 3;
        pilot::moveTo(start + pf::Vec2(90 + x, 0));
        game.step();
    }
    const auto view = tab->findChild("View");
    const bool modelShown = std::ranges::any_of(view->children(), [](const pf::NodePtr& child) {
        return dynamic_cast<const gm::Common::ArmatureUI*>(child.get()) && child->zOrder() == 10;
    });
    if (!modelShown) state.SkipWithError("no model follows the finger");
    pilot::releaseAt({-10, -10});
}

/// The board on the summoning tab: the opening, the frames in which the list and the tab appear, and the closing.
void openHeroBoardOnSummoning(benchmark::State& state) {
    Game game;
    gm::ARMORY_VIEW.open();
    game.step(0.5);
    const auto* board = gm::ARMORY_VIEW.find<gm::Armory::ArmoryView>();
    if (!board || board->selectedActivity() != gm::ARMORY::ACTIVITY_ID::HERO_CALL) {
        return state.SkipWithError("the board does not show summoning");
    }
    gm::ARMORY_VIEW.close();
    game.step();
    visitEachTime(state, game, gm::ARMORY_VIEW, 0.5);
}

BENCHMARK(openLineUpWith60Heroes)->Unit(benchmark::kMillisecond);
BENCHMARK(openLineUpWithItsRows)->Unit(benchmark::kMillisecond);
BENCHMARK(dragAHeroOutOfTheList)->Unit(benchmark::kMillisecond);
BENCHMARK(openHeroBoardOnSummoning)->Unit(benchmark::kMillisecond);

}  // namespace
