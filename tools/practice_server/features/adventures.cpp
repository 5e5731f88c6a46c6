// The adventure handbook: daily, long-term and spending tasks, counted as the player plays, each claimed once.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "practice_server/core/world.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/goods.h"
#include "protocol/p32.pb.h"
#include "tables/t_task_risk_table.h"

namespace practice {
namespace {

// DONE means ready to claim, not already claimed: a claimed task drops out of the list and is no
// longer sent with any status.
enum Status { IN_PROGRESS = 0, DONE = 1 };
// Success is 0 here, so an answer has to be set to REFUSED explicitly before the checks begin.
enum ClaimResult { CLAIMED = 0, REFUSED = 1 };
constexpr int FIRST_CAMPAIGN_STAGE = 20000;

// Progress and claims outlast a session, while askedKinds and told describe one connected client
// and are emptied at sign-out.
struct Adventures {
    // Counts deeds only. A task measured by a standing, such as a level, is computed afresh
    // whenever it is read.
    std::map<int, int> progress;  ///< by task
    std::set<int> claimed;
    std::set<int> askedKinds;            ///< only a kind that the client has listed is pushed
    std::map<int, p32::task_risk> told;  ///< what the client holds, by task
};

// Both ends of the level range are included.
bool isOffered(const Player& player, const tables::TaskRisk& task) {
    return player.level() >= task.cfg_min_lv && player.level() <= task.cfg_max_lv;
}

// Looks at every item the player owns, worn or not; 0 for one who owns nothing.
int strongestPiece(const Player& player) {
    int best = 0;
    for (const Item& item : player.items) best = std::max(best, item.strengthenLevel);
    return best;
}

/// What a standing of the player counts; nothing for a task counted by deeds.
std::optional<int> standingOf(Player& player, std::string_view action) {
    // These names have to match cfg_action in the task table letter for letter. An action without
    // a branch here falls through to nullopt and is counted by deeds.
    if (action == "mx_player_upgrade") return player.level();
    if (action == "mx_hero_upgrade") {
        int best = 0;
        for (const Hero& hero : player.heroes) best = std::max(best, hero.level);
        return best;
    }
    if (action == "mx_hero_gather") return static_cast<int>(player.heroes.size());
    if (action == "mx_equip_strengthen_lv") return strongestPiece(player);
    if (action == "mx_add_friend") return static_cast<int>(friendsOf(player).size());
    return std::nullopt;
}

// A standing wins over the stored count. The argument of value_or is evaluated either way, so
// reading a task also creates its progress entry at zero.
int progressOf(Player& player, const tables::TaskRisk& task) {
    return standingOf(player, task.cfg_action).value_or(player.state<Adventures>().progress[task.cfg_id]);
}

p32::task_risk recordOf(Player& player, const tables::TaskRisk& task) {
    p32::task_risk record;
    record.set_type(task.cfg_type);
    record.set_taskid(task.cfg_id);
    // Capped at the goal, so a player of level 30 shows 25 of 25 for a task that asks for level
    // 25.
    const int progress = std::min(progressOf(player, task), task.cfg_param);
    record.set_param(progress);
    record.set_status(progress >= task.cfg_param ? DONE : IN_PROGRESS);
    return record;
}

/// Whether the client has listed the task's kind and may be told of it now.
bool isShown(Player& player, const tables::TaskRisk& task) {
    const Adventures& adventures = player.state<Adventures>();
    return adventures.askedKinds.contains(task.cfg_type) && !adventures.claimed.contains(task.cfg_id) &&
           isOffered(player, task);
}

// Stores exactly what it sends. tellChanges compares against this copy, so a push that bypassed it
// would be repeated after the next request.
void tell(Player& player, const tables::TaskRisk& task) {
    p32::sc_32011 push;
    *push.mutable_task() = player.state<Adventures>().told[task.cfg_id] = recordOf(player, task);
    player.send(push);
}

p32::sc_32010 listAdventures(Player& player, const p32::cs_32010& request) {
    Adventures& adventures = player.state<Adventures>();
    // Has to come before the loop, because isShown refuses every kind that has not been asked for.
    adventures.askedKinds.insert(request.type());
    p32::sc_32010 list;
    for (const auto* task : player.world.data.where(&tables::TaskRisk::cfg_type, request.type())) {
        if (isShown(player, *task)) *list.add_tasks() = adventures.told[task->cfg_id] = recordOf(player, *task);
    }
    return list;
}

/// What moved without a deed of its own: a task that a new level opens, or one counted by a level or a new day.
void tellChanges(Player& player) {
    const auto& told = player.state<Adventures>().told;
    for (const auto* task : player.world.data.all<tables::TaskRisk>()) {
        if (!isShown(player, *task)) continue;
        const p32::task_risk now = recordOf(player, *task);
        const auto held = told.find(task->cfg_id);
        const bool isKnown =
            held != told.end() && held->second.param() == now.param() && held->second.status() == now.status();
        // A task the client has never been told of counts as changed, which is how one that a new
        // level opens reaches an already listed kind.
        if (!isKnown) tell(player, *task);
    }
}

/// One deed of this kind, counted towards every task that asks for it.
void count(Player& player, std::string_view action) {
    Adventures& adventures = player.state<Adventures>();
    for (const auto* task : player.world.data.where(&tables::TaskRisk::cfg_action, std::string(action))) {
        // Full tasks are skipped, so a stored count stops at its goal.
        if (adventures.claimed.contains(task->cfg_id) || progressOf(player, *task) >= task->cfg_param) continue;
        // Counted even if the kind has not been listed or the level does not fit yet; only the
        // push below depends on that.
        ++adventures.progress[task->cfg_id];
        if (isShown(player, *task)) tell(player, *task);
    }
}

p32::sc_32013 claim(Player& player, const p32::cs_32013& request) {
    Adventures& adventures = player.state<Adventures>();
    const auto* task = player.world.data.find(&tables::TaskRisk::cfg_id, request.taskid());
    p32::sc_32013 answer;
    answer.set_result(REFUSED);
    if (!task || adventures.claimed.contains(task->cfg_id) || recordOf(player, *task).status() != DONE) return answer;
    // Marked before the reward is given, so a repeated request is refused and the tellChanges that
    // follows this one leaves the task out.
    adventures.claimed.insert(task->cfg_id);
    p32::sc_32012 removed;
    removed.set_taskid(task->cfg_id);
    player.send(removed);
    giveDrop(player, task->cfg_award);
    answer.set_result(CLAIMED);
    return answer;
}

}  // namespace

void installAdventures(World& world) {
    world.on(listAdventures);
    world.on(claim);
    // A new session has to list a kind again before anything of it is pushed.
    world.hooks.signedOut.add([](Player& player) {
        player.state<Adventures>().askedKinds.clear();
        player.state<Adventures>().told.clear();
    });
    world.hooks.newDay.add([](Player& player) {
        Adventures& adventures = player.state<Adventures>();
        // Tasks of type 3 start again each day. Progress and claim have to go together: with the
        // claim left the task would stay hidden, with the progress left it could be claimed again
        // at once. The client learns of the reset from tellChanges, after the player's next
        // request.
        for (const auto* task : player.world.data.where(&tables::TaskRisk::cfg_type, 3)) {
            adventures.progress.erase(task->cfg_id);
            adventures.claimed.erase(task->cfg_id);
        }
    });
    world.hooks.stagePassed.add([](Player& player, int stageId, int) {
        // Stage 20000 itself counts, 19999 does not.
        if (stageId >= FIRST_CAMPAIGN_STAGE) count(player, "mx_battle_zy");
    });
    // Deeds come by name from other features; the arena, for instance, reports "mx_battle_pvp"
    // when a challenge is settled. The number passed along is ignored, so each call counts as one.
    world.hooks.deedDone.add([](Player& player, std::string_view action, int) { count(player, action); });
    world.hooks.levelGained.add([](Player& player, int) { tellChanges(player); });
    world.hooks.requestHandled.add([](Player& player, int) { tellChanges(player); });
}

}  // namespace practice
