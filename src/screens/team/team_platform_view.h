// The team screen of a player without a team: the team activities with their waiting counts, matching for one of
// them, creating a team, and the cheering heroes.
#pragma once

#include "framework/view.h"
#include "ui/lists/row_list.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

namespace gm::Team {

class TeamDataProxy2;
struct TeamActivityVo2;

/// One activity; its bindings follow the activity it shows now.
class TeamPlatformItem {
public:
    explicit TeamPlatformItem(pf::Widget& item);
    void show(TeamActivityVo2& activity);

private:
    void showMatching(bool matching);

    std::shared_ptr<pf::Label> _name, _tips, _waiting, _matchTips;
    std::shared_ptr<pf::Button> _match;
    fw::Scope _scope;
};

class TeamPlatformView : public fw::View {
public:
    TeamPlatformView();
    void initialize() override;
    /// No guide step points into this screen: one aimed at it finds nothing and ends.
    Targets getGuideTargetByChildIndex(const GuideInfo&) override { return {}; }

private:
    TeamDataProxy2& _proxy;
    std::shared_ptr<Common::RowList<TeamPlatformItem>> _list;
};

}  // namespace gm::Team
