// The apple garden: trees that grow an apple every ten minutes, captures fought in the apple scene, workers who earn
// for their masters, and the worker's ways out. Residents play both sides.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/teams.h"
#include "protocol/p24.pb.h"
#include "tables/t_apple_config_table.h"

namespace practice {
namespace {

constexpr int GARDEN_SYSTEM = 503;
constexpr int APPLES = 6;
constexpr int APPLE_SHIELD = 800004;
constexpr int CRYSTAL_SHIELD = 800005;
constexpr int APPLE_COMBAT = 5;
constexpr int APPLE_SECONDS = 600;
constexpr int SERVITUDE = 21600;
constexpr int SHIELD_SECONDS = 21600;
constexpr int CAPTURES_A_DAY = 10;
constexpr int CUTE_A_DAY = 10;
constexpr int CUTE_COOLDOWN = 300;
constexpr int SOS_COOLDOWN = 600;
constexpr double HELP_SECONDS = 30;
constexpr double RESIDENT_CAPTURE_SECONDS = 600;
constexpr std::size_t MOST_WORKERS = 3;
constexpr int LOWEST_TARGET = 36;
constexpr int LOWEST_HUNTER = 35;
constexpr int LARGEST_GAP = 10;
constexpr int TOP_LEVEL = 10;
constexpr int EXP_A_LEVEL = 100;
constexpr int EXP_AN_APPLE = 10;
constexpr int EXP_A_DEED = 5;

namespace FAIL {
constexpr int NO_APPLE = 1, NOT_A_WORKER = 4, NO_SUCH_WORKER = 3, SHIELDED = 7, CAPTURES_USED = 13;
constexpr int SHIELD_USED = 45, TOO_WEAK_TARGET = 6, IS_WORKER = 17, TARGET_TOO_LOW = 18, HUNTER_TOO_LOW = 19;
constexpr int WORKERS_FULL = 21, ALREADY_MINE = 22, NOT_MINE = 25, WORKING = 27, IDLE = 28, NOT_MY_WORKER = 30;
constexpr int SOS_NOT_WORKER = 33, SOS_TOO_SOON = 34, SOS_MASTER = 36, SOS_WORKER = 37, REVOLT_FREE = 41;
constexpr int CUTE_TOO_SOON = 43, NO_GARDEN = 44, SELF = 46, ASKED_TODAY = 47, NO_APPLE_SHIELD = 48;
constexpr int NO_CRYSTAL_SHIELD = 49, CUTE_USED = 15;
}  // namespace FAIL

enum Identity { NOT_OPEN, FREE, MASTER, WORKER };
enum ReleaseType { SNATCHED = 1, REVOLTED, RESCUED, TIME_UP, SHIELDED_AWAY };

struct Worker {
    Id64 id;
    int capturedAt = 0;
    int workStart = 0;  ///< 0 while idle
    int workFor = 1;
};

struct ReleaseRecord {
    int type;
    Id64 worker;
    Id64 rescuer;
    int time;
};

struct Garden {
    bool planted = false;
    int level = 1;
    int exp = 0;
    int grown = 0;
    int nextAppleAt = 0;
    int shieldUntil = 0;
    std::vector<Worker> workers;
    std::vector<ReleaseRecord> releases;
    std::optional<Id64> master;
    int capturedAt = 0;
    int lastCute = 0;
    int lastSos = 0;
    int offset = 0;  ///< of the free players recommended
};

/// For runs that compare what the client holds at two moments.
struct Stillness {
    bool still = false;
};

struct GardenDay {
    int captures = 0;
    int cutes = 0;
    std::set<int> shields;
    std::set<Id64> askedForHelp;
};

template <class Answer>
Answer& failed(Answer& answer, int code) {
    answer.set_result(false);
    answer.set_fail_reason(code);
    return answer;
}

template <class Answer>
Answer refused(int code) {
    Answer answer;
    return failed(answer, code);
}

int appleCap(const Garden& garden) {
    return 5 + (garden.level - 1) / 2;
}

Garden& gardenOf(Player& player) {
    Garden& garden = player.state<Garden>();
    if (!garden.planted) {
        garden.planted = true;
        garden.nextAppleAt = player.world.now() + APPLE_SECONDS;
    }
    return garden;
}

void gainExp(Garden& garden, int exp) {
    garden.exp += exp;
    while (garden.level < TOP_LEVEL && garden.exp >= garden.level * EXP_A_LEVEL) {
        garden.exp -= garden.level * EXP_A_LEVEL;
        ++garden.level;
    }
}

void setFree(World& world, Player& worker) {
    Garden& garden = gardenOf(worker);
    garden.master.reset();
    garden.lastSos = 0;
    (void)world;
}

/// Takes the worker from its master, who learns how it went.
void loseWorker(Player& master, Id64 worker, int type, Id64 rescuer = {}) {
    Garden& garden = gardenOf(master);
    std::erase_if(garden.workers, [&](const Worker& each) { return each.id == worker; });
    garden.releases.insert(garden.releases.begin(), {type, worker, rescuer, master.world.now()});
    if (Player* freed = master.world.findPlayer(worker)) setFree(master.world, *freed);
}

/// Grows the apples and lets go the workers whose time has run out.
void catchUp(Player& player) {
    Garden& garden = gardenOf(player);
    const int now = player.world.now();
    if (player.world.state<Stillness>().still) garden.nextAppleAt = std::max(garden.nextAppleAt, now + 1);
    while (now >= garden.nextAppleAt) {
        if (garden.grown < appleCap(garden)) ++garden.grown;
        garden.nextAppleAt += APPLE_SECONDS;
    }
    std::vector<Id64> done;
    for (const Worker& worker : garden.workers) {
        if (now - worker.capturedAt >= SERVITUDE) done.push_back(worker.id);
    }
    for (const Id64 id : done) loseWorker(player, id, TIME_UP);
}

int identityOf(Player& player) {
    if (!player.openSystems.contains(GARDEN_SYSTEM) && !player.account.empty()) return NOT_OPEN;
    const Garden& garden = gardenOf(player);
    if (garden.master) return WORKER;
    return garden.workers.empty() ? FREE : MASTER;
}

void writeLooks(Player& player, p24::BasicInfo& info) {
    info.set_lv(player.level());
    info.set_career(player.career);
    info.set_sex(player.sex);
    info.set_star(player.self.star);
    info.set_name(player.name);
    info.set_guild_name(player.guildId != 0 ? "星岚守望" : "");
    info.set_guild_icon_id(player.guildId != 0 ? 1 : 0);
    info.set_estimate(teamPower(player));
    info.set_quality(player.self.quality);
}

void writeTarget(Player& target, p24::TargetInfo& info) {
    target.id.writeTo(*info.mutable_id());
    info.set_identity(identityOf(target));
    info.set_type(1);
    if (const auto master = gardenOf(target).master) {
        master->writeTo(*info.mutable_master_id());
        if (Player* owner = target.world.findPlayer(*master)) info.set_master_name(owner->name);
    }
    writeLooks(target, *info.mutable_basic_info());
}

p24::sc_24001 gardenRecord(Player& player) {
    catchUp(player);
    Garden& garden = gardenOf(player);
    const int now = player.world.now();
    p24::sc_24001 record;
    record.set_identity(identityOf(player));
    record.set_shield_time(std::max(0, garden.shieldUntil - now));
    record.set_can_capture_times(std::max(0, CAPTURES_A_DAY - player.today<GardenDay>().captures));
    auto& tree = *record.mutable_apple_info();
    tree.set_lv(garden.level);
    tree.set_exp(garden.exp);
    tree.set_up_exp(garden.level * EXP_A_LEVEL);
    tree.set_apple_num(static_cast<int>(countOf(player, APPLES)));
    tree.set_create_num(garden.grown);
    tree.set_max_create(appleCap(garden));
    tree.set_leave_time(garden.grown >= appleCap(garden) ? 0 : garden.nextAppleAt - now);
    for (const Worker& worker : garden.workers) {
        Player* other = player.world.findPlayer(worker.id);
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

void pushGarden(Player& player) {
    if (player.isOnline()) player.send(gardenRecord(player));
}

/// A free player, a master and a worker, among the residents near enough in level to be captured.
p24::sc_24002 recommended(Player& player) {
    p24::sc_24002 answer;
    answer.set_result(true);
    std::vector<Player*> free, masters, workers;
    const auto& mine = gardenOf(player);
    for (Player* resident : residents(player.world)) {
        if (resident->level() < LOWEST_TARGET || resident->level() < player.level() - LARGEST_GAP) continue;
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
        writeTarget(*(*group)[offset % group->size()], *answer.add_targets());
    }
    return answer;
}

bool owns(const Garden& garden, Id64 worker) {
    return std::ranges::any_of(garden.workers, [&](const Worker& each) { return each.id == worker; });
}

Player* ownerOf(Player& player) {
    const auto master = gardenOf(player).master;
    return master ? player.world.findPlayer(*master) : nullptr;
}

void becomeWorker(Player& master, Player& worker) {
    Garden& garden = gardenOf(worker);
    if (Player* old = ownerOf(worker)) loseWorker(*old, worker.id, SNATCHED, master.id);
    garden.master = master.id;
    garden.capturedAt = master.world.now();
    garden.lastCute = 0;
    // A call for help has to wait a while after the capture.
    garden.lastSos = master.world.now();
    gardenOf(master).workers.push_back({worker.id, master.world.now(), 0, 1});
    pushGarden(worker);
}

int captureRefusal(Player& player, Player& target) {
    const Garden& garden = gardenOf(player);
    if (target.id == player.id) return FAIL::SELF;
    if (garden.master) return FAIL::IS_WORKER;
    if (player.level() < LOWEST_HUNTER) return FAIL::HUNTER_TOO_LOW;
    if (target.level() < LOWEST_TARGET) return FAIL::TARGET_TOO_LOW;
    if (target.level() < player.level() - LARGEST_GAP) return FAIL::TOO_WEAK_TARGET;
    if (player.today<GardenDay>().captures >= CAPTURES_A_DAY) return FAIL::CAPTURES_USED;
    if (garden.workers.size() >= MOST_WORKERS) return FAIL::WORKERS_FULL;
    if (owns(garden, target.id)) return FAIL::ALREADY_MINE;
    if (gardenOf(target).shieldUntil > player.world.now()) return FAIL::SHIELDED;
    return 0;
}

/// Fights `opponent` in the apple scene; a win makes `prize` the player's worker.
void fightFor(Player& player, Player& opponent, Id64 prize) {
    ++player.today<GardenDay>().captures;
    if (Player* worker = player.world.findPlayer(prize)) {
        p24::sc_24015 push;
        worker->id.writeTo(*push.mutable_id());
        push.set_name(worker->name);
        player.send(push);
    }
    startBattle(player, {.combatId = APPLE_COMBAT,
                         .waves = {teamOf(opponent)},
                         .onEnd = [prize](Player& me, const BattleOutcome& outcome) {
                             Player* worker = me.world.findPlayer(prize);
                             if (outcome.won && worker && gardenOf(me).workers.size() < MOST_WORKERS) {
                                 becomeWorker(me, *worker);
                                 gainExp(gardenOf(me), EXP_A_DEED);
                             }
                             pushGarden(me);
                             return std::vector<Goods>();
                         }});
}

p24::sc_24003 capture(Player& player, const p24::cs_24003& request) {
    // A refusal of fight type 0 asks the player to beat the target's master; any other refusal says its reason.
    enum { MASTER_FIRST = 0, REASON_GIVEN = 1 };
    p24::sc_24003 answer;
    answer.set_fight_type(REASON_GIVEN);
    Player* target = player.world.findPlayer(Id64::from(request.target()));
    if (!target) return failed(answer, FAIL::NO_SUCH_WORKER);
    answer.set_target_name(target->name);
    if (const int refusal = captureRefusal(player, *target); refusal != 0 && request.fight_type() == 0) {
        answer.set_fail_reason(refusal);
        return answer;
    }
    Player* master = ownerOf(*target);
    if (request.fight_type() == 0 && master) {
        answer.set_fight_type(MASTER_FIRST);
        answer.set_master_name(master->name);
        master->id.writeTo(*answer.mutable_fight_target());
        return answer;
    }
    Id64 prize = target->id;
    if (identityOf(*target) == MASTER) {
        const auto& held = gardenOf(*target).workers;
        const auto free = std::ranges::find_if(held, [&](const Worker& w) { return w.id != player.id; });
        if (free == held.end()) return failed(answer, FAIL::NO_SUCH_WORKER);
        prize = free->id;
    }
    answer.set_result(true);
    answer.set_fight_type(request.fight_type());
    fightFor(player, *target, prize);
    return answer;
}

p24::sc_24004 release(Player& player, const p24::cs_24004& request) {
    p24::sc_24004 answer;
    const Id64 id = Id64::from(request.target());
    Garden& garden = gardenOf(player);
    Player* worker = player.world.findPlayer(id);
    if (!worker) return failed(answer, 23);
    if (!owns(garden, id)) return failed(answer, FAIL::NOT_MINE);
    std::erase_if(garden.workers, [&](const Worker& each) { return each.id == id; });
    setFree(player.world, *worker);
    pushGarden(*worker);
    answer.set_result(true);
    answer.set_target_name(worker->name);
    pushGarden(player);
    return answer;
}

/// The work pays its master by the hour, at the garden's rate.
void payWork(Player& player, const Worker& worker) {
    const auto* rate = player.world.data.find(&tables::AppleConfig::lv, gardenOf(player).level);
    const int hours = (player.world.now() - worker.workStart) / 3600;
    if (!rate || hours <= 0) return;
    if (worker.workFor == 1) return give(player, GOLD, int64_t{hours} * rate->work_award_copper);
    give(player, rate->work_award_goods.item_id, int64_t{hours} * rate->work_award_goods.count);
}

p24::sc_24005 work(Player& player, const p24::cs_24005& request) {
    p24::sc_24005 answer;
    *answer.mutable_target() = request.target();
    answer.set_work_type(request.work_type());
    answer.set_work_for(request.work_for());
    Garden& garden = gardenOf(player);
    const auto found = std::ranges::find_if(
        garden.workers, [&](const Worker& each) { return each.id == Id64::from(request.target()); });
    if (found == garden.workers.end()) return failed(answer, FAIL::NOT_MY_WORKER);
    const bool start = request.work_type() == 1;
    if (start && found->workStart != 0) return failed(answer, FAIL::WORKING);
    if (!start && found->workStart == 0) return failed(answer, FAIL::IDLE);
    if (start) {
        found->workStart = player.world.now();
        found->workFor = request.work_for() == 2 ? 2 : 1;
        gainExp(garden, EXP_A_DEED);
    } else {
        payWork(player, *found);
        found->workStart = 0;
    }
    answer.set_result(true);
    pushGarden(player);
    return answer;
}

p24::sc_24007 helpers(Player& player) {
    p24::sc_24007 answer;
    const Garden& garden = gardenOf(player);
    if (!garden.master) return failed(answer, FAIL::SOS_NOT_WORKER);
    answer.set_result(true);
    for (Player* resident : residents(player.world)) {
        if (resident->id == *garden.master || identityOf(*resident) == WORKER) continue;
        if (resident->guildId == 0 && resident->level() % 8 != 0) continue;  // a guild mate or a friend
        writeTarget(*resident, *answer.add_targets());
    }
    return answer;
}

p24::sc_24008 askForHelp(Player& player, const p24::cs_24008& request) {
    p24::sc_24008 answer;
    *answer.mutable_target() = request.target();
    Garden& garden = gardenOf(player);
    const Id64 id = Id64::from(request.target());
    Player* helper = player.world.findPlayer(id);
    if (!garden.master) return failed(answer, FAIL::SOS_NOT_WORKER);
    if (!helper) return failed(answer, FAIL::NO_GARDEN);
    if (garden.lastSos + SOS_COOLDOWN > player.world.now()) return failed(answer, FAIL::SOS_TOO_SOON);
    if (id == *garden.master) return failed(answer, FAIL::SOS_MASTER);
    if (identityOf(*helper) == WORKER) return failed(answer, FAIL::SOS_WORKER);
    if (!player.today<GardenDay>().askedForHelp.insert(id).second) return failed(answer, FAIL::ASKED_TODAY);
    garden.lastSos = player.world.now();
    answer.set_result(true);
    const Id64 me = player.id;
    World& world = player.world;
    world.after(HELP_SECONDS, [&world, me, id] {
        Player* worker = world.findPlayer(me);
        Player* master = worker ? ownerOf(*worker) : nullptr;
        if (!master) return;
        loseWorker(*master, me, RESCUED, id);
        pushGarden(*worker);
    });
    return answer;
}

p24::sc_24009 revolt(Player& player) {
    Player* master = ownerOf(player);
    if (!master) return refused<p24::sc_24009>(FAIL::REVOLT_FREE);
    startBattle(
        player,
        {.combatId = APPLE_COMBAT, .waves = {teamOf(*master)}, .onEnd = [](Player& me, const BattleOutcome& outcome) {
             if (Player* owner = ownerOf(me); outcome.won && owner) loseWorker(*owner, me.id, REVOLTED);
             pushGarden(me);
             return std::vector<Goods>();
         }});
    return withResult<p24::sc_24009>(true);
}

p24::sc_24010 pick(Player& player) {
    catchUp(player);
    Garden& garden = gardenOf(player);
    if (garden.grown <= 0) return refused<p24::sc_24010>(FAIL::NO_APPLE);
    const bool wasFull = garden.grown >= appleCap(garden);
    p24::sc_24010 answer;
    answer.set_result(true);
    answer.set_pick_apple(garden.grown);
    give(player, APPLES, garden.grown);
    gainExp(garden, garden.grown * EXP_AN_APPLE);
    garden.grown = 0;
    if (wasFull) garden.nextAppleAt = player.world.now() + APPLE_SECONDS;
    return answer;
}

p24::sc_24011 refresh(Player& player) {
    ++gardenOf(player).offset;
    player.send(recommended(player));
    return withResult<p24::sc_24011>(true);
}

/// The apple shield first. Each kind serves once a day; a worker who shields himself runs away.
p24::sc_24012 shield(Player& player) {
    GardenDay& today = player.today<GardenDay>();
    const int kind = countOf(player, APPLE_SHIELD) > 0     ? APPLE_SHIELD
                     : countOf(player, CRYSTAL_SHIELD) > 0 ? CRYSTAL_SHIELD
                                                           : 0;
    if (kind == 0)
        return refused<p24::sc_24012>(today.shields.contains(APPLE_SHIELD) ? FAIL::NO_CRYSTAL_SHIELD
                                                                           : FAIL::NO_APPLE_SHIELD);
    if (today.shields.contains(kind)) return refused<p24::sc_24012>(FAIL::SHIELD_USED);
    today.shields.insert(kind);
    removeFromBag(player, kind, 1);
    Garden& garden = gardenOf(player);
    garden.shieldUntil = player.world.now() + SHIELD_SECONDS;
    gainExp(garden, EXP_A_DEED);
    if (Player* master = ownerOf(player)) {
        loseWorker(*master, player.id, SHIELDED_AWAY);
        pushGarden(player);
    }
    p24::sc_24012 answer;
    answer.set_result(true);
    answer.set_leave_time(SHIELD_SECONDS);
    return answer;
}

p24::sc_24013 actCute(Player& player) {
    Garden& garden = gardenOf(player);
    Player* master = ownerOf(player);
    if (!master) return refused<p24::sc_24013>(FAIL::NOT_A_WORKER);
    if (garden.lastCute + CUTE_COOLDOWN > player.world.now()) return refused<p24::sc_24013>(FAIL::CUTE_TOO_SOON);
    GardenDay& today = player.today<GardenDay>();
    if (today.cutes >= CUTE_A_DAY) return refused<p24::sc_24013>(FAIL::CUTE_USED);
    ++today.cutes;
    garden.lastCute = player.world.now();
    gainExp(gardenOf(*master), EXP_A_DEED);
    p24::sc_24013 answer;
    answer.set_result(true);
    answer.set_interact_type(1);
    return answer;
}

/// A resident a little below the veteran's level holds two workers, so that there is a master to recommend whom the
/// veteran can beat, twice: once for the worker he asks for, once for the worker a master gives up.
void seatResidents(World& world) {
    struct Seated {
        bool done = false;
    };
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
    garden.level = 2;
    garden.exp = 60;
    garden.grown = 4;
    garden.nextAppleAt = now + 4 * 60 + 30;
    for (Player* worker : {known[6], known[7]}) becomeWorker(player, *worker);
    garden.workers[0].capturedAt = now - 3 * 3600;
    garden.workers[0].workStart = now - 2 * 3600;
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
    world.after(RESIDENT_CAPTURE_SECONDS, [&world, id] {
        Player* prey = world.findPlayer(id);
        const auto& known = residents(world);
        if (!prey || !prey->isOnline() || identityOf(*prey) != FREE || known.empty()) return;
        if (gardenOf(*prey).shieldUntil > world.now()) return;
        Player& hunter = *known.back();
        if (gardenOf(hunter).workers.size() >= MOST_WORKERS) return;
        becomeWorker(hunter, *prey);
    });
}

}  // namespace

int gardenLevel(Player& player) {
    return gardenOf(player).level;
}

bool spendApples(Player& player, int64_t count) {
    if (!take(player, APPLES, count)) return false;
    player.send(gardenRecord(player));
    return true;
}

void keepGardensStill(World& world) {
    world.state<Stillness>().still = true;
}

void installGarden(World& world) {
    world.on<p24::cs_24001>([](Player& player, const auto&) {
        seatResidents(player.world);
        return gardenRecord(player);
    });
    world.on<p24::cs_24002>([](Player& player, const auto&) {
        seatResidents(player.world);
        return recommended(player);
    });
    world.on(capture);
    world.on(release);
    world.on(work);
    world.on<p24::cs_24007>([](Player& player, const auto&) { return helpers(player); });
    world.on(askForHelp);
    world.on<p24::cs_24009>([](Player& player, const auto&) { return revolt(player); });
    world.on<p24::cs_24010>([](Player& player, const auto&) { return pick(player); });
    world.on<p24::cs_24011>([](Player& player, const auto&) { return refresh(player); });
    world.on<p24::cs_24012>([](Player& player, const auto&) { return shield(player); });
    world.on<p24::cs_24013>([](Player& player, const auto&) { return actCute(player); });
    world.hooks.created.add([](Player& player) {
        if (!player.isVeteran) return;
        seatResidents(player.world);
        furnishVeteran(player);
    });
    world.hooks.signedIn.add(&huntLater);
}

}  // namespace practice
