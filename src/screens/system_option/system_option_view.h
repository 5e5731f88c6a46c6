// The settings screen: a column of three tabs (sound, the update log, reminders), each a panel made on first visit.
#pragma once

#include <map>
#include <memory>

#include "framework/view.h"
#include "model/system_option/system_option_routes.h"

namespace gm {
class TabGroup;
}

namespace gm::SystemOption {

class OptionPanel;

class SystemOptionView : public fw::View {
public:
    explicit SystemOptionView(const SystemOptionArgs& args);
    ~SystemOptionView() override;
    void initialize() override;

    void showTabIndex(int index);
    int currentTab() const { return _current; }
    pf::NodePtr getPopAnimationNode() override;
    pf::WidgetPtr getCloseBtn() override;

protected:
    void finalize() override;

private:
    int _startTab;
    int _current = 0;
    std::map<int, std::unique_ptr<OptionPanel>> _panels;
    OptionPanel* _shown = nullptr;
    std::shared_ptr<TabGroup> _tabs;
};

}  // namespace gm::SystemOption
