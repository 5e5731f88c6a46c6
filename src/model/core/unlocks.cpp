/*
 * Answers whether a system is unlocked and words what unlocks it. The open state and the condition
 * list come from SystemDataProxy, while the tip is composed from the system's row in the template
 * table. checkSystemOpened joins the two: it tests the state and, on refusal, toasts the tip.
 */
#include "model/core/unlocks.h"

#include <algorithm>
#include <map>

#include "framework/util/strings.h"
#include "model/core/prompts.h"
#include "model/core/system_data_proxy.h"
#include "model/core/texts.h"
#include "tables/t_system_open_template_table.h"
#include "tables/t_task_table.h"

namespace gm::Util {
namespace {

OpenConditions conditionsOf(int systemId) {
    return fw::getDataProxy<System::SystemDataProxy>().getOpenCondition(systemId).value_or(OpenConditions());
}

/// The main task that leads to this one; the task itself when none does.
const tables::Task* taskToFinish(int taskId) {
    constexpr int MAIN_TASK = 1;
    // If task 6 lists 7 in its cfg_next, asking for 7 returns task 6, so the tip names the task to
    // complete. The first match wins.
    for (const tables::Task* task : tables::where(&tables::Task::cfg_type, MAIN_TASK)) {
        if (std::ranges::count(task->cfg_next, taskId) > 0) return task;
    }
    return tables::find(&tables::Task::cfg_id, taskId);
}

}  // namespace

bool isSystemOpened(int systemId) {
    return fw::getDataProxy<System::SystemDataProxy>().isSystemOpened(systemId);
}

SystemOpenState classifySystemOpenBySystemId(int systemId) {
    if (isSystemOpened(systemId)) return {.opened = true};
    return {.conditions = conditionsOf(systemId)};
}

std::optional<int> getSystemOpenConditionValueWithTypeId(const OpenConditions& conditions, int kind) {
    const auto found = std::ranges::find(conditions, kind, &OpenCondition::kind);
    return found == conditions.end() ? std::nullopt : std::optional(found->value);
}

int getSystemOpenLevel(int systemId) {
    const OpenConditions conditions = conditionsOf(systemId);
    // The kind is not looked at, so the number is a level only where the level condition stands
    // first.
    return conditions.empty() ? 0 : conditions.front().value;
}

std::optional<std::string> getSystemOpenTip(int systemId) {
    const auto* row = tables::find(&tables::SystemOpenTemplate::systemId, systemId);
    if (!row) return std::nullopt;
    std::map<int, int> values;
    // Of two conditions of one kind the later value wins here.
    for (const auto& condition : row->openCondition) values[condition.kind] = condition.value;

    std::vector<std::string> pieces;
    if (values.contains(OpenCondition::LEVEL))
        pieces.push_back(textWithStringID("TEXT_SYSTEM_OPEN_TIP_LEVEL", {values[OpenCondition::LEVEL]}));
    if (values.contains(OpenCondition::TASK)) {
        if (const tables::Task* task = taskToFinish(values[OpenCondition::TASK]))
            pieces.push_back(textWithStringID("TEXT_SYSTEM_OPEN_TIP_TASK", {task->cfg_name}));
    }
    // The level piece precedes the task piece whatever the row's order. With neither, only 开启 and
    // the name remain.
    return fw::join(pieces, "并") + "开启" + row->systemName;
}

bool checkSystemOpened(int systemId) {
    if (isSystemOpened(systemId)) return true;
    if (const auto tip = getSystemOpenTip(systemId)) prompts().toast(*tip);
    return false;
}

}  // namespace gm::Util
