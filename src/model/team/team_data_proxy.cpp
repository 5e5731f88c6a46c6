/*
 * Holds the player's team and applies to it what TeamCommand2 receives. vo is null without a team,
 * so the methods check it, directly or through inTeam and getMemberVoById, before they touch a
 * member. Changes are written into observable fields, and joining, leaving, a new leader and
 * temporary absence also post a line to the team chat. The crossSite flags depend on the leader,
 * so markCrossSite runs again whenever the team, its users or its leader change.
 */
#include "model/team/team_data_proxy.h"

#include <algorithm>
#include <tuple>

#include "framework/binding/announce.h"
#include "model/activity/announcements.h"
#include "model/core/character_vo.h"
#include "model/core/markup.h"
#include "model/core/model_paths.h"
#include "model/core/prompts.h"
#include "model/core/team_links.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/friend/friend_data_proxy.h"
#include "model/team/team_command.h"
#include "model/team/team_config.h"
#include "platform/base/log.h"
#include "protocol/p41.pb.h"
#include "tables/t_team_activity_table.h"

namespace gm::Team {
namespace {

using namespace Team2::Config;

enum Text {
    I_AM_AWAY = 1006,
    AWAY_AFTER_BATTLE = 1007,
    AWAY = 1043,
    BACK = 1044,
    LEFT = 1045,
    LEADS = 1046,
    JOINED = 1047
};

// The name is chosen by a player, so it is escaped to keep its characters from being read as
// markup in the line.
void sendTeamSystemMessage(Text tipId, const std::string& name) {
    Activity::postTeamLine(Util::fileText("txtteam", tipId, {escapeMarkup(name)}));
}

// The toast is for the player's own absence only, and its text differs during a fight. The chat
// line goes out for every user, both on leaving and on coming back.
void setTempLeave(TeamMemberUserVo2& user, bool isAway) {
    user.inTempLeave = isAway;
    if (isAway && user.isMe()) {
        const bool isFighting = worldStatus().inBattle() == BattleState::STATE_FIGHTING;
        prompts().toast(Util::fileText("txtteam", isFighting ? AWAY_AFTER_BATTLE : I_AM_AWAY));
    }
    sendTeamSystemMessage(isAway ? AWAY : BACK, user.nickname);
}

/// Every member but the player, whose own unit stands for him. A member's record names no career, so each is shown
/// in the player's own.
std::vector<Companion> companionsIn(const TeamVo2& team) {
    std::vector<Companion> companions;
    for (const UserPtr& user : team.userList()) {
        if (user->isMe()) continue;
        const auto model =
            Util::getCharacterModel(Util::getCharacterVO().career, user->sex, Util::ModelType::BATTLE, user->star());
        // A member for whom no model is found is left out of the companions.
        if (model) companions.push_back({user->nickname, model->id});
    }
    return companions;
}

}  // namespace

TeamDataProxy2::TeamDataProxy2() : DataProxy("Team.TeamDataProxy2") {}

void TeamDataProxy2::initialize() {
    _net = &fw::addGlobalCommand<TeamCommand2>(*this);
    for (const auto* row : tables::all<tables::TeamActivity>()) activityList.emplace_back(*row);

    // These are functions, not stored values, so each call sees the team of that moment. Each
    // checks inTeam before it reads vo.
    teamLinks().hasTeam = [this] { return inTeam(); };
    teamLinks().isLeader = [this] { return inTeam() && vo()->iAmLeader(); };
    teamLinks().presentCount = [this] { return inTeam() ? vo()->presentCount() : 0; };
    teamLinks().companions = [this] { return inTeam() ? companionsIn(*vo()) : std::vector<Companion>(); };
}

// Searches users and heroes alike. A non-null result also proves that vo is set, which
// changeMemberAttr and swapPos rely on.
MemberPtr TeamDataProxy2::getMemberVoById(Id64 id) const {
    if (!inTeam()) return nullptr;
    for (const MemberPtr& member : vo()->memberList()) {
        if (member->id == id) return member;
    }
    return nullptr;
}

// The pointer leads into activityList itself, so changes made through it show there; an unknown
// type gives null.
TeamActivityVo2* TeamDataProxy2::getActivityVoByType(int actType) {
    for (TeamActivityVo2& activity : activityList) {
        if (activity.type == actType) return &activity;
    }
    return nullptr;
}

void TeamDataProxy2::changeTeam(const p41::TeamInfo& teamInfo) {
    // A team id of 0 means that the player has no team.
    if (teamInfo.team_id() == 0) return leaveTeam();
    vo = std::make_shared<TeamVo2>(teamInfo);
    // Needs the new vo in place, since it reads the leader and the users from there.
    markCrossSite();
}

void TeamDataProxy2::leaveTeam() {
    vo = nullptr;
    applyCount = 0;
}

void TeamDataProxy2::markCrossSite() const {
    const UserPtr leader = inTeam() ? vo()->leaderVo : nullptr;
    if (!leader) return;
    // A user counts as cross-site when his site differs from the leader's, not from the player's:
    // with the leader on site 1, users on 1 and 2 get false and true.
    for (const UserPtr& user : vo()->userList()) user->crossSite = user->site != leader->site;
}

void TeamDataProxy2::addMember(const p41::sc_41007& joined) {
    // The local pointer keeps this team alive to the end, even if a listener woken by notify
    // replaces vo.
    const TeamPtr team = vo;
    if (!team) return pf::log(name(), "addMember without a team");
    for (const auto& user : joined.user_list()) {
        team->addMember(user);
        sendTeamSystemMessage(JOINED, user.nickname());
    }
    if (!joined.user_list().empty()) {
        team->userList.notify();
        markCrossSite();
    }
    for (const auto& hero : joined.hero_list()) team->addMember(hero);
    if (!joined.hero_list().empty()) team->heroList.notify();
    // Comes last, so that listeners to the joint list find both users and heroes added.
    team->memberList.notify();
}

void TeamDataProxy2::removeMember(const p41::sc_41008& left) {
    const TeamPtr team = vo;
    if (!team) return pf::log(name(), "removeMember without a team");
    for (const auto& id : left.user_list()) {
        const UserPtr user = team->findUser(Id64::from(id));
        if (!user) continue;
        // When the player himself is among those who left, the whole team goes and the rest of the
        // message no longer matters.
        if (user->isMe()) return leaveTeam();
        team->removeUser(user->id);
        // The local pointer keeps the user's record alive after removeUser, so his name can still
        // be read.
        sendTeamSystemMessage(LEFT, user->isMirror ? user->nickname + "(镜像)" : user->nickname);
    }
    if (!left.user_list().empty()) team->userList.notify();
    for (const auto& id : left.hero_list()) team->removeHero(Id64::from(id));
    if (!left.user_list().empty() || !left.hero_list().empty()) team->heroList.notify();
    team->memberList.notify();
}

// Called only from changeMemberAttr, which has already found the user in the team, so vo is set.
// setLeader must precede markCrossSite, which compares sites with the new leader's.
void TeamDataProxy2::changeLeader(const UserPtr& leader) {
    applyCount = 0;
    vo()->setLeader(leader);
    sendTeamSystemMessage(LEADS, leader->nickname);
    markCrossSite();
    vo()->sortUserList();
}

// Moves this member only; whoever already stands at newPos stays there. swapPos is the one that
// trades places.
void TeamDataProxy2::updatePos(Id64 id, int newPos) {
    if (const MemberPtr member = getMemberVoById(id)) member->pos = newPos;
}

void TeamDataProxy2::changeMemberAttr(Id64 id, int attrType, int attrValue) {
    const MemberPtr member = getMemberVoById(id);
    if (!member) return;
    if (attrType == ATTR_TYPE_POS) updatePos(id, attrValue);
    // Position and star apply to heroes as well as users, so they are handled before the lookup
    // below, which ends the method for anyone who is not a user.
    if (attrType == ATTR_TYPE_TEMP_STAR) member->star = attrValue;

    const UserPtr user = vo()->findUser(id);
    if (!user) return;
    switch (attrType) {
        case ATTR_TYPE_LEADER: return changeLeader(user);
        case ATTR_TYPE_ESTIMATE: return user->estimate.set(attrValue);
        case ATTR_TYPE_TEMP_LVL: return user->lvl.set(attrValue);
        case ATTR_TYPE_TEMP_FASHION: return user->fashionId.set(attrValue);
        case ATTR_TYPE_TEMP_LEAVE: return setTempLeave(*user, attrValue == 1);
        default: return;
    }
}

// Trades places with whoever holds newPos: moving a member from 2 to 5 sends the one at 5 to 2. If
// 5 is empty, only the one member moves.
void TeamDataProxy2::swapPos(Id64 id, int newPos) {
    const MemberPtr moved = getMemberVoById(id);
    if (!moved) return;
    const int oldPos = moved->pos;
    moved->pos = newPos;
    for (const MemberPtr& other : vo()->memberList()) {
        // The moved member already has newPos by now, so he must be excluded or he could be sent
        // back to his old place.
        if (other != moved && other->pos() == newPos) return other->pos.set(oldPos);
    }
}

void TeamDataProxy2::flushApplyList(const p41::sc_41014& applicants) {
    // Only the leader keeps a list of applicants; for others the answer is dropped.
    if (!inTeam() || !vo()->iAmLeader) return;
    std::vector<UserPtr> users;
    for (const auto& user : applicants.user_list()) users.push_back(std::make_shared<TeamMemberUserVo2>(user));
    // Stored before the list is announced, so that a listener who asks again already sends the new
    // version.
    vo()->applyVersion = applicants.version();
    fw::announce(vo()->applyList, std::move(users));
}

/// A count that repeats the last one still announces itself: an open list asks again on each.
void TeamDataProxy2::flushApplyCount(int count) {
    if (!inTeam()) return;
    if (applyCount() == count) return applyCount.notify();
    applyCount = count;
}

void TeamDataProxy2::flushTeamMatchState(int actType, int lvlMin, int lvlMax) {
    if (!inTeam()) return;
    vo()->matchType = actType;
    vo()->matchLvlMin = lvlMin;
    vo()->matchLvlMax = lvlMax;
}

void TeamDataProxy2::flushCanHireMemberList(const p41::sc_41024& hires) {
    if (!inTeam()) return;
    const auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    std::vector<HireEntry> entries;
    for (const auto& hire : hires.hire_list()) {
        // Only users found among the player's friends are kept; the others in the answer are
        // skipped.
        if (const auto* record = friends.searchOneFriend(Id64::from(hire.user_id())))
            entries.push_back({*record, hire.times()});
    }
    // Compared from left to right, larger first: a friend whose coupleId is the player, then
    // times, level and estimate. Times 3 at level 40 comes before times 1 at level 80, yet the
    // player's partner comes before both.
    const auto standing = [](const HireEntry& entry) {
        const Friend::FriendVO& who = entry.friendVo;
        return std::tuple(Util::getCharacterVO().isMe(who.coupleId), entry.times, who.level, who.estimate);
    };
    // Entries that are equal in all four keep the order of the server's answer.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const auto& a, const auto& b) { return standing(a) > standing(b); });
    vo()->canHireMemberList = std::move(entries);
}

void TeamDataProxy2::flushActivity(const p41::sc_41010& counts) {
    for (const auto& info : counts.activity_list()) {
        // A type without a row in the activity table is skipped, and activities that the message
        // does not mention keep their earlier counts.
        if (TeamActivityVo2* activity = getActivityVoByType(info.type())) activity->flush(info);
    }
}

}  // namespace gm::Team
