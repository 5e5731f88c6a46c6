// The settings' third tab: the timed activities, each with a box that asks to be reminded of it.
#pragma once

#include <vector>

#include "screens/system_option/option_panel.h"

namespace pf {
class CheckBox;
}

namespace gm::SystemOption {

class SystemOptionNotice : public OptionPanel {
protected:
    std::string_view layout() const override { return "ui/new_system_option_notice.json"; }
    void build() override;

private:
    struct Row {
        int id;
        std::shared_ptr<pf::CheckBox> box;
    };

    void onToggle(bool ticked);

    std::vector<Row> _rows;
};

}  // namespace gm::SystemOption
