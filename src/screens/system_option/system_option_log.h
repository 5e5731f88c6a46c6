// The settings' second tab: a welcome line and the release notes, every section shown with its points.
#pragma once

#include "screens/system_option/option_panel.h"

namespace pf {
class ListView;
}

namespace gm::SystemOption {

class SystemOptionLog : public OptionPanel {
protected:
    std::string_view layout() const override { return "ui/new_system_option_log.json"; }
    void build() override;

private:
    std::shared_ptr<pf::ListView> _list;
};

}  // namespace gm::SystemOption
