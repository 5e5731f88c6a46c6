/*
 * Keeps which systems are open and shows their announcements one at a time. `updateSystemWithId`
 * stores a state without sending the general signals, so the caller follows one or more updates
 * with `notifySystemOpen`. Announcements pass through a queue that `showNextOpenView` takes from,
 * one system per call.
 */
#include "model/core/system_data_proxy.h"

#include "model/core/constants.h"
#include "model/core/route.h"
#include "model/core/world_status.h"
#include "tables/t_system_open_template_table.h"
#include "tables/t_system_open_tips_table.h"

namespace gm::System {

// A system that was never reported counts as closed.
bool SystemVO::isOpened(int systemId) const {
    const auto found = _opened.find(systemId);
    return found != _opened.end() && found->second;
}

SystemDataProxy::SystemDataProxy() : DataProxy("gm.System.SystemDataProxy") {}

void SystemDataProxy::updateSystemWithId(int systemId, bool opened) {
    _systems.updateSystem(systemId, opened);
    // Sent on each update that says open, even if the system was open already.
    if (opened && systemId == SYSTEM_ID::APPLE_GARDEN) appleSystemOpen.notify();
}

void SystemDataProxy::notifySystemOpen() const {
    systemOpenUpdate.notify();
    mainViewOpenUpdate.notify();
}

std::optional<OpenConditions> SystemDataProxy::getOpenCondition(int systemId) const {
    const auto* row = tables::find(&tables::SystemOpenTemplate::systemId, systemId);
    if (!row) return std::nullopt;
    OpenConditions conditions;
    for (const auto& condition : row->openCondition) conditions.push_back({condition.kind, condition.value});
    return conditions;
}

bool SystemDataProxy::judgeCanShowOpenView(int systemId) const {
    const auto* row = tables::find(&tables::SystemOpenTemplate::systemId, systemId);
    return row && !row->viewIconName.empty();
}

void SystemDataProxy::showSystemOpenView(const std::vector<int>& systemIds) {
    // The newest announcement replaces what still waits of an earlier one.
    showOpenViewSystemIDList.clear();
    for (const int systemId : systemIds) {
        // Systems without an icon are left out: of 3, 5 and 7, with no icon for 5, the queue gets
        // 3 and 7.
        if (judgeCanShowOpenView(systemId)) showOpenViewSystemIDList.push_back(systemId);
    }
    worldStatus().runWhenIdle(makeHandle(&SystemDataProxy::showNextOpenView));
}

void SystemDataProxy::showNextOpenView() {
    // A fly-in already showing is not cut short: it opens the next one when it closes.
    if (showOpenViewSystemIDList.empty() || findView("SystemOpenView")) return;
    const int systemId = showOpenViewSystemIDList.front();
    // Taken off before the view opens, so the call made on its closing goes on to the following
    // system.
    showOpenViewSystemIDList.pop_front();
    openView("SystemOpenView", {systemId});
}

const std::vector<std::string>& SystemDataProxy::getOpenTipViews() {
    // The table is read on the first call only; the `optional` tells a list not yet read from an
    // empty one.
    if (!_tipViews) {
        _tipViews.emplace();
        for (const auto* tip : tables::all<tables::SystemOpenTips>()) _tipViews->push_back(tip->view);
    }
    return *_tipViews;
}

}  // namespace gm::System
