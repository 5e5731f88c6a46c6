// The task command's script runner: starts one step, waits until it reports its end, then starts the next.
#include <utility>

#include "framework/cache_manager.h"
#include "framework/util/lists.h"
#include "model/core/character_vo.h"
#include "model/core/guide_pauses.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/core/view_lists.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "model/task/task_command.h"
#include "model/task/task_events.h"
#include "tables/t_task_table.h"

namespace gm {
namespace {

/// A veteran is asked about the guides only up to this task.
constexpr int LAST_BEGINNER_TASK = 50;
constexpr int RECOMMENDED_FRIENDS_TAB = 2;

/// Does a step that ends at once; false for any other.
bool runInstantStep(const std::string& action) {
    if (action == "openFriendRecommend") {
        HUNTERS_HALL_VIEW.close();
        openView("FriendView", {RECOMMENDED_FRIENDS_TAB});
    } else if (action == "openHunters") {
        HUNTERS_HALL_MAP.open();
    } else if (action == "close") {
        GlobalViewCtl::closeMainStateViewList();
    } else {
        return false;
    }
    // True tells ExecuteScriptAction to report the step's end itself, because nothing stays open
    // that could do it later.
    return true;
}

}  // namespace

void TaskCommand::SendTaskUpdate(const TaskPtr& record) {
    postGlobalEvent(Task_EVENT.TASKSCRIPT_UPDATE, record);
}

void TaskCommand::SendScriptEnd(std::optional<int> taskId, bool delay) {
    // Without a task id there is no script to advance, so a caller can pass on an optional id
    // unchecked.
    if (!taskId) return;
    if (delay)
        postGlobalEvent(Task_EVENT.TASKSCRIPT_END, *taskId);
    else
        sendGlobalEvent(Task_EVENT.TASKSCRIPT_END, *taskId);
}

void TaskCommand::Enable(bool enable) {
    sendGlobalEvent(Task_EVENT.TASKSCRIPT_ENABLE, enable);
}

void TaskCommand::addScriptHandlers() {
    addEventHandler(Task_EVENT.TASKSCRIPT_UPDATE, &TaskCommand::TaskUpdate);
    addEventHandler(Task_EVENT.TASKSCRIPT_END, &TaskCommand::DoScriptEnd);
    // This only moves the pause counter. The step that was held back starts through the binding
    // below, once the counter allows it.
    addEventHandler(Task_EVENT.TASKSCRIPT_ENABLE, [](bool enable) { guidePauses().enableTaskScripts(enable); });
    bind(guidePauses().taskScriptsEnabled, &TaskCommand::startPendingTask);
}

// Chooses between the begin script of an unstarted task and the end script of a done one. Any
// other update leaves the steps as they are.
void TaskCommand::TaskUpdate(const TaskPtr& record) {
    const int taskId = record->taskid;
    // Without a row the record keeps the scripts that it came with.
    if (const auto* row = tables::find(&tables::Task::cfg_id, taskId)) {
        record->script_be = row->cfg_script_be;
        record->script_af = row->cfg_script_af;
    }
    // A task whose level is not reached leaves no entry in _taskTab. With a limit of 12, an update
    // at level 11 does nothing, and a later one at level 12 can still start the script.
    const bool begins =
        !_taskTab.contains(taskId) && record->isUnstarted() && Util::getCharacterLevel() >= record->lv_limit;
    if (!begins && !record->isDone()) return;
    // The list is replaced, not extended: what was left of the begin script is dropped when the
    // end script comes.
    _taskTab[taskId] = ParseScript(begins ? record->script_be : record->script_af);
    DoScriptId(taskId);
}

// Expects an entry in _taskTab, since at() throws without one. The callers see to it: TaskUpdate
// has just written it, DoScriptEnd checks for it, and a pending id comes from a task that had one.
// Entries are never erased.
void TaskCommand::DoScriptId(int taskId) {
    if (guidePauses().taskScriptCount() > 0) {
        // The step is not taken off the list here, so it is still the first one when the scripts
        // resume.
        _pendingTaskid = taskId;
    } else if (const std::optional<ScriptStep> step = fw::shift(_taskTab.at(taskId))) {
        // A guide or a dialogue waits for the town: it never shows over a story or a battle.
        worldStatus().runWhenIdle(makeHandle([this, step = *step, taskId] { startWhenIdle(step, taskId); }));
    }
}

// Looks at the pause counter a second time, since any time may pass between DoScriptId and this
// call.
void TaskCommand::startWhenIdle(const ScriptStep& step, int taskId) {
    // A popup that opened while the step waited for the town holds it as it holds a step that comes due under it.
    if (guidePauses().taskScriptCount() > 0) {
        std::vector<ScriptStep>& steps = _taskTab.at(taskId);
        // DoScriptId has already taken the step off, so it goes back to the front: with B and C
        // left, A makes the list A, B, C again.
        steps.insert(steps.begin(), step);
        _pendingTaskid = taskId;
        return;
    }
    checkExcuteGuideCondition(step, taskId);
}

void TaskCommand::DoScriptEnd(int taskId) {
    // The end of a plot or guide may name a task that never had a script here; it is ignored.
    if (_taskTab.contains(taskId)) DoScriptId(taskId);
}

void TaskCommand::startPendingTask() {
    // The id is emptied before the step starts, so the next resume does not start the same task
    // again.
    if (_pendingTaskid && guidePauses().taskScriptCount() == 0)
        DoScriptId(*std::exchange(_pendingTaskid, std::nullopt));
}

const std::optional<std::string>& TaskCommand::excuteGuideKey() {
    // While no answer is cached, every call reads the cache again, so an answer given later in the
    // session is still found. Once found, it is kept in the member.
    if (!_excuteGuideKey) _excuteGuideKey = fw::CacheManager::getInstance().getData(EXCUTE_GUIDE_KEY);
    return _excuteGuideKey;
}

void TaskCommand::checkExcuteGuideCondition(const ScriptStep& step, int taskId) {
    // Task 50 can still bring up the question, task 51 cannot. One stored answer, whichever it is,
    // ends the asking.
    const bool asks = Util::getCharacterVO().isOldPlayer && !excuteGuideKey() && taskId <= LAST_BEGINNER_TASK;
    if (!asks) return ExecuteScriptAction(step, taskId);
    // The step and the id are copied, because the prompt is answered long after this call has
    // returned.
    const auto onClose = [this, step, taskId](const Answer& answer) {
        // The text asks whether to skip the guides, so button 1 means no guides and every other
        // answer means guides.
        const bool playsGuides = answer.button != 1;
        // Stored before the step runs, because showGuide reads the answer back and opens nothing
        // for a veteran unless it is "true".
        fw::CacheManager::getInstance().setData(EXCUTE_GUIDE_KEY, playsGuides);
        ExecuteScriptAction(step, taskId);
    };
    prompts().confirm({.text = "亲爱的老玩家，您是否需要跳过新手指引？",
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle(onClose)});
}

// Plots and guides receive the task id, and the script moves on when TASKSCRIPT_END arrives with
// that id.
void TaskCommand::ExecuteScriptAction(const ScriptStep& step, int taskId) {
    if (runInstantStep(step.action)) return SendScriptEnd(taskId);
    const std::optional<int> id = step.number();
    if (!id) return;
    if (step.action == "plot") PLOT_DIALOG.open({.plotId = *id, .taskId = taskId});
    if (step.action == "guide") showGuide(*id, taskId);
}

void TaskCommand::showGuide(int guideId, int taskId) {
    if (Util::getCharacterVO().isOldPlayer && excuteGuideKey() != "true") return;
    if (guideId == WALK_GUIDE_ID) {
        WALK_GUIDE_VIEW.open(taskId);
        return;
    }
    GUIDE_VIEW.open({.guideIDList = {guideId}, .taskId = taskId});
}

}  // namespace gm
