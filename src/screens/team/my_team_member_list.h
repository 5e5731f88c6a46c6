// The team's formation on the my-team screen: every unit stands in the cell of its position, and the leader drags
// units to other cells.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "framework/scope.h"
#include "model/team/team_records.h"
#include "platform/widgets/widget.h"

namespace gm::Team {

class TeamDataProxy2;
class TeamMemberIcon;

class MyTeamMemberList {
public:
    static constexpr int MAX_MEMBER_NUM = 16;
    using Cells = std::array<pf::WidgetPtr, MAX_MEMBER_NUM>;  ///< cell i + 1 is position i + 1

    /// The touch layer goes on `parent`, over the cells.
    MyTeamMemberList(pf::Node& parent, Cells cells, TeamPtr team);
    ~MyTeamMemberList();
    MyTeamMemberList(const MyTeamMemberList&) = delete;
    MyTeamMemberList& operator=(const MyTeamMemberList&) = delete;

    /// Builds the icons again from the team's units; a drag in progress ends.
    void rebulid();
    const std::vector<std::unique_ptr<TeamMemberIcon>>& icons() const { return _icons; }

private:
    struct Drag {
        TeamMemberIcon* icon = nullptr;
        int startPos = 0;
        pf::Vec2 iconAt{};
        pf::WidgetPtr cell;
    };

    void build();
    void clear();
    void placeIcon(TeamMemberIcon& icon, int pos);
    bool beginDrag(const pf::Touch& touch);
    void onTouch(const pf::Touch& touch);
    void endDrag(std::optional<pf::Vec2> dropAt);
    TeamMemberIcon* iconAt(pf::Vec2 world) const;
    /// The position of the cell under the point, or 0.
    int cellAt(pf::Vec2 world) const;

    Cells _cells;
    TeamPtr _team;
    std::vector<std::unique_ptr<TeamMemberIcon>> _icons;
    std::shared_ptr<pf::Widget> _touchLayer;
    std::optional<Drag> _drag;
    fw::Scope _scope;
};

}  // namespace gm::Team
