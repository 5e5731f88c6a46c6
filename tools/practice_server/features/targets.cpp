// The chain of growth targets: one is current at a time, and its reward can be taken once its conditions are met.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "protocol/p32.pb.h"
#include "tables/t_target_table.h"
#include "tables/t_task_table.h"

namespace practice {
namespace {

// Holds one current target for each player and follows the table's next links as rewards are
// claimed. stateOf works the status out afresh from the level and the reached tasks, while told
// remembers what the client last heard, so that tellChanges sends only differences. Nothing is
// pushed until listTargets has been asked for, and signing out brings that silence back. The level
// and request hooks both lead to tellChanges.
enum Status { NEW, REACHED, FINISHED };
enum Result { CLAIMED, REFUSED };
constexpr int SUIT_TARGET = 3;

struct Targets {
    int currentId = 1;  ///< 0 after the last
    bool hasAsked = false;
    // Left untouched while no target is open. With a fresh record, target 1 opening later differs
    // from the default id 0 and so goes out as a new target.
    p32::TargetInfo told;
};

/// Null until it opens. A veteran has left them all behind.
const tables::Target* currentTarget(Player& player) {
    const auto* row = player.world.data.find(&tables::Target::id, player.state<Targets>().currentId);
    if (!row || player.isVeteran || player.level() < row->open_lvl) return nullptr;
    // An open_node of 0 means that no task has to be reached first.
    return row->open_node == 0 || player.reachedTasks.contains(row->open_node) ? row : nullptr;
}

bool hasFinishedTask(const Player& player, int taskId) {
    const auto* task = player.world.data.find(&tables::Task::cfg_id, taskId);
    // reachedTasks records arrival, not completion, so a task counts as finished once one of its
    // next tasks is reached. An id without a row sets no condition and counts as finished.
    return !task || std::ranges::any_of(task->cfg_next, [&](int next) { return player.reachedTasks.contains(next); });
}

p32::TargetInfo stateOf(const Player& player, const tables::Target& target) {
    p32::TargetInfo info;
    info.set_target_id(target.id);
    info.set_lvl_status(player.level() >= target.finish_lvl);
    info.set_task_status(hasFinishedTask(player, target.finish_node));
    info.set_status(info.lvl_status() && info.task_status() ? REACHED : NEW);
    return info;
}

p32::sc_32020 listTargets(Player& player, const p32::cs_32020&) {
    Targets& targets = player.state<Targets>();
    targets.hasAsked = true;
    p32::sc_32020 answer;
    if (const auto* target = currentTarget(player)) *answer.add_target() = targets.told = stateOf(player, *target);
    return answer;
}

/// A new target or status goes out as a list, which the client plays as a show; mere progress as a quiet push.
void tellChanges(Player& player) {
    Targets& targets = player.state<Targets>();
    const auto* target = currentTarget(player);
    if (!targets.hasAsked || !target) return;
    const p32::TargetInfo now = stateOf(player, *target);
    // told is replaced before the comparison, so the same change is not sent again on the next
    // call.
    const p32::TargetInfo before = std::exchange(targets.told, now);
    if (now.target_id() != before.target_id() || now.status() != before.status()) {
        player.send(listTargets(player, {}));
    } else if (now.lvl_status() != before.lvl_status() || now.task_status() != before.task_status()) {
        // Here one of the two conditions changed but the status did not: the level is reached,
        // say, while the task is still open, and the status stays NEW.
        p32::sc_32022 push;
        *push.mutable_target() = now;
        player.send(push);
    }
}

bool offersSuit(const Player& player, const tables::Target& target, int itemId) {
    return std::ranges::any_of(target.special_drop_id, [&](const auto& outfit) {
        return outfit.sex == player.sex && std::ranges::count(outfit.items, itemId) > 0;
    });
}

p32::sc_32021 claim(Player& player, const p32::cs_32021& request) {
    const auto* target = currentTarget(player);
    if (!target || target->id != request.target_id()) return withResult<p32::sc_32021>(REFUSED);
    p32::TargetInfo info = stateOf(player, *target);
    const bool isSuit = target->target_type == SUIT_TARGET;
    // A suit target also needs a fashion_id from the outfits for the player's own sex, since that
    // item is given below as the client named it.
    if (info.status() != REACHED || (isSuit && !offersSuit(player, *target, request.fashion_id()))) {
        return withResult<p32::sc_32021>(REFUSED);
    }

    info.set_status(FINISHED);
    p32::sc_32020 push;
    *push.add_target() = info;
    player.send(push);
    // Move on before giving anything: a reward that raises the level runs tellChanges through the
    // hook, and it must find the next target, not the one just claimed.
    player.state<Targets>().currentId = target->next;
    if (isSuit) give(player, request.fashion_id());
    giveDrop(player, target->drop_id);
    return withResult<p32::sc_32021>(CLAIMED);
}

}  // namespace

void installTargets(World& world) {
    world.on(listTargets);
    world.on(claim);
    world.hooks.signedOut.add([](Player& player) { player.state<Targets>().hasAsked = false; });
    world.hooks.levelGained.add([](Player& player, int) { tellChanges(player); });
    world.hooks.requestHandled.add([](Player& player, int) { tellChanges(player); });
}

}  // namespace practice
