#include "practice_server/rules/veteran.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/teams.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_comb_table.h"
#include "tables/t_partner_template_table.h"

namespace practice {
namespace {

// Places that the line-up board shows. A fighter's name and bars hang over the row below him: from the bottom of the
// middle column the protagonist stands clear of the first three heroes, and they of each other. Five never do on the
// board's places, and the bars and weapon of the hero on place 5 touch the back of the hero on place 2. The heroes
// take them tallest first: the top row's, over whose heads no bars hang; then place 2; and the back of the bottom row,
// whose head would reach the bars of place 9 above it, last.
constexpr int PROTAGONISTS_PLACE = 7;
constexpr std::array PLACES_OF_HEROES{9, 5, 2, 11};
constexpr int HIDDEN_HERO = 2;
constexpr int SPARE_HEROES = 10;
constexpr int CAMPAIGN = 2;
constexpr int FIRST_CURRENCY_SUB_CATEGORY = 80;
constexpr int CELLS_KEPT_FREE = 20;

int starAt(int level) {
    return std::clamp(level / 20, 1, 5);
}

int heightOf(World& world, const Hero& hero) {
    return heightOfModel(world, world.data.get(&tables::PartnerTemplate::id, hero.templateId).model);
}

/// The heroes that a player can own at that star, in the table's order.
std::vector<const tables::PartnerTemplate*> heroesUpTo(const Player& player, int star) {
    auto kinds = player.world.data.all<tables::PartnerTemplate>();
    std::erase_if(kinds, [&](const auto* kind) { return kind->recommend == HIDDEN_HERO || kind->star > star; });
    return kinds;
}

void addSpareHeroes(Player& player) {
    const auto kinds = heroesUpTo(player, starAt(player.level()) + 1);
    for (int index = 0; index < SPARE_HEROES && !kinds.empty(); ++index) {
        const auto* kind = kinds[index * kinds.size() / SPARE_HEROES];
        addHero(player, kind->id, {.quality = 1 + index % 4, .level = 1 + index * 4});
    }
    const auto recipes = player.world.data.all<tables::PartnerComb>();
    for (size_t index = 0; index < std::min<size_t>(recipes.size(), 3); ++index) {
        give(player, recipes[index]->com_fragment_id, recipes[index]->com_fragment_num / (index + 1));
    }
}

void fillPurse(Player& player) {
    player.purse = {{GOLD, 8000000},        {TRADE_GOLD, 2000000},  {CRYSTAL, 50000},           {BOUND_CRYSTAL, 20000},
                    {HONOUR, 30000},        {SKILL_POINTS, 200},    {GUILD_CONTRIBUTION, 8000}, {CRUSADE_COIN, 5000},
                    {SOUL, 200000},         {KINDNESS, 3000},       {ADVANCED_FRAGMENTS, 100},  {LUCK, 500},
                    {CRUSADE_TOKEN_1, 400}, {CRUSADE_TOKEN_2, 300}, {CRUSADE_TOKEN_3, 200},     {CRUSADE_TOKEN_4, 100}};
    player.vipLevel = 5;
    player.recharged = 9000;
}

bool suits(const Player& player, const tables::ItemTemplate& kind) {
    return kind.need_level <= player.level() && (kind.need_sex == 0 || kind.need_sex == player.sex) &&
           !(kind.category_id == PROP && kind.sub_category_id >= FIRST_CURRENCY_SUB_CATEGORY);
}

/// One of every kind of item, then a second of every kind, and so on while there is room.
void fillBag(Player& player) {
    std::map<std::pair<int, int>, std::vector<const tables::ItemTemplate*>> byKind;
    for (const auto* kind : player.world.data.all<tables::ItemTemplate>()) {
        if (suits(player, *kind)) byKind[{kind->category_id, kind->sub_category_id}].push_back(kind);
    }
    for (size_t round = 0; round < 3; ++round) {
        for (const auto& [key, kinds] : byKind) {
            if (round >= kinds.size() || freeCells(player) <= CELLS_KEPT_FREE) continue;
            const bool isEquipment = key.first == EQUIPMENT;
            const auto* kind = kinds[isEquipment ? kinds.size() - 1 - round : round];
            give(player, kind->template_id, isEquipment ? 1 : key.first == PROP ? 99 >> round : 9);
        }
    }
}

void passEarlierChapters(Player& player) {
    for (const auto* chapter : player.world.data.where(&tables::ChapterTemplate::chapter_type, CAMPAIGN)) {
        if (chapter->enter_level >= player.level()) continue;
        for (const int stage : chapter->dup_list) player.stageStars[stage] = 3;
    }
}

}  // namespace

void raiseTeam(Player& player, int level, int variety) {
    Hero& self = player.self;
    self.level = level;
    self.exp = player.world.data.get(&tables::ExpTemplate::level, level + 1).exp / 3;
    self.star = starAt(level);
    self.quality = 2 + level % 20 / 8;

    const auto kinds = heroesUpTo(player, self.star);
    std::vector<const Hero*> fighters;
    for (size_t index = 0; index < std::min(PLACES_OF_HEROES.size(), kinds.size()); ++index) {
        const auto* kind = kinds[(variety * 3 + index) % kinds.size()];
        const int rank = static_cast<int>(index);
        fighters.push_back(&addHero(player, kind->id, {self.star, 4 - rank / 2, level - rank * 2}));
    }
    auto tallestFirst = fighters;
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [&](const Hero* hero) { return heightOf(player.world, *hero); });
    player.lineUps[DEFAULT_LINE_UP] = {{Id64{}, PROTAGONISTS_PLACE}};
    for (const Hero* fighter : fighters) {
        const auto rank = std::ranges::find(tallestFirst, fighter) - tallestFirst.begin();
        player.lineUps[DEFAULT_LINE_UP].push_back({fighter->id, PLACES_OF_HEROES[rank]});
    }
}

void furnishVeteran(Player& player) {
    player.cellsOpenedByLevel = 48;
    addSpareHeroes(player);
    fillPurse(player);
    fillBag(player);
    passEarlierChapters(player);
}

}  // namespace practice
