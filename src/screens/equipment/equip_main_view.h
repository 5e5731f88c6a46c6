// The forge: the hero strip on the left, and tabs to wear, strengthen, upgrade, inlay and dress the shown hero.
#pragma once

#include <map>
#include <memory>

#include "framework/view.h"
#include "model/equipment/equipment_routes.h"
#include "screens/equipment/forge_tab.h"

namespace gm {
class TabGroup;
}

namespace gm::Common {
class HeroInfoView;
enum class HeroEventType;
}  // namespace gm::Common

namespace gm::Equipment {

class EquipMainView : public fw::View {
public:
    enum TAB { DRESS = 1, STRENGTHEN, UPGRADE, INLAY, FASHION };

    /// A tab outside 1 to 5 is reported and the wear tab shows; so does a tab that is not open, or the fashion tab for
    /// a hero. A hero who is not on the line-up gives way to the player.
    explicit EquipMainView(EquipMainArgs args = {});
    void initialize() override;

    int currentTab() const { return _curTab; }
    ForgeTab* tab(int index) const;

    /// 1 the tab button of the step's number, 2 the head of that hero template (1: the player), 3 the cell of that
    /// equipment template, 4 the wear tab's put-on button for it, 5 the strengthen button, 6 that gem slot, 7 close.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("View/BtnClose"); }
    TipTargets getSystemOpenGuideTargets() override;

private:
    void finalize() override;
    void addEventHandlers();
    std::vector<Hero::Fighter> heroList() const;
    void updateTabGroup();
    void onTabClick(int index);
    void changeTabView(int index);
    void refreshTabView();
    void onHeroEvent(Common::HeroEventType kind, const Hero::Fighter& hero, const Pack::ItemPtr& equip,
                     std::optional<int> cell);
    /// The answer goes to the tab that asked, current or not.
    void routeAnswer(int index, int code);

    int _curTab;
    std::optional<Id64> _heroId;
    std::map<int, std::unique_ptr<ForgeTab>> _tabs;
    std::optional<int> _cellPos;
    int _putOnAsker = DRESS;
    std::shared_ptr<Common::HeroInfoView> _strip;
    std::shared_ptr<TabGroup> _tabRow;
};

}  // namespace gm::Equipment
