// The rank lists: power and level over the residents, the players and the guilds' members, and three past king
// guilds.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/features/rank_world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/roles.h"
#include "protocol/p30.pb.h"
#include "protocol/p36.pb.h"

namespace practice {
namespace {

// The request type that sorts by power; every other type sorts by level.
constexpr int POWER_LIST = 1;
// In seconds, 604800, to match the battle time it is subtracted from.
constexpr int WEEK = 7 * 24 * 3600;

// Gives an empty name for a player without a guild.
std::string guildNameOf(Player& player) {
    const guild::Guild* guild = guild::guildOf(player);
    return guild ? guild->name : "";
}

}  // namespace

namespace ranks {

// Built afresh on each call from two sources, players first and then guild members, so the figures
// are current but every call walks the whole world.
std::vector<Standing> standings(World& world, bool byPower) {
    // Called for its effect, not its result: it has to come before the loop, or residents not yet
    // made would be missing from players().
    residents(world);  // made at the first need
    std::vector<Standing> all;
    for (Player& each : world.players()) {
        // Roles that have no name yet are left out.
        if (!each.name.empty())
            all.push_back({each.id, each.name, guildNameOf(each), teamPower(each), each.level(), each.vipLevel});
    }
    for (const auto& [id, guild] : guild::guildsOf(world).byId) {
        for (const guild::Member& member : guild.members) {
            // Members who are players were dealt with in the loop above; adding them here would
            // list them twice. The others have no VIP level, so it stays 0.
            if (!world.findPlayer(member.id))
                all.push_back({member.id, member.nick, guild.name, member.currentPower(world), member.level});
        }
    }
    // Stability keeps ties in insertion order: powers 500, 700, 500 become 700, then the first
    // 500, then the second.
    std::ranges::stable_sort(all, std::greater<>(),
                             [byPower](const Standing& one) { return byPower ? one.power : one.level; });
    return all;
}

}  // namespace ranks

namespace {

p36::sc_36010 rankList(Player& player, const p36::cs_36010& request) {
    p36::sc_36010 answer;
    const bool byPower = request.type() == POWER_LIST;
    answer.set_type(byPower ? POWER_LIST : request.type());
    // Rows carry no rank number, so their order is the ranking.
    for (const ranks::Standing& ranked : ranks::standings(player.world, byPower)) {
        auto& row = *answer.add_ranks();
        ranked.id.writeTo(*row.mutable_user_id());
        row.set_user_name(ranked.name);
        row.set_guild_name(ranked.guildName);
        row.set_estimate(ranked.power);
        row.set_level(ranked.level);
        row.set_vip_lv(ranked.vipLevel);
    }
    return answer;
}

/// The king guild won the last two battles, the first resident guild the one before (and for a king since dissolved).
p30::sc_30109 kingGuilds(Player& player) {
    p30::sc_30109 answer;
    const int lastBattle = guild::lastBattleEnded(player.world);
    const guild::Guilds& guilds = guild::guildsOf(player.world);
    // Relies on byId holding at least one guild.
    const std::string first = guilds.byId.begin()->second.name;
    const auto king = guilds.byId.find(guilds.kingId);
    // kingId may point to a guild that no longer exists, in which case the first guild's name
    // stands in.
    const std::string kingName = king != guilds.byId.end() ? king->second.name : first;
    const std::pair<std::string, int> winners[] = {{kingName, 12800}, {kingName, 11450}, {first, 9600}};
    int week = 0;
    for (const auto& [name, score] : winners) {
        auto& entry = *answer.add_history_list();
        // The postfix increment leaves the newest entry at lastBattle itself; the next two lie
        // 604800 and 1209600 seconds earlier.
        entry.set_time(lastBattle - WEEK * week++);
        entry.set_name(name);
        entry.set_score(score);
    }
    return answer;
}

}  // namespace

void installRanks(World& world) {
    world.on(rankList);
    // The request type is spelled out because a lambda taking const auto& does not reveal it, as
    // rankList's signature does.
    world.on<p30::cs_30109>([](Player& player, const auto&) { return kingGuilds(player); });
}

}  // namespace practice
