// Guilds: the residents' eight and demo's 星岚, and what the guild files share: members, lookups and news.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/roles.h"
#include "protocol/p33.pb.h"
#include "tables/t_guild_lv_table.h"

namespace practice {
namespace guild {
namespace {

// Follows the residents' ids 1 to 8, so that 星岚 takes no other guild's key in byId.
constexpr int XINGLAN = 9;

struct Founding {
    int id;
    const char* name;
    const char* shortName;
    int level;
    int iconId;
    int joinType;
    int joinLevel;
    // Members besides the leader: the fourth guild's 34 make 35 with him, which is the memberLimit
    // of a level 3 guild, 20 + 5 * 3.
    int extraMembers;
    const char* declaration;
};

/// The residents' guilds; the second lets anyone in, the fourth is full and the sixth is still young.
constexpr std::array<Founding, 8> RESIDENT_GUILDS{{
    {1, "青云阁", "青", 7, 2, 1, 30, 14, "青云直上，共赴山海。"},
    {2, "烈焰军团", "焰", 5, 1, 2, 27, 9, "来者不拒，一起变强！"},
    {3, "月影山庄", "月", 4, 4, 1, 35, 6, ""},
    {4, "铁血盟", "铁", 3, 5, 1, 27, 34, "人满了，下次早点来。"},
    {5, "北风旅团", "北", 4, 6, 1, 40, 8, "北风吹过的地方，就是我们的家。"},
    {6, "晨星小筑", "晨", 2, 3, 1, 27, 2, "新公会，求收留萌新。"},
    {7, "沧海遗珠", "沧", 3, 2, 1, 45, 5, "只收高手。"},
    {8, "苍穹之巅", "苍", 6, 4, 1, 50, 11, "王者之师，天下无双。"},
}};
/// Where the residents live: the fourth belongs to the first guild, the last three to none.
constexpr std::array<int, 9> RESIDENT_HOMES{2, 3, 4, 1, 5, 6, 7, 8, 2};

/// The residents' team powers by level, which the made-up members' figures follow.
struct PowerScale {
    // Pairs of level and team power in ascending order, filled by the first madeUpPower that finds
    // residents and kept from then on, so later changes to their teams do not move it.
    std::vector<std::pair<int, int>> byLevel;
};

/// What a resident of that level would have: read off the two residents nearest to it, and a little of its own.
int madeUpPower(World& world, int level, int serial) {
    auto& scale = world.state<PowerScale>().byLevel;
    if (scale.empty()) {
        for (Player* each : residents(world)) scale.emplace_back(each->level(), teamPower(*each));
        std::ranges::sort(scale);
    }
    // Fixed by the serial instead of drawn by chance: serial 12 gives 444 % 400 = 44.
    const int spread = serial * 37 % 400;
    if (scale.empty()) return level * 300 + spread;
    // The first resident at or above the level; the 0 in the key sorts ahead of a real power at
    // the same level.
    const auto above = std::ranges::lower_bound(scale, std::pair(level, 0));
    if (above == scale.begin() || above == scale.end()) {
        // Beyond either end of the scale there is one neighbour, whose power is scaled by level:
        // if the lowest resident has level 40 and power 8000, level 30 gets 8000 * 30 / 40 = 6000
        // before the spread.
        const auto& [nearest, power] = above == scale.end() ? scale.back() : scale.front();
        return power * level / nearest + spread;
    }
    const auto& [lowLevel, lowPower] = *(above - 1);
    const auto& [highLevel, highPower] = *above;
    // A straight line between the neighbours: 8000 at level 40 and 12000 at level 50 make 10000 at
    // level 45. The lower neighbour lies below the wanted level and the upper one at or above it,
    // so the divisor is not 0.
    return lowPower + (highPower - lowPower) * (level - lowLevel) / (highLevel - lowLevel) + spread;
}

// Most figures follow from the serial: serial 7 was last seen 3 hours ago, joined 9 days ago and
// has 131 experience, 30 of it from today. No Player is made for the new id, and a null from
// findPlayer is how other code tells such a member from a role.
Member madeUpMember(World& world, int serial, int job, int level) {
    Member member;
    member.id = world.newId();
    member.nick = madeUpName(world.state<Guilds>().namesGiven++);
    member.level = level;
    member.job = job;
    member.leaveTime = world.now() - (serial % 5 + 1) * 3600;
    member.joinTime = world.now() - (serial % 20 + 2) * World::SECONDS_A_DAY;
    member.exp = 40 + serial * 13;
    member.todayExp = serial % 4 * 10;
    member.power = madeUpPower(world, level, serial);
    return member;
}

// The serial is taken by reference and runs on from guild to guild, so that their members differ.
Guild found(World& world, const Founding& founding, int& serial) {
    Guild guild;
    guild.id = founding.id;
    guild.name = founding.name;
    guild.shortName = founding.shortName;
    guild.level = founding.level;
    guild.exp = founding.level * 120;
    guild.iconId = founding.iconId;
    guild.joinType = founding.joinType;
    guild.joinLevel = founding.joinLevel;
    guild.declaration = founding.declaration;
    guild.members.push_back(madeUpMember(world, serial++, LEADER, 55));
    for (int index = 0; index < founding.extraMembers; ++index) {
        // The first extra member is the vice leader, the next two are elders and the rest plain
        // members.
        const int job = index == 0 ? VICE_LEADER : index < 3 ? ELDER : MEMBER;
        // Levels fall between 30 and 59: serial 1 gives 37. The serial is read here before the
        // next line advances it.
        const int level = 30 + (serial * 7) % 30;
        guild.members.push_back(madeUpMember(world, serial++, job, level));
    }
    return guild;
}

void people(World& world, Guilds& guilds) {
    int serial = 0;
    for (const Founding& founding : RESIDENT_GUILDS) guilds.byId[founding.id] = found(world, founding, serial);
    const auto& known = residents(world);
    for (std::size_t index = 0; index < known.size() && index < RESIDENT_HOMES.size(); ++index) {
        Guild& home = guilds.byId[RESIDENT_HOMES[index]];
        // A resident whose home is full stays without a guild. Otherwise the guild id and the
        // entry in members are set together, because guildOf asks for both.
        if (home.isFull()) continue;
        known[index]->guildId = home.id;
        Member member = memberOf(*known[index], MEMBER);
        member.leaveTime = world.now() - static_cast<int>(index + 1) * 1800;
        home.members.push_back(member);
    }
    guilds.kingId = RESIDENT_GUILDS.back().id;
}

/// 星岚, led by demo: every office, a member who joined today and one away for four days; three players apply.
void foundXinglan(Player& demo) {
    World& world = demo.world;
    // Fetched through guildsOf, so the residents' guilds are in place before 星岚 joins the map.
    Guilds& guilds = guildsOf(world);
    Guild guild;
    guild.id = XINGLAN;
    guild.name = "星岚";
    guild.shortName = "岚";
    guild.level = 6;
    guild.exp = 2300;
    guild.iconId = 5;
    guild.joinLevel = OPEN_LEVEL;
    guild.declaration = "星岚之下，人人都是家人。每周日晚九点公会战集合！";
    guild.members.push_back(memberOf(demo, LEADER));
    int serial = 60;
    for (const int job : {VICE_LEADER, ELDER, ELDER, MEMBER, MEMBER, MEMBER, MEMBER}) {
        const int level = 35 + serial % 25;
        guild.members.push_back(madeUpMember(world, serial++, job, level));
    }
    Member fresh = madeUpMember(world, serial++, MEMBER, 31);
    fresh.joinTime = world.now() - 2 * 3600;
    // 0 marks a member who is online, as in memberOf.
    fresh.leaveTime = 0;
    guild.members.push_back(fresh);
    Member away = madeUpMember(world, serial++, MEMBER, 44);
    away.leaveTime = world.now() - 4 * World::SECONDS_A_DAY;
    guild.members.push_back(away);
    const auto& known = residents(world);
    for (std::size_t index = FIRST_APPLYING_RESIDENT; index < known.size(); ++index)
        guild.applicants.push_back(memberOf(*known[index], MEMBER));
    demo.guildId = guild.id;
    guilds.byId[guild.id] = std::move(guild);
}

}  // namespace

// A member with a role is weighed by his team as it is now; the stored power serves the made-up
// members.
int Member::currentPower(World& world) const {
    Player* role = world.findPlayer(id);
    return role ? teamPower(*role) : power;
}

void Member::writeTo(World& world, p33::union_member& entry) const {
    id.writeTo(*entry.mutable_id());
    entry.set_nickname(nick);
    entry.set_lvl(level);
    entry.set_job(job);
    entry.set_leave_time(world.lastSeenStamp(leaveTime));
    entry.set_join_time(joinTime);
    entry.set_exp(exp);
    entry.set_today_exp(todayExp);
    entry.set_estimate(currentPower(world));
}

int Guild::memberLimit() const {
    return 20 + 5 * level;
}

// The pointer leads into the members vector, so it must not be kept while members are added or
// removed.
Member* Guild::member(Id64 id) {
    const auto found = std::ranges::find_if(members, [&](const Member& one) { return one.id == id; });
    return found == members.end() ? nullptr : &*found;
}

void Guild::gain(World& world, int amount) {
    exp += amount;
    // One gain may raise several levels, and what is left over counts towards the next: if a level
    // asks for 100, 90 plus 30 leaves 20 on the level above. At the top level the experience just
    // piles up. Members are told once, after the loop, even when the level stays.
    while (const auto* row = world.data.find(&tables::GuildLv::level, level)) {
        if (row->exp <= 0 || exp < row->exp || !world.data.find(&tables::GuildLv::level, level + 1)) break;
        exp -= row->exp;
        ++level;
    }
    p33::sc_33014 push;
    push.set_exp(exp);
    push.set_lvl(level);
    tellMembers(world, *this, push);
}

Guilds& guildsOf(World& world) {
    Guilds& guilds = world.state<Guilds>();
    // The flag is set before people runs, so the guilds are made once, and a call to guildsOf from
    // within would not start it again.
    if (!std::exchange(guilds.peopled, true)) people(world, guilds);
    return guilds;
}

Guild* guildOf(Player& player) {
    if (player.guildId == 0) return nullptr;
    auto& all = guildsOf(player.world).byId;
    const auto found = all.find(player.guildId);
    // The player's guildId alone is not enough: one that names a missing guild, or a guild that
    // does not list him, counts as no guild.
    if (found == all.end() || !found->second.member(player.id)) return nullptr;
    return &found->second;
}

void tellMembers(World& world, const Guild& guild, const google::protobuf::Message& message) {
    for (const Member& member : guild.members) {
        if (Player* player = world.findPlayer(member.id)) player->send(message);
    }
}

// Makes the entry without touching the player's guildId, which is why it serves applicants too.
// The power is left at its default, since currentPower reads a role's own team.
Member memberOf(const Player& player, int job) {
    Member member;
    member.id = player.id;
    member.nick = player.name;
    member.level = player.level();
    member.job = job;
    member.leaveTime = player.isOnline() ? 0 : player.world.now() - 3600;
    member.joinTime = player.world.now() - 30 * World::SECONDS_A_DAY;
    member.exp = player.level() * 20;
    member.todayExp = 0;
    return member;
}

}  // namespace guild

void installGuild(World& world) {
    world.hooks.created.add([](Player& player) {
        if (player.account == "demo") guild::foundXinglan(player);
    });
}

}  // namespace practice
