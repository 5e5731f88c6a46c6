#include "practice_server/rules/teams.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>

#include "practice_server/core/world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/battle_codes.h"
#include "practice_server/rules/heroes.h"
#include "tables/t_combine_skill_table.h"
#include "tables/t_model_height_table.h"
#include "tables/t_monster_battle_template_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"

namespace practice {
namespace {

using namespace BattleCodes;
using Monster = tables::MonsterBattleTemplate;

constexpr int PROTAGONIST_FURY = 10;
constexpr int PROTAGONIST_MAX_FURY = 40;
constexpr int HERO_MAX_FURY = 20;

// A fighter's name and bars hang below his feet, over the row below, so that a monster of the middle row stands clear
// only two column steps aside from the others; the top and the bottom row keep clear of each other while the bottom
// row's figures are shorter than `TALL`. Up to three monsters stand in the middle row; more stand in the top and the
// bottom row, the tall ones and a boss in the top row, whose first slot is nearest the front. A boss's escort stands
// beside him only when the bottom row is full or a tall one must, and never beside a `HUGE` one but in a wave of five,
// which must crowd, as must seven and more. Slots count along the rows, 1 the top front.
constexpr std::array MIDDLE_ROW{5, 4, 6};
constexpr std::array TOP_ROW{1, 3, 2};
constexpr std::array BOTTOM_ROW{9, 8, 7};  // the back first: a boss at the top front is wide
constexpr int TALL = 122;
constexpr int HUGE = 180;  // a boss whose wings reach the next slot of his row

void addSkill(p13::BattleUnit& unit, int skillId, int index = 0) {
    auto& skill = *unit.add_skill_list();
    skill.set_skill_id(skillId);
    skill.set_skill_index(index);
}

void writeProtagonist(const Player& player, p13::BattleUnit& unit) {
    unit.set_type(UNIT_TYPE_PLAYER);
    player.id.writeTo(*unit.mutable_proto_id());
    unit.mutable_pc_info()->set_nick_name(player.name);
    unit.mutable_pc_info()->set_career(player.career);
    unit.mutable_pc_info()->set_sex(player.sex);
    unit.set_cur_fury(PROTAGONIST_FURY);
    unit.set_total_fury(PROTAGONIST_MAX_FURY);
    int index = 0;
    for (const int skillId : player.skillBar) {
        ++index;
        if (skillId != 0) addSkill(unit, skillId, index);
    }
}

void writeHero(World& world, const Hero& hero, p13::BattleUnit& unit) {
    using Growth = tables::PartnerGrowth;
    unit.set_type(UNIT_TYPE_FRIEND);
    Id64::fromNumber(hero.templateId).writeTo(*unit.mutable_proto_id());
    hero.id.writeTo(*unit.mutable_hero_id());
    unit.set_attack_type(world.data.get(&tables::PartnerTemplate::id, hero.templateId).attack_type);
    unit.set_total_fury(HERO_MAX_FURY);
    unit.set_cur_fury(
        world.data.get(&Growth::id, hero.templateId, &Growth::star, hero.star, &Growth::quality, hero.quality).fury);

    for (const Skill& skill : hero.skills) {
        addSkill(unit, skill.id);
        const auto* combined = world.data.find(&tables::CombineSkill::replace_templateId, skill.templateId());
        if (combined) addSkill(unit, combined->skill_template_id * 100 + skill.level());
    }
}

void place(Team& team, p13::BattleUnit unit, int row, int column) {
    unit.set_line(row);
    unit.set_column(column);
    team.push_back(std::move(unit));
}

int heightOf(World& world, const p13::BattleUnit& monster) {
    return heightOfModel(world, world.data.get(&Monster::id, static_cast<int>(monster.proto_id().low())).pic);
}

/// The slots of `count` monsters, `tall` of them tall, the tallest first; a boss comes first.
std::vector<int> slotsOf(int count, int tall, std::optional<int> bossHeight) {
    if (!bossHeight && count <= 3) return {MIDDLE_ROW.begin(), MIDDLE_ROW.begin() + count};
    const bool isHuge = bossHeight && *bossHeight >= HUGE;
    const int top = std::min({3, count, std::max({isHuge ? 1 : tall, count - 3, bossHeight && !isHuge ? 2 : 1})});
    std::vector<int> slots(TOP_ROW.begin(), TOP_ROW.begin() + top);
    slots.insert(slots.end(), BOTTOM_ROW.begin(), BOTTOM_ROW.end());
    slots.insert(slots.end(), TOP_ROW.begin() + top, TOP_ROW.end());
    slots.insert(slots.end(), MIDDLE_ROW.begin(), MIDDLE_ROW.end());
    slots.resize(count);
    return slots;
}

/// Places the monsters, a boss among them first, as `slotsOf` says.
Team spread(World& world, std::vector<p13::BattleUnit> monsters, bool boss) {
    std::vector<std::pair<int, p13::BattleUnit>> tallest;
    for (auto& monster : monsters) tallest.emplace_back(heightOf(world, monster), std::move(monster));
    std::ranges::stable_sort(std::ranges::subrange(tallest.begin() + (boss ? 1 : 0), tallest.end()), std::greater{},
                             &std::pair<int, p13::BattleUnit>::first);
    const auto tall = std::ranges::count_if(tallest, [](const auto& each) { return each.first >= TALL; });
    const auto bossHeight = boss && !tallest.empty() ? std::optional(tallest.front().first) : std::nullopt;
    const auto slots = slotsOf(static_cast<int>(tallest.size()), static_cast<int>(tall), bossHeight);
    Team team;
    for (std::size_t index = 0; index < tallest.size(); ++index) {
        place(team, std::move(tallest[index].second), (slots[index] - 1) / 3 + 1, (slots[index] - 1) % 3 + 1);
    }
    return team;
}

/// How much of the team a fighter on that place of the server's grid would crowd. Its places stand 110 points apart
/// along a row and 70 between rows, each row 25 points further out than the one above; a fighter's name and bars
/// hang below him, over the row below and, for a tall figure's head, the next. Each neighbour of those rows who
/// stands nearer aside than a figure and a plate reach counts by how far within that reach he stands, half as much two
/// rows away: a place where one stands right under another's plates is worse than one where two barely touch.
double crowdedOnTheServersGrid(const Team& team, int row, int column) {
    constexpr int COLUMN_STEP = 110, ROW_SHIFT = 25, REACH = 90;
    const auto x = [](int line, int col) { return COLUMN_STEP * col + ROW_SHIFT * line; };
    double crowded = 0;
    for (const p13::BattleUnit& other : team) {
        const int rows = std::abs(other.line() - row);
        const int aside = std::abs(x(other.line(), other.column()) - x(row, column));
        if (rows >= 1 && rows <= 2 && aside < REACH) crowded += static_cast<double>(REACH - aside) / rows;
    }
    return crowded;
}

}  // namespace

p13::BattleUnit fighterUnit(Player& player, const Hero& fighter) {
    p13::BattleUnit unit;
    attributesOf(player, fighter).writeTo(*unit.mutable_attr());
    unit.set_cur_hp(unit.attr().hp());
    unit.set_lvl(fighter.level);
    unit.mutable_pc_info()->set_star(fighter.star);
    unit.mutable_pc_info()->set_quality(fighter.quality);
    if (fighter.isProtagonist()) {
        writeProtagonist(player, unit);
    } else {
        writeHero(player.world, fighter, unit);
    }
    return unit;
}

p13::BattleUnit monsterUnit(World& world, int monsterId) {
    const Monster& row = world.data.get(&Monster::id, monsterId);
    p13::BattleUnit unit;
    unit.set_type(UNIT_TYPE_MONSTER);
    Id64::fromNumber(monsterId).writeTo(*unit.mutable_proto_id());
    Attributes{row.patk, row.matk, row.pdef, row.mdef, row.hp, row.cri, row.recri, row.block, row.reblock, row.speed}
        .writeTo(*unit.mutable_attr());
    unit.set_cur_hp(row.hp);
    unit.set_lvl(row.level);
    unit.set_attack_type(row.attack_type);
    unit.set_total_fury(row.max_fury);
    unit.set_cur_fury(row.init_fury);
    unit.mutable_pc_info()->set_quality(row.quality);
    for (const int skillId : row.skills) addSkill(unit, skillId);
    return unit;
}

std::optional<std::pair<int, int>> freestPlace(const Team& team) {
    std::optional<std::pair<int, int>> best;
    double fewest = 0;
    for (const int size : {3, 4}) {
        for (int column = 1; column <= size; ++column) {
            for (const int row : {2, 1, 3, size}) {
                const auto isThere = [&](const auto& each) { return each.line() == row && each.column() == column; };
                if (std::ranges::any_of(team, isThere)) continue;
                const double crowded = crowdedOnTheServersGrid(team, row, column);
                if (!best || crowded < fewest) best = {row, column}, fewest = crowded;
            }
        }
    }
    return best;
}

void join(Team& team, p13::BattleUnit unit) {
    if (const auto best = freestPlace(team)) place(team, std::move(unit), best->first, best->second);
}

int heightOfModel(World& world, const std::string& model) {
    constexpr int DEFAULT_HEIGHT = 130;
    const auto* row = world.data.find(&tables::ModelHeight::cfg_model, model);
    return row ? row->cfg_height : DEFAULT_HEIGHT;
}

void toServersGrid(Team& wave) {
    const auto isMonster = [](const p13::BattleUnit& unit) { return unit.type() == UNIT_TYPE_MONSTER; };
    const auto isOnRow = [](int row) { return [row](const p13::BattleUnit& unit) { return unit.line() == row; }; };
    if (!std::ranges::all_of(wave, isMonster) || std::ranges::any_of(wave, isOnRow(4))) return;
    for (auto& unit : wave) {
        if (unit.line() == 3) unit.set_line(4);
    }
}

Team teamOf(Player& player, int lineUp) {
    Team team;
    for (const Placement& placement : player.lineUps.at(lineUp)) {
        if (const Hero* fighter = findFighter(player, placement.heroId)) {
            place(team, fighterUnit(player, *fighter), (placement.place - 1) % 4 + 1, (placement.place - 1) / 4 + 1);
        }
    }
    return team;
}

std::vector<Team> wavesOf(World& world, int combatId) {
    std::vector<Team> waves;
    for (int wave = 1; wave <= 9; ++wave) {
        Team team;
        for (int slot = 0; slot < 9; ++slot) {
            const int monsterId = 100 * combatId + 10 * wave + slot + 1;
            if (!world.data.find(&Monster::id, monsterId)) continue;
            place(team, monsterUnit(world, monsterId), slot / 3 + 1, slot % 3 + 1);
        }
        if (team.empty()) break;
        waves.push_back(std::move(team));
    }
    return waves;
}

Team monstersOfLevel(World& world, int level, int count, bool boss) {
    const int firstId = 5000000 + 100 * std::clamp(level / 5 * 5, 5, 100);
    std::vector<p13::BattleUnit> monsters;
    if (boss && count > 0) monsters.push_back(monsterUnit(world, firstId + world.random.between(12, 15)));
    while (std::cmp_less(monsters.size(), std::min(count, 9))) {
        monsters.push_back(monsterUnit(world, firstId + world.random.between(1, 11)));
    }
    return spread(world, std::move(monsters), boss);
}

}  // namespace practice
