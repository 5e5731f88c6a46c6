// The line-up screen: the formation tab, and the state command that moves fighters while the screen is open.
#pragma once

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/star/star_routes.h"

namespace gm {
class TabGroup;
class GuideSlideView;
}  // namespace gm

namespace gm::Totem {
class TotemTab;
}

namespace gm::Star {

class StarTabViewI;

class StarMainView : public fw::View {
public:
    enum VIEW_TAB { STAR_MAP = 1, TOTEM = 2 };
    static constexpr int TOTEM_SYSTEM = 6100;

    explicit StarMainView(StarMainArgs args);
    ~StarMainView() override;
    void initialize() override;

    int tabIndex() const { return _tabIndex; }
    StarTabViewI* formationTab() const { return _formation.get(); }
    Totem::TotemTab* totemTab() const { return _totem.get(); }

    void removeSlideGuideView();
    /// A new totem tab on that slot.
    void changeToTab2(int slot);
    bool hasSlideGuide() const { return _slideGuide != nullptr; }

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return nullptr; }
    pf::WidgetPtr getTargetItemByIndex(int templateId) const;
    pf::WidgetPtr getShangZhenBtn(const GuideInfo& info) const;
    pf::WidgetPtr getTotemItem(int slot) const;
    pf::WidgetPtr getMaterialCell(int index) const;

private:
    void finalize() override;
    void onClickTabGroup(int index);
    void initTabView();
    void updateStarData();
    void floatingWarning(int result);
    void showGuide();
    void updateNoticeWidget();
    void showTab(int index);
    bool offersTotems() const;

    int _tabIndex;
    bool _isSceneOpen;
    int _style;
    std::shared_ptr<TabGroup> _tabs;
    int _askedTab;
    std::shared_ptr<StarTabViewI> _formation;
    std::shared_ptr<Totem::TotemTab> _totem;
    fw::Timer _guideTimer;
    std::unique_ptr<GuideSlideView> _slideGuide;
    pf::WidgetPtr _guidedClose;  ///< what a guide presses for the close button
};

}  // namespace gm::Star
