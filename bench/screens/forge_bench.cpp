// The forge on its wear tab with a full bag of equipment and five on the line-up, a bag push that the open forge
// redraws for, and the gem picker with 120 gem stacks.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <array>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/equipment/equipment_command.h"
#include "model/equipment/equipment_routes.h"
#include "model/hero/heros_command.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_global_command.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_template_table.h"

namespace {

constexpr unsigned STACKS = 120;
constexpr unsigned HEROES = 4;

/// Every cell of the bag, with templates of that category spread over the table.
std::string bagOf(int category) {
    std::vector<const tables::ItemTemplate*> kinds;
    for (const auto* kind : tables::all<tables::ItemTemplate>()) {
        const bool worn = category != 1 || (kind->sub_category_id >= 1 && kind->sub_category_id <= 6);
        if (kind->category_id == category && worn) kinds.push_back(kind);
    }
    std::string text;
    for (unsigned stack = 0; stack < STACKS; ++stack) {
        const auto* kind = kinds[stack * kinds.size() / STACKS];
        text += fmt::format(
            "item_lists {{ id {{ high: 0 low: {} }} template_id: {} bag_type: 1 amount: {} is_exist: 1 quality: {} "
            "strengthen_level: {} }}",
            stack + 1, kind->template_id, category == 1 ? 1 : 9, kind->quality, category == 1 ? stack % 20 : 0);
    }
    return text;
}

struct Game : test::TestRuntime {
    explicit Game(int category) {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.sex = 1;
        player.career = 4;
        player.level = 60;
        fw::globalCommand<gm::Heros::HerosCommand>();
        fw::globalCommand<gm::Pack::PackGlobalCommand>();
        fw::globalCommand<gm::Equipment::EquipmentCommand>();
        const auto kinds = tables::all<tables::PartnerTemplate>();
        std::string heroes;
        for (unsigned hero = 1; hero <= HEROES; ++hero) {
            heroes += fmt::format(
                "info {{ id {{ high: 0 low: {} }} template_id: {} is_in_team: true lv: 50 star: 3 quality: 3 }}", hero,
                kinds[hero * kinds.size() / (HEROES + 1)]->id);
        }
        push<p17::sc_17000>(heroes);
        for (const gm::HeroPtr& hero : player.heroes()) hero->position = 1;
        push<p14::sc_14011>("total_num: 120");
        push<p14::sc_14000>(bagOf(category));
        push<p14::sc_14000>("");  // the first list is not news
        step();
    }
};

/// The opening, the frames in which the rows and the strip appear, and the closing, taken together.
void openForgeOnTheWearTab(benchmark::State& state) {
    Game game(1);
    const auto visit = [&] {
        gm::EQUIP_MAIN_VIEW.open({.tabIndex = 1});
        game.step(0.5);
        gm::EQUIP_MAIN_VIEW.close();
    };
    visit();
    if (fw::getDataProxy<gm::Pack::PackDataProxy>().getEquipsSortOnFight().size() < STACKS)
        state.SkipWithError("the bag lacks equipment");
    for (auto _ : state) visit();
}

/// A push of one changed piece, and the frame in which the open forge shows it.
void pushOnePieceToTheForge(benchmark::State& state) {
    Game game(1);
    gm::EQUIP_MAIN_VIEW.open({.tabIndex = 1});
    game.step(1);
    const auto piece = [](int level) {
        return test::message<p14::sc_14000>(fmt::format(
            "item_lists {{ id {{ high: 0 low: 1 }} template_id: {} bag_type: 1 amount: 1 is_exist: 1 quality: 4 "
            "strengthen_level: {} }}",
            fw::getDataProxy<gm::Pack::PackDataProxy>().getItemById({0, 1})->templateId, level));
    };
    const std::array pushes{piece(1), piece(2)};
    size_t round = 0;
    for (auto _ : state) {
        game.push(pushes[++round % 2]);
        game.step();
    }
    if (!gm::EQUIP_MAIN_VIEW.isOpen()) state.SkipWithError("the forge closed");
}

void openGemPicker(benchmark::State& state) {
    Game game(2);
    const auto visit = [&] {
        gm::GEMSTONE_BAG_VIEW.open();
        game.step();
        gm::GEMSTONE_BAG_VIEW.close();
    };
    visit();
    for (auto _ : state) visit();
}

BENCHMARK(openForgeOnTheWearTab)->Unit(benchmark::kMillisecond);
BENCHMARK(pushOnePieceToTheForge)->Unit(benchmark::kMillisecond);
BENCHMARK(openGemPicker)->Unit(benchmark::kMillisecond);

}  // namespace
