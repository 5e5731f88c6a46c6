/*
 * Turns a row of the daily-activity table into the texts and flags its cell needs. `entryStateOf`
 * picks one of three descriptions: the unmet opening condition of a locked system, the tries left
 * of a counted one, or the running state of the two timed activities. The facts are read from the
 * data proxies at the time of the call and nothing is cached here, so a caller must ask again
 * after the data changes.
 */
#include "screens/activity/daily_entries.h"

#include <fmt/core.h>
#include <algorithm>

#include "model/activity/activity_data_proxy.h"
#include "model/arena/arena_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/system_data_proxy.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/undertown/undertown_data_proxy.h"
#include "tables/t_daily_activity_table.h"
#include "tables/t_task_table.h"

namespace gm::Activity {
namespace {

// The same reason in two forms: `condition` carries markup for the cell, `tip` is the plain text
// for a tap.
struct Message {
    std::string condition;
    std::string tip;
};

Message closedBecause(const std::string& words) {
    return {"#R" + words + "#n", words};
}

// No message means that the level is reached, which lets `openingMessage` go on to the next
// condition.
std::optional<Message> levelMessage(int level) {
    if (Util::getCharacterVO().level() >= level) return std::nullopt;
    return closedBecause(fmt::format("主角{}级开启", level));
}

// An unknown stage gives no message, just as a passed one does, because there is no name to show.
std::optional<Message> stageMessage(int stageId) {
    const Dungeons::LevelVO* stage = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getLevelWithUID(stageId);
    if (!stage || stage->isPassed()) return std::nullopt;
    return closedBecause("通关" + stage->name + "开启");
}

// The condition holds the id of the task that follows, while the player is told which one to
// finish. So this looks for the main task that lists `taskId` among its next tasks and names that
// one.
std::optional<Message> taskMessage(int taskId) {
    constexpr int MAIN_TASK = 1;
    for (const tables::Task* task : tables::where(&tables::Task::cfg_type, MAIN_TASK)) {
        if (std::ranges::count(task->cfg_next, taskId) > 0) return closedBecause("完成任务" + task->cfg_name + "开启");
    }
    return std::nullopt;
}

// The first condition that yields a message wins. With a level already reached and then a stage
// not yet passed, the level gives nothing and the stage's text is returned. A system without
// conditions, or with kinds not handled here, gives none.
std::optional<Message> openingMessage(int systemId) {
    const auto conditions = fw::getDataProxy<System::SystemDataProxy>().getOpenCondition(systemId);
    for (const OpenCondition& condition : conditions.value_or(OpenConditions())) {
        std::optional<Message> message;
        if (condition.kind == OpenCondition::LEVEL) message = levelMessage(condition.value);
        if (condition.kind == OpenCondition::STAGE) message = stageMessage(condition.value);
        if (condition.kind == OpenCondition::TASK) message = taskMessage(condition.value);
        if (message) return message;
    }
    return std::nullopt;
}

// Every id other than the world boss reads the mine war's state, so call it with those two systems
// alone.
int timedState(int systemId) {
    const auto& activities = fw::getDataProxy<ActivityDataProxy>();
    return systemId == SYSTEM_ID::WORLDBOSS ? activities.worldBossVO.state : activities.mineWarfareVo.state;
}

// While the activity runs there is no tip, so a tap may enter; otherwise the row's hours serve as
// both condition and tip.
void describeTimed(const tables::DailyActivity& row, EntryState& state) {
    state.conditionShown = true;
    if (timedState(row.systemId) == ACTIVITY_STATE::OPEN) {
        state.condition = "#R活动正在进行中#n";
        state.notice = true;
    } else {
        state.condition = "#R" + row.open_time + "#n";
        state.tip = row.open_time;
        state.closed = true;
    }
}

// Spent tries set `done` but not `closed`: the system is open, there is just nothing left today.
// With 2 of 5 left the entry shows a notice; with 0 of 5 it turns grey and gets a tip.
void describeTries(int systemId, EntryState& state) {
    state.conditionShown = true;
    const Tries tries = triesOf(systemId);
    if (tries.left > 0) {
        state.notice = true;
        state.condition = fmt::format("剩余 #G{}/{}#n 次", tries.left, tries.total);
        return;
    }
    state.condition = fmt::format("剩余 #R{}/{}#n 次", tries.left, tries.total);
    state.grey = true;
    state.done = true;
    state.tip = "今天次数已经用完";
}

}  // namespace

Tries triesOf(int systemId) {
    constexpr int CRUSADE_TRIES = 3;
    constexpr int ARENA_TRIES = 5;
    switch (systemId) {
        case SYSTEM_ID::BURNINGCRUSADE:
            return {fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo().challengeTimes(),
                    CRUSADE_TRIES};
        case SYSTEM_ID::TREASURE: {
            // Of the modes open today rather than a fixed 4: on most days only one of the two modes opens.
            const auto& activities = fw::getDataProxy<ActivityDataProxy>();
            return {activities.getTreaTimes(), activities.getTreaTotalTimes()};
        }
        case SYSTEM_ID::AREN: return {fw::getDataProxy<Arena::ArenaDataProxy>().leftTimes, ARENA_TRIES};
        case SYSTEM_ID::TEAMHALL: {
            const auto& city = fw::getDataProxy<Undertown::UndertownDataProxy>();
            return {city.leftAwardCount(), city.totalAwardCount};
        }
        // A system that counts no tries gives 0 of 0, which `describeTries` would present as used
        // up.
        default: return {};
    }
}

// The lock is tested first, so a locked system shows neither tries nor hours. An open system with
// neither keeps the default state: no condition, no tip, enterable.
EntryState entryStateOf(const tables::DailyActivity& row) {
    EntryState state;
    if (!Util::isSystemOpened(row.systemId)) {
        state.conditionShown = true;
        state.grey = true;
        state.closed = true;
        if (const auto message = openingMessage(row.systemId)) {
            state.condition = message->condition;
            state.tip = message->tip;
        }
    } else if (row.hasTimes != 0) {
        describeTries(row.systemId, state);
    } else if (row.systemId == SYSTEM_ID::MINEWARFARE || row.systemId == SYSTEM_ID::WORLDBOSS) {
        describeTimed(row, state);
    }
    return state;
}

}  // namespace gm::Activity
