// The rank lists: power and level over the residents and the players, and three past king guilds.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/roles.h"
#include "protocol/p30.pb.h"
#include "protocol/p36.pb.h"

namespace practice {
namespace {

constexpr int POWER_LIST = 1;
constexpr int WEEK = 7 * 24 * 3600;

struct Ranked {
    Player* player;
    int power;
};

std::string guildNameOf(Player& player) {
    const guild::Guild* guild = guild::guildOf(player);
    return guild ? guild->name : "";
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

/// The king guild won the last two battles, the first resident guild the one before (and for a king since dissolved).
p30::sc_30109 kingGuilds(Player& player) {
    p30::sc_30109 answer;
    const int lastBattle = player.world.todayAt(20, 30);
    const guild::Guilds& guilds = guild::guildsOf(player.world);
    const std::string first = guilds.byId.begin()->second.name;
    const auto king = guilds.byId.find(guilds.kingId);
    const std::string kingName = king != guilds.byId.end() ? king->second.name : first;
    const std::pair<std::string, int> winners[] = {{kingName, 12800}, {kingName, 11450}, {first, 9600}};
    int week = 0;
    for (const auto& [name, score] : winners) {
        auto& entry = *answer.add_history_list();
        entry.set_time(lastBattle - WEEK * ++week);
        entry.set_name(name);
        entry.set_score(score);
    }
    return answer;
}

}  // namespace

void installRanks(World& world) {
    world.on(rankList);
    world.on<p30::cs_30109>([](Player& player, const auto&) { return kingGuilds(player); });
}

}  // namespace practice
