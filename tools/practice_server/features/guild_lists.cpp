// The guild lists a player reads: his own guild, the advised, searched and top guilds, members and applicants.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/features/guild_world.h"
#include "protocol/p33.pb.h"

namespace practice {
namespace guild {
namespace {

// Builds replies about guilds from the shared guild state as it stands when the request arrives.
// The guild page and the attribute list first run refresh over the members, so these reads also
// write to the stored members. The list of guilds is filtered by request type, ranked for type 3
// only, then cut and written through writeBase, which the guild page uses too. The applicant list
// depends on applyIndex, which the membership code raises when applications change.
constexpr int MOST_LISTED = 10;

void writeBase(const Guild& guild, Player& viewer, p33::union_base& base) {
    base.set_id(guild.id);
    base.set_name(guild.name);
    base.set_short_name(guild.shortName);
    base.set_lvl(guild.level);
    base.set_member_count(static_cast<int>(guild.members.size()));
    base.set_member_limit(guild.memberLimit());
    base.set_join_type(guild.joinType);
    base.set_join_lvl(guild.joinLevel);
    base.set_icon_id(guild.iconId);
    base.set_desc(guild.declaration);
    base.set_wait_dismiss(guild.dismissAt > 0 ? 1 : 0);
    // This flag belongs to the viewer, so the same guild can give different entries to two
    // players.
    const bool applied = std::ranges::any_of(guild.applicants, [&](const Member& one) { return one.id == viewer.id; });
    base.set_applied(applied ? 1 : 0);
}

/// A member who is a player of this world shows as he is now.
void refresh(World& world, Member& member) {
    const Player* player = world.findPlayer(member.id);
    if (!player) return;
    member.level = player->level();
    // An offline member gets a leave time only if he has none: read at 1000 he is stamped 940, and
    // a read at 2000 leaves that 940 alone.
    if (player->isOnline())
        member.leaveTime = 0;
    else if (member.leaveTime == 0)
        member.leaveTime = world.now() - 60;
}

p33::sc_33000 detailOf(Player& player) {
    p33::sc_33000 answer;
    Guild* guild = guildOf(player);
    answer.set_has_join(guild ? 1 : 0);
    if (!guild) return answer;
    for (Member& member : guild->members) refresh(player.world, member);
    writeBase(*guild, player, *answer.mutable_union_info()->mutable_base_info());
    answer.set_exp(guild->exp);
    for (const Member& member : guild->members) member.writeTo(player.world, *answer.add_member_list());
    return answer;
}

p33::sc_33001 listOf(Player& player, const p33::cs_33001& request) {
    p33::sc_33001 answer;
    answer.set_type(request.type());
    std::vector<const Guild*> chosen;
    // Type 1 drops guilds the player could not join now, type 2 keeps those whose name contains
    // the key or whose id equals it whole, and other types keep all.
    for (const auto& [id, guild] : guildsOf(player.world).byId) {
        if (request.type() == 1 && (guild.isFull() || guild.joinLevel > player.level() || id == player.guildId))
            continue;
        if (request.type() == 2 && guild.name.find(request.key()) == std::string::npos &&
            std::to_string(guild.id) != request.key())
            continue;
        chosen.push_back(&guild);
    }
    if (request.type() == 3) {
        // Higher level comes first and experience only breaks ties: level 5 with 10 goes before
        // level 4 with 900.
        std::ranges::stable_sort(chosen, [](const Guild* left, const Guild* right) {
            return std::tie(left->level, left->exp) > std::tie(right->level, right->exp);
        });
    }
    // The cut follows the sort, or the top list would rank only the first ten guilds gathered.
    if (chosen.size() > MOST_LISTED) chosen.resize(MOST_LISTED);
    int order = 0;
    for (const Guild* guild : chosen) {
        auto& entry = *answer.add_union_list();
        writeBase(*guild, player, entry);
        if (request.type() == 3) entry.set_order(++order);
    }
    return answer;
}

p33::sc_33011 attributesOf(Player& player, const p33::cs_33011&) {
    p33::sc_33011 answer;
    if (Guild* guild = guildOf(player)) {
        for (Member& member : guild->members) {
            refresh(player.world, member);
            auto& entry = *answer.add_member_list();
            member.id.writeTo(*entry.mutable_id());
            entry.set_lvl(member.level);
            entry.set_leave_time(player.world.lastSeenStamp(member.leaveTime));
            entry.set_exp(member.exp);
            entry.set_today_exp(member.todayExp);
            entry.set_estimate(member.currentPower(player.world));
        }
    }
    return answer;
}

p33::sc_33012 applicantsOf(Player& player, const p33::cs_33012& request) {
    p33::sc_33012 answer;
    Guild* guild = guildOf(player);
    // A client that already holds the current index gets an answer with neither index nor list.
    if (!guild || request.index() == guild->applyIndex) return answer;
    answer.set_index(guild->applyIndex);
    for (const Member& one : guild->applicants) one.writeTo(player.world, *answer.add_advice_list());
    return answer;
}

}  // namespace
}  // namespace guild

void installGuildLists(World& world) {
    using namespace guild;
    world.on<p33::cs_33000>([](Player& player, const auto&) { return detailOf(player); });
    world.on(listOf);
    world.on(attributesOf);
    world.on(applicantsOf);
    world.on<p33::cs_33013>([](Player&, const auto&) { return p33::sc_33013(); });
}

}  // namespace practice
