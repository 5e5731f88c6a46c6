// Guilds: the residents' eight and demo's 星岚, lists and search, founding, applications, offices and leaving.
#include <algorithm>
#include <cmath>

#include "practice_server/core/world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p33.pb.h"
#include "tables/t_guild_lv_table.h"

namespace practice {
namespace guild {
namespace {

constexpr int OPEN_LEVEL = 27;
constexpr int CREATE_COST = 200;
constexpr int MOST_APPLICATIONS = 5;
constexpr int MOST_LISTED = 10;
constexpr int LONGEST_NAME_BYTES = 18;
constexpr int LONGEST_SHORT_NAME_BYTES = 3;
constexpr int MOST_VICE_LEADERS = 1;
constexpr int MOST_ELDERS = 2;
constexpr int DISMISS_SECONDS = 3 * World::SECONDS_A_DAY;
constexpr double OFFICER_ANSWERS_AFTER = 5;
constexpr double FOUNDING_APPLICANTS_AFTER = 10;
constexpr int XINGLAN = 9;
constexpr std::size_t FIRST_APPLYING_RESIDENT = 9;

namespace CODE {
constexpr int NO_CRYSTALS = 1;
constexpr int TOO_LOW = 2;
constexpr int IN_A_GUILD = 3;
constexpr int NO_RIGHT = 4;
constexpr int TOO_MANY_APPLICATIONS = 5;
constexpr int APPLIED_ALREADY = 6;
constexpr int FULL = 7;
constexpr int GONE = 8;
constexpr int OFFICE_FULL = 9;
constexpr int DISMISSED_TODAY = 11;
constexpr int LEADER_STAYS = 13;
constexpr int BAD_NAME = 14;
constexpr int NAME_TAKEN = 15;
constexpr int NO_MONEY = 32;
}  // namespace CODE

struct Founding {
    int id;
    const char* name;
    const char* shortName;
    int level;
    int iconId;
    int joinType;
    int joinLevel;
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

constexpr std::array<const char*, 24> MEMBER_NAMES{"风间", "叶知秋", "墨染", "南风", "拾光", "听雨", "半夏", "清欢",
                                                   "归晚", "长歌",   "沐白", "秋水", "星河", "寒江", "落霞", "望舒",
                                                   "青衫", "流云",   "松间", "鹤鸣", "竹影", "野渡", "疏桐", "远山"};

Member madeUpMember(World& world, int serial, int job, int level) {
    Member member;
    member.id = world.newId();
    member.nick = MEMBER_NAMES[serial % MEMBER_NAMES.size()];
    member.level = level;
    member.job = job;
    member.leaveTime = world.now() - (serial % 5 + 1) * 3600;
    member.joinTime = world.now() - (serial % 20 + 2) * World::SECONDS_A_DAY;
    member.exp = 40 + serial * 13;
    member.todayExp = serial % 4 * 10;
    member.power = level * 900 + serial * 37;
    return member;
}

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
        const int job = index == 0 ? VICE_LEADER : index < 3 ? ELDER : MEMBER;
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
    Guilds& guilds = guildsOf(world);
    Guild guild;
    guild.id = XINGLAN;
    guild.name = "星岚";
    guild.shortName = "岚";
    guild.level = 6;
    guild.exp = 2300;
    guild.iconId = 5;
    guild.joinLevel = OPEN_LEVEL;
    guild.declaration = "星岚之下，人人都是家人。每晚八点公会战集合！";
    guild.members.push_back(memberOf(demo, LEADER));
    int serial = 60;
    for (const int job : {VICE_LEADER, ELDER, ELDER, MEMBER, MEMBER, MEMBER, MEMBER}) {
        const int level = 35 + serial % 25;
        guild.members.push_back(madeUpMember(world, serial++, job, level));
    }
    Member fresh = madeUpMember(world, serial++, MEMBER, 31);
    fresh.joinTime = world.now() - 2 * 3600;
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
    const bool applied = std::ranges::any_of(guild.applicants, [&](const Member& one) { return one.id == viewer.id; });
    base.set_applied(applied ? 1 : 0);
}

/// A member who is a player of this world shows as he is now.
void refresh(World& world, Member& member) {
    const Player* player = world.findPlayer(member.id);
    if (!player) return;
    member.level = player->level();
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
    for (const Member& member : guild->members) member.writeTo(*answer.add_member_list());
    return answer;
}

bool nameIsTaken(World& world, const std::string& name) {
    return std::ranges::any_of(guildsOf(world).byId, [&](const auto& entry) { return entry.second.name == name; });
}

/// Takes the player into the guild, out of every list of applicants, and tells him and the members.
void admit(World& world, Guild& guild, Player& player) {
    for (auto& [id, other] : guildsOf(world).byId)
        std::erase_if(other.applicants, [&](const Member& one) { return one.id == player.id; });
    ++guild.applyIndex;
    Member member = memberOf(player, MEMBER);
    member.joinTime = world.now();
    guild.members.push_back(member);
    player.guildId = guild.id;
    p33::sc_33099 push;
    member.writeTo(*push.mutable_member_info());
    tellMembers(world, guild, push);
}

void removeMember(World& world, Guild& guild, Id64 id) {
    p33::sc_33098 push;
    id.writeTo(*push.mutable_id());
    tellMembers(world, guild, push);
    std::erase_if(guild.members, [&](const Member& one) { return one.id == id; });
    if (Player* gone = world.findPlayer(id)) gone->guildId = 0;
}

int jobOf(Player& player) {
    Guild* guild = guildOf(player);
    Member* me = guild ? guild->member(player.id) : nullptr;
    return me ? me->job : 0;
}

int rankOf(int job) {
    return job == NEW_MEMBER ? 0 : job;
}

p33::sc_33001 listOf(Player& player, const p33::cs_33001& request) {
    p33::sc_33001 answer;
    answer.set_type(request.type());
    std::vector<const Guild*> chosen;
    for (const auto& [id, guild] : guildsOf(player.world).byId) {
        if (request.type() == 1 && (guild.isFull() || guild.joinLevel > player.level() || id == player.guildId))
            continue;
        if (request.type() == 2 && guild.name.find(request.key()) == std::string::npos &&
            std::to_string(guild.id) != request.key())
            continue;
        chosen.push_back(&guild);
    }
    if (request.type() == 3) {
        std::ranges::stable_sort(chosen, [](const Guild* left, const Guild* right) {
            return std::tie(left->level, left->exp) > std::tie(right->level, right->exp);
        });
    }
    if (chosen.size() > MOST_LISTED) chosen.resize(MOST_LISTED);
    int order = 0;
    for (const Guild* guild : chosen) {
        auto& entry = *answer.add_union_list();
        writeBase(*guild, player, entry);
        if (request.type() == 3) entry.set_order(++order);
    }
    return answer;
}

p33::sc_33002 create(Player& player, const p33::cs_33002& request) {
    World& world = player.world;
    p33::sc_33002 answer;
    const auto refuse = [&](int code) {
        answer.set_res(code);
        return answer;
    };
    if (player.guildId != 0) return refuse(CODE::IN_A_GUILD);
    if (request.name().empty() || request.name().size() > LONGEST_NAME_BYTES || request.short_name().empty() ||
        request.short_name().size() > LONGEST_SHORT_NAME_BYTES)
        return refuse(CODE::BAD_NAME);
    if (nameIsTaken(world, request.name())) return refuse(CODE::NAME_TAKEN);
    if (!take(player, BOUND_CRYSTAL, CREATE_COST)) return refuse(CODE::NO_CRYSTALS);
    Guilds& guilds = guildsOf(world);
    Guild guild;
    guild.id = guilds.nextId++;
    guild.name = request.name();
    guild.shortName = request.short_name();
    guild.iconId = std::clamp(request.icon_id(), 1, 6);
    guild.members.push_back(memberOf(player, LEADER));
    guild.members.back().joinTime = world.now();
    player.guildId = guild.id;
    const int id = guild.id;
    guilds.byId[id] = std::move(guild);
    p33::sc_33099 push;
    guilds.byId[id].members.front().writeTo(*push.mutable_member_info());
    player.send(push);
    world.after(FOUNDING_APPLICANTS_AFTER, [&world, id] {
        auto found = guildsOf(world).byId.find(id);
        if (found == guildsOf(world).byId.end()) return;
        const auto& known = residents(world);
        for (std::size_t index = FIRST_APPLYING_RESIDENT; index + 1 < known.size(); ++index)
            found->second.applicants.push_back(memberOf(*known[index], MEMBER));
        ++found->second.applyIndex;
    });
    return answer;
}

p33::sc_33003 apply(Player& player, const p33::cs_33003& request) {
    World& world = player.world;
    p33::sc_33003 answer;
    answer.set_type(request.type());
    answer.set_id(request.id());
    auto found = guildsOf(world).byId.find(request.id());
    if (found == guildsOf(world).byId.end()) {
        answer.set_error(CODE::GONE);
        return answer;
    }
    Guild& guild = found->second;
    auto& applicants = guild.applicants;
    const auto mine = [&](const Member& one) { return one.id == player.id; };
    if (request.type() == 0) {
        std::erase_if(applicants, mine);
        ++guild.applyIndex;
        return answer;
    }
    const auto applications = std::ranges::count_if(
        guildsOf(world).byId, [&](const auto& entry) { return std::ranges::any_of(entry.second.applicants, mine); });
    int error = 0;
    if (player.level() < guild.joinLevel || player.level() < OPEN_LEVEL)
        error = CODE::TOO_LOW;
    else if (player.guildId != 0)
        error = CODE::IN_A_GUILD;
    else if (std::ranges::any_of(applicants, mine))
        error = CODE::APPLIED_ALREADY;
    else if (applications >= MOST_APPLICATIONS)
        error = CODE::TOO_MANY_APPLICATIONS;
    else if (guild.isFull())
        error = CODE::FULL;
    answer.set_error(error);
    if (error != 0) return answer;
    if (guild.joinType == 2) {
        // Let in at once: the answer comes first, then the news that he has joined.
        world.after(0, [&world, id = player.id, guildId = guild.id] {
            auto home = guildsOf(world).byId.find(guildId);
            Player* joining = world.findPlayer(id);
            if (home != guildsOf(world).byId.end() && joining && joining->guildId == 0)
                admit(world, home->second, *joining);
        });
        return answer;
    }
    applicants.push_back(memberOf(player, MEMBER));
    ++guild.applyIndex;
    const Id64 id = player.id;
    const int guildId = guild.id;
    world.after(OFFICER_ANSWERS_AFTER, [&world, id, guildId] {
        auto home = guildsOf(world).byId.find(guildId);
        Player* applicant = world.findPlayer(id);
        if (home == guildsOf(world).byId.end() || !applicant || applicant->guildId != 0 || home->second.isFull())
            return;
        if (std::ranges::none_of(home->second.applicants, [&](const Member& one) { return one.id == id; })) return;
        admit(world, home->second, *applicant);
    });
    return answer;
}

p33::sc_33004 dismiss(Player& player, const p33::cs_33004& request) {
    World& world = player.world;
    p33::sc_33004 answer;
    Guild* guild = guildOf(player);
    if (!guild || jobOf(player) != LEADER) {
        answer.set_error(CODE::NO_RIGHT);
        return answer;
    }
    if (request.res() == 0) {
        guild->dismissAt = 0;
        answer.set_res(0);
        return answer;
    }
    if (guild->members.size() == 1) {
        guildsOf(world).byId.erase(guild->id);
        player.guildId = 0;
        answer.set_res(2);
        return answer;
    }
    if (guild->dismissDay == world.dayNumber()) {
        answer.set_error(CODE::DISMISSED_TODAY);
        answer.set_res(0);
        return answer;
    }
    guild->dismissDay = world.dayNumber();
    guild->dismissAt = world.now() + DISMISS_SECONDS;
    answer.set_res(1);
    return answer;
}

p33::sc_33007 quit(Player& player, const p33::cs_33007& request) {
    World& world = player.world;
    p33::sc_33007 answer;
    Guild* guild = guildOf(player);
    if (!guild) return answer;
    if (jobOf(player) == LEADER) {
        answer.set_res(CODE::LEADER_STAYS);
        return answer;
    }
    const int64_t lost = (countOf(player, GUILD_CONTRIBUTION) + 1) / 2;
    const int64_t price = (lost + 4) / 5;
    if (request.quit_type() == 1) {
        if (!take(player, BOUND_CRYSTAL, price)) {
            answer.set_res(CODE::NO_MONEY);
            return answer;
        }
    } else if (!take(player, GUILD_CONTRIBUTION, lost)) {
        return answer;
    }
    // The answer first, then the news that he has left.
    world.after(0, [&world, id = player.id, guildId = guild->id] {
        auto home = guildsOf(world).byId.find(guildId);
        if (home != guildsOf(world).byId.end()) removeMember(world, home->second, id);
    });
    return answer;
}

/// The error of an office change, or 0.
int officeRefusal(Guild& guild, int myJob, const Member& target, int job) {
    if (rankOf(myJob) <= rankOf(target.job) || (job >= VICE_LEADER && myJob != LEADER)) return CODE::NO_RIGHT;
    const auto holders = std::ranges::count_if(guild.members, [&](const Member& one) { return one.job == job; });
    if ((job == VICE_LEADER && holders >= MOST_VICE_LEADERS) || (job == ELDER && holders >= MOST_ELDERS))
        return CODE::OFFICE_FULL;
    return 0;
}

p33::sc_33008 appoint(Player& player, const p33::cs_33008& request) {
    p33::sc_33008 answer;
    *answer.mutable_id() = request.id();
    Guild* guild = guildOf(player);
    Member* target = guild ? guild->member(Id64::from(request.id())) : nullptr;
    if (!target) {
        answer.set_error(CODE::NO_RIGHT);
        return answer;
    }
    answer.set_job(target->job);
    const int refusal = officeRefusal(*guild, jobOf(player), *target, request.job());
    if (refusal != 0) {
        answer.set_error(refusal);
        return answer;
    }
    target->job = request.job();
    answer.set_job(target->job);
    if (request.job() == LEADER) {
        guild->member(player.id)->job = MEMBER;
        p33::sc_33008 mine;
        player.id.writeTo(*mine.mutable_id());
        mine.set_job(MEMBER);
        player.send(answer);
        return mine;
    }
    return answer;
}

p33::sc_33009 decide(Player& player, const p33::cs_33009& request) {
    World& world = player.world;
    p33::sc_33009 answer;
    answer.set_type(request.type());
    if (request.has_id()) *answer.mutable_id() = request.id();
    Guild* guild = guildOf(player);
    if (!guild || rankOf(jobOf(player)) < ELDER) {
        answer.set_error(CODE::NO_RIGHT);
        return answer;
    }
    const Id64 id = Id64::from(request.id());
    std::vector<Member> chosen;
    for (const Member& one : guild->applicants) {
        if (request.type() >= 3 || one.id == id) chosen.push_back(one);
    }
    ++guild->applyIndex;
    const bool approving = request.type() == 1 || request.type() == 4;
    for (Member& one : chosen) {
        std::erase_if(guild->applicants, [&](const Member& other) { return other.id == one.id; });
        if (!approving) continue;
        if (guild->isFull()) {
            answer.set_error(CODE::FULL);
            break;
        }
        one.joinTime = world.now();
        one.job = MEMBER;
        if (Player* joining = world.findPlayer(one.id)) joining->guildId = guild->id;
        guild->members.push_back(one);
        p33::sc_33099 push;
        one.writeTo(*push.mutable_member_info());
        tellMembers(world, *guild, push);
    }
    return answer;
}

p33::sc_33010 kick(Player& player, const p33::cs_33010& request) {
    p33::sc_33010 answer;
    Guild* guild = guildOf(player);
    Member* target = guild ? guild->member(Id64::from(request.id())) : nullptr;
    if (!target || rankOf(jobOf(player)) <= rankOf(target->job)) {
        answer.set_error(CODE::NO_RIGHT);
        return answer;
    }
    removeMember(player.world, *guild, target->id);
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
            entry.set_leave_time(member.leaveTime);
            entry.set_exp(member.exp);
            entry.set_today_exp(member.todayExp);
            entry.set_estimate(member.power);
        }
    }
    return answer;
}

p33::sc_33012 applicantsOf(Player& player, const p33::cs_33012& request) {
    p33::sc_33012 answer;
    Guild* guild = guildOf(player);
    if (!guild || request.index() == guild->applyIndex) return answer;
    answer.set_index(guild->applyIndex);
    for (const Member& one : guild->applicants) one.writeTo(*answer.add_advice_list());
    return answer;
}

void installMembership(World& world) {
    world.on<p33::cs_33000>([](Player& player, const auto&) { return detailOf(player); });
    world.on(listOf);
    world.on(create);
    world.on(apply);
    world.on(dismiss);
    world.on<p33::cs_33005>([](Player& player, const p33::cs_33005& request) {
        p33::sc_33005 answer;
        Guild* guild = guildOf(player);
        if (guild && rankOf(jobOf(player)) >= VICE_LEADER) guild->declaration = request.desc();
        answer.set_desc(guild ? guild->declaration : "");
        return answer;
    });
    world.on<p33::cs_33006>([](Player& player, const p33::cs_33006& request) {
        p33::sc_33006 answer;
        Guild* guild = guildOf(player);
        if (guild && jobOf(player) == LEADER) {
            guild->shortName = request.short_name();
            guild->iconId = std::clamp(request.icon_id(), 1, 6);
            guild->joinType = request.join_type() == 2 ? 2 : 1;
            guild->joinLevel = std::max(OPEN_LEVEL, request.join_lvl());
        }
        if (!guild) return answer;
        answer.set_short_name(guild->shortName);
        answer.set_icon_id(guild->iconId);
        answer.set_join_type(guild->joinType);
        answer.set_join_lvl(guild->joinLevel);
        return answer;
    });
    world.on(quit);
    world.on(appoint);
    world.on(decide);
    world.on(kick);
    world.on(attributesOf);
    world.on(applicantsOf);
    world.on<p33::cs_33013>([](Player&, const auto&) { return p33::sc_33013(); });
}

}  // namespace

void Member::writeTo(p33::union_member& entry) const {
    id.writeTo(*entry.mutable_id());
    entry.set_nickname(nick);
    entry.set_lvl(level);
    entry.set_job(job);
    entry.set_leave_time(leaveTime);
    entry.set_join_time(joinTime);
    entry.set_exp(exp);
    entry.set_today_exp(todayExp);
    entry.set_estimate(power);
}

int Guild::memberLimit() const {
    return 20 + 5 * level;
}

Member* Guild::member(Id64 id) {
    const auto found = std::ranges::find_if(members, [&](const Member& one) { return one.id == id; });
    return found == members.end() ? nullptr : &*found;
}

void Guild::gain(World& world, int amount) {
    exp += amount;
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
    if (!std::exchange(guilds.peopled, true)) people(world, guilds);
    return guilds;
}

Guild* guildOf(Player& player) {
    if (player.guildId == 0) return nullptr;
    auto& all = guildsOf(player.world).byId;
    const auto found = all.find(player.guildId);
    if (found == all.end() || !found->second.member(player.id)) return nullptr;
    return &found->second;
}

void tellMembers(World& world, const Guild& guild, const google::protobuf::Message& message) {
    for (const Member& member : guild.members) {
        if (Player* player = world.findPlayer(member.id)) player->send(message);
    }
}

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
    member.power = player.level() * 1000;
    return member;
}

}  // namespace guild

void installGuild(World& world) {
    guild::installMembership(world);
    world.hooks.created.add([](Player& player) {
        if (player.account == "demo") guild::foundXinglan(player);
    });
}

}  // namespace practice
