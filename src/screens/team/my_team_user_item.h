// One of the five member rows of the my-team screen: head, level and name, fashion and power, kept current.
#pragma once

#include <memory>

#include "framework/scope.h"
#include "model/team/team_records.h"
#include "platform/widgets/widget.h"

namespace pf {
class Label;
}

namespace gm::Team {

class TeamMemberIcon;

class MyTeamUserItem {
public:
    static constexpr int TEAM_MIRROR_COUNT = 5;  ///< rows, which is the team size

    explicit MyTeamUserItem(pf::Widget& item);
    ~MyTeamUserItem();
    MyTeamUserItem(MyTeamUserItem&&) = delete;

    /// Null for an empty row, whose head opens the invite menu.
    void show(const TeamPtr& team, UserPtr member);

private:
    void clear();
    void onTapHead();
    void onTouchEmptyCell();

    std::shared_ptr<pf::Widget> _head;
    std::shared_ptr<pf::Label> _levelName, _fashion, _estimate;
    std::shared_ptr<pf::Widget> _powerCaption, _emptyTip;
    UserPtr _memberVo;  ///< null for an empty row
    std::unique_ptr<TeamMemberIcon> _icon;
};

/// "Lv.40 晨星", with "(镜像)" for a mirror.
std::string levelAndName(const TeamMemberUserVo2& member);

}  // namespace gm::Team
