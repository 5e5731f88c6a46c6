// The town's team strip: while the player is in a team, a team button and, folded out beside it, the heads of the
// team's players with buttons to look at the team, leave it, and step away or come back.
#pragma once

#include <memory>
#include <vector>

#include "framework/scope.h"
#include "model/team/team_records.h"
#include "platform/widgets/widget.h"

namespace gm::Team {

class TeamDataProxy2;
class TeamMemberIcon;

class MyTeamPlugin {
public:
    /// `parent` stays alive until the plugin ends.
    explicit MyTeamPlugin(pf::Node& parent);
    ~MyTeamPlugin();
    MyTeamPlugin(const MyTeamPlugin&) = delete;
    MyTeamPlugin& operator=(const MyTeamPlugin&) = delete;

    /// Null while the player is in no team.
    const pf::WidgetPtr& getPanel() const { return _panel; }
    bool isStripShown() const { return _stripShown; }

private:
    void onTeam(const TeamPtr& team);
    void build(const TeamPtr& team);
    void tearDown();
    void showHeads(const TeamPtr& team);
    void applyStrip();

    TeamDataProxy2& _proxy;
    pf::Node& _parent;
    bool _stripShown = true;
    TeamPtr _team;  ///< the record the strip shows
    pf::WidgetPtr _panel, _strip, _catcher, _alone;
    std::vector<pf::WidgetPtr> _buttons;
    std::vector<std::unique_ptr<TeamMemberIcon>> _heads;
    fw::Scope _watch;
    fw::Scope _scope;
};

}  // namespace gm::Team
