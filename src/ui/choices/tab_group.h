// The tab bar: a row or a column of tabs, of which exactly one is selected.
//
//     _tabs = child("frame/tabs")->add<TabGroup>(TabGroup::Names{"全部", "装备"});
//     _tabs->setCheckBoxClickFunc(makeHandle(&PackView::showPage));
#pragma once

#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

namespace gm {

/// A row stands on the group's origin and runs right, 6 apart; the default tabs are 128 x 48. It swallows the touches
/// up to 100 above its tabs, so add it before what lies there. A column hangs from the origin, centred on it; its
/// default tabs are 144 x 64. Tabs count from 1, and the first is selected at the start.
class TabGroup : public pf::Panel {
public:
    using Names = std::vector<std::string>;
    enum Direction { HORIZONTAL = 1, VERTICAL = 2 };
    static constexpr char CHECK_BOX_BTN_NAME[] = "CHECK_BOX_BTN_NAME";

    explicit TabGroup(Names btnNameT = {}, Direction direction = HORIZONTAL, std::string normalPic = {},
                      std::string selectedPic = {});

    /// Runs when another tab is tapped.
    void setCheckBoxClickFunc(std::function<void(int index)> callback) { _clickCallback.set(std::move(callback)); }
    /// Calls back even when that tab was selected already. Does nothing when there is no such tab.
    void setSelectedIndex(int index, bool execCallback = true);
    int getCurTabIdx() const { return _selected; }

    /// Null when there is no such tab.
    pf::WidgetPtr getBtnByIndex(int index) const;
    std::vector<pf::WidgetPtr> getBtnList() const;
    std::shared_ptr<pf::Label> getTabName(int index) const;

    void showNotice(int tabIdx = 1, bool show = false);
    void banOnClickEvent();
    void finalize() { removeFromParent(); }

protected:
    void initialize() override;

private:
    struct Tab {
        std::shared_ptr<pf::Image> picture;
        std::shared_ptr<pf::Label> tabName;
    };

    void addTab(const std::string& text);
    void setLook(const Tab& tab, bool selected) const;

    Names _tabNameT;
    Direction _direction;
    std::string _normalPicPath;
    std::string _selectPicPath;
    std::vector<Tab> _tabBtns;
    int _selected = 1;
    pf::Handler<void(int)> _clickCallback;
};

}  // namespace gm
