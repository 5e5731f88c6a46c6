// A guild as the lists show it, and the player's own with its members, log and work posts.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "protocol/id64.h"

namespace p33 {
class log_detail;
class sc_33000;
class union_base;
class union_member;
class union_member_attr;
class WorkInfo;
}  // namespace p33
namespace tables {
struct WorkTemplate;
}

namespace gm::Union {

/// A member or an applicant.
struct UnionMemberVo {
    explicit UnionMemberVo(const p33::union_member& detail);
    void update(const p33::union_member_attr& detail);

    Id64 id;
    std::string nickName;
    fw::Property<int> lvl;
    fw::Property<int> job;
    fw::Property<std::int64_t> leaveTime;  ///< 0 while online
    std::int64_t joinTime = 0;
    fw::Property<int> power;
    fw::Property<int> exp;  ///< guild experience contributed
    fw::Property<int> todayExp;

    std::string jobString() const;
};
using MemberPtr = std::shared_ptr<UnionMemberVo>;
using MemberList = std::vector<MemberPtr>;

/// Null when the list has no such player.
MemberPtr findMember(const MemberList& members, Id64 id);

struct UnionLog {
    explicit UnionLog(const p33::log_detail& detail);

    /// One line of plain text with its line feed; empty for an unknown kind of entry.
    std::string txt;
};

/// The guild levels and the player levels at which a work post opens beyond the first.
inline constexpr std::array<int, 3> POST_GUILD_LEVELS{2, 4, 6};
inline constexpr std::array<int, 3> POST_PLAYER_LEVELS{40, 60, 80};
/// The most work posts that a player can have: the first and one at each of those levels.
inline constexpr std::size_t MOST_WORK_POSTS = 1 + POST_GUILD_LEVELS.size() + POST_PLAYER_LEVELS.size();

/// A post where a hero works for the guild.
struct WorkVo {
    enum Status { IDLE = 0, WORKING = 1, NO_JOB = 2 };

    explicit WorkVo(const p33::WorkInfo& info);

    int pos = 0;
    int id = 0;  ///< the job; 0 before one is drawn
    int status = IDLE;
    Id64 heroId;
    std::int64_t endTime = 0;
    bool hasHeroCanWork = false;  ///< the work screen's own note

    /// Seconds left, never negative.
    std::int64_t timestamp() const;
    /// Null without a job, or for an unknown one.
    const tables::WorkTemplate* getTemplate() const;
    /// "30分钟", "6小时"; empty without a template.
    std::string maxWorkTime() const;
};

class UnionBaseVo {
public:
    enum JoinType { NEEDS_APPROVAL = 1, FREE = 2 };

    explicit UnionBaseVo(const p33::union_base& detail);
    virtual ~UnionBaseVo() = default;
    /// Everything but the id, the name and the order.
    void update(const p33::union_base& detail);

    int id = 0;
    std::string name;
    fw::Property<std::string> shortName;
    fw::Property<int> lvl;  ///< write it with `setLvl`
    int expMax = 0;
    fw::Property<int> exp;
    int memberLimit = 0;
    int joinType = 0;
    int joinLvl = 0;
    fw::Property<bool> applied;
    fw::Property<int> iconId;
    fw::Property<bool> waitDismiss;
    fw::Property<std::string> desc;
    int order = 0;  ///< in the top list

    void setLvl(int level);
    virtual int memberCount() const { return _memberCount; }

private:
    int _memberCount = 0;
};
using UnionPtr = std::shared_ptr<UnionBaseVo>;
using UnionList = std::vector<UnionPtr>;

class UnionDetailVo : public UnionBaseVo {
public:
    explicit UnionDetailVo(const p33::sc_33000& answer);

    fw::Property<MemberList> memberList;
    fw::Property<MemberList> applyList;
    int applyIndex = 0;  ///< the version of `applyList`
    fw::Property<std::vector<UnionLog>> logList;
    std::map<int, WorkVo> workList;  ///< by position, at most `MOST_WORK_POSTS`
    /// A post at `pos` may be kept: it is listed, or the list has room for another.
    bool hasRoomFor(int pos) const { return workList.contains(pos) || workList.size() < MOST_WORK_POSTS; }
    /// A post is free. Raised only by the run's first work list; a change also announces the proxy's `workState`.
    fw::Property<bool> hasWorkStation;

    int memberCount() const override { return static_cast<int>(memberList->size()); }
    /// Null while the list lacks the player; once found, the same member for the record's life.
    MemberPtr myMember() const;
    std::string logString() const;

    void updateSingleWorkInfo(const p33::WorkInfo& info);
    bool isHeroOnWork() const;
    bool employs(Id64 heroId) const;

private:
    mutable MemberPtr _myMember;  ///< list rows ask for it on every redraw
};
using MyUnionPtr = std::shared_ptr<UnionDetailVo>;

}  // namespace gm::Union
