/*
 * Carries the guild's membership messages: requests go out through the send methods, and the
 * answers update the proxy's records, which announce their changes. initialize registers these
 * handlers together with the work and boss handlers of the same class. Joining takes two steps:
 * handle33099 notes that the player was admitted and asks for the guild, then handle33000 installs
 * it and asks for the work list. Timers and flags hold back repeated list requests, and
 * onChangeMyUnion resets them when the player gains or loses a guild.
 */
#include "model/union/union_command.h"

#include <utility>

#include "framework/binding/announce.h"
#include "framework/timer/timer_manager.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/system_option/reminders.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "protocol/p33.pb.h"

namespace gm::Union {
namespace {

constexpr int ADVICE_INTERVAL = 60;
constexpr int LOG_INTERVAL = 15;
constexpr int DISSOLVED = 2;
constexpr int NOT_ENOUGH_CRYSTALS = 32;

/// Whether `interval` seconds have passed since `lastTime`, which then becomes now.
bool takeTurn(std::int64_t& lastTime, int interval) {
    const std::int64_t now = fw::TimerManager::getInstance().curTime();
    // A refused call leaves lastTime alone, so asking often does not prolong the wait: after a
    // turn at 100 with interval 60, calls at 130 and 150 fail and 160 succeeds.
    if (now - lastTime < interval) return false;
    lastTime = now;
    return true;
}

void toastAnyError(int code) {
    if (code != 0) prompts().toast(errorId2Txt(code));
}

void inform(std::string title, std::string text) {
    prompts().confirm({.text = std::move(text), .buttons = {BUTTON::OK}, .title = std::move(title)});
}

void renewReminders(int guildLevel) {
    SystemOption::Reminders::savaDataByUnionLevelUp(guildLevel);
}

void handle33004(UnionDataProxy& proxy, UnionDetailVo& guild, const p33::sc_33004& answer) {
    toastAnyError(answer.error());
    // Short of dissolution, res 1 means that the guild is waiting to be dissolved and other values
    // that it is not.
    if (answer.res() != DISSOLVED) return fw::announce(guild.waitDismiss, answer.res() == 1);
    // Dropping the guild may release it, so the reference must not be used after this point.
    proxy.setMyUnion(nullptr);
    inform("解散公会", "公会已正式解散");
}

void handle33006(UnionDetailVo& guild, const p33::sc_33006& answer) {
    guild.shortName = answer.short_name();
    guild.iconId = answer.icon_id();
    guild.joinType = answer.join_type();
    guild.joinLvl = answer.join_lvl();
}

// Refusing all empties the list. Approving all removes only applicants who are already in the
// member list: if A and B of A, B and C were admitted, C stays. A single decision removes the one
// id.
void handle33009(UnionDetailVo& guild, const p33::sc_33009& answer) {
    toastError(answer.error());
    const bool concernsAll = answer.type() == UnionCommand::REFUSE_ALL || answer.type() == UnionCommand::APPROVE_ALL;
    const auto removed = std::erase_if(guild.applyList.edit(), [&](const MemberPtr& applicant) {
        if (answer.type() == UnionCommand::APPROVE_ALL) return findMember(guild.memberList, applicant->id) != nullptr;
        return concernsAll || applicant->id == Id64::from(answer.id());
    });
    // A decision on all is announced even if nobody was removed; a single one only if the
    // applicant was listed.
    if (concernsAll || removed > 0) guild.applyList.notify();
}

// Updates the member objects in place, so whoever shares them sees the new values. Ids not in the
// list are skipped, and nobody is added.
void handle33011(UnionDetailVo& guild, const p33::sc_33011& answer) {
    for (const auto& news : answer.member_list()) {
        if (const MemberPtr member = findMember(guild.memberList, Id64::from(news.id()))) member->update(news);
    }
}

void handle33012(UnionDetailVo& guild, const p33::sc_33012& answer) {
    // Index 0 brings no list: the applicants and the index held stay as they are.
    if (answer.index() == 0) return;
    MemberList applicants;
    for (const auto& applicant : answer.advice_list()) applicants.push_back(std::make_shared<UnionMemberVo>(applicant));
    // Stored before the list is announced, so a listener that asks again through send33012 already
    // sends the new index.
    guild.applyIndex = answer.index();
    fw::announce(guild.applyList, std::move(applicants));
}

void handle33013(UnionDetailVo& guild, const p33::sc_33013& answer) {
    guild.logList = std::vector<UnionLog>(answer.logs().begin(), answer.logs().end());
}

// A field the push leaves out keeps its value: an experience-only push is no fall to level 0.
void handle33014(UnionDetailVo& guild, const p33::sc_33014& push) {
    if (push.has_exp()) guild.exp = push.exp();
    if (!push.has_lvl()) return;
    guild.setLvl(push.lvl());
    renewReminders(push.lvl());
}

}  // namespace

UnionCommand::UnionCommand(UnionDataProxy& proxy) : Command("Union.UnionCommand"), _proxy(proxy) {}

void UnionCommand::initialize() {
    bind(_proxy.myUnion, &UnionCommand::onChangeMyUnion);
    addMembershipHandlers();
    addWorkHandlers();
    addBossHandlers();
}

void UnionCommand::addMembershipHandlers() {
    addProtocolHandler(&UnionCommand::handle33000);
    addProtocolHandler(&UnionCommand::handle33001);
    addProtocolHandler([](const p33::sc_33002& answer) { toastError(answer.res()); });
    addProtocolHandler(&UnionCommand::handle33003);
    addGuildHandler<p33::sc_33004>([this](auto& guild, auto& answer) { handle33004(_proxy, guild, answer); });
    addGuildHandler<p33::sc_33005>([](auto& guild, auto& answer) { guild.desc = answer.desc(); });
    addGuildHandler<p33::sc_33006>(handle33006);
    // Running out of crystals is the only result acted on here; other codes pass without a word.
    addProtocolHandler([](const p33::sc_33007& answer) {
        if (answer.res() == NOT_ENOUGH_CRYSTALS) prompts().queryRecharge();
    });
    addProtocolHandler(&UnionCommand::handle33008);
    addGuildHandler<p33::sc_33009>(handle33009);
    addProtocolHandler([](const p33::sc_33010& answer) { toastError(answer.error()); });
    addGuildHandler<p33::sc_33011>(handle33011);
    addGuildHandler<p33::sc_33012>(handle33012);
    addGuildHandler<p33::sc_33013>(handle33013);
    addGuildHandler<p33::sc_33014>(handle33014);
    addProtocolHandler(&UnionCommand::handle33098);
    addProtocolHandler(&UnionCommand::handle33099);
}

MyUnionPtr UnionCommand::myUnion() const {
    return _proxy.myUnion();
}

// With a guild, the limits on the lists of guilds to join are lifted, ready for the next time the
// player has none. Without one, the log's timer is cleared so that the next guild's log can be
// asked for at once.
void UnionCommand::onChangeMyUnion() {
    if (_proxy.hasUnion()) {
        _lastGetAdviceTime = 0;
        _topListRequest = false;
    } else {
        _lastGetLogTime = 0;
    }
}

void UnionCommand::send33001(int type, const std::string& key) {
    // The type is tested first, so that a search or a top list request does not use up the advice
    // list's turn.
    if (type == ADVICE_LIST && !takeTurn(_lastGetAdviceTime, ADVICE_INTERVAL)) return;
    if (type == SEARCH_LIST && key.empty()) return;
    // exchange raises the flag and returns its old value: the first request passes, later ones
    // stop here until onChangeMyUnion lowers the flag.
    if (type == TOP_LIST && std::exchange(_topListRequest, true)) return;
    p33::cs_33001 request;
    request.set_type(type);
    if (!key.empty()) request.set_key(key);
    send(request);
}

void UnionCommand::send33002(const std::string& name, const std::string& shortName, int iconId) {
    p33::cs_33002 request;
    request.set_name(name);
    request.set_short_name(shortName);
    request.set_icon_id(iconId);
    send(request);
}

void UnionCommand::send33003(int type, int id) {
    p33::cs_33003 request;
    request.set_type(type);
    request.set_id(id);
    send(request);
}

void UnionCommand::send33004(bool dismiss) {
    p33::cs_33004 request;
    request.set_res(dismiss ? 1 : 0);
    send(request);
}

void UnionCommand::send33005(const std::string& desc) {
    p33::cs_33005 request;
    request.set_desc(desc);
    send(request);
}

void UnionCommand::send33006(const std::string& shortName, int iconId, int joinType, int joinLvl) {
    p33::cs_33006 request;
    request.set_short_name(shortName);
    request.set_icon_id(iconId);
    request.set_join_type(joinType);
    request.set_join_lvl(joinLvl);
    send(request);
}

void UnionCommand::send33007(int quitType) {
    p33::cs_33007 request;
    request.set_quit_type(quitType);
    send(request);
}

void UnionCommand::send33008(Id64 id, int job) {
    p33::cs_33008 request;
    id.writeTo(*request.mutable_id());
    request.set_job(job);
    send(request);
}

void UnionCommand::send33009(int type, std::optional<Id64> id) {
    p33::cs_33009 request;
    request.set_type(type);
    // A refusal of all never carries an id, even if the caller passed one.
    if (type != REFUSE_ALL && id) id->writeTo(*request.mutable_id());
    send(request);
}

void UnionCommand::send33010(Id64 id) {
    p33::cs_33010 request;
    id.writeTo(*request.mutable_id());
    send(request);
}

// Only a member whose job may manage members gets to ask; without a guild, or before the player's
// own entry is known, nothing is sent. The index tells the server which list is already held.
void UnionCommand::send33012() {
    const MemberPtr me = myUnion() ? myUnion()->myMember() : nullptr;
    if (!me || !Config::hasPrivilege(me->job, Config::PVT_MEMBER_CTL)) return;
    p33::cs_33012 request;
    request.set_index(myUnion()->applyIndex);
    send(request);
}

// Within 15 seconds of the last request the log held is announced again instead, so a view that
// waits for the signal is still served.
void UnionCommand::send33013() {
    if (takeTurn(_lastGetLogTime, LOG_INTERVAL))
        sendNoDataCmd(33013);
    else if (const MyUnionPtr guild = myUnion())
        guild->logList.notify();
}

// The guild is installed before the work list is requested, because the handler of 33101 writes
// into it. Reminders are renewed with the limit itself, not the guild's level. The welcome appears
// only after handle33099 raised the flag, and just once, since exchange lowers it.
void UnionCommand::handle33000(const p33::sc_33000& answer) {
    if (answer.has_join() == 0) return _proxy.setMyUnion(nullptr);
    const auto guild = std::make_shared<UnionDetailVo>(answer);
    _proxy.setMyUnion(guild);
    if (guild->lvl() >= UnionDataProxy::UNION_LEVEL_LIMIT) renewReminders(UnionDataProxy::UNION_LEVEL_LIMIT);
    if (std::exchange(_applyToJoin, false)) prompts().toast("你已成功加入" + guild->name);
    send33101();
}

void UnionCommand::handle33001(const p33::sc_33001& answer) {
    UnionList guilds;
    for (const auto& entry : answer.union_list()) {
        // A guild already known is updated in place, so its applied mark and the pointers held
        // elsewhere stay valid; an unknown one gets a new object.
        UnionPtr guild = _proxy.getUnionVoFromPool(entry.id());
        if (guild)
            guild->update(entry);
        else
            guild = std::make_shared<UnionBaseVo>(entry);
        // Only the top list's order is kept, so an advice or search answer does not overwrite a
        // guild's place in it.
        if (answer.type() == TOP_LIST) guild->order = entry.order();
        guilds.push_back(std::move(guild));
    }
    switch (answer.type()) {
        case ADVICE_LIST: return fw::announce(_proxy.adviceList, std::move(guilds));
        case SEARCH_LIST: return fw::announce(_proxy.searchList, std::move(guilds));
        default: return fw::announce(_proxy.topList, std::move(guilds));
    }
}

// The answer's type is the application's state as the server holds it, also after a refusal: an application sent
// again is marked, and one to a full guild is not.
void UnionCommand::handle33003(const p33::sc_33003& answer) {
    toastAnyError(answer.error());
    if (const UnionPtr guild = _proxy.getUnionVoFromPool(answer.id()))
        fw::announce(guild->applied, answer.type() == APPLY);
}

void UnionCommand::handle33008(const p33::sc_33008& answer) {
    toastAnyError(answer.error());
    if (const MemberPtr member = _proxy.getMemberVoFromMemberList(Id64::from(answer.id()))) member->job = answer.job();
}

// For the player the guild is dropped and the trial level goes back to unknown, without an
// announcement. For someone else the member found is removed from the list, which is then
// announced by hand because edit() is silent.
void UnionCommand::handle33098(const p33::sc_33098& push) {
    const Id64 id = Id64::from(push.id());
    if (Util::getCharacterVO().isMe(id)) {
        _proxy.setMyUnion(nullptr);
        _proxy.unionTrial.setCurrentLevel(-1);
        inform("退出公会", "你成功退出了公会或已被踢出");
    } else if (const MemberPtr member = _proxy.getMemberVoFromMemberList(id)) {
        fw::removeFirst(myUnion()->memberList.edit(), member);
        myUnion()->memberList.notify();
    }
}

// The player's own admission only raises the flag and requests the guild; handle33000 does the
// rest. Another player is added unless already listed, so a repeated push makes no second entry.
void UnionCommand::handle33099(const p33::sc_33099& push) {
    const Id64 id = Id64::from(push.member_info().id());
    if (Util::getCharacterVO().isMe(id)) {
        _applyToJoin = true;
        send33000();
    } else if (myUnion() && !_proxy.getMemberVoFromMemberList(id)) {
        myUnion()->memberList.edit().push_back(std::make_shared<UnionMemberVo>(push.member_info()));
        myUnion()->memberList.notify();
    }
}

}  // namespace gm::Union
