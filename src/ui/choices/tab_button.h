// Makes tabs of pictures that a layout already holds, by swapping a "down" and an "up" picture.
#pragma once

#include <set>

#include "framework/scope.h"
#include "platform/widgets/image.h"

namespace gm::Common {

/// Tabs count from 1; all start up. They stop reacting when this object ends.
class TabButton {
public:
    /// Throws for an empty list.
    TabButton(std::string downImage, std::string upImage, std::vector<std::shared_ptr<pf::Image>> widgetTable);

    /// A tap puts the tab down and calls, also when it was down already.
    void addEventListenerTabButton(std::function<void()> callFunc, int tabNumber);
    void setAllTabUp();
    void setTabButtonDown(int tabNumber);

    /// These two pass over the tabs that are marked hidden.
    void setTabButtonEnabled(bool enabled);
    void setTabButtonVisible(bool visible);
    void addHideIndex(int index) { _hideIndexTable.insert(index); }
    void removeHideIndex(int index) { _hideIndexTable.erase(index); }

private:
    std::vector<pf::Image*> unmarkedTabs() const;

    std::string _downImage;
    std::string _upImage;
    std::vector<std::shared_ptr<pf::Image>> _widgetTable;
    std::set<int> _hideIndexTable;
    fw::Scope _scope;
};

}  // namespace gm::Common
