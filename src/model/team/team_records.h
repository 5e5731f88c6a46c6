// The player's team, its players and their heroes, and the activities of the team platform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "model/friend/friend_vo.h"

namespace p41 {
class ActivityInfo;
class HeroInfo;
class TeamInfo;
class UserInfo;
}  // namespace p41
namespace tables {
struct TeamActivity;
}

namespace gm::Team {

struct TeamActivityVo2 {
    explicit TeamActivityVo2(const tables::TeamActivity& row);
    void flush(const p41::ActivityInfo& detail);

    int type = 0;
    std::string name;
    int suggestMinLvl = 0;
    int suggestMaxLvl = 0;
    fw::Property<int> leaderCount;  ///< waiting to be matched
    fw::Property<int> memberCount;
    fw::Property<bool> inAutoMatch;

    /// "建议等级: 32 ~ 59".
    std::string suggest() const;
};

struct TeamMemberBaseVo2 {
    virtual ~TeamMemberBaseVo2() = default;

    Id64 id;
    int quality = 0;
    fw::Property<int> star;
    fw::Property<int> pos;  ///< on the team's formation, from 1

    /// The player's own id, or that of the player who brought the hero.
    virtual Id64 playerId() const { return id; }
};

struct TeamMemberHeroVo2 : TeamMemberBaseVo2 {
    explicit TeamMemberHeroVo2(const p41::HeroInfo& detail);

    int templateId = 0;
    Id64 userId;

    Id64 playerId() const override { return userId; }
};

/// A player of the team, or an applicant.
struct TeamMemberUserVo2 : TeamMemberBaseVo2 {
    explicit TeamMemberUserVo2(const p41::UserInfo& detail);

    std::string nickname;
    fw::Property<int> lvl;
    fw::Property<int> fashionId;  ///< an item template
    fw::Property<bool> isLeader;  ///< write it with the team's `setLeader`
    std::string site;             ///< the home server
    int sex = 0;
    fw::Property<int> estimate;
    fw::Property<bool> inTempLeave;
    fw::Property<bool> crossSite;  ///< from another server than the leader
    bool isMirror = false;

    /// The fashion's name; empty without one.
    std::string fashion() const;
    bool isMe() const;
};

using MemberPtr = std::shared_ptr<TeamMemberBaseVo2>;
using UserPtr = std::shared_ptr<TeamMemberUserVo2>;
using TeamHeroPtr = std::shared_ptr<TeamMemberHeroVo2>;

/// A friend whose mirror can be hired.
struct HireEntry {
    Friend::FriendVO friendVo{};
    int times = 0;  ///< hires left
};

class TeamVo2 {
public:
    explicit TeamVo2(const p41::TeamInfo& detail);

    int id = 0;
    fw::Property<int> matchType;  ///< 0 for none
    fw::Property<int> matchLvlMin;
    fw::Property<int> matchLvlMax;
    fw::Property<bool> inMatch;

    /// Changed only by the operations below; the proxy announces them after each batch.
    fw::Property<std::vector<UserPtr>> userList;  ///< in display order
    fw::Property<std::vector<TeamHeroPtr>> heroList;
    fw::Property<std::vector<MemberPtr>> memberList;  ///< both kinds, as they were added
    UserPtr leaderVo;
    fw::Property<bool> iAmLeader;

    fw::Property<std::vector<UserPtr>> applyList;
    int applyVersion = 0;
    fw::Property<std::vector<HireEntry>> canHireMemberList;

    // Kept for the screens.
    fw::Property<int> selectIndex;     ///< the `indexOf` the member being dragged; 0 for none
    std::int64_t worldInviteTime = 0;  ///< on the timer manager's clock
    std::int64_t unionInviteTime = 0;

    /// "无" without a target.
    std::string matchName() const;
    UserPtr myVo() const;
    UserPtr findUser(Id64 userId) const;
    /// The position of the member's player in `userList`; if absent, 0 for a hero and -1 for a player.
    int indexOf(const TeamMemberBaseVo2& member) const;
    int mirrorCount() const;
    int tempLeaveCount() const;
    /// The players, mirrors included, who are not away.
    int presentCount() const { return static_cast<int>(userList->size()) - tempLeaveCount(); }
    int crossSiteCount() const;

    void addMember(const p41::UserInfo& detail);
    void addMember(const p41::HeroInfo& detail);
    /// With the heroes that the player brought.
    void removeUser(Id64 userId);
    void removeHero(Id64 heroId);
    void setLeader(const UserPtr& leader);
    /// The leader, the player, then the stronger.
    void sortUserList();
};

using TeamPtr = std::shared_ptr<TeamVo2>;

}  // namespace gm::Team
