// The apple garden's workers: captures fought in the apple scene, the work that earns for a master, and the worker's
// ways out: release, rescue after a call for help, revolt, and the master's favour won by acting cute.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/features/garden_world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/teams.h"
#include "protocol/p24.pb.h"
#include "tables/t_apple_config_table.h"

namespace practice {
namespace garden {
namespace {

constexpr int APPLE_COMBAT = 5;
constexpr double HELP_SECONDS = 30;
constexpr int LOWEST_HUNTER = 35;

// Returns the first reason that forbids the capture, or 0 when none does; the order of the tests
// decides which reason the player reads when several hold. The level gap works one way: a hunter
// of level 50 may take a target of level 40 but not of 39, and a target above the hunter is never
// too weak.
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
    // The attempt counts when the fight begins, so a lost fight uses up one of the day's captures
    // as well.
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
                             // The battle may end long after this call, so the callback keeps the
                             // prize's id and looks the player up again instead of holding a
                             // pointer.
                             Player* worker = me.world.findPlayer(prize);
                             // The places are counted again because the garden may have filled
                             // since captureRefusal looked.
                             if (outcome.won && worker && gardenOf(me).workers.size() < MOST_WORKERS) {
                                 becomeWorker(me, *worker);
                                 gainExp(gardenOf(me), EXP_A_DEED);
                             }
                             pushGarden(me);
                             return std::vector<Goods>();
                         }});
}

// Answers with a refusal, with the name of the master to beat first, or with a started battle. The
// worker himself arrives later, through fightFor's callback, so a true result means that the fight
// has begun and not that it was won.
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
    // This returns before fightFor, so being sent to the master costs none of the day's captures.
    if (request.fight_type() == 0 && master) {
        answer.set_fight_type(MASTER_FIRST);
        answer.set_master_name(master->name);
        master->id.writeTo(*answer.mutable_fight_target());
        return answer;
    }
    Id64 prize = target->id;
    // Beating a master wins one of his workers, not the master: the first in his list who is not
    // the player, so that nobody becomes his own worker. A master whose sole worker is the player
    // has none to give, and the request fails before a fight is counted.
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
    // Both sides of the bond have to go: the entry in the master's list here and the worker's own
    // master in setFree. Work in progress goes unpaid, since the entry that held its start is
    // erased without a call to payWork.
    std::erase_if(garden.workers, [&](const Worker& each) { return each.id == id; });
    setFree(*worker);
    pushGarden(*worker);
    answer.set_result(true);
    answer.set_target_name(worker->name);
    pushGarden(player);
    return answer;
}

/// The work pays its master by the hour, at the garden's rate.
void payWork(Player& player, const Worker& worker) {
    // The rate is that of the garden's level at the end of the work, not at its start.
    const auto* rate = player.world.data.find(&tables::AppleConfig::lv, gardenOf(player).level);
    // Whole hours count: 7199 seconds pay for one hour, 3599 seconds pay nothing.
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
    // Work type 1 sends the worker to work and any other type calls him back. The two tests below
    // read a workStart of 0 as idle, so neither a second start nor a second payment gets through.
    const bool start = request.work_type() == 1;
    if (start && found->workStart != 0) return failed(answer, FAIL::WORKING);
    if (!start && found->workStart == 0) return failed(answer, FAIL::IDLE);
    if (start) {
        found->workStart = player.world.now();
        // Any choice other than 2 is stored as 1, so payWork meets two values: 1 pays gold, 2 pays
        // the goods of the garden's level.
        found->workFor = request.work_for() == 2 ? 2 : 1;
        gainExp(garden, EXP_A_DEED);
    } else {
        // Pay comes before the reset, because payWork reads workStart; with 0 there it would count
        // the hours from the clock's zero.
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
        // A resident without a guild passes when his level divides by 8: level 40 is listed, 41 is
        // not.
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
    // The insertion is itself the record of the asking, so it stands last: a request refused for
    // another reason leaves this helper free to be asked later in the day.
    if (!player.today<GardenDay>().askedForHelp.insert(id).second) return failed(answer, FAIL::ASKED_TODAY);
    garden.lastSos = player.world.now();
    answer.set_result(true);
    const Id64 me = player.id;
    World& world = player.world;
    // Help needs no battle: after the delay the master simply loses the worker. The players are
    // looked up afresh, because by then the worker may be free, and nothing happens, or may have
    // changed masters, and the present one loses him.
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
             // The owner is looked up again at the end, since the worker may have been freed or
             // taken during the fight; a win without an owner changes nothing, and after a defeat
             // the worker stays where he is.
             if (Player* owner = ownerOf(me); outcome.won && owner) loseWorker(*owner, me.id, REVOLTED);
             pushGarden(me);
             return std::vector<Goods>();
         }});
    return withResult<p24::sc_24009>(true);
}

p24::sc_24013 actCute(Player& player) {
    Garden& garden = gardenOf(player);
    Player* master = ownerOf(player);
    if (!master) return refused<p24::sc_24013>(FAIL::NOT_A_WORKER);
    if (garden.lastCute + CUTE_COOLDOWN > player.world.now()) return refused<p24::sc_24013>(FAIL::CUTE_TOO_SOON);
    // The count lives in the day's state and the cooldown in the garden, so a new day restores the
    // ten turns without cutting a running cooldown short.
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

}  // namespace
}  // namespace garden

void installGardenWorkers(World& world) {
    using namespace garden;
    world.on(capture);
    world.on(release);
    world.on(work);
    // The handlers wrapped in lambdas take no request, so the message type is named here; for the
    // others world.on learns it from their signatures.
    world.on<p24::cs_24007>([](Player& player, const auto&) { return helpers(player); });
    world.on(askForHelp);
    world.on<p24::cs_24009>([](Player& player, const auto&) { return revolt(player); });
    world.on<p24::cs_24013>([](Player& player, const auto&) { return actCute(player); });
}

}  // namespace practice
