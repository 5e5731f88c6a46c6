// The model of the player's team life: the team, the platform's activities, applicants and cheering heroes.
#pragma once

#include <map>
#include <optional>

#include "framework/data_proxy.h"
#include "model/team/team_records.h"

namespace p41 {
class sc_41007;
class sc_41008;
class sc_41010;
class sc_41014;
class sc_41024;
}  // namespace p41

namespace gm {
class TeamCommand2;
}

namespace gm::Team {

/// Whatever needs a team is ignored without one, and an id that matches nobody is skipped.
class TeamDataProxy2 : public fw::DataProxy {
public:
    TeamDataProxy2();
    void initialize() override;

    TeamCommand2& net() const { return *_net; }

    fw::Property<TeamPtr> vo;  ///< null without a team
    fw::Property<int> applyCount;
    /// One for each row of `t_team_activity_table`, for the whole run.
    std::vector<TeamActivityVo2> activityList;
    /// Hero by position; absent until the first answer. Changes come as `CHEER_INFO_UPDATE`.
    std::optional<std::map<int, Id64>> cheerList;

    bool inTeam() const { return vo() != nullptr; }
    MemberPtr getMemberVoById(Id64 id) const;
    TeamActivityVo2* getActivityVoByType(int actType);

    /// A record with the id 0 means no team.
    void changeTeam(const p41::TeamInfo& teamInfo);
    void addMember(const p41::sc_41007& joined);
    void removeMember(const p41::sc_41008& left);
    void changeMemberAttr(Id64 id, int attrType, int attrValue);
    /// Sets a member's position as the server says; unlike `swapPos`, nobody else moves.
    void updatePos(Id64 id, int newPos);
    /// Moves a member ahead of the server; whoever stood there takes the old place.
    void swapPos(Id64 id, int newPos);

    void flushApplyList(const p41::sc_41014& applicants);
    void flushApplyCount(int count);
    void flushTeamMatchState(int actType, int lvlMin, int lvlMax);
    void flushCanHireMemberList(const p41::sc_41024& hires);
    void flushActivity(const p41::sc_41010& counts);

private:
    void leaveTeam();
    void changeLeader(const UserPtr& leader);
    void markCrossSite() const;

    TeamCommand2* _net = nullptr;
};

}  // namespace gm::Team
