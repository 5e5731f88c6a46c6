// The soul temple: floors of three waves, stars by how the battle went, a box a floor, the stars allotted to four
// bonuses before each climb, sweeping the floors passed with three stars on every wave, one reset a day and a rank
// list by the highest floor and the most stars. Each accepted request is followed by the whole tower state.
#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "practice_server/core/world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/teams.h"
#include "protocol/p39.pb.h"
#include "tables/t_monster_group_template_table.h"
#include "tables/t_soul_temple_table.h"

namespace practice {
namespace {

namespace RET {
constexpr int OK = 0;
constexpr int NO_MONSTER = 1;
constexpr int THREE_STARS = 2;
constexpr int IN_BATTLE = 3;
constexpr int WAVES_LEFT = 4;
constexpr int BOX_TAKEN = 5;
constexpr int BOX_NOT_TAKEN = 6;
constexpr int BAD_ATTRIBUTE = 7;
constexpr int TOP_FLOOR = 8;
constexpr int NOTHING_TO_RESET = 9;
constexpr int NO_RESETS = 10;
constexpr int NOT_SWEEPABLE = 12;
constexpr int ALL_THREE_STARS = 13;
constexpr int STARS_LEFT = 14;
constexpr int WRONG_STARS = 15;
}  // namespace RET

constexpr int WAVES = 3;
constexpr int MOST_STARS = 3;
constexpr int FIRST_GROUP = 112001;
constexpr int GROUPS = 30;
constexpr int TOWER_COMBAT = 7;
constexpr int UNITS_A_WAVE = 5;
constexpr int RESETS_A_DAY = 1;
/// The floors that the strongest resident has climbed.
constexpr int TEMPLE_FLOORS = 30;
constexpr std::array RATE{1, 2, 2, 1};  ///< percent a star, by attribute
constexpr std::array TRAITS{200001, 200101, 200401, 200801, 200802, 200301};

struct Tower {
    int layer = 1;
    std::array<int, WAVES> stars{};
    bool gotBox = false;
    std::array<int, 4> allotted{};  ///< stars, by attribute
    int restStars = 0;
    int sweepLayer = 0;  ///< the highest floor passed with three stars on every wave
    int topLayer = 1;
    int bestStars = 0;  ///< of the climbs before the last reset
};

Tower& towerOf(Player& player) {
    return player.state<Tower>();
}

/// The stars won on the climb since the last reset, allotted or not.
int starsOfClimb(const Tower& tower) {
    return std::accumulate(tower.allotted.begin(), tower.allotted.end(), tower.restStars);
}

int bestStarsOf(const Tower& tower) {
    return std::max(tower.bestStars, starsOfClimb(tower));
}

bool hasFloor(World& world, int layer) {
    return world.data.find(&tables::SoulTemple::layer, layer) != nullptr;
}

/// The guards of the floors take turns from the first thirty groups.
int groupOf(int layer, int wave) {
    return FIRST_GROUP + ((layer - 1) * WAVES + wave - 1) % GROUPS;
}

std::vector<int> traitsOf(int layer) {
    return {TRAITS[layer % TRAITS.size()], TRAITS[(layer + 2) % TRAITS.size()]};
}

p39::sc_39110 stateOf(Player& player) {
    const Tower& tower = towerOf(player);
    p39::sc_39110 state;
    state.set_layer(tower.layer);
    for (int wave = 1; wave <= WAVES; ++wave) {
        auto& monster = *state.add_monster();
        monster.set_id(groupOf(tower.layer, wave));
        monster.set_star(tower.stars[wave - 1]);
    }
    state.set_got_box(tower.gotBox ? 1 : 0);
    for (std::size_t type = 0; type < tower.allotted.size(); ++type) {
        if (tower.allotted[type] == 0) continue;
        auto& bonus = *state.add_buff();
        bonus.set_att(static_cast<int>(type) + 1);
        bonus.set_val(tower.allotted[type] * RATE[type]);
    }
    state.set_sweep_layer(tower.sweepLayer);
    for (const int trait : traitsOf(tower.layer + 1)) state.add_next_buff(trait);
    for (const int trait : traitsOf(tower.layer)) state.add_cur_buff(trait);
    state.set_star(std::accumulate(tower.allotted.begin(), tower.allotted.end(), 0));
    state.set_rest_star(tower.restStars);
    return state;
}

void sendState(Player& player) {
    player.send(stateOf(player));
}

bool allBeaten(const Tower& tower) {
    return std::ranges::all_of(tower.stars, [](int stars) { return stars > 0; });
}

/// A fresh floor: its waves unbeaten and its box shut.
void enterFloor(Tower& tower, int layer) {
    tower.layer = layer;
    tower.stars = {};
    tower.gotBox = false;
    tower.topLayer = std::max(tower.topLayer, layer);
}

/// The souls of the wave's new stars, given and answered for the victory screen to show; none when the wave's
/// stars are not bettered.
std::vector<Goods> onWaveWon(Player& player, int wave, int stars) {
    player.world.hooks.deedDone(player, "mx_battle_hlsd", wave);
    Tower& tower = towerOf(player);
    int& held = tower.stars[wave - 1];
    const int better = std::clamp(stars, 1, MOST_STARS);
    if (better <= held) return {};
    tower.restStars += better - held;
    held = better;
    std::vector<Goods> souls;
    if (const auto* floor = player.world.data.find(&tables::SoulTemple::layer, tower.layer)) {
        for (const auto& award : floor->soul_award_info) {
            if (award.stars == better) souls.push_back({SOUL, award.points});
        }
    }
    if (std::ranges::all_of(tower.stars, [](int each) { return each == MOST_STARS; })) {
        tower.sweepLayer = std::max(tower.sweepLayer, tower.layer);
    }
    give(player, souls);
    return souls;
}

/// The line-up strengthened by the bonuses of the climb: attack, both defences and life by their percent.
Team strengthened(Player& player) {
    const Tower& tower = towerOf(player);
    Team team = teamOf(player);
    const auto raise = [](int value, int stars, int rate) { return value + value * stars * rate / 100; };
    for (auto& unit : team) {
        auto& attr = *unit.mutable_attr();
        attr.set_patk(raise(attr.patk(), tower.allotted[0], RATE[0]));
        attr.set_matk(raise(attr.matk(), tower.allotted[0], RATE[0]));
        attr.set_pdef(raise(attr.pdef(), tower.allotted[1], RATE[1]));
        attr.set_mdef(raise(attr.mdef(), tower.allotted[2], RATE[2]));
        attr.set_hp(raise(attr.hp(), tower.allotted[3], RATE[3]));
        unit.set_cur_hp(attr.hp());
    }
    return team;
}

p39::sc_39111 challenge(Player& player, const p39::cs_39111& request) {
    Tower& tower = towerOf(player);
    const int wave = request.monster_index();
    p39::sc_39111 answer;
    if (wave < 1 || wave > WAVES || (wave > 1 && tower.stars[wave - 2] == 0)) {
        answer.set_ret(RET::NO_MONSTER);
    } else if (tower.stars[wave - 1] == MOST_STARS) {
        answer.set_ret(RET::THREE_STARS);
    } else if (isInBattle(player)) {
        answer.set_ret(RET::IN_BATTLE);
    } else {
        const int level = player.world.data.get(&tables::MonsterGroupTemplate::id, groupOf(tower.layer, wave)).level;
        startBattle(player, {.combatId = TOWER_COMBAT,
                             .own = strengthened(player),
                             .waves = {monstersOfLevel(player.world, level, UNITS_A_WAVE)},
                             .onEnd =
                                 [wave](Player& player, const BattleOutcome& outcome) {
                                     return outcome.won ? onWaveWon(player, wave, outcome.stars) : std::vector<Goods>();
                                 },
                             .afterEnd =
                                 [](Player& player, const BattleOutcome& outcome) {
                                     if (outcome.won) sendState(player);
                                 }});
        answer.set_ret(RET::OK);
    }
    return answer;
}

template <class Answer>
void writeGoods(const std::vector<Goods>& goods, Answer& answer) {
    for (const Goods& each : goods) {
        auto& award = *answer.add_award();
        award.set_item_id(each.templateId);
        award.set_count(static_cast<int>(each.count));
    }
}

p39::sc_39112 openBox(Player& player, const p39::cs_39112&) {
    Tower& tower = towerOf(player);
    p39::sc_39112 answer;
    if (!allBeaten(tower)) {
        answer.set_ret(RET::WAVES_LEFT);
    } else if (tower.gotBox) {
        answer.set_ret(RET::BOX_TAKEN);
    } else {
        tower.gotBox = true;
        const auto& floor = player.world.data.get(&tables::SoulTemple::layer, tower.layer);
        writeGoods(giveDrop(player, floor.box_award_id), answer);
        answer.set_ret(RET::OK);
        player.world.after(0, [&player] { sendState(player); });
    }
    return answer;
}

/// Every floor from the current one to the highest passed with three stars gives its souls and box at once, and its
/// stars go to the bonuses evenly. The climb goes on from the floor above.
p39::sc_39113 sweep(Player& player, const p39::cs_39113&) {
    Tower& tower = towerOf(player);
    p39::sc_39113 answer;
    if (tower.sweepLayer < tower.layer) {
        answer.set_ret(RET::NOT_SWEEPABLE);
        return answer;
    }
    if (std::ranges::all_of(tower.stars, [](int stars) { return stars == MOST_STARS; }) && tower.gotBox) {
        answer.set_ret(RET::ALL_THREE_STARS);
        return answer;
    }
    answer.set_from(tower.layer);
    std::vector<Goods> gained;
    for (int layer = tower.layer; layer <= tower.sweepLayer; ++layer) {
        const auto& floor = player.world.data.get(&tables::SoulTemple::layer, layer);
        for (const auto& award : floor.soul_award_info) {
            if (award.stars == MOST_STARS) gained.push_back({SOUL, award.points * WAVES});
        }
        for (const Goods& each : rollDrop(player.world, floor.box_award_id)) gained.push_back(each);
        for (int star = 0; star < WAVES * MOST_STARS; ++star) ++tower.allotted[star % tower.allotted.size()];
    }
    give(player, gained);
    writeGoods(gained, answer);
    answer.set_to(tower.sweepLayer);
    const int next = tower.sweepLayer + 1;
    enterFloor(tower, hasFloor(player.world, next) ? next : tower.sweepLayer);
    tower.restStars = 0;
    answer.set_ret(RET::OK);
    player.world.after(0, [&player] { sendState(player); });
    return answer;
}

p39::sc_39114 reset(Player& player, const p39::cs_39114&) {
    Tower& tower = towerOf(player);
    if (countedToday(player, DailyCounter::TowerResets) >= RESETS_A_DAY) return withRet<p39::sc_39114>(RET::NO_RESETS);
    if (tower.layer == 1 && !std::ranges::any_of(tower.stars, [](int stars) { return stars > 0; })) {
        return withRet<p39::sc_39114>(RET::NOTHING_TO_RESET);
    }
    tower.bestStars = bestStarsOf(tower);
    enterFloor(tower, 1);
    tower.allotted = {};
    tower.restStars = 0;
    countToday(player, DailyCounter::TowerResets);
    player.world.after(0, [&player] { sendState(player); });
    return withRet<p39::sc_39114>(RET::OK);
}

/// The stars of an allotment, by attribute; none when an attribute is unknown.
std::optional<std::array<int, 4>> starsOf(const google::protobuf::RepeatedPtrField<p39::buff_info>& entries) {
    std::array<int, 4> stars{};
    for (const auto& entry : entries) {
        if (entry.att() < 1 || entry.att() > 4 || entry.val() < 0) return std::nullopt;
        stars[entry.att() - 1] += entry.val();
    }
    return stars;
}

p39::sc_39115 climb(Player& player, const p39::cs_39115& request) {
    Tower& tower = towerOf(player);
    const auto stars = starsOf(request.att());
    if (!tower.gotBox) return withRet<p39::sc_39115>(RET::BOX_NOT_TAKEN);
    if (!hasFloor(player.world, tower.layer + 1)) return withRet<p39::sc_39115>(RET::TOP_FLOOR);
    if (!stars) return withRet<p39::sc_39115>(RET::BAD_ATTRIBUTE);
    const int given = std::accumulate(stars->begin(), stars->end(), 0);
    if (given < tower.restStars) return withRet<p39::sc_39115>(RET::STARS_LEFT);
    if (given > tower.restStars) return withRet<p39::sc_39115>(RET::WRONG_STARS);
    for (std::size_t type = 0; type < stars->size(); ++type) tower.allotted[type] += (*stars)[type];
    tower.restStars = 0;
    enterFloor(tower, tower.layer + 1);
    player.world.after(0, [&player] { sendState(player); });
    return withRet<p39::sc_39115>(RET::OK);
}

p39::sc_39117 adjust(Player& player, const p39::cs_39117& request) {
    Tower& tower = towerOf(player);
    const auto stars = starsOf(request.att());
    if (!stars) return withRet<p39::sc_39117>(RET::BAD_ATTRIBUTE);
    const int held = std::accumulate(tower.allotted.begin(), tower.allotted.end(), 0);
    if (std::accumulate(stars->begin(), stars->end(), 0) != held) return withRet<p39::sc_39117>(RET::WRONG_STARS);
    tower.allotted = *stars;
    player.world.after(0, [&player] { sendState(player); });
    return withRet<p39::sc_39117>(RET::OK);
}

struct Climb {
    Player* player;
    int layer;
    int stars;
};

/// The residents climbed by their strength, the strongest highest; every role played here that has won a star climbed
/// as its tower says.
std::vector<Climb> climbsOf(World& world) {
    std::vector<std::pair<Player*, int>> powers;
    for (Player* resident : residents(world)) powers.emplace_back(resident, teamPower(*resident));
    std::ranges::stable_sort(powers, std::greater{}, &std::pair<Player*, int>::second);
    std::vector<Climb> climbs;
    int floor = TEMPLE_FLOORS;
    for (const auto& [resident, power] : powers) {
        climbs.push_back({resident, floor, floor * MOST_STARS - 2});
        floor = std::max(1, floor - 2);
    }
    for (Player& each : world.players()) {
        const int stars = bestStarsOf(towerOf(each));
        if (!each.account.empty() && stars > 0) climbs.push_back({&each, towerOf(each).topLayer, stars});
    }
    std::ranges::stable_sort(
        climbs, [](const Climb& a, const Climb& b) { return std::tie(a.layer, a.stars) > std::tie(b.layer, b.stars); });
    return climbs;
}

p39::sc_39116 ranksOf(Player& player, const p39::cs_39116&) {
    p39::sc_39116 answer;
    for (const Climb& climb : climbsOf(player.world)) {
        auto& row = *answer.add_rank();
        climb.player->id.writeTo(*row.mutable_id());
        row.set_name(climb.player->name);
        row.set_top_layer(climb.layer);
        row.set_top_star(climb.stars);
        const guild::Guild* guild = guild::guildOf(*climb.player);
        row.set_guild_name(guild ? guild->name : "");
        row.set_vip_lv(climb.player->vipLevel);
    }
    answer.set_top_layer(towerOf(player).topLayer);
    answer.set_top_star(bestStarsOf(towerOf(player)));
    return answer;
}

/// On the third floor with three and two stars won there, the box still shut, and fourteen stars of the first two
/// floors allotted.
void furnishVeteran(Player& player) {
    if (!player.isVeteran) return;
    Tower& tower = towerOf(player);
    tower.layer = 3;
    tower.stars = {3, 2, 0};
    tower.restStars = 5;
    tower.allotted = {5, 3, 3, 3};
    tower.sweepLayer = 1;
    tower.topLayer = 3;
}

}  // namespace

void installSoulTemple(World& world) {
    world.on<p39::cs_39110>([](Player& player, const auto&) { return stateOf(player); });
    world.on(challenge);
    world.on(openBox);
    world.on(sweep);
    world.on(reset);
    world.on(climb);
    world.on(adjust);
    world.on(ranksOf);
    world.hooks.created.add(furnishVeteran);
}

}  // namespace practice
