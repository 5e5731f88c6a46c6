/*
 * Turns the protocol's team messages into shared records and keeps the team's lists in step.
 * `TeamVo2` adds the players, then the heroes, and then sorts the players. One record sits both in
 * the list of its kind and in `memberList`, so a change to it shows in both. Edits of the lists
 * are silent except in `sortUserList`, which announces `userList`; after the others the caller has
 * to announce.
 */
#include "model/team/team_records.h"

#include <algorithm>
#include <tuple>

#include "framework/util/lists.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/pack/check_item.h"
#include "protocol/p41.pb.h"
#include "tables/t_team_activity_table.h"

namespace gm::Team {
namespace {

template <class Detail>
void readCommon(TeamMemberBaseVo2& member, const Detail& detail) {
    member.id = Id64::from(detail.id());
    member.quality = detail.quality();
    member.star = detail.star();
    member.pos = static_cast<int>(detail.pos());
}

// A flag may be a plain bool, as `isMirror`, or a property, as `inTempLeave`; the lambda's bool
// return type turns either into its value.
template <class Flag>
int countWith(const std::vector<UserPtr>& users, Flag TeamMemberUserVo2::*flag) {
    return static_cast<int>(
        std::count_if(users.begin(), users.end(), [flag](const UserPtr& user) -> bool { return (*user).*flag; }));
}

}  // namespace

TeamActivityVo2::TeamActivityVo2(const tables::TeamActivity& row)
    : type(row.id), name(row.desc), suggestMinLvl(row.min_lv), suggestMaxLvl(row.max_lv) {}

void TeamActivityVo2::flush(const p41::ActivityInfo& detail) {
    leaderCount = detail.leader_count();
    memberCount = detail.member_count();
    inAutoMatch = detail.in_auto_match() == 1;
}

std::string TeamActivityVo2::suggest() const {
    // The table's rows end their ranges at 120, above the level cap: the suggestion ends where the level pickers and a
    // team's range do, so that the platform, the team and its goal name one range.
    return formatText("建议等级: %d ~ %d", {suggestMinLvl, std::min(suggestMaxLvl, Character::MAX_LEVEL)});
}

TeamMemberHeroVo2::TeamMemberHeroVo2(const p41::HeroInfo& detail)
    : templateId(detail.template_id()), userId(Id64::from(detail.user_id())) {
    readCommon(*this, detail);
}

// `crossSite` is not read from the message, as it depends on the leader's server; it keeps its
// default here.
TeamMemberUserVo2::TeamMemberUserVo2(const p41::UserInfo& detail)
    : nickname(detail.nickname()),
      lvl(detail.lvl()),
      fashionId(detail.fashion()),
      isLeader(detail.is_leader() == 1),
      site(detail.site()),
      sex(detail.sex()),
      estimate(detail.estimate()),
      inTempLeave(detail.temp_leave() == 1),
      isMirror(detail.is_mirror() == 1) {
    readCommon(*this, detail);
}

std::string TeamMemberUserVo2::fashion() const {
    return Pack::CheckItem::checkName(fashionId);
}

bool TeamMemberUserVo2::isMe() const {
    return Util::getCharacterVO().isMe(id);
}

TeamVo2::TeamVo2(const p41::TeamInfo& detail)
    : id(detail.team_id()),
      matchType(detail.match_type()),
      matchLvlMin(detail.match_lvl_min()),
      matchLvlMax(detail.match_lvl_max()),
      inMatch(detail.match_state() == 1) {
    for (const auto& user : detail.user_list()) addMember(user);
    for (const auto& hero : detail.hero_list()) addMember(hero);
    sortUserList();
}

std::string TeamVo2::matchName() const {
    const auto* row = tables::find(&tables::TeamActivity::id, matchType());
    return row ? row->desc : "无";
}

UserPtr TeamVo2::myVo() const {
    return findUser(Util::getCharacterVO().id);
}

UserPtr TeamVo2::findUser(Id64 userId) const {
    for (const UserPtr& user : userList()) {
        if (user->id == userId) return user;
    }
    return nullptr;
}

int TeamVo2::indexOf(const TeamMemberBaseVo2& member) const {
    const int index = fw::indexOf(userList(), findUser(member.playerId()));
    // A hero stands for its player: with players A and B, a hero of B gives 1. If B is absent, the
    // hero gives 0 and B's own record -1, so 0 does not prove that the player was found.
    return index < 0 && dynamic_cast<const TeamMemberHeroVo2*>(&member) ? 0 : index;
}

int TeamVo2::mirrorCount() const {
    return countWith(userList, &TeamMemberUserVo2::isMirror);
}

int TeamVo2::tempLeaveCount() const {
    return countWith(userList, &TeamMemberUserVo2::inTempLeave);
}

int TeamVo2::crossSiteCount() const {
    return countWith(userList, &TeamMemberUserVo2::crossSite);
}

void TeamVo2::addMember(const p41::UserInfo& detail) {
    const auto user = std::make_shared<TeamMemberUserVo2>(detail);
    userList.edit().push_back(user);
    memberList.edit().push_back(user);
    // If two players come flagged as leader, the later one wins, as `setLeader` clears the other's
    // flag.
    if (user->isLeader) setLeader(user);
}

void TeamVo2::addMember(const p41::HeroInfo& detail) {
    const auto hero = std::make_shared<TeamMemberHeroVo2>(detail);
    heroList.edit().push_back(hero);
    memberList.edit().push_back(hero);
}

void TeamVo2::removeUser(Id64 userId) {
    // `playerId` is a player's own id and a hero's owner, so one test serves all three lists.
    // `leaderVo` is not touched and holds a departed leader's record until `setLeader` replaces
    // it.
    const auto belongs = [userId](const auto& member) { return member->playerId() == userId; };
    std::erase_if(userList.edit(), belongs);
    std::erase_if(heroList.edit(), belongs);
    std::erase_if(memberList.edit(), belongs);
}

void TeamVo2::removeHero(Id64 heroId) {
    const auto found =
        std::find_if(heroList->begin(), heroList->end(), [heroId](const auto& hero) { return hero->id == heroId; });
    if (found == heroList->end()) return;
    // Must come before the erase, which invalidates `found`.
    fw::removeFirst(memberList.edit(), *found);
    heroList.edit().erase(found);
}

// Needs a record from `userList`, not null: the flag goes by pointer, so another record with the
// same id would leave nobody flagged. The display order stays as it was until `sortUserList`.
void TeamVo2::setLeader(const UserPtr& leader) {
    leaderVo = leader;
    for (const UserPtr& user : userList()) user->isLeader = user == leader;
    iAmLeader = leader->isMe();
}

void TeamVo2::sortUserList() {
    // Tuples compare from the left, and true is above false: a leader of 100, the player with 50
    // and others of 300 and 900 come out as 100, 50, 900, 300.
    const auto standing = [](const UserPtr& user) {
        return std::tuple(user->isLeader(), user->isMe(), user->estimate());
    };
    auto& users = userList.edit();
    std::stable_sort(users.begin(), users.end(),
                     [&](const auto& a, const auto& b) { return standing(a) > standing(b); });
    userList.notify();
}

}  // namespace gm::Team
