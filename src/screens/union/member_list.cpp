/*
 * Fills the guild's member list, sorts it by office, and offers on each member the actions that
 * the viewer's own job allows. A touch on a row goes from openMenu to memberMenu for the texts,
 * and the chosen text is turned back into an action for runMemberAction. Removals and job changes
 * then pass through confirmThen before anything is sent, while a talk opens the chat at once. Each
 * row binds to its member's fields and so follows them without a reload; a change of the list
 * itself reloads the rows.
 */
#include "screens/union/member_list.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "ui/choices/button_list.h"
#include "ui/icons/user_icon.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Union {
namespace {

using namespace Config;

constexpr std::int64_t NEW_MEMBER_SECONDS = 24 * 60 * 60;

MyUnionPtr guild() {
    return unionProxy().myUnion();
}

int myJob() {
    const auto me = guild() ? guild()->myMember() : nullptr;
    return me ? me->job() : 0;
}

// Runs onOk only for button 1, which is OK. The guild is tested when the answer comes and not when
// the question is put, since it may be lost while the dialog stands open.
void confirmThen(std::string title, std::string text, std::function<void()> onOk) {
    prompts().confirm({.text = std::move(text),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose =
                           [onOk](const Answer& answer) {
                               if (answer.button == 1 && unionProxy().hasUnion()) onOk();
                           },
                       .title = std::move(title)});
}

void kick(const UnionMemberVo& member) {
    const bool longGone = TimeText::passTime(member.leaveTime()).type == TimeText::LastSeen::Type::LONG_AGO;
    // Half the member's experience, rounded up: 101 gives 50.5 and so 51. A member last seen long
    // ago costs nothing. The figure serves the question only; the request carries just the id.
    const int loss = longGone ? 0 : fw::toInt(std::ceil(member.exp() * 0.5));
    std::string text = fmt::format("踢除{}将损失{}公会经验，是否继续？", member.nickName, loss);
    if (member.job() != JOB_MEMBER) text += "\n 对方为现任公会" + member.jobString();
    confirmThen("剔除成员", text, [id = member.id] { unionProxy().net().send33010(id); });
}

void changeJob(const UnionMemberVo& member, int job) {
    std::string text;
    switch (job) {
        case JOB_VLEADER: text = "确定要任命" + member.nickName + "为公会副会长吗？"; break;
        case JOB_OLDMAN: text = "确定要任命" + member.nickName + "为公会元老吗？"; break;
        case JOB_MEMBER: text = "确定将" + member.nickName + "降职为普通成员吗？"; break;
        // Handing over the leadership is the default case, so any job not named above would be
        // asked about as such. An ordinary member as the heir adds a second warning.
        default:
            text = "确定要把会长一职转让给" + member.nickName + "吗？";
            if (member.job() == JOB_MEMBER) text += member.nickName + "目前只是普通成员\n 确定其可以胜任会长一职吗？";
    }
    // The id and job are copied, so the request does not need the member's record to outlive the
    // dialog.
    confirmThen("", text, [id = member.id, job] { unionProxy().net().send33008(id, job); });
}

}  // namespace

// Puts a new member at the bottom; other jobs keep their number, and a higher number stands for a
// higher office.
int rankOfJob(int job) {
    return job == JOB_NEW_MEMBER ? 0 : job;
}

std::vector<std::string> memberMenu(int viewerJob, int memberJob) {
    // A new member manages nobody; the member's job is compared as the number it is, so the new-member job
    // stands above every office and only the leader's own rules reach it.
    const int viewer = rankOfJob(viewerJob);
    const int member = memberJob;
    // Talking is open to whoever looks. For a leader and a vice leader the list becomes talk,
    // elder, ordinary member, kick and leader; the offer of vice leader is left out because the
    // member holds that job.
    std::vector<int> actions = {MEMBER_CTL_TALK};
    if (viewer == JOB_LEADER && member != JOB_VLEADER) actions.push_back(MEMBER_CTL_TO_VLEADER);
    if (viewer > member && viewer > JOB_OLDMAN && member != JOB_OLDMAN) actions.push_back(MEMBER_CTL_TO_OLDMAN);
    if (viewer > member && member != JOB_MEMBER) actions.push_back(MEMBER_CTL_TOMEMBER);
    if (viewer > member) actions.push_back(MEMBER_CTL_KICK);
    if (viewer == JOB_LEADER && member != JOB_LEADER) actions.push_back(MEMBER_CTL_TO_LEADER);
    std::vector<std::string> texts;
    // The menu hands back the text and not a position, so each text must lead back to its own
    // action through ctrlTxt2Type.
    for (const int action : actions) texts.push_back(ctrlType2Txt(action));
    return texts;
}

void sortMembers(MemberList& members) {
    std::stable_sort(members.begin(), members.end(), [](const MemberPtr& left, const MemberPtr& right) {
        const auto key = [](const UnionMemberVo& member) {
            // Compared from left to right and highest first: office, then level, then the two
            // halves of the id. Of two elders at levels 50 and 42 the one at 50 comes first, and
            // the id settles equal levels, so the order does not depend on how the list arrived.
            return std::tuple(rankOfJob(member.job()), member.lvl(), member.id.high, member.id.low);
        };
        return key(*left) > key(*right);
    });
}

void runMemberAction(int action, const UnionMemberVo& member) {
    switch (action) {
        case MEMBER_CTL_TALK:
            CHITCHAT_VIEW.open({.tabIndex = ChitchatConst::CHANNEL_CHAT,
                                .chaterInfo = Chitchat::ChaterInfo{member.id, member.nickName}});
            return;
        case MEMBER_CTL_KICK: return kick(member);
        case MEMBER_CTL_TO_VLEADER: return changeJob(member, JOB_VLEADER);
        case MEMBER_CTL_TO_OLDMAN: return changeJob(member, JOB_OLDMAN);
        case MEMBER_CTL_TOMEMBER: return changeJob(member, JOB_MEMBER);
        case MEMBER_CTL_TO_LEADER: return changeJob(member, JOB_LEADER);
        default: return;
    }
}

void MyUnionMember::show(const MemberPtr& member, int index) {
    // Lets go of the previous member's fields before anything else; otherwise their changes would
    // still be written into a row that now shows someone else. It comes before the null test so
    // that a hidden row follows nobody.
    _bindings.resetScope();
    _member = member;
    _index = index;
    _box->setVisible(member != nullptr);
    if (!member) return;
    const bool mine = guild() && guild()->myMember() == member;
    showPerson(member->id, member->nickName, !mine);
    _box->child("SelectedPanel")->setVisible(mine);
    _bindings.bind(member->lvl, [this](int level) { label("LabelLvl")->setText(fmt::format("Lv.{}", level)); });
    _bindings.bind(member->leaveTime, [this](std::int64_t leaveTime) {
        const TimeText::LastSeen seen = TimeText::passTime(leaveTime);
        label("LabelTime")->setText(seen.text);
        label("LabelTime")->setTextColor(Util::colorWithId(seen.color));
    });
    // The whole record is captured, not just the job, because showJob also needs the time of
    // joining and the job's text.
    _bindings.bind(member->job, [this, member] { showJob(*member); });
    _bindings.bind(member->exp, [this](int exp) { label("LabelExp")->setText(fmt::format("公会经验：{}", exp)); });
    _bindings.bind(member->todayExp,
                   [this](int exp) { label("LabelTodayExp")->setText(fmt::format("今日所得：{}", exp)); });
    _bindings.bind(member->power, [this](int power) { label("LabelPower")->setText(fmt::format("战斗力:{}", power)); });
    // An ordinary member does not see when others were last online. The viewer's job is read once
    // at each fill and is not bound.
    label("LabelTime")->setVisible(myJob() != JOB_MEMBER);
}

void MyUnionMember::showJob(const UnionMemberVo& member) {
    const auto job = label("LabelJob");
    const bool ordinary = member.job() == JOB_MEMBER;
    // Only an ordinary member can count as new, and only for less than a day: 82800 seconds after
    // joining the mark shows, at exactly 86400 it is gone and the label is hidden.
    const bool fresh = ordinary && Util::getServerTime() - member.joinTime < NEW_MEMBER_SECONDS;
    job->setVisible(!ordinary || fresh);
    job->setText(fresh ? "新成员" : member.jobString());
    job->setTextColor(Util::colorWithId(FONT_COLOR::BROWN));
}

void MyUnionMember::openMenu(pf::Vec2 point) const {
    // The player's own row has no menu. memberMenu relies on this, as it sees only the two jobs
    // and would offer a leader the post of vice leader on his own row.
    if (!_member || Util::getCharacterVO().isMe(_member->id)) return;
    const auto texts = memberMenu(myJob(), _member->job());
    // Held weakly, so an open menu does not keep the record alive; if it is gone by the time of
    // the choice, nothing happens.
    const std::weak_ptr<UnionMemberVo> member = _member;
    Util::ButtonList::show(nullptr, point, texts, [member](int, const std::string& text) {
        if (const auto chosen = member.lock(); chosen && unionProxy().hasUnion())
            runMemberAction(ctrlTxt2Type(text), *chosen);
    });
}

// Needs a guild, which is dereferenced here unchecked. The members are sorted before the list is
// built, so that its first fill already has them in order.
UnionMemberList::UnionMemberList(pf::Widget& panelLayer) : UnionPanel(panelLayer) {
    freezeWhileListBuilds();
    adopt(pf::loadLayout("ui/new_unionmemberlist.json"));
    sortMembers(guild()->memberList.edit());
    _list = Common::RowList<MyUnionMember>::addTo(
        *root()->child("list"), {.layout = "ui/new_unionmember.json",
                                 .count = [] { return guild() ? guild()->memberCount() : 0; },
                                 .fill =
                                     [](MyUnionMember& row, int index) {
                                         const auto& members = guild()->memberList();
                                         // Rows count from 1, so row 1 shows members[0]. The
                                         // number of rows comes from memberCount() and not from
                                         // this list: with a count of 30 and 28 records, rows 29
                                         // and 30 get null and hide.
                                         row.show(index <= std::ssize(members) ? members[index - 1] : nullptr, index);
                                     },
                                 .gap = 4});
    bind(guild()->memberList, [this] {
        // Reloads at the row now in view, so that a change does not throw the reader back to the
        // top. The lower bound of 1 keeps the index valid when the list reports no row.
        const int shown = std::max(1, _list->getCurShowIndex());
        _list->reload(shown);
    });
}

}  // namespace gm::Union
