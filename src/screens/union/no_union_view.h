// The guild window of a player in no guild: advised guilds, founding one, the search and the top guilds.
#pragma once

#include <memory>

#include "screens/union/union_panel.h"

namespace gm {
class TabGroup;
}

namespace gm::Union {

class NoUnionView : public fw::Scope {
public:
    enum Tab { ADVICE = 1, CREATE, SEARCH, TOP };

    explicit NoUnionView(pf::Widget& panelLayer);
    ~NoUnionView() override;

    void onTouchTabBtn(int index);

private:
    pf::Widget* _panelLayer;
    std::shared_ptr<TabGroup> _tabs;
    PanelSwitch _panels;
};

}  // namespace gm::Union
