// Joining and leaving a guild: founding, applications and their answers, offices, settings, dismissal and leaving.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p33.pb.h"

namespace practice {
namespace guild {
namespace {

// Checks a player's request against his job, level and purse, then changes the guild and answers
// with a code. Membership is held twice, in the guild's members and in the player's guildId, and
// the two must change together. Joining runs through admit or decide, leaving through
// removeMember, and each tells the members. Work put off with world.after keeps ids and looks
// guild and player up again, since a guild can be erased in between. Raising applyIndex makes the
// applicant list go out again to a client with an older index.
constexpr int CREATE_COST = 200;
constexpr int MOST_APPLICATIONS = 5;
// The limits are compared with size(), which counts bytes: a character that takes three bytes in
// UTF-8 fills a short name alone, and six of them fill a name.
constexpr int LONGEST_NAME_BYTES = 18;
constexpr int LONGEST_SHORT_NAME_BYTES = 3;
constexpr int MOST_VICE_LEADERS = 1;
constexpr int MOST_ELDERS = 2;
constexpr int DISMISS_SECONDS = 3 * World::SECONDS_A_DAY;
constexpr double OFFICER_ANSWERS_AFTER = 5;
constexpr double FOUNDING_APPLICANTS_AFTER = 10;

namespace CODE {
// No code may be 0, since an answer whose code is never set reads as 0, which stands for success.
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

bool nameIsTaken(World& world, const std::string& name) {
    return std::ranges::any_of(guildsOf(world).byId, [&](const auto& entry) { return entry.second.name == name; });
}

/// Takes the player into the guild, out of every list of applicants, and tells him and the members.
void admit(World& world, Guild& guild, Player& player) {
    // He may have applied to several guilds, and an entry left in another list could still be
    // picked there by decide.
    for (auto& [id, other] : guildsOf(world).byId)
        std::erase_if(other.applicants, [&](const Member& one) { return one.id == player.id; });
    ++guild.applyIndex;
    Member member = memberOf(player, MEMBER);
    member.joinTime = world.now();
    guild.members.push_back(member);
    player.guildId = guild.id;
    p33::sc_33099 push;
    member.writeTo(world, *push.mutable_member_info());
    tellMembers(world, guild, push);
}

// The id is taken by value because kick passes the one inside the member being erased, and a
// reference to it would change while erase_if moves the others up. The news goes out before the
// erasing, while the leaver is still in the list.
void removeMember(World& world, Guild& guild, Id64 id) {
    p33::sc_33098 push;
    id.writeTo(*push.mutable_id());
    tellMembers(world, guild, push);
    std::erase_if(guild.members, [&](const Member& one) { return one.id == id; });
    if (Player* gone = world.findPlayer(id)) gone->guildId = 0;
}

// Gives 0 for a player without a guild or without an entry in it, so callers can compare the
// result with no null check of their own.
int jobOf(Player& player) {
    Guild* guild = guildOf(player);
    Member* me = guild ? guild->member(player.id) : nullptr;
    return me ? me->job : 0;
}

// All other jobs count by their own number, so the comparisons of rights depend on the order in
// which the jobs are numbered.
int rankOf(int job) {
    return job == NEW_MEMBER ? 0 : job;
}

/// The rights over another member that the member list offers. The new-member job holds none, and as a target it
/// compares by its number, which is above the leader's: only the leader's appointments reach it.
bool outranks(int myJob, int targetJob) {
    return rankOf(myJob) > targetJob;
}

// Leader and vice leader are given by the leader alone, to a target of any other job. For elder
// and member the actor must stand strictly above the target, so a vice leader can raise a member
// to elder but cannot lower another vice leader. A job not listed here, the new member's included,
// can't be given.
bool mayAppoint(int myJob, int targetJob, int job) {
    switch (job) {
        case LEADER:
        case VICE_LEADER: return myJob == LEADER && targetJob != job;
        case ELDER: return outranks(myJob, targetJob) && rankOf(myJob) > ELDER && targetJob != ELDER;
        case MEMBER: return outranks(myJob, targetJob) && targetJob != MEMBER;
        default: return false;
    }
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
    // Payment comes after the other checks, so that a refused name or an existing membership costs
    // nothing.
    if (!take(player, BOUND_CRYSTAL, CREATE_COST)) return refuse(CODE::NO_CRYSTALS);
    Guilds& guilds = guildsOf(world);
    Guild guild;
    guild.id = guilds.nextId++;
    guild.name = request.name();
    guild.shortName = request.short_name();
    // An icon outside 1 to 6 is moved to the nearer end instead of refused: 0 becomes 1 and 9
    // becomes 6.
    guild.iconId = std::clamp(request.icon_id(), 1, 6);
    guild.members.push_back(memberOf(player, LEADER));
    guild.members.back().joinTime = world.now();
    player.guildId = guild.id;
    const int id = guild.id;
    // The local guild is moved from here, so what follows must read the one in the map.
    guilds.byId[id] = std::move(guild);
    p33::sc_33099 push;
    guilds.byId[id].members.front().writeTo(world, *push.mutable_member_info());
    player.send(push);
    world.after(FOUNDING_APPLICANTS_AFTER, [&world, id] {
        // A founder who is still alone can dismiss his guild within these ten seconds, which
        // erases it at once.
        auto found = guildsOf(world).byId.find(id);
        if (found == guildsOf(world).byId.end()) return;
        const auto& known = residents(world);
        // The last resident is left out: with eight known and a first index of 5, those at 5 and 6
        // apply and 7 does not. Written as index + 1, the test also holds for an empty list, where
        // size() - 1 would wrap around.
        for (std::size_t index = FIRST_APPLYING_RESIDENT; index + 1 < known.size(); ++index)
            found->second.applicants.push_back(memberOf(*known[index], MEMBER));
        ++found->second.applyIndex;
    });
    return answer;
}

/// The error of an application to the guild, or 0.
int applicationRefusal(Player& player, const Guild& guild) {
    const auto mine = [&](const Member& one) { return one.id == player.id; };
    const auto applications = std::ranges::count_if(guildsOf(player.world).byId, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.applicants, mine);
    });
    if (player.level() < guild.joinLevel || player.level() < OPEN_LEVEL) return CODE::TOO_LOW;
    if (player.guildId != 0) return CODE::IN_A_GUILD;
    if (std::ranges::any_of(guild.applicants, mine)) return CODE::APPLIED_ALREADY;
    if (applications >= MOST_APPLICATIONS) return CODE::TOO_MANY_APPLICATIONS;
    if (guild.isFull()) return CODE::FULL;
    return 0;
}

p33::sc_33003 apply(Player& player, const p33::cs_33003& request) {
    World& world = player.world;
    p33::sc_33003 answer;
    answer.set_type(request.type());
    answer.set_id(request.id());
    auto found = guildsOf(world).byId.find(request.id());
    if (found == guildsOf(world).byId.end()) {
        answer.set_type(0);
        answer.set_error(CODE::GONE);
        return answer;
    }
    Guild& guild = found->second;
    auto& applicants = guild.applicants;
    const auto mine = [&](const Member& one) { return one.id == player.id; };
    // Type 0 withdraws the application. It needs no check, as erasing nothing does no harm, and
    // the error stays 0.
    if (request.type() == 0) {
        std::erase_if(applicants, mine);
        ++guild.applyIndex;
        return answer;
    }
    const int error = applicationRefusal(player, guild);
    answer.set_error(error);
    if (error != 0) {
        // The type tells the client whether an application to this guild stands.
        answer.set_type(std::ranges::any_of(applicants, mine) ? 1 : 0);
        return answer;
    }
    if (guild.joinType == 2) {
        // Let in at once: the answer comes first, then the news that he has joined.
        world.after(0, [&world, id = player.id, guildId = guild.id] {
            auto home = guildsOf(world).byId.find(guildId);
            Player* joining = world.findPlayer(id);
            // The guildId is tested again because a second request may have brought him into a
            // guild before this runs.
            if (home != guildsOf(world).byId.end() && joining && joining->guildId == 0)
                admit(world, home->second, *joining);
        });
        return answer;
    }
    applicants.push_back(memberOf(player, MEMBER));
    ++guild.applyIndex;
    const Id64 id = player.id;
    const int guildId = guild.id;
    // Stands in for an officer's yes. The applicant may have joined elsewhere, the guild may have
    // filled up, or the application may have gone: one withdrawn after three seconds is no longer
    // in the list after five, and nobody is admitted.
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

// The answer's res tells the client how the guild stands: 0 for no dismissal under way, 1 for one
// that is waiting, 2 for a guild that is gone. A request with res 0 calls a waiting dismissal off.
p33::sc_33004 dismiss(Player& player, const p33::cs_33004& request) {
    World& world = player.world;
    p33::sc_33004 answer;
    Guild* guild = guildOf(player);
    if (!guild || jobOf(player) != LEADER) {
        answer.set_error(CODE::NO_RIGHT);
        // The client writes the answer's res to its guild whatever the error: a refusal carries the state that holds.
        if (guild) answer.set_res(guild->dismissAt > 0 ? 1 : 0);
        return answer;
    }
    if (request.res() == 0) {
        guild->dismissAt = 0;
        answer.set_res(0);
        return answer;
    }
    // With nobody else to warn there is no waiting time. The erase ends the guild's life, so the
    // pointer must not be used after it.
    if (guild->members.size() == 1) {
        guildsOf(world).byId.erase(guild->id);
        player.guildId = 0;
        answer.set_res(2);
        return answer;
    }
    // Calling a dismissal off clears dismissAt but keeps this day, so starting, cancelling and
    // starting again within one day is refused.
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

// There is no error code: a player without the right gets the unchanged text back, and so sees the
// one that holds.
p33::sc_33005 writeDeclaration(Player& player, const p33::cs_33005& request) {
    p33::sc_33005 answer;
    Guild* guild = guildOf(player);
    if (guild && rankOf(jobOf(player)) >= VICE_LEADER) guild->declaration = request.desc();
    answer.set_desc(guild ? guild->declaration : "");
    return answer;
}

p33::sc_33006 changeSettings(Player& player, const p33::cs_33006& request) {
    p33::sc_33006 answer;
    Guild* guild = guildOf(player);
    if (guild && jobOf(player) == LEADER) {
        guild->shortName = request.short_name();
        guild->iconId = std::clamp(request.icon_id(), 1, 6);
        // Any value but 2 becomes 1, the type under which applications wait in the list; 2 lets
        // players in at once.
        guild->joinType = request.join_type() == 2 ? 2 : 1;
        guild->joinLevel = std::max(OPEN_LEVEL, request.join_lvl());
    }
    if (!guild) return answer;
    answer.set_short_name(guild->shortName);
    answer.set_icon_id(guild->iconId);
    answer.set_join_type(guild->joinType);
    answer.set_join_lvl(guild->joinLevel);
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
    // Half the contribution is lost, rounded up, and the price for keeping it is a fifth of that
    // loss, also rounded up. With 101 the loss is 51 and the price 55 / 5 = 11 crystals; with 0
    // both are 0 and leaving is free. Quit type 1 pays the price, other types take the loss.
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
    if (!mayAppoint(myJob, target.job, job)) return CODE::NO_RIGHT;
    // The target is not among the holders of a limited office, since mayAppoint has refused a job
    // he already has. A new vice leader thus needs the present one lowered first. Leader has no
    // limit here, because appoint makes the old leader step down.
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
    // The client gives the member the answer's job whatever the error: a refusal carries the job he holds.
    answer.set_job(target->job);
    // mayAppoint sees only jobs, so without this test a leader could make himself vice leader and
    // leave the guild with no leader.
    if (target->id == player.id) {
        answer.set_error(CODE::NO_RIGHT);
        return answer;
    }
    const int refusal = officeRefusal(*guild, jobOf(player), *target, request.job());
    if (refusal != 0) {
        answer.set_error(refusal);
        return answer;
    }
    target->job = request.job();
    answer.set_job(target->job);
    // Handing over leadership changes two jobs, and each answer carries one. The new leader's is
    // sent directly and the old leader's is returned, so the client learns of both.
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
    // These are copies, because the loop below erases from the applicants while it goes through
    // them. Types 3 and up take every applicant, the others only the one named; of these, 1 and 4
    // approve and the rest refuse.
    std::vector<Member> chosen;
    for (const Member& one : guild->applicants) {
        if (request.type() >= 3 || one.id == id) chosen.push_back(one);
    }
    ++guild->applyIndex;
    const bool approving = request.type() == 1 || request.type() == 4;
    for (Member& one : chosen) {
        std::erase_if(guild->applicants, [&](const Member& other) { return other.id == one.id; });
        if (!approving) continue;
        // Stopping here keeps those already taken in, and applicants not yet reached stay in the
        // list.
        if (guild->isFull()) {
            answer.set_error(CODE::FULL);
            break;
        }
        one.joinTime = world.now();
        one.job = MEMBER;
        // A resident has no player object, so for him the entry in the member list is the whole
        // membership.
        if (Player* joining = world.findPlayer(one.id)) joining->guildId = guild->id;
        guild->members.push_back(one);
        p33::sc_33099 push;
        one.writeTo(world, *push.mutable_member_info());
        tellMembers(world, *guild, push);
    }
    return answer;
}

p33::sc_33010 kick(Player& player, const p33::cs_33010& request) {
    p33::sc_33010 answer;
    Guild* guild = guildOf(player);
    Member* target = guild ? guild->member(Id64::from(request.id())) : nullptr;
    // Equal ranks don't suffice, so nobody can kick himself, and an elder can't kick an elder.
    if (!target || !outranks(jobOf(player), target->job)) {
        answer.set_error(CODE::NO_RIGHT);
        return answer;
    }
    removeMember(player.world, *guild, target->id);
    return answer;
}

}  // namespace
}  // namespace guild

// The handlers return their answers, so news that must come after an answer is put off with
// world.after(0).
void installGuildMembership(World& world) {
    using namespace guild;
    world.on(create);
    world.on(apply);
    world.on(dismiss);
    world.on(writeDeclaration);
    world.on(changeSettings);
    world.on(quit);
    world.on(appoint);
    world.on(decide);
    world.on(kick);
}

}  // namespace practice
