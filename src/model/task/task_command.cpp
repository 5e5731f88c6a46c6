// The task messages.
#include "model/task/task_command.h"

#include "framework/util/lists.h"
#include "model/core/global_events.h"
#include "model/task/task_data_proxy.h"
#include "model/task/task_deploy.h"
#include "model/task/task_events.h"
#include "model/task/task_vo.h"
#include "protocol/p32.pb.h"
#include "tables/t_task_table.h"

namespace gm {
namespace {

using Task::TaskDataProxy;
using Task::TaskRiskVo;

/// Nothing for a task that the client does not keep.
std::optional<TaskRiskVo> adventureOf(const p32::task_risk& task) {
    // TaskRiskVo::make also returns nothing for an id without a table row, so the callers handle
    // both cases with one test.
    if (task.taskid() == TaskDataProxy::DELTE_TASK_ID) return std::nullopt;
    return TaskRiskVo::make(task.type(), task.taskid(), task.param(), task.status());
}

}  // namespace

TaskCommand::TaskCommand() : Command("TaskCommand") {}

void TaskCommand::initialize() {
    addProtocolHandler(&TaskCommand::handleProtocol_32000);
    addProtocolHandler(&TaskCommand::handleProtocol_32002);
    addProtocolHandler(&TaskCommand::handle32010);
    addProtocolHandler(&TaskCommand::handle32011);
    addProtocolHandler(&TaskCommand::handle32012);
    addProtocolHandler([](const p32::sc_32013&) {});  // a claim's outcome comes as a push
    addEventHandler(Task_EVENT.SPECIAL_TASK_COMPLETE, &TaskCommand::send32003);
    addScriptHandlers();
}

void TaskCommand::sendTaskInfoReq() {
    fw::sendNoDataCmd(32000);
}

void TaskCommand::send32001(int taskid) {
    p32::cs_32001 request;
    request.set_taskid(taskid);
    // This method is static and has no command object, hence fw::send in place of the member send.
    fw::send(request);
}

// The event names no task, so the current main task is the one reported.
void TaskCommand::send32003() {
    using namespace Task::TaskDeploy;
    const TaskPtr main = TaskVo::getInstance().getMainTaskInfo();
    // The server is told only of the three actions that the client itself reports; a main task
    // with the action "battle", for example, sends nothing.
    if (!main || (main->action != OPEN_UI_TEAM && main->action != OPEN_UI_SKILL && main->action != NPC_TALK)) return;
    p32::cs_32003 request;
    request.set_taskid(main->taskid);
    send(request);
}

void TaskCommand::send32010(int type) {
    p32::cs_32010 request;
    request.set_type(type);
    send(request);
}

void TaskCommand::send32013(int type, int taskid) {
    p32::cs_32013 request;
    request.set_type(type);
    request.set_taskid(taskid);
    send(request);
}

void TaskCommand::handleProtocol_32000(const p32::sc_32000& message) {
    TaskVo& tasks = TaskVo::getInstance();
    // Collects each type once, and only for ids not yet in the list. If 101 is known and the
    // message brings 101 of type 1 and 102 and 103 of type 2, the result is just type 2.
    std::vector<int> newTypes;
    for (const p32::task_msg& task : message.task_list()) {
        const bool isNew = !tasks.GetTaskList().contains(task.taskid());
        if (isNew && !fw::contains(newTypes, task.type())) newTypes.push_back(task.type());
    }
    // Must follow the loop: after the update the list would contain the message's ids and no task
    // would look new.
    tasks.UpdateByMsg(message);
    // Sent even when no type is new, since known tasks may have changed their progress.
    sendStateEvent(GLOBAL_EVENT.TASK_INFO_UPDATE, newTypes);
}

void TaskCommand::handleProtocol_32002(const p32::sc_32002& message) {
    TaskVo::getInstance().DeleteByMsg(message);
    std::vector<int> types;
    // The type is read from the table, as the record has just been deleted. Without a row the
    // event carries an empty list.
    if (const auto* row = tables::find(&tables::Task::cfg_id, message.taskid())) types.push_back(row->cfg_type);
    sendStateEvent(GLOBAL_EVENT.TASK_INFO_UPDATE, types);
}

// Merges the answer into the map and clears nothing. sendProto asks for three types in three
// requests, and replacing the map would lose the types that were answered earlier.
void TaskCommand::handle32010(const p32::sc_32010& answer) {
    auto& list = fw::getDataProxy<TaskDataProxy>().taskRiskList;
    for (const p32::task_risk& each : answer.tasks()) {
        if (const auto task = adventureOf(each)) list.edit()[task->taskid] = *task;
    }
    // One notification after the loop, so that listeners see the whole answer and not a
    // half-filled list.
    list.notify();
}

void TaskCommand::handle32011(const p32::sc_32011& push) {
    const std::optional<TaskRiskVo> task = adventureOf(push.task());
    if (!task) return;
    auto& proxy = fw::getDataProxy<TaskDataProxy>();
    proxy.taskRiskList.edit()[task->taskid] = *task;
    proxy.taskRiskList.notify();
    // Set after the list, so whoever reacts to the new spending task already finds it there.
    if (task->type == Task::TASK_RISK_TYPE::CONSUME) proxy.newResumeTask = task;
}

void TaskCommand::handle32012(const p32::sc_32012& push) {
    // The withdrawn task is never stored, so there is nothing to erase and nobody to notify.
    if (push.taskid() == TaskDataProxy::DELTE_TASK_ID) return;
    auto& list = fw::getDataProxy<TaskDataProxy>().taskRiskList;
    list.edit().erase(push.taskid());
    list.notify();
}

}  // namespace gm
