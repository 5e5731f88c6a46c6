// The compound screen: heroes from fragments, gems and totem elements, one tab each, each made at its first showing.
#pragma once

#include <map>
#include <memory>

#include "framework/view.h"
#include "model/compound/compound_routes.h"
#include "screens/compound/compound_tab.h"

namespace gm {
class TabGroup;
}

namespace gm::Compound {

class MainView : public fw::View {
public:
    /// A tab outside 1 to 3 is reported and the first shows; a tab that is not open yet gives way to the first open.
    explicit MainView(CompoundArgs args = {});
    void initialize() override;

    /// The guide's target is the tab button at the position that its step names.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("frame/BtnClose"); }
    pf::NodePtr getPopAnimationNode() override { return child("frame"); }

    int currentTab() const { return _curTab; }

private:
    void finalize() override;
    void addEventHandlers();
    void chooseTab(int button);
    void showCurrentTab();
    Tab* current() const;
    void onFragmentUpdate();
    void onGemstoneAnswer(int result);

    int _curTab;
    std::vector<int> _openTabs;  ///< by button position
    std::map<int, std::unique_ptr<Tab>> _tabs;
    DataProxy& _proxy;
    std::shared_ptr<TabGroup> _tabRow;
    pf::WidgetPtr _content;
    int _coverZ = 0;
};

}  // namespace gm::Compound
