// The screen of the player's team: the five member rows, the goal, the 16-cell formation, and the buttons that run
// the team. It hands back to the team platform when the team is gone.
#pragma once

#include "framework/view.h"
#include "model/team/team_records.h"
#include "ui/lists/row_list.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

namespace gm::Team {

class MyTeamMemberList;
class MyTeamUserItem;
class TeamDataProxy2;

class MyTeamView : public fw::View {
public:
    MyTeamView();
    ~MyTeamView() override;
    void initialize() override;
    /// No guide step points into this screen: one aimed at it finds nothing and ends.
    Targets getGuideTargetByChildIndex(const GuideInfo&) override { return {}; }

    MyTeamMemberList* formation() const { return _formation.get(); }

private:
    void finalize() override;
    void onTeam(const TeamPtr& team);
    void bindTeam(const TeamPtr& team);
    void showGoal();
    void onPause();
    void onQuit();
    void onAutoMatch();
    void onApply();
    void onLeaderSet();

    TeamDataProxy2& _proxy;
    TeamPtr _team;
    fw::Scope _teamScope;
    std::shared_ptr<pf::Button> _pause, _autoMatch;
    std::shared_ptr<pf::Label> _count, _goal;
    std::shared_ptr<Common::RowList<MyTeamUserItem>> _members;
    std::unique_ptr<MyTeamMemberList> _formation;
};

}  // namespace gm::Team
