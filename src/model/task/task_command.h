// Carries the task messages, and runs the tasks' scripts one step at a time.
#pragma once

#include <map>

#include "framework/command.h"
#include "model/task/task_record.h"
#include "model/task/task_script.h"

namespace p32 {
class sc_32000;
class sc_32002;
class sc_32010;
class sc_32011;
class sc_32012;
}  // namespace p32

namespace gm {

class TaskCommand : public fw::Command {
public:
    /// Where a veteran's answer is cached: "true" plays the beginner guides, "false" skips them.
    static constexpr char EXCUTE_GUIDE_KEY[] = "TaskCommandexcuteguide";

    TaskCommand();
    void initialize() override;

    /// Starts the task's script at the next frame.
    static void SendTaskUpdate(const TaskPtr& record);
    /// The task's running step has ended. The next starts at once, or with `delay` at the next frame.
    static void SendScriptEnd(std::optional<int> taskId, bool delay = false);
    /// False pauses the scripts and true resumes them, on the counter of `guidePauses()`.
    static void Enable(bool enable);
    /// Asks for the main and branch tasks.
    static void sendTaskInfoReq();
    /// Claims the reward of a main or branch task.
    static void send32001(int taskid);

    /// Asks for the adventure tasks of one type.
    void send32010(int type);
    /// Claims an adventure task's reward.
    void send32013(int type, int taskid);

private:
    // Messages.
    void handleProtocol_32000(const p32::sc_32000& message);
    void handleProtocol_32002(const p32::sc_32002& message);
    void handle32010(const p32::sc_32010& answer);
    void handle32011(const p32::sc_32011& push);
    void handle32012(const p32::sc_32012& push);
    void send32003();

    // The script runner.
    void addScriptHandlers();
    void TaskUpdate(const TaskPtr& record);
    void DoScriptId(int taskId);
    void DoScriptEnd(int taskId);
    void startWhenIdle(const ScriptStep& step, int taskId);
    void startPendingTask();
    void checkExcuteGuideCondition(const ScriptStep& step, int taskId);
    void ExecuteScriptAction(const ScriptStep& step, int taskId);
    void showGuide(int guideId, int taskId);
    const std::optional<std::string>& excuteGuideKey();

    /// The steps left of each task's script. An empty list stays, so that a begin script runs only once.
    std::map<int, std::vector<ScriptStep>> _taskTab;
    std::optional<int> _pendingTaskid;  ///< the last task to be refused a step during a pause
    std::optional<std::string> _excuteGuideKey;
};

}  // namespace gm
