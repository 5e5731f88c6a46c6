// The apple garden: trees that grow an apple every ten minutes, the garden's record, the targets it recommends and its
// shields. Residents play both sides; the captures and the workers' ways out have a file of their own.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/garden_world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p24.pb.h"

namespace practice {
namespace garden {
namespace {

constexpr int GARDEN_SYSTEM = 503;
// Apples are ordinary goods that are counted, given and taken by this id; the ones still on the
// tree are kept apart, in Garden::grown.
constexpr int APPLES = 6;
constexpr int APPLE_SHIELD = 800004;
constexpr int CRYSTAL_SHIELD = 800005;
// Six hours in seconds, measured from the capture and not from the start of any work.
constexpr int SERVITUDE = 21600;
constexpr int SHIELD_SECONDS = 21600;
constexpr double RESIDENT_CAPTURE_SECONDS = 600;
constexpr int TOP_LEVEL = 10;
constexpr int EXP_A_LEVEL = 100;
constexpr int EXP_AN_APPLE = 10;

/// For runs that compare what the client holds at two moments.
struct Stillness {
    bool still = false;
};

// One more apple for every second level, by integer division: levels 1 and 2 hold 5, level 3 holds
// 6 and level 10 holds 9.
int appleCap(const Garden& garden) {
    return 5 + (garden.level - 1) / 2;
}

/// Grows the apples and lets go the workers whose time has run out.
void catchUp(Player& player) {
    Garden& garden = gardenOf(player);
    const int now = player.world.now();
    // In a still world the next apple is pushed past the present each time, so the loop below
    // never runs.
    if (player.world.state<Stillness>().still) garden.nextAppleAt = std::max(garden.nextAppleAt, now + 1);
    // Steps through each ripening missed since the last call. If 2.5 times APPLE_SECONDS have
    // passed since nextAppleAt, it runs three times and leaves the next apple half a period away.
    // A full tree grows nothing more, but the time still has to move on or the loop would not end.
    while (now >= garden.nextAppleAt) {
        if (garden.grown < appleCap(garden)) ++garden.grown;
        garden.nextAppleAt += APPLE_SECONDS;
    }
    // The ids are gathered first because loseWorker erases from garden.workers, which would break
    // a loop running over that same list.
    std::vector<Id64> done;
    for (const Worker& worker : garden.workers) {
        if (now - worker.capturedAt >= SERVITUDE) done.push_back(worker.id);
    }
    for (const Id64 id : done) loseWorker(player, id, TIME_UP);
}

void writeLooks(Player& player, p24::BasicInfo& info) {
    info.set_lv(player.level());
    info.set_career(player.career);
    info.set_sex(player.sex);
    info.set_star(player.self.star);
    info.set_name(player.name);
    const guild::Guild* guild = guild::guildOf(player);
    // The client writes this field on the small guild badge, where every other screen puts the short name.
    info.set_guild_name(guild ? guild->shortName : "");
    info.set_guild_icon_id(guild ? guild->iconId : 0);
    info.set_estimate(teamPower(player));
    info.set_quality(player.self.quality);
}

p24::sc_24001 gardenRecord(Player& player) {
    // Has to come before the identity is read: a master whose last worker's time has run out is
    // free by now.
    catchUp(player);
    Garden& garden = gardenOf(player);
    const int now = player.world.now();
    p24::sc_24001 record;
    record.set_identity(identityOf(player));
    // An unset or past shield would give a negative number, so the time left is held at 0; the
    // cooldowns and daily counts are treated the same way.
    record.set_shield_time(std::max(0, garden.shieldUntil - now));
    record.set_can_capture_times(std::max(0, CAPTURES_A_DAY - player.today<GardenDay>().captures));
    auto& tree = *record.mutable_apple_info();
    tree.set_lv(garden.level);
    tree.set_exp(garden.exp);
    tree.set_up_exp(garden.level * EXP_A_LEVEL);
    tree.set_apple_num(static_cast<int>(countOf(player, APPLES)));
    tree.set_create_num(garden.grown);
    tree.set_max_create(appleCap(garden));
    // A full tree has no next apple to wait for and reports 0, although nextAppleAt keeps moving
    // in the garden itself.
    tree.set_leave_time(garden.grown >= appleCap(garden) ? 0 : garden.nextAppleAt - now);
    for (const Worker& worker : garden.workers) {
        Player* other = player.world.findPlayer(worker.id);
        // A worker who is not found is left out of the record but stays in the garden until his
        // time runs out.
        if (!other) continue;
        auto& entry = *record.add_slaves();
        worker.id.writeTo(*entry.mutable_id());
        entry.set_type(1);
        entry.set_fall_timestamp(worker.capturedAt);
        entry.set_start_work_time(worker.workStart);
        entry.set_work_for(worker.workFor);
        writeLooks(*other, *entry.mutable_basic_info());
    }
    for (const ReleaseRecord& release : garden.releases) {
        auto& entry = *record.add_free_slaves();
        entry.set_type(release.type);
        release.worker.writeTo(*entry.mutable_slave_id());
        entry.set_slave_type(1);
        if (Player* other = player.world.findPlayer(release.worker)) entry.set_slave_name(other->name);
        // Only some kinds of release have a rescuer; for the others the empty id is written and no
        // name is found for it.
        release.rescuer.writeTo(*entry.mutable_rescuer_id());
        if (Player* other = player.world.findPlayer(release.rescuer)) entry.set_rescuer_name(other->name);
        entry.set_time(release.time);
    }
    if (garden.master) {
        if (Player* master = player.world.findPlayer(*garden.master)) {
            auto& entry = *record.mutable_master();
            master->id.writeTo(*entry.mutable_id());
            entry.set_fall_timestamp(garden.capturedAt);
            entry.set_interact_cd(std::max(0, garden.lastCute + CUTE_COOLDOWN - now));
            entry.set_sos_cd(std::max(0, garden.lastSos + SOS_COOLDOWN - now));
            entry.set_can_zb_times(std::max(0, CUTE_A_DAY - player.today<GardenDay>().cutes));
            writeLooks(*master, *entry.mutable_basic_info());
        }
    }
    return record;
}

/// A free player, a master and a worker, among the residents near enough in level to be captured.
p24::sc_24002 recommended(Player& player) {
    p24::sc_24002 answer;
    answer.set_result(true);
    std::vector<Player*> free, masters, workers;
    const auto& mine = gardenOf(player);
    for (Player* resident : residents(player.world)) {
        // There is only a lower bound on how far a resident may stand from the player; stronger
        // ones are offered at any distance.
        if (resident->level() < LOWEST_TARGET || resident->level() < player.level() - LARGEST_GAP) continue;
        // His own master and his own workers are no targets for him.
        if (mine.master && *mine.master == resident->id) continue;
        if (std::ranges::any_of(mine.workers, [&](const Worker& w) { return w.id == resident->id; })) continue;
        switch (identityOf(*resident)) {
            case MASTER: masters.push_back(resident); break;
            case WORKER: workers.push_back(resident); break;
            default: free.push_back(resident);
        }
    }
    const int offset = mine.offset;
    for (auto* group : {&free, &masters, &workers}) {
        if (group->empty()) continue;
        // Each group turns at its own pace as the offset grows: with offset 4, a group of three
        // shows index 1 and a group of two index 0. The test for an empty group above keeps this
        // from dividing by zero.
        writeTarget(*(*group)[offset % group->size()], *answer.add_targets());
    }
    return answer;
}

p24::sc_24010 pick(Player& player) {
    catchUp(player);
    Garden& garden = gardenOf(player);
    if (garden.grown <= 0) return refused<p24::sc_24010>(FAIL::NO_APPLE);
    // Noted before the experience is added, since a new level can raise the cap: a tree full with
    // 5 apples at level 2 would no longer look full at level 3.
    const bool wasFull = garden.grown >= appleCap(garden);
    p24::sc_24010 answer;
    answer.set_result(true);
    answer.set_pick_apple(garden.grown);
    give(player, APPLES, garden.grown);
    player.world.hooks.deedDone(player, "mx_apple_pick", 0);
    // Uses the number of apples on the tree, so it has to come before that is reset. Four apples
    // bring 40 experience.
    gainExp(garden, garden.grown * EXP_AN_APPLE);
    garden.grown = 0;
    // A full tree stopped growing, so the next apple takes a whole period from now. A tree that
    // was not full keeps its running time, and picking early loses nothing.
    if (wasFull) garden.nextAppleAt = player.world.now() + APPLE_SECONDS;
    return answer;
}

p24::sc_24011 refresh(Player& player) {
    ++gardenOf(player).offset;
    // The new targets travel in a message of their own, sent ahead of the plain answer.
    player.send(recommended(player));
    return withResult<p24::sc_24011>(true);
}

/// The apple shield first. Each kind serves once a day; a worker who shields himself runs away.
p24::sc_24012 shield(Player& player) {
    GardenDay& today = player.today<GardenDay>();
    const int kind = countOf(player, APPLE_SHIELD) > 0     ? APPLE_SHIELD
                     : countOf(player, CRYSTAL_SHIELD) > 0 ? CRYSTAL_SHIELD
                                                           : 0;
    // With no shield in the bag, the refusal names the kind that could still serve today: the
    // crystal one if an apple shield was already used, the apple one otherwise.
    if (kind == 0)
        return refused<p24::sc_24012>(today.shields.contains(APPLE_SHIELD) ? FAIL::NO_CRYSTAL_SHIELD
                                                                           : FAIL::NO_APPLE_SHIELD);
    if (today.shields.contains(kind)) return refused<p24::sc_24012>(FAIL::SHIELD_USED);
    // All refusals lie above this line, so a refused shield costs neither the item nor the day's
    // use.
    today.shields.insert(kind);
    removeFromBag(player, kind, 1);
    Garden& garden = gardenOf(player);
    // Set from now rather than added on: a second shield with two hours left gives six hours, not
    // eight.
    garden.shieldUntil = player.world.now() + SHIELD_SECONDS;
    gainExp(garden, EXP_A_DEED);
    // Done before the garden is pushed, so the record that goes out already shows him free.
    if (Player* master = ownerOf(player)) loseWorker(*master, player.id, SHIELDED_AWAY);
    // The answer's own time is not what the garden shows: its record brings the protection.
    pushGarden(player);
    p24::sc_24012 answer;
    answer.set_result(true);
    answer.set_leave_time(SHIELD_SECONDS);
    return answer;
}

/// A resident a little below the veteran's level holds two workers, so that there is a master to recommend whom the
/// veteran can beat, twice: once for the worker he asks for, once for the worker a master gives up.
void seatResidents(World& world) {
    struct Seated {
        bool done = false;
    };
    // The flag is set even if there turn out to be too few residents, so it is tried only once for
    // each world.
    if (std::exchange(world.state<Seated>().done, true)) return;
    const auto& known = residents(world);
    if (known.size() < 12) return;
    becomeWorker(*known[9], *known[8]);  // 云深处 holds 北境守望
    becomeWorker(*known[9], *known[4]);  // and 孤舟客
}

/// The veteran's garden: two workers, one at work, nearly ripe apples, every kind of loss, and both shields.
void furnishVeteran(Player& player) {
    const auto& known = residents(player.world);
    if (known.size() < 12) return;
    const int now = player.world.now();
    Garden& garden = gardenOf(player);
    // Level 2 holds 5 apples, so the 4 set below leave the tree one short, with the last due in
    // 270 seconds. The next level needs 200 experience, of which 60 are there.
    garden.level = 2;
    garden.exp = 60;
    garden.grown = 4;
    garden.nextAppleAt = now + 4 * 60 + 30;
    for (Player* worker : {known[6], known[7]}) becomeWorker(player, *worker);
    // becomeWorker appends to the list, so index 0 is known[6] in a garden that had no workers.
    // His capture is moved back three hours, which leaves three of the six before catchUp would
    // release him.
    garden.workers[0].capturedAt = now - 3 * 3600;
    garden.workers[0].workStart = now - 2 * 3600;
    // Newest first, the order loseWorker keeps by inserting at the front.
    garden.releases = {{SNATCHED, known[5]->id, known[9]->id, now - 600},
                       {REVOLTED, known[3]->id, {}, now - 1200},
                       {RESCUED, known[2]->id, known[1]->id, now - 1800},
                       {TIME_UP, known[1]->id, {}, now - 3600},
                       {SHIELDED_AWAY, known[0]->id, {}, now - 7200}};
    give(player, APPLES, 30);
    addToBag(player, APPLE_SHIELD, 2);
    addToBag(player, CRYSTAL_SHIELD, 1);
}

/// A free player who leaves himself unshielded is taken by the strongest resident ten minutes after signing in.
void huntLater(Player& player) {
    if (!player.openSystems.contains(GARDEN_SYSTEM)) return;
    World& world = player.world;
    const Id64 id = player.id;
    // One attempt for each sign-in. Everything is looked up and tested when the time comes, so a
    // player who signed out, shielded himself, or became a master or a worker in the meantime is
    // left alone.
    world.after(RESIDENT_CAPTURE_SECONDS, [&world, id] {
        Player* prey = world.findPlayer(id);
        const auto& known = residents(world);
        if (!prey || !prey->isOnline() || identityOf(*prey) != FREE || known.empty()) return;
        if (gardenOf(*prey).shieldUntil > world.now()) return;
        Player& hunter = *known.back();
        // becomeWorker does not check the number of workers, so it is checked here.
        if (gardenOf(hunter).workers.size() >= MOST_WORKERS) return;
        becomeWorker(hunter, *prey);
    });
}

}  // namespace

// Every access goes through here, so the garden is planted on first use, and the first apple is
// due one APPLE_SECONDS after that moment rather than counted from an unset time.
Garden& gardenOf(Player& player) {
    Garden& garden = player.state<Garden>();
    if (!garden.planted) {
        garden.planted = true;
        garden.nextAppleAt = player.world.now() + APPLE_SECONDS;
    }
    return garden;
}

// Can climb several levels at once, each costing its level times 100. From level 1 with 60, a gain
// of 250 makes 310; 100 go for level 2 and 200 for level 3, which leaves 10. At TOP_LEVEL
// experience still adds up but is no longer spent.
void gainExp(Garden& garden, int exp) {
    garden.exp += exp;
    while (garden.level < TOP_LEVEL && garden.exp >= garden.level * EXP_A_LEVEL) {
        garden.exp -= garden.level * EXP_A_LEVEL;
        ++garden.level;
    }
}

// Clears the worker's side only; the master's list is the business of loseWorker, which calls this
// last.
void setFree(Player& worker) {
    Garden& garden = gardenOf(worker);
    garden.master.reset();
    garden.lastSos = 0;
}

// Ends a servitude on both sides and records why. The worker's id is passed by value, so it stays
// valid while entries are erased from the list. No message is sent; callers push the gardens that
// should show the change.
void loseWorker(Player& master, Id64 worker, int type, Id64 rescuer) {
    Garden& garden = gardenOf(master);
    std::erase_if(garden.workers, [&](const Worker& each) { return each.id == worker; });
    garden.releases.insert(garden.releases.begin(), {type, worker, rescuer, master.world.now()});
    if (Player* freed = master.world.findPlayer(worker)) setFree(*freed);
}

int identityOf(Player& player) {
    // Residents, who have no account, count as having the garden open without the system being
    // unlocked.
    if (!player.openSystems.contains(GARDEN_SYSTEM) && !player.account.empty()) return NOT_OPEN;
    const Garden& garden = gardenOf(player);
    // Being a worker comes first: one who has a master is a WORKER even if he holds workers
    // himself.
    if (garden.master) return WORKER;
    return garden.workers.empty() ? FREE : MASTER;
}

void writeTarget(Player& target, p24::TargetInfo& info) {
    target.id.writeTo(*info.mutable_id());
    info.set_identity(identityOf(target));
    info.set_type(1);
    if (const auto master = gardenOf(target).master) {
        // The master's id is written even when he is not found; only his name is then missing.
        master->writeTo(*info.mutable_master_id());
        if (Player* owner = target.world.findPlayer(*master)) info.set_master_name(owner->name);
    }
    writeLooks(target, *info.mutable_basic_info());
}

void pushGarden(Player& player) {
    if (player.isOnline()) player.send(gardenRecord(player));
}

bool owns(const Garden& garden, Id64 worker) {
    return std::ranges::any_of(garden.workers, [&](const Worker& each) { return each.id == worker; });
}

// Null has two meanings here: the player has no master, or his master cannot be found. Code that
// needs only the status should ask identityOf.
Player* ownerOf(Player& player) {
    const auto master = gardenOf(player).master;
    return master ? player.world.findPlayer(*master) : nullptr;
}

void becomeWorker(Player& master, Player& worker) {
    Garden& garden = gardenOf(worker);
    // Has to come before the new master is set, because loseWorker ends in setFree, which would
    // wipe him out again. The old master's record names the new one in the place of the rescuer.
    if (Player* old = ownerOf(worker)) loseWorker(*old, worker.id, SNATCHED, master.id);
    garden.master = master.id;
    garden.capturedAt = master.world.now();
    // Zero leaves no cooldown on this action, unlike the call for help below.
    garden.lastCute = 0;
    // A call for help has to wait a while after the capture.
    garden.lastSos = master.world.now();
    gardenOf(master).workers.push_back({worker.id, master.world.now(), 0, 1});
    // Only the worker is told here, and only if he is online; the master's garden is not sent.
    pushGarden(worker);
}

}  // namespace garden

int gardenLevel(Player& player) {
    return garden::gardenOf(player).level;
}

// With too few apples, take refuses and nothing is sent. Otherwise the record goes out at once,
// since it carries the number of apples the client shows.
bool spendApples(Player& player, int64_t count) {
    if (!take(player, garden::APPLES, count)) return false;
    player.send(garden::gardenRecord(player));
    return true;
}

void keepGardensStill(World& world) {
    world.state<garden::Stillness>().still = true;
}

void installGarden(World& world) {
    using namespace garden;
    // The request type is named outright because a generic lambda has no single parameter type to
    // take it from. The residents are seated first, so a master is already there when the garden
    // is first opened.
    world.on<p24::cs_24001>([](Player& player, const auto&) {
        seatResidents(player.world);
        return gardenRecord(player);
    });
    world.on<p24::cs_24002>([](Player& player, const auto&) {
        seatResidents(player.world);
        return recommended(player);
    });
    world.on<p24::cs_24010>([](Player& player, const auto&) { return pick(player); });
    world.on<p24::cs_24011>([](Player& player, const auto&) { return refresh(player); });
    world.on<p24::cs_24012>([](Player& player, const auto&) { return shield(player); });
    world.hooks.created.add([](Player& player) {
        if (!player.isVeteran) return;
        // Seated before the veteran's garden is furnished, which captures two other residents, so
        // the two groups of workers do not mix.
        seatResidents(player.world);
        furnishVeteran(player);
    });
    world.hooks.signedIn.add(&huntLater);
}

}  // namespace practice
