// The guild window of a member: four tabs, the guild's card above the first two, and the buttons to its activities.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "screens/union/union_panel.h"

namespace gm {
class TabGroup;
}

namespace gm::Union {

class MyUnionInfo;
class UnionMainView;

/// The first tab: the shop and the guild's activities, each with its notice mark.
class MyUnion : public UnionPanel {
public:
    explicit MyUnion(pf::Widget& panelLayer);

    pf::WidgetPtr getUnionTrialBtn() const { return button("UnionTrial"); }
    pf::WidgetPtr getUnionWorkBtn() const { return button("UnionWork"); }

private:
    pf::WidgetPtr button(std::string_view name) const;
    void mark(std::string_view name, bool shown) const;
};

class MyUnionMain : public fw::Scope {
public:
    enum Tab { MY_UNION = 1, MEMBERS, TOP, BEAST };

    MyUnionMain(pf::Widget& panelLayer, UnionMainView& window);
    ~MyUnionMain() override;

    void onTabChanged(int index);
    pf::WidgetPtr getUnionTrialBtn() const;
    pf::WidgetPtr getUnionWorkBtn() const;

private:
    void setFlag(const std::string& key, bool value);

    pf::Widget* _panelLayer;
    UnionMainView* _window;
    std::shared_ptr<TabGroup> _tabs;
    std::unique_ptr<MyUnionInfo> _info;
    PanelSwitch _panels;
    std::map<std::string, bool> _flags;
};

/// The notice marks of the first tab and its buttons.
bool workNotice();
bool bossNotice();
bool battleNotice();

}  // namespace gm::Union
