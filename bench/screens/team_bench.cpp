// The cheer view over 150 heroes, and the my-team screen of five players and ten heroes, each opened, its rows built
// and closed.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/heros_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "protocol/p17.pb.h"
#include "protocol/p41.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"
#include "tables/t_partner_template_table.h"

namespace {

constexpr unsigned HEROES = 150;
constexpr unsigned PLAYERS = 5;
constexpr unsigned HEROES_A_PLAYER = 2;

std::string roster() {
    const auto kinds = tables::all<tables::PartnerTemplate>();
    std::string text;
    for (unsigned hero = 1; hero <= HEROES; ++hero) {
        // Dividing by HEROES + 1 keeps the last hero's index below the table's size: of 302 rows,
        // hero 1 takes row 2 and hero 150 row 300. A table of fewer than 150 rows gives some
        // heroes the same template.
        const auto* kind = kinds[hero * kinds.size() / (HEROES + 1)];
        // Levels cycle through 1 to 60, stars and quality through 1 to 5: hero 59 has level 60 and
        // star 5, hero 60 has level 1 and star 1.
        text += fmt::format(
            "info {{ id {{ high: 0 low: {} }} template_id: {} is_in_team: true lv: {} star: {} quality: {} }}", hero,
            kind->id, 1 + hero % 60, 1 + hero % 5, 1 + hero % 5);
    }
    return text;
}

/// The player leads four others, each bringing two heroes.
std::string fullTeam() {
    const auto kinds = tables::all<tables::PartnerTemplate>();
    std::string text = "team_info { team_id: 9 match_type: 2 match_lvl_min: 30 match_lvl_max: 80 ";
    // Counts players and their heroes alike, so no position is given twice: the leader stands at 1
    // with heroes at 2 and 3, the next player at 4, and the last hero at 15.
    unsigned cell = 1;
    for (unsigned player = 0; player < PLAYERS; ++player) {
        // The leader carries the id that Game gives the player, 1001; the others get 2001 to 2004.
        const unsigned id = player == 0 ? 1001 : 2000 + player;
        text += fmt::format(
            "user_list {{ id {{ high: 0 low: {} }} nickname: \"队员{}\" lvl: {} site: \"s1\" estimate: {} pos: {} "
            "is_leader: {} }} ",
            id, player, 40 + player, 9000 + player * 500, cell++, player == 0 ? 1 : 0);
        for (unsigned hero = 0; hero < HEROES_A_PLAYER; ++hero) {
            // A hero's cell doubles as the low half of its id, and high 1 keeps that id apart from
            // the roster's, which have high 0. The remainder keeps the template's index inside the
            // table.
            text += fmt::format(
                "hero_list {{ id {{ high: 1 low: {} }} user_id {{ high: 0 low: {} }} pos: {} template_id: {} "
                "quality: 3 star: 2 }} ",
                cell, id, cell, kinds[cell * 7 % kinds.size()]->id);
            ++cell;
        }
    }
    return text + "}";
}

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.level = 60;
        player.heroLimit = 200;
        fw::globalCommand<gm::Heros::HerosCommand>();
        fw::getDataProxy<gm::Team::TeamDataProxy2>();  // its command hears the pushes below
        push<p17::sc_17000>(roster());
        // Both cheering heroes, 3 and 9, belong to the roster pushed just before.
        push<p41::sc_41021>("cheerlist { id { high: 0 low: 3 } pos: 1 } cheerlist { id { high: 0 low: 9 } pos: 2 }");
        push<p41::sc_41000>(fullTeam());
        step();
    }
};

template <class Route>
void visit(Game& game, const Route& route) {
    // The closing and the frame after it are part of a visit, so they count in the measured time.
    route.open();
    game.step(0.5);
    route.close();
    game.step();
}

void openCheerViewWith150Heroes(benchmark::State& state) {
    Game game;
    // This visit lies outside the timed loop, so work done only at a first opening stays out of
    // the result.
    visit(game, gm::TEAM_CHEER_VIEW);
    for (auto _ : state) visit(game, gm::TEAM_CHEER_VIEW);
}

void openMyTeamWith15Units(benchmark::State& state) {
    Game game;
    const auto& team = fw::getDataProxy<gm::Team::TeamDataProxy2>().vo();
    // Five players with two heroes each make 15 units. A missing team counts as a failure too, and
    // after an error the timed loop runs no iteration.
    if (!team || team->memberList->size() != PLAYERS * (1 + HEROES_A_PLAYER)) state.SkipWithError("no full team");
    visit(game, gm::MY_TEAM_VIEW);
    for (auto _ : state) visit(game, gm::MY_TEAM_VIEW);
}

BENCHMARK(openCheerViewWith150Heroes)->Unit(benchmark::kMillisecond);
BENCHMARK(openMyTeamWith15Units)->Unit(benchmark::kMillisecond);

}  // namespace
