/*
 * Connects the friends' global events to protocol messages in both directions. A request event
 * becomes a message; an answer is converted into records, stored in `FriendDataProxy`, and only
 * then announced by a state event, so that listeners read lists already up to date. Failures end
 * in a floating text instead. The answers to add and accept requests also pass through a small
 * batch state in `FriendCommand`: `enterBatchFlag` starts it, the answers open a one-second
 * window, and a timer closes it again.
 */
#include "model/friend/friend_command.h"

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/equipment/equipment_vo.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "model/marry/marry_data_proxy.h"
#include "model/pack/check_item.h"
#include "protocol/p10.pb.h"
#include "protocol/p25.pb.h"

namespace gm::Friend {
namespace {

// The order is that of the `type` numbers in `sc_25002`, from 0 for OFFLINE to 5 for MYSELF; a new
// entry in the middle would shift the meaning of those after it.
enum AddResult { OFFLINE, HIS_LIST_FULL, INVITATION_SENT, MY_LIST_FULL, FRIENDS_LOCKED, MYSELF };

constexpr double BATCH_SECONDS = 1;
// Counted from the start of the batch, whereas `BATCH_SECONDS` counts from the answer that opens
// the window.
constexpr double UNANSWERED_BATCH_SECONDS = 5;

FriendDataProxy& friends() {
    return fw::getDataProxy<FriendDataProxy>();
}

void toastText(const std::string& textId) {
    prompts().toast(Util::textWithStringID(textId));
}

void announce(FriendList list) {
    sendStateEvent(GLOBAL_EVENT.UPDATE_FRIEND_LIST, list);
}

// Works for each message that has these field names. The id comes separately because the messages
// name it differently: `friend_id` in the friend list, `user_id` in invitations and
// recommendations.
template <class Wire>
FriendPreVO summaryOf(const p25::MInt64& id, const Wire& wire) {
    return {Id64::from(id), wire.player_nick(), wire.user_level(), wire.team_estimate(), Id64::from(wire.couple_id())};
}

// A leave time of zero means the friend is online now; any other value is the moment from which
// the last-seen text is made.
FriendVO friendOf(const p25::FriendList& wire) {
    return {summaryOf(wire.friend_id(), wire), wire.leave_time() == 0, TimeText::passTime(wire.leave_time()),
            wire.guild_name(), wire.sex()};
}

// Serves the requests that carry nothing but a player's id, so each needs only its message type at
// registration.
template <class Request>
void sendAbout(Id64 userId) {
    Request request;
    userId.writeTo(*request.mutable_user_id());
    fw::send(request);
}

// One message carries a single yes or no for all its ids, so accepting and refusing cannot be
// mixed in one response.
void sendProtocolId25004(const FriendResponse& response) {
    p25::cs_25004 request;
    for (const Id64 id : response.userId) id.writeTo(*request.add_user_id());
    request.set_is_agree(response.agree);
    fw::send(request);
}

void sendProtocolId10015(const FriendHero& hero) {
    p10::cs_10015 request;
    hero.user_id.writeTo(*request.mutable_user_id());
    hero.partner_id.writeTo(*request.mutable_partner_id());
    fw::send(request);
}

void sendProtocolId10016(const std::string& name) {
    p10::cs_10016 request;
    request.set_name(name);
    fw::send(request);
}

// The answer is the complete list. It has to be cleared first, because `addFriend` skips an id
// that is already listed and would keep its old record, and friends gone since would stay.
void handleProtocolId25001(const p25::sc_25001& answer) {
    friends().clearFriend();
    for (const auto& wire : answer.friend_list()) friends().addFriend(friendOf(wire));
    announce(FriendList::ALL_FRIEND);
}

// Unlike the friend list, invitations are merged into those already held: a listed id keeps its
// earlier record, and nothing is dropped here.
void handleProtocolId25003(const p25::sc_25003& answer) {
    for (const auto& wire : answer.req_list()) friends().addFriendInvite(summaryOf(wire.user_id(), wire));
    announce(FriendList::ALL_FRIEND_INVITE);
}

// A player may stand in both lists at once, so both are purged; an id found in neither does no
// harm.
void forgetCandidate(Id64 userId) {
    friends().removeFriendRecommend(userId);
    friends().removeFriendInvite(userId);
}

// A push with type zero changes nothing and announces nothing.
void handleProtocolId25005(const p25::sc_25005& push) {
    if (!push.type()) return;
    forgetCandidate(Id64::from(push.user_id()));
    announce(FriendList::ALL_FRIEND_INVITE);
    announce(FriendList::ALL_FRIEND_RECOMMEND);
}

// `sc_25006` and `sc_25007` both name the friend to drop in `user_id`, so one body handles the
// two.
template <class Removal>
void handleRemoval(const Removal& removal) {
    friends().removeFriend(Id64::from(removal.user_id()));
    announce(FriendList::ALL_FRIEND);
}

void handleProtocolId25008(const p25::sc_25008& card) {
    FRIEND_DETAIL.open({.user_id = Id64::from(card.user_id()),
                        .user_level = card.user_level(),
                        .player_nick = card.player_nick(),
                        .career = card.career(),
                        .sex = card.sex(),
                        .quality = card.quality(),
                        .estimate = card.estimate(),
                        .guild_name = card.guild_name(),
                        .couple_id = Id64::from(card.couple_id()),
                        .union_id = card.union_id(),
                        .icon_id = card.icon_id(),
                        .short_name = card.short_name(),
                        .applied = card.applied(),
                        .vip_lv = card.vip_lv(),
                        .score = card.score(),
                        .team_id = card.team_id()});
}

// Replaces the previous recommendations as a whole; `addFriendRecommend` puts each into its place
// by level, whatever the order on the wire.
void handleProtocolId25009(const p25::sc_25009& answer) {
    friends().clearFriendRecommend();
    for (const auto& wire : answer.recommend_list()) friends().addFriendRecommend(summaryOf(wire.user_id(), wire));
    announce(FriendList::ALL_FRIEND_RECOMMEND);
}

void handleProtocolId25010(const p25::sc_25010& push) {
    std::vector<FriendVO> records;
    for (const auto& wire : push.friend_list()) records.push_back(friendOf(wire));
    const auto kind = static_cast<FriendUpdate>(push.type());
    // Set before the announcement, so that a listener to the list event can already tell which
    // kind of update caused it.
    friends().friendUpdateType = kind;
    friends().updateFriend(kind, records);
    announce(FriendList::ALL_FRIEND);
}

void handleProtocolId10014(const p10::sc_10014& answer) {
    if (answer.result() != 0) return prompts().toast("还不能查看离线好友信息");
    sendStateEvent(GLOBAL_EVENT.SET_FRIEND_BASE_INFO, answer);
}

// The template id of the first worn item whose sub-type is the fashion suit, or 0 when none is
// worn.
int findFashionSuitId(const p10::sc_10015& detail) {
    for (const auto& equip : detail.equip()) {
        if (Pack::CheckItem::checkSubType(equip.template_id()) == Equipment::FASHION_TYPE::SUIT)
            return equip.template_id();
    }
    return 0;
}

void handleProtocolId10015(const p10::sc_10015& answer) {
    if (answer.result() != 0) return toastText("TEXT_FRIEND_OFFLINE_GET_HERO_DETAIL_FAIL");
    Marry::MarryVo& marriage = fw::getDataProxy<Marry::MarryDataProxy>().marryVo;
    // Only the spouse's answer refreshes the marriage record, and it does so before the event goes
    // out; the details of other players pass straight on to the listeners.
    if (marriage.coupleId == Id64::from(answer.user_id())) {
        marriage.coupleSuitId = findFashionSuitId(answer);
        marriage.coupleStarlv = answer.star();
    }
    sendStateEvent(GLOBAL_EVENT.SET_FRIEND_DETAIL_INFO, answer);
}

void handleProtocolId10016(const p10::sc_10016& answer) {
    // The result code doubles as the line number in the text file. A failed search returns before
    // the clearing below, so the earlier results stay.
    if (answer.result() != 0) return prompts().toast(Util::fileText("txtfriend", answer.result()));
    auto& found = friends().friendSearchList;
    found.clear();
    for (const auto& user : answer.users()) {
        found.push_back({Id64::from(user.id()), user.level(), user.name(), user.career(), user.sex(), user.quality(),
                         user.estimate(), user.online() == 1});
    }
    sendStateEvent(GLOBAL_EVENT.UPDATE_SEARCH_RESULT);
}

}  // namespace

FriendCommand::FriendCommand() : Command("Friend.FriendCommand") {}

// Members handle the two answers that depend on the batch state; the others need only the proxies
// and are free functions.
void FriendCommand::initialize() {
    addRequestHandlers();
    addProtocolHandler(&handleProtocolId25001);
    addProtocolHandler(&FriendCommand::handleProtocolId25002);
    addProtocolHandler(&handleProtocolId25003);
    addProtocolHandler(&FriendCommand::handleProtocolId25004);
    addProtocolHandler(&handleProtocolId25005);
    addProtocolHandler(&handleRemoval<p25::sc_25006>);
    addProtocolHandler(&handleRemoval<p25::sc_25007>);
    addProtocolHandler(&handleProtocolId25008);
    addProtocolHandler(&handleProtocolId25009);
    addProtocolHandler(&handleProtocolId25010);
    addProtocolHandler(&handleProtocolId10014);
    addProtocolHandler(&handleProtocolId10015);
    addProtocolHandler(&handleProtocolId10016);
}

void FriendCommand::addRequestHandlers() {
    // SEND_PRIVATE_CHAT has no handler: a private line goes out through the chat command, with its receiver.
    addEventHandler(GLOBAL_EVENT.GET_FRIEND_LIST, [] { fw::send(p25::cs_25001()); });
    addEventHandler(GLOBAL_EVENT.SEND_ADD_FRIEND, &sendAbout<p25::cs_25002>);
    addEventHandler(GLOBAL_EVENT.GET_FRIEND_INVITE_LIST, [] { fw::send(p25::cs_25003()); });
    addEventHandler(GLOBAL_EVENT.RESPOND_ADD_FRIEND, &sendProtocolId25004);
    addEventHandler(GLOBAL_EVENT.SEND_DELETE_FRIEND, &sendAbout<p25::cs_25006>);
    addEventHandler(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, &sendAbout<p25::cs_25008>);
    addEventHandler(GLOBAL_EVENT.GET_FRIEND_RECOMMEND, [] { fw::send(p25::cs_25009()); });
    addEventHandler(GLOBAL_EVENT.GET_FRIEND_BASE_INFO, &sendAbout<p10::cs_10014>);
    addEventHandler(GLOBAL_EVENT.GET_FRIEND_DETAIL_INFO, &sendProtocolId10015);
    addEventHandler(GLOBAL_EVENT.SNED_SEARCH_FRIEND, &sendProtocolId10016);
    addEventHandler(GLOBAL_EVENT.ENTER_BATCH_FRIENDS, &FriendCommand::enterBatchFlag);
    addEventHandler(GLOBAL_EVENT.GET_FRIEND_BLACK_LIST, [] { friends().getData(); });
}

// Answers to the player's own friend requests. Outside a batch each shows its text at once; within
// one, `showOncePerBatch` lets the first sent or list-full answer speak for the rest.
void FriendCommand::handleProtocolId25002(const p25::sc_25002& answer) {
    switch (answer.type()) {
        // In a batch these are silent and leave the batch running; `enterBatchFlag` still ends it.
        case OFFLINE:
            if (!_inBatch) toastText("TEXT_FRIEND_OFFLINE");
            return;
        case HIS_LIST_FULL:
            if (!_inBatch) toastText("TEXT_FRIEND_HIS_NUMBER_LIMIT");
            return;
        case INVITATION_SENT:
            showOncePerBatch("TEXT_FRIEND_ADD_FRIEN_SEND");
            // Within a batch the recommendation stays listed and no list event is sent. The flag
            // is still set here even after the window has opened, since only the window's timer
            // clears it.
            if (_inBatch) return;
            friends().removeFriendRecommend(Id64::from(answer.user_id()));
            return announce(FriendList::ALL_FRIEND_RECOMMEND);
        case MY_LIST_FULL: return showOncePerBatch("TEXT_FRIEND_MY_NUMBER_LIMIT");
        case FRIENDS_LOCKED: return prompts().toast("对方未开启好友系统");
        case MYSELF: return prompts().toast("不能添加自己为好友");
    }
}

// Answers to accepted or refused invitations. A non-zero type means the friendship was made, and
// the player leaves both candidate lists, in a batch or not. In a batch the texts are withheld and
// successes counted: two successes and one failure within the second give one text with the number
// 2.
void FriendCommand::handleProtocolId25004(const p25::sc_25004& answer) {
    if (answer.type()) {
        forgetCandidate(Id64::from(answer.user_id()));
        announce(FriendList::ALL_FRIEND_RECOMMEND);
        announce(FriendList::ALL_FRIEND_INVITE);
    }
    if (!_inBatch) return toastText(answer.type() ? "TEXT_FRIEND_ADD_SUCCESS" : "TEXT_FRIEND_HIS_NUMBER_LIMIT");
    if (answer.type()) ++_accepted;
    // `std::exchange` returns the old flag while setting it, so the first answer starts the timer
    // and the later ones only add to the count.
    if (!std::exchange(_summaryPending, true)) after(BATCH_SECONDS, &FriendCommand::setAddBatchFriendsResult);
}

/// The answer that opens a batch's window shows its text; the others of the window show nothing.
void FriendCommand::showOncePerBatch(const std::string& textId) {
    if (!_inBatch) return toastText(textId);
    if (_summaryPending) return;
    toastText(textId);
    openBatchWindow();
}

void FriendCommand::enterBatchFlag() {
    _inBatch = true;
    // A batch whose answers never come must not keep later answers silent.
    _unanswered = after(UNANSWERED_BATCH_SECONDS, [this] {
        // An open window has its own timer and ends the batch itself. If the first answer comes
        // after 4.5 seconds, the window runs until 5.5, and this check at 5 must not cut it short.
        if (!_summaryPending) exitBatchFlag();
    });
}

// Does nothing while a window is open, so a second timer is not started for the same batch.
void FriendCommand::openBatchWindow() {
    if (std::exchange(_summaryPending, true)) return;
    after(BATCH_SECONDS, &FriendCommand::exitBatchFlag);
}

// The five-second timer is stopped too; left running, it could end a batch begun after this one.
void FriendCommand::exitBatchFlag() {
    _summaryPending = false;
    _inBatch = false;
    _unanswered.invalidate();
}

// Closes a window opened by `handleProtocolId25004`. With no success counted, the text about the
// other side's full list stands for the whole batch.
void FriendCommand::setAddBatchFriendsResult() {
    if (_accepted > 0)
        prompts().toast(formatText("成功添加%d名好友", {_accepted}));
    else
        toastText("TEXT_FRIEND_HIS_NUMBER_LIMIT");
    // The count must return to zero here, as neither `enterBatchFlag` nor `exitBatchFlag` resets
    // it for the next batch.
    _accepted = 0;
    exitBatchFlag();
}

}  // namespace gm::Friend
