// Experience retrieval: the veteran has experience stored from days away; three kinds return more for more crystals.
#include <map>
#include <string>

#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "protocol/p40.pb.h"
#include "tables/t_back_exp_cost_table.h"
#include "tables/t_vip_function_table.h"

namespace practice {
namespace {

constexpr int64_t VETERAN_STORE = 120000;
/// The VIP privilege of retrieval: a share more of whatever a retrieval returns, as its screen says.
constexpr int RETRIEVAL_SYSTEM = 6200;
constexpr int BONUS_PRIVILEGE = 25;
const std::map<int, int> PRICES = {{1, 0}, {2, 20}, {3, 50}};

struct StoredExperience {
    int64_t amount = 0;
};

p40::sc_40100 storedExperience(Player& player, const p40::cs_40100&) {
    p40::sc_40100 answer;
    answer.set_store_exp(player.state<StoredExperience>().amount);
    for (const auto& [type, price] : PRICES) {
        auto* entry = answer.add_spend_diamond();
        entry->set_type(type);
        entry->set_spend(price);
    }
    return answer;
}

/// The bonus of the player's VIP level, in per cent; 0 where the level holds no such privilege.
int vipBonus(const Player& player) {
    for (const auto* row : player.world.data.where(&tables::VipFunction::system_id, RETRIEVAL_SYSTEM)) {
        if (row->fun_id == BONUS_PRIVILEGE && row->vip_lv == player.vipLevel && !row->fun_data.empty()) {
            return std::stoi(row->fun_data);
        }
    }
    return 0;
}

void retrieve(Player& player, const p40::cs_40101& request) {
    auto& stored = player.state<StoredExperience>();
    const auto* cost = player.world.data.find(&tables::BackExpCost::type, request.type());
    const auto price = PRICES.find(request.type());
    const bool refused = stored.amount <= 0 || !cost || price == PRICES.end() ||
                         (price->second > 0 && !take(player, BOUND_CRYSTAL, price->second));
    p40::sc_40101 answer;
    answer.set_result(refused ? 1 : 0);
    player.send(answer);
    if (refused) return;
    const int64_t returned = (stored.amount * cost->rate + 99) / 100;
    give(player, EXPERIENCE, (returned * (100 + vipBonus(player)) + 50) / 100);
    stored.amount = 0;
    player.send(storedExperience(player, {}));
}

}  // namespace

void installRetrieval(World& world) {
    world.on(storedExperience);
    world.on(retrieve);
    world.hooks.created.add([](Player& player) {
        if (player.isVeteran) player.state<StoredExperience>().amount = VETERAN_STORE;
    });
}

}  // namespace practice
