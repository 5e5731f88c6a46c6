// The leader's dialog of the guild's badge, short name, join rule and lowest join level.
#pragma once

#include <optional>
#include <string>

#include "framework/view.h"

namespace pf {
class EditBox;
}
namespace gm {
class DropDownList;
}

namespace gm::Union {

class UnionIcon;

class UnionSettingView : public fw::View {
public:
    enum JoinRule { NEEDS_APPROVAL = 1, FREE = 2 };

    UnionSettingView();
    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;
    pf::WidgetPtr getCloseBtn() override;

    void onTouchOk();

private:
    std::shared_ptr<UnionIcon> _badge;
    std::shared_ptr<DropDownList> _joinRule;
    std::shared_ptr<pf::EditBox> _shortName;
    std::shared_ptr<pf::EditBox> _joinLevel;
};

/// The first fault of a join level as typed, or nothing.
std::optional<std::string> joinLevelFault(const std::string& typed, int openLevel);

}  // namespace gm::Union
