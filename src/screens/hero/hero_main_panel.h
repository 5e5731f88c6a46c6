// The hero screen: the hero strip on the left, and six tabs on the right that show one tab view for the shown
// member of the roster. It keeps the shown one and the tab in step, refuses the tabs that are not open yet, marks
// the tabs where something can be done now, and hands the guide its targets.
#pragma once

#include <optional>
#include <string>

#include "framework/view.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "screens/hero/hero_info_view.h"

namespace gm {
class TabGroup;
}

namespace gm::Hero {

class HeroTabView;

class HeroMainPanel : public fw::View {
public:
    explicit HeroMainPanel(HeroMainArgs arguments);
    void initialize() override;

    int rosterIndex() const { return _index; }
    Id64 heroId() const { return _heroId; }
    const std::string& tabName() const { return _tabName; }
    /// Null while no tab view is shown.
    HeroTabView* tabView() const;
    const std::shared_ptr<Common::HeroInfoView>& strip() const { return _strip; }

    void switchView(const std::string& tabName);
    void setTabGroupSelect(const std::string& tabName);
    void changeHero();
    void updateBtnTip();
    void updateInf();
    void gotoIndex(std::optional<int> index);
    void closePanel();
    void onChangeTab(const std::string& tabName);
    void getHero();

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override;
    TipTargets getSystemOpenGuideTargets() override;
    pf::WidgetPtr getLvlNeedMetiaril() const;
    pf::WidgetPtr getUpgradeExpBtn() const;
    pf::WidgetPtr getEvolutionBtn() const;
    pf::WidgetPtr getTrainBtn() const;
    pf::WidgetPtr getTrainSaveBtn() const;
    pf::WidgetPtr getSkillIcon(int skillTemplateId) const;

protected:
    void finalize() override;

private:
    void resolveShown();
    void initComponents();
    void addButtonEventListeners();
    void registerEventHandler();
    void updateTabGroup();
    void onTouchTabBtn(int tab);
    void refuseTab(int systemId);
    void closeTabView();
    void onClickLeftPanel(Common::HeroEventType kind, const Fighter& hero, const Pack::ItemPtr& equip);
    void onClickEquip(const Pack::ItemPtr& equip);
    std::vector<Fighter> stripList() const;
    Id64 idAt(int index) const;
    bool showsPlayer() const { return _index == PLAYER_INDEX; }
    HeroPtr shownHero() const;

    HeroMainArgs _arguments;
    int _index = PLAYER_INDEX;
    Id64 _heroId{};
    std::string _tabName;
    std::string _tabViewName;  ///< of the tab view shown, empty when none
    std::shared_ptr<Common::HeroInfoView> _strip;
    std::shared_ptr<TabGroup> _tabs;
};

}  // namespace gm::Hero
