// The features that the server has opened for the player, and the queue of their announcements.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/data_proxy.h"
#include "model/core/unlocks.h"

namespace gm::System {

class SystemVO {
public:
    void updateSystem(int systemId, bool opened) { _opened[systemId] = opened; }
    bool isOpened(int systemId) const;

private:
    std::map<int, bool> _opened;
};

class SystemDataProxy : public fw::DataProxy {
public:
    SystemDataProxy();

    fw::Signal<> systemOpenUpdate;
    fw::Signal<> mainViewOpenUpdate;  ///< right after `systemOpenUpdate`
    fw::Signal<> appleSystemOpen;

    /// The systems whose fly-in view is still to show, oldest first.
    std::deque<int> showOpenViewSystemIDList;

    bool isSystemOpened(int systemId) const { return _systems.isOpened(systemId); }
    void updateSystemWithId(int systemId, bool opened);
    void notifySystemOpen() const;

    /// Nothing for a system without a row.
    std::optional<OpenConditions> getOpenCondition(int systemId) const;

    /// Whether the system has a fly-in view.
    bool judgeCanShowOpenView(int systemId) const;
    /// Replaces the queue, and starts on it once no story or battle runs.
    void showSystemOpenView(const std::vector<int>& systemIds);
    /// Opens "SystemOpenView" for the next system of the queue, unless it is open: it calls this when it closes.
    void showNextOpenView();

    /// The view of each unlock tip, in table order.
    const std::vector<std::string>& getOpenTipViews();

private:
    SystemVO _systems;
    std::optional<std::vector<std::string>> _tipViews;
};

}  // namespace gm::System
