/*
 * Shows one tab of a set as down by first putting the "up" picture on all and then the "down"
 * picture on the chosen one. Which tab is down is kept only in the pictures.
 */
#include "ui/choices/tab_button.h"

#include "framework/error.h"
#include "framework/util/lists.h"

namespace gm::Common {

TabButton::TabButton(std::string downImage, std::string upImage, std::vector<std::shared_ptr<pf::Image>> widgetTable)
    : _downImage(std::move(downImage)), _upImage(std::move(upImage)), _widgetTable(std::move(widgetTable)) {
    if (_widgetTable.empty()) throw fw::Error("tab button,the button number must not be zero");
    setAllTabUp();
}

void TabButton::addEventListenerTabButton(std::function<void()> callFunc, int tabNumber) {
    pf::Image& tab = *_widgetTable.at(tabNumber - 1);
    // A tab marked hidden keeps the touch state it has, and any other is made touchable, so marks
    // must be set before the listeners are added.
    tab.setTouchEnabled(!_hideIndexTable.contains(tabNumber) || tab.isTouchEnabled());
    tab.setOnTap(_scope.makeHandle([this, tabNumber, callFunc = std::move(callFunc)] {
        setTabButtonDown(tabNumber);
        callFunc();
    }));
}

void TabButton::setAllTabUp() {
    for (const auto& tab : _widgetTable) tab->setPicture(_upImage);
}

void TabButton::setTabButtonDown(int tabNumber) {
    setAllTabUp();
    // A number without a tab leaves all tabs up.
    if (const auto* tab = fw::elementAt(_widgetTable, tabNumber)) (*tab)->setPicture(_downImage);
}

void TabButton::setTabButtonEnabled(bool enabled) {
    for (pf::Image* tab : unmarkedTabs()) tab->setTouchEnabled(enabled);
}

void TabButton::setTabButtonVisible(bool visible) {
    for (pf::Image* tab : unmarkedTabs()) tab->setVisible(visible);
}

std::vector<pf::Image*> TabButton::unmarkedTabs() const {
    std::vector<pf::Image*> tabs;
    for (int number = 1; number <= std::ssize(_widgetTable); ++number) {
        if (!_hideIndexTable.contains(number)) tabs.push_back(_widgetTable[number - 1].get());
    }
    return tabs;
}

}  // namespace gm::Common
