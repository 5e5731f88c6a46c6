/*
 * Records how far a player has come and opens whatever that makes due. Experience, passed stages
 * and reached tasks each update the player first and then call `openWhatIsDue`, which compares the
 * tables with the player's state and announces only what is new. Hooks are raised last, so their
 * handlers find the features and skills already open. The daily counters are separate: they reset
 * themselves on first use after `lastDay` has changed.
 */
#include "practice_server/rules/progress.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p10.pb.h"
#include "protocol/p12.pb.h"
#include "protocol/p17.pb.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_player_skill_template_table.h"
#include "tables/t_system_open_template_table.h"

namespace practice {
namespace {

enum ConditionKind { LEVEL_REACHED = 1, STAGE_PASSED = 2, TASK_REACHED = 3 };

/// Kept across days, so that the client can be told of each counter that went back to 0.
struct DailyCounts {
    int day = 0;
    std::map<std::pair<DailyCounter, int>, int> counts;
};

auto& dailyCounts(Player& player) {
    DailyCounts& state = player.state<DailyCounts>();
    // The exchange stores the new day while comparing the old one, so the reset happens once per
    // day. It relies on `lastDay` having been moved on beforehand.
    if (std::exchange(state.day, player.lastDay) != player.lastDay) {
        for (auto& entry : state.counts) entry.second = 0;
    }
    return state.counts;
}

const tables::ExpTemplate& levelRow(const Player& player, int level) {
    return player.world.data.get(&tables::ExpTemplate::level, level);
}

bool isMet(const Player& player, const tables::Condition& condition) {
    switch (condition.kind) {
        case LEVEL_REACHED: return player.level() >= condition.value;
        case STAGE_PASSED: return player.stageStars.contains(condition.value);
        case TASK_REACHED: return player.reachedTasks.contains(condition.value);
        // A condition of an unknown kind is never met, so its system opens for veterans only.
        default: return false;
    }
}

void openSystems(Player& player) {
    p20::sc_12004 push;
    for (const auto* system : player.world.data.all<tables::SystemOpenTemplate>()) {
        const auto& conditions = system->openCondition;
        // A system without conditions is due at once, since `all_of` is true for an empty list.
        const bool isDue = player.isVeteran || std::all_of(conditions.begin(), conditions.end(),
                                                           [&](const auto& each) { return isMet(player, each); });
        // `insert` reports whether the system is new, which keeps those already open out of the
        // push.
        if (isDue && player.openSystems.insert(system->systemId).second) push.add_open_list(system->systemId);
    }
    if (push.open_list_size() > 0) player.send(push);
}

bool isSkillDue(const Player& player, const tables::PlayerSkillTemplate& step) {
    const auto& owned = player.self.skills;
    // Compared by template, so that a skill the player owns under another id of the same template
    // is not given a second time.
    const auto isSame = [&](const Skill& skill) { return skill.templateId() == Skill{step.id}.templateId(); };
    return step.level == 1 && player.level() >= step.req_level && std::none_of(owned.begin(), owned.end(), isSame) &&
           (step.req_task == 0 || player.isVeteran || player.reachedTasks.contains(step.req_task));
}

void openSkills(Player& player) {
    p17::sc_17013 push;
    for (const auto* step : player.world.data.where(&tables::PlayerSkillTemplate::req_career, player.career)) {
        if (!isSkillDue(player, *step)) continue;
        player.self.skills.push_back({step->id});
        // 0 marks an empty slot. With a full bar the skill is still learnt, just not placed.
        const auto emptySlot = std::find(player.skillBar.begin(), player.skillBar.end(), 0);
        if (emptySlot != player.skillBar.end()) *emptySlot = step->id;
        push.add_skill_list(step->id);
    }
    if (push.skill_list_size() == 0) return;
    player.send(skillsOf(player));
    player.send(push);
    pushFighter(player, player.self);
}

}  // namespace

void pushValue(const Player& player, int type, int64_t value) {
    p10::sc_10008 push;
    p10::InfoList& entry = *push.add_info();
    entry.set_type(type);
    Id64::fromNumber(value).writeTo(*entry.mutable_value());
    player.send(push);
}

// `exp` counts from the start of the current level, and the row of the next level holds its price.
// If the next two levels cost 100 and 150 and the third 200, a gain of 300 from 0 brings two
// levels and leaves 50.
void addExperience(Player& player, int64_t amount) {
    Hero& self = player.self;
    const int oldLevel = self.level;
    int skillPoints = 0;
    self.exp += amount;
    while (self.level < HIGHEST_LEVEL && self.exp >= levelRow(player, self.level + 1).exp) {
        const auto& reached = levelRow(player, ++self.level);
        self.exp -= reached.exp;
        skillPoints += reached.skill_point;
    }
    // Matters only at the highest level, where the loop stops with experience left over: the
    // surplus is cut to the price in the row after it, so the table needs a row for level 100.
    self.exp = std::min<int64_t>(self.exp, levelRow(player, self.level + 1).exp);
    const int newLevel = self.level;
    if (newLevel > oldLevel) pushValue(player, LEVEL, newLevel);
    pushValue(player, EXPERIENCE, self.exp);
    if (newLevel == oldLevel) return;

    give(player, SKILL_POINTS, skillPoints);
    // After what the level opens, a skill among it: one power for the level-up, not one before its skills and one
    // after.
    openWhatIsDue(player);
    pushFighter(player, self);
    // One call per level, in order: a rise from 10 to 13 raises 11, 12 and 13. `newLevel` is a
    // copy, so the end of the loop holds even if a hook changes the level.
    for (int level = oldLevel + 1; level <= newLevel; ++level) player.world.hooks.levelGained(player, level);
}

void passStage(Player& player, int stageId, int stars) {
    // The lookup creates the entry, and `isMet` asks only whether it exists; a stage passed with 0
    // stars therefore counts as passed.
    int& best = player.stageStars[stageId];
    best = std::max(best, stars);
    openWhatIsDue(player);
    player.world.hooks.stagePassed(player, stageId, stars);
}

void reachTask(Player& player, int taskId) {
    // A task reached before changes nothing and opens nothing.
    if (player.reachedTasks.insert(taskId).second) openWhatIsDue(player);
}

void openWhatIsDue(Player& player) {
    openSystems(player);
    openSkills(player);
}

int countedToday(Player& player, DailyCounter counter, int subject) {
    // Looks the counter up without creating it, so that asking does not add zero entries to the
    // client's list.
    const auto& counts = dailyCounts(player);
    const auto found = counts.find({counter, subject});
    return found == counts.end() ? 0 : found->second;
}

void countToday(Player& player, DailyCounter counter, int subject, int change) {
    // A counter that is new starts from 0 here. The client is then sent the whole list, not just
    // this entry.
    dailyCounts(player)[{counter, subject}] += change;
    player.send(dailyCountersOf(player));
}

p10::sc_10009 dailyCountersOf(Player& player) {
    p10::sc_10009 push;
    for (const auto& [key, count] : dailyCounts(player)) {
        p10::DailyInfoList& entry = *push.add_info();
        entry.set_type(static_cast<int>(key.first));
        entry.set_subtype(key.second);
        entry.set_value(count);
    }
    return push;
}

}  // namespace practice
