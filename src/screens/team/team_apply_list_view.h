// The leader's list of players who asked to join: accept one at a time, or clear them all.
#pragma once

#include "framework/view.h"
#include "model/team/team_records.h"
#include "ui/lists/row_list.h"

namespace pf {
class Label;
}

namespace gm::Util {
class UIUserIcon;
}

namespace gm::Team {

class TeamDataProxy2;

class TeamApplyListItem {
public:
    explicit TeamApplyListItem(pf::Widget& item);
    void show(const TeamMemberUserVo2& applicant);

private:
    std::shared_ptr<pf::Widget> _head, _agree;
    std::shared_ptr<pf::Label> _levelName, _fashion, _estimate;
    std::shared_ptr<Util::UIUserIcon> _icon;
};

class TeamApplyListView : public fw::View {
public:
    TeamApplyListView();
    void initialize() override;

private:
    void showList();

    TeamDataProxy2& _proxy;
    TeamPtr _team;
    std::shared_ptr<Common::RowList<TeamApplyListItem>> _list;
};

}  // namespace gm::Team
