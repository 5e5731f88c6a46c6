// The burning crusade: fifteen waves in one battle, rewarded by how far the player got; and its store.
#include <algorithm>
#include <array>
#include <utility>

#include "practice_server/core/world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "protocol/p28.pb.h"
#include "tables/t_burn_crusade_copy_table.h"
#include "tables/t_burn_crusade_reward_table.h"
#include "tables/t_burn_crusade_shop_table.h"

namespace practice {
namespace {

enum Code { OK = 0, NO_TRIES = 1, LEVEL_TOO_LOW = 2, NO_COPY = 5, COOLING = 6, TOO_FEW_WAVES = 10, NOT_REACHED = 13 };

constexpr int CRUSADE_SYSTEM = 402;
/// The battle of each copy, in order: each is fought on the ground its card shows.
constexpr std::array CRUSADE_COMBATS{96, 97, 98, 99};
constexpr int WAVE_COUNT = 15;
constexpr int FREE_TRIES = 3;
constexpr int COOLDOWN = 10 * 60;
constexpr int LEVEL_WITHOUT_COOLDOWN = 60;
/// Every third wave brings a boss; beaten within three rounds, he leaves out the two waves of small monsters after him,
/// as the rules say.
constexpr int BOSS_EVERY = 3;
constexpr int QUICK_ROUNDS = 3;
constexpr int WAVES_SKIPPED = 2;

struct Result {
    int wave = 0;
    int star = 0;

    auto operator<=>(const Result&) const = default;
};

struct Crusade {
    std::map<int, Result> best;  ///< by copy
    int wavesWon = 0;            ///< in the battle that runs
    int cooledAt = 0;
    bool toldTries = false;  ///< since the sign-in, today
};

struct CrusadeDay {
    int triesLeft = FREE_TRIES;
};

p28::sc_28000 infoOf(Player& player) {
    p28::sc_28000 info;
    for (const auto& [copy, best] : player.state<Crusade>().best) {
        p28::pass_info& entry = *info.add_info();
        entry.set_id(copy);
        entry.set_wave(best.wave);
        entry.set_star(best.star);
    }
    info.set_times(player.today<CrusadeDay>().triesLeft);
    info.set_cd_time(player.state<Crusade>().cooledAt);
    return info;
}

Result bestIn(Player& player, int copy) {
    const auto& best = player.state<Crusade>().best;
    return best.contains(copy) ? best.at(copy) : Result();
}

const tables::BurnCrusadeCopy* findCopy(const Player& player, int copy) {
    return player.world.data.find(&tables::BurnCrusadeCopy::cfg_copy_id, copy);
}

Code checkEntry(Player& player, int copy) {
    if (!findCopy(player, copy)) return NO_COPY;
    if (player.level() < findCopy(player, copy)->cfg_open_condition) return LEVEL_TOO_LOW;
    if (copy > 1 && bestIn(player, copy - 1).wave < WAVE_COUNT) return NOT_REACHED;
    if (player.today<CrusadeDay>().triesLeft <= 0) return NO_TRIES;
    return player.world.now() < player.state<Crusade>().cooledAt ? COOLING : OK;
}

std::vector<Goods> settle(Player& player, int copy, Result result) {
    Crusade& crusade = player.state<Crusade>();
    crusade.best[copy] = std::max(bestIn(player, copy), result);
    --player.today<CrusadeDay>().triesLeft;
    player.world.hooks.deedDone(player, "mx_battle_rszt", copy);
    if (player.level() < LEVEL_WITHOUT_COOLDOWN) crusade.cooledAt = player.world.now() + COOLDOWN;
    player.send(infoOf(player));

    using Reward = tables::BurnCrusadeReward;
    const Reward* row = player.world.data.find(&Reward::cfg_wave_num, result.wave, &Reward::cfg_star, result.star);
    if (!row) return {};
    const std::array drops{row->cfg_reward_1, row->cfg_reward_2, row->cfg_reward_3, row->cfg_reward_4};
    return giveDrop(player, drops.at(copy - 1));
}

/// A copy that the table adds beyond the battles here is fought on the last one's ground.
int combatOfCopy(int copy) {
    return CRUSADE_COMBATS.at(static_cast<size_t>(std::clamp<int>(copy, 1, CRUSADE_COMBATS.size()) - 1));
}

/// The monsters grow a level a wave from the copy's own, and every third wave brings a boss.
std::vector<Team> wavesOfCopy(Player& player, int copy) {
    std::vector<Team> waves;
    const int firstLevel = findCopy(player, copy)->cfg_open_condition - 5;
    for (int wave = 1; wave <= WAVE_COUNT; ++wave) {
        waves.push_back(monstersOfLevel(player.world, firstLevel + wave, 3, wave % BOSS_EVERY == 0));
    }
    return waves;
}

void challenge(Player& player, const p28::cs_28001& request) {
    const int copy = request.id();
    const Code code = checkEntry(player, copy);
    player.send(withRet<p28::sc_28001>(code));
    if (code != OK) return;
    player.state<Crusade>().wavesWon = 0;
    startBattle(player, {.combatId = combatOfCopy(copy),
                         .waves = wavesOfCopy(player, copy),
                         .onWaveWon = [](Player& player, int wave) { player.state<Crusade>().wavesWon = wave; },
                         .wavesSkipped =
                             [](Player&, int wave, int rounds) {
                                 const bool quickBoss = wave % BOSS_EVERY == 0 && rounds > 0 && rounds <= QUICK_ROUNDS;
                                 return quickBoss ? WAVES_SKIPPED : 0;
                             },
                         .onEnd =
                             [copy](Player& player, const BattleOutcome& outcome) {
                                 return settle(player, copy, {player.state<Crusade>().wavesWon, outcome.stars});
                             }});
}

p28::sc_28005 repeatBest(Player& player, const p28::cs_28005& request) {
    const int copy = request.dup_id();
    Code code = checkEntry(player, copy);
    if (code == OK && bestIn(player, copy).wave == 0) code = TOO_FEW_WAVES;
    if (code == OK) settle(player, copy, bestIn(player, copy));
    return withRet<p28::sc_28005>(code);
}

p28::sc_28004 exchange(Player& player, const p28::cs_28004& request) {
    for (const auto* shop : player.world.data.where(&tables::BurnCrusadeShop::cfg_money_icon_id, request.type())) {
        for (const auto& goods : shop->item_list) {
            if (goods.item_id != request.item_template_id()) continue;
            if (!take(player, goods.currency_id, int64_t{goods.price} * request.amount())) break;
            give(player, goods.item_id, int64_t{goods.count} * request.amount());
            return withRet<p28::sc_28004>(0);
        }
    }
    return withRet<p28::sc_28004>(1);
}

/// Today's tries, told once the crusade is open and before the client asks: until then the activity list would take
/// the client's zero for tries all spent and call the crusade done.
void tellTriesOnceOpen(Player& player) {
    if (!player.openSystems.contains(CRUSADE_SYSTEM) || std::exchange(player.state<Crusade>().toldTries, true)) return;
    player.send(infoOf(player));
}

}  // namespace

void installCrusade(World& world) {
    world.on<p28::cs_28000>([](Player& player, const auto&) { return infoOf(player); });
    world.hooks.signedIn.add(tellTriesOnceOpen);
    world.hooks.requestHandled.add([](Player& player, int) { tellTriesOnceOpen(player); });
    // A new day brings new tries, told again after the request that began it.
    for (auto* hook : {&world.hooks.signedOut, &world.hooks.newDay})
        hook->add([](Player& player) { player.state<Crusade>().toldTries = false; });
    world.on(challenge);
    world.on(repeatBest);
    world.on(exchange);
    world.hooks.created.add([](Player& player) {
        if (player.isVeteran) player.state<Crusade>().best = {{1, {WAVE_COUNT, 3}}, {2, {7, 0}}};
    });
}

}  // namespace practice
