// The hero board: its activities in category tabs, a list of them, and the chosen one's own tab beside the list.
#pragma once

#include <map>

#include "framework/view.h"
#include "model/armory/armory_routes.h"
#include "platform/widgets/label.h"
#include "ui/lists/row_list.h"

namespace tables {
struct Armory;
}

namespace gm {
class TabGroup;
struct ActivityNotice;
}  // namespace gm

namespace gm::Armory {

class GiveHeroView;
class HeroCall;

/// One activity of the list: its caption, highlight and red mark.
struct ActivityCell {
    explicit ActivityCell(pf::Widget& item);

    pf::Widget& widget;
    std::shared_ptr<pf::Widget> button, highlight, notice;
    std::shared_ptr<pf::Label> caption;
    int activityId = 0;
};

class ArmoryView : public fw::View {
public:
    explicit ArmoryView(ArmoryArgs args);
    void initialize() override;

    /// Switches to a category, counted from 1; the free heroes' link asks for the first.
    void onClickTabGroup(int category);
    void onCloseClick() { closeView(); }

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override;
    /// The cell of that activity, on screen or not; null when it is not listed.
    pf::WidgetPtr getActTabById(int activityId);
    pf::WidgetPtr getHeroCallViewCallOnceBtn() const;
    pf::WidgetPtr getHeroBtn(int giveIndex) const;

    /// The activity whose tab is shown, or 0.
    int selectedActivity() const { return _selectedId; }

private:
    void finalize() override;
    void readActivities();
    void markTabs();
    void fillCell(ActivityCell& cell, int index);
    void onItemClick(int activityId);
    void openTab(int activityId);
    void onNoticeArmoryView(const ActivityNotice& notice);

    int _openId;
    std::optional<int> _params;
    std::map<int, std::string> _captions;
    std::map<int, std::vector<const tables::Armory*>> _byCategory;
    std::map<int, int> _categoryOf;
    std::map<int, bool> _notices;
    int _category = 1;
    std::vector<const tables::Armory*> _activities;
    int _selectedId = 0;
    std::shared_ptr<TabGroup> _tabs;
    std::shared_ptr<Common::RowList<ActivityCell>> _list;
    std::shared_ptr<fw::View> _tab;
};

}  // namespace gm::Armory
