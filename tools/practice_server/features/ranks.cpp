// The rank lists: power and level over the residents and the players, three past king guilds, and the soul temple.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/roles.h"
#include "protocol/p30.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p39.pb.h"

namespace practice {
namespace {

constexpr int POWER_LIST = 1;
constexpr int WEEK = 7 * 24 * 3600;
constexpr int TEMPLE_FLOORS = 30;

struct Ranked {
    Player* player;
    int power;
};

std::string guildNameOf(const Player& player) {
    return player.guildId != 0 ? "星岚守望" : "";
}

/// The residents and every role played on this server, the asker's among them, strongest or highest first.
std::vector<Ranked> standings(Player& asker, bool byPower) {
    residents(asker.world);  // made at the first need
    std::vector<Ranked> all;
    for (Player& each : asker.world.players()) all.push_back({&each, teamPower(each)});
    std::stable_sort(all.begin(), all.end(), [byPower](const Ranked& a, const Ranked& b) {
        return byPower ? a.power > b.power : a.player->level() > b.player->level();
    });
    return all;
}

p36::sc_36010 rankList(Player& player, const p36::cs_36010& request) {
    p36::sc_36010 answer;
    const bool byPower = request.type() == POWER_LIST;
    answer.set_type(byPower ? POWER_LIST : request.type());
    for (const Ranked& ranked : standings(player, byPower)) {
        auto& row = *answer.add_ranks();
        ranked.player->id.writeTo(*row.mutable_user_id());
        row.set_user_name(ranked.player->name);
        row.set_guild_name(guildNameOf(*ranked.player));
        row.set_estimate(ranked.power);
        row.set_level(ranked.player->level());
        row.set_vip_lv(ranked.player->vipLevel);
    }
    return answer;
}

p30::sc_30109 kingGuilds(Player& player) {
    p30::sc_30109 answer;
    const int lastBattle = player.world.todayAt(20, 30);
    const std::pair<const char*, int> winners[] = {{"星岚守望", 12800}, {"苍穹之翼", 11450}, {"星岚守望", 9600}};
    int week = 0;
    for (const auto& [name, score] : winners) {
        auto& entry = *answer.add_history_list();
        entry.set_time(lastBattle - WEEK * ++week);
        entry.set_name(name);
        entry.set_score(score);
    }
    return answer;
}

/// The residents climbed the temple by their strength; the veterans are among them.
p39::sc_39116 templeRanks(Player& player) {
    p39::sc_39116 answer;
    std::vector<Ranked> climbers;
    for (const Ranked& ranked : standings(player, true)) {
        const bool isResident = ranked.player->account.empty();
        if (!isResident && !ranked.player->isVeteran) continue;
        climbers.push_back(ranked);
    }
    int floor = TEMPLE_FLOORS;
    for (const Ranked& ranked : climbers) {
        auto& row = *answer.add_rank();
        ranked.player->id.writeTo(*row.mutable_id());
        row.set_name(ranked.player->name);
        row.set_top_layer(floor);
        row.set_top_star(floor * 3 - 2);
        row.set_guild_name(guildNameOf(*ranked.player));
        row.set_vip_lv(ranked.player->vipLevel);
        if (ranked.player == &player) {
            answer.set_top_layer(floor);
            answer.set_top_star(floor * 3 - 2);
        }
        floor = std::max(1, floor - 2);
    }
    return answer;
}

}  // namespace

void installRanks(World& world) {
    world.on(rankList);
    world.on<p30::cs_30109>([](Player& player, const auto&) { return kingGuilds(player); });
    world.on<p39::cs_39116>([](Player& player, const auto&) { return templeRanks(player); });
}

}  // namespace practice
