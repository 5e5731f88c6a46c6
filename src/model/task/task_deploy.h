// A task's go button: walks the player to where the task is done, opens that screen and starts the task's guide.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/task/task_record.h"

namespace tables {
struct TaskRisk;
}

namespace gm::Task::TaskDeploy {

/// Says which table names the guide: the story tasks' or the adventure tasks'.
enum class GO_BTN_TYPE { TASK_BTN = 1, RISK_BTN };

// The actions that the client itself reports as done.
inline constexpr std::string_view OPEN_UI_TEAM = "open_ui_team";
inline constexpr std::string_view OPEN_UI_SKILL = "open_ui_skill";
inline constexpr std::string_view NPC_TALK = "npc_talk";

inline constexpr char MAIN_TASK_BTN_PIC_NORMAL[] = "85_98_airen.png";

void handle(const TaskRecord& taskInfo, GO_BTN_TYPE goBtnType = GO_BTN_TYPE::TASK_BTN);
/// The go button of an adventure task.
void handle(const tables::TaskRisk& row);

/// Opens the task's navigation guide, if it has one.
void excuteGuide(int taskID, GO_BTN_TYPE btnType = GO_BTN_TYPE::TASK_BTN);

/// Nothing for a task without a row.
std::optional<std::string> getMainTaskBtnPicByAction(const TaskRecord& taskInfo);

}  // namespace gm::Task::TaskDeploy
