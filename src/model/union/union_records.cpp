/*
 * Turns the server's guild messages into the records that the screens read. A constructor takes in
 * a whole message, and `update` later rewrites the fields that may change; both go through the
 * same helper, so absent fields get the same defaults on either path. The player's own guild adds
 * members, log and work posts to the common part.
 */
#include "model/union/union_records.h"

#include <algorithm>

#include "framework/binding/announce.h"
#include "model/core/character_vo.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/union/union_config.h"
#include "model/union/union_events.h"
#include "platform/base/log.h"
#include "protocol/p33.pb.h"
#include "tables/t_guild_lv_table.h"
#include "tables/t_work_template_table.h"

namespace gm::Union {
namespace {

constexpr int DEFAULT_JOIN_LEVEL = 40;
constexpr int HOUR = 3600;
enum LogKind { APPROVED = 1, APPOINTED = 2, KICKED = 3 };

// User 1 is the acting officer and user 2 the player concerned; position 1 is the officer's job
// and position 2 the newly given one. An unknown kind gives an empty text, so `logString` adds no
// blank line for it.
std::string lineOf(const p33::log_detail& entry) {
    const std::string byOfficer =
        entry.user_name_2() + "被 " + Config::jobType2Txt(entry.user_pos_1()) + " " + entry.user_name_1();
    switch (entry.opt_type()) {
        case APPROVED: return entry.user_name_1() + "批准" + entry.user_name_2() + "加入了公会\n";
        case APPOINTED: return byOfficer + "任命为 " + Config::jobType2Txt(entry.user_pos_2()) + "\n";
        case KICKED: return byOfficer + "踢出公会\n";
        default: return {};
    }
}

// A template because the two messages are separate types with the same accessors; a field read
// here must exist in both.
template <class Detail>
void readProgress(UnionMemberVo& member, const Detail& detail) {
    member.lvl = detail.has_lvl() ? detail.lvl() : 1;
    member.leaveTime = detail.leave_time();
    member.power = detail.estimate();
    member.exp = detail.exp();
    member.todayExp = detail.today_exp();
}

}  // namespace

UnionMemberVo::UnionMemberVo(const p33::union_member& detail)
    : id(Id64::from(detail.id())),
      nickName(detail.has_nickname() ? detail.nickname() : "_nickName"),
      job(detail.has_job() ? detail.job() : Config::JOB_NEW_MEMBER),
      joinTime(detail.join_time()) {
    readProgress(*this, detail);
}

void UnionMemberVo::update(const p33::union_member_attr& detail) {
    readProgress(*this, detail);
}

std::string UnionMemberVo::jobString() const {
    return Config::jobType2Txt(job);
}

MemberPtr findMember(const MemberList& members, Id64 id) {
    const auto found = std::find_if(members.begin(), members.end(), [id](const auto& each) { return each->id == id; });
    return found == members.end() ? nullptr : *found;
}

UnionLog::UnionLog(const p33::log_detail& detail) : txt(lineOf(detail)) {}

WorkVo::WorkVo(const p33::WorkInfo& info)
    : pos(info.pos()),
      id(info.id()),
      status(info.status()),
      heroId(Id64::from(info.partner_id())),
      endTime(info.timestamp()) {}

std::int64_t WorkVo::timestamp() const {
    // With an end time of 1000, a server time of 940 gives 60, and 1005 gives 0 instead of -5.
    return std::max<std::int64_t>(endTime - Util::getServerTime(), 0);
}

const tables::WorkTemplate* WorkVo::getTemplate() const {
    return id == 0 ? nullptr : tables::find(&tables::WorkTemplate::id, id);
}

std::string WorkVo::maxWorkTime() const {
    const auto* job = getTemplate();
    if (!job) return {};
    // The time is in seconds: 1800 gives 30 minutes and 21600 gives 6 hours. Dividing by a double
    // keeps part minutes, so 90 gives 1.5.
    if (job->work_time < HOUR) return formatText("%s分钟", {job->work_time / 60.0});
    return formatText("%d小时", {job->work_time / HOUR});
}

UnionBaseVo::UnionBaseVo(const p33::union_base& detail) : id(detail.id()), name(detail.name()) {
    update(detail);
}

void UnionBaseVo::update(const p33::union_base& detail) {
    shortName.edit() = detail.short_name();
    setLvl(detail.lvl());
    memberLimit = detail.member_limit();
    joinType = detail.join_type();
    // An absent level becomes 40, but a 0 that was sent stays 0.
    joinLvl = detail.has_join_lvl() ? detail.join_lvl() : DEFAULT_JOIN_LEVEL;
    fw::announce(applied, detail.applied() == 1);
    iconId.edit() = detail.has_icon_id() ? detail.icon_id() : 1;
    fw::announce(waitDismiss, detail.wait_dismiss() == 1);
    _memberCount = detail.member_count();
    desc.edit() = detail.desc().empty() ? "这个会长很懒，什么也没有写下。" : detail.desc();
}

// `expMax` is set before `lvl`, so code that reacts to the new level finds its limit in place. A
// level without a table row keeps the previous limit.
void UnionBaseVo::setLvl(int level) {
    if (level == lvl()) return;
    if (const auto* row = tables::find(&tables::GuildLv::level, level)) expMax = row->exp;
    lvl = level;
}

UnionDetailVo::UnionDetailVo(const p33::sc_33000& answer) : UnionBaseVo(answer.union_info().base_info()) {
    exp = answer.exp();
    for (const auto& member : answer.member_list())
        memberList.edit().push_back(std::make_shared<UnionMemberVo>(member));
}

MemberPtr UnionDetailVo::myMember() const {
    // A miss is not kept, so the search is repeated until the list has the player.
    if (!_myMember) _myMember = findMember(memberList, Util::getCharacterVO().id);
    return _myMember;
}

std::string UnionDetailVo::logString() const {
    std::string text;
    for (const UnionLog& entry : logList()) text += entry.txt;
    return text;
}

void UnionDetailVo::updateSingleWorkInfo(const p33::WorkInfo& info) {
    const WorkVo post(info);
    // The most is 1 + 3 + 3 = 7. With seven posts listed, news of one of them still replaces it,
    // while an eighth position is dropped without an event.
    if (!hasRoomFor(post.pos)) return pf::log("Union", "a work post beyond the most a player can have is dropped");
    // The whole post is replaced, so `hasHeroCanWork` falls back to false. This comes before the
    // event, so that listeners find the new post in the list.
    workList.insert_or_assign(post.pos, post);
    sendStateEvent(UNION_EVENT.UPDATE_SINGLE_WORK_INFO, post);
}

bool UnionDetailVo::isHeroOnWork() const {
    // Goes by the status alone: a post whose time has run out still counts until its status
    // changes.
    return std::any_of(workList.begin(), workList.end(),
                       [](const auto& post) { return post.second.status == WorkVo::WORKING; });
}

bool UnionDetailVo::employs(Id64 heroId) const {
    // An empty post has the id zero, and so has the record that stands for the player.
    return !heroId.isZero() && std::any_of(workList.begin(), workList.end(),
                                           [heroId](const auto& post) { return post.second.heroId == heroId; });
}

}  // namespace gm::Union
