/*
 * Carries the team's messages between the server and the team's data. A send method fills one
 * request, and the answers and pushes reach the handlers registered in initialize. Those about the
 * team itself go on to TeamDataProxy2, while those about the two dungeons update the Undertown and
 * Union proxies. send41011, send41016 and send41018 also change the team proxy themselves, without
 * waiting for an answer.
 */
#include "model/team/team_command.h"

#include "framework/util/strings.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/announcements.h"
#include "model/core/constants.h"
#include "model/core/numbered_text.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_events.h"
#include "model/undertown/undertown_data_proxy.h"
#include "model/union/union_data_proxy.h"
#include "platform/base/log.h"
#include "protocol/p41.pb.h"

namespace gm {
namespace {

constexpr char TEXTS[] = "txtteam";
enum Text { INVITED = 1023, LEVELS_TOO_LOW = 1025, CREATED = 1027 };
enum Result { SUCCESS = 0, LEVEL_TOO_LOW = 14 };

// Codes that are not listed, such as 0, stay silent in handle41022.
constexpr NumberedText CHEER_ERRORS[] = {
    {1, "TEXT_STAR_MAP_ERROR_NOHERO"},      {2, "TEXT_STAR_MAP_ERROR_NOSW"},
    {3, "TEXT_STAR_MAP_ERROR_CANTDOTHAT"},  {4, "TEXT_STAR_MAP_ERROR_NUMBERLIMITED"},
    {5, "TEXT_STAR_MAP_ERROR_ROLEMUSTDIE"}, {7, "TEXT_STAR_MAP_ERROR_SAMEHERO"},
    {8, "TEXT_STAR_MAP_ERROR_FULLPACK"},
};

// The server's code serves directly as the entry number in TEXTS: result 3 shows entry 3, and 0
// shows nothing.
void toastError(int result) {
    if (result != SUCCESS) prompts().toast(Util::fileText(TEXTS, result));
}

template <class Request>
void sendForUser(Id64 userId) {
    Request request;
    userId.writeTo(*request.mutable_user_id());
    fw::send(request);
}

template <class Request>
void sendForDungeon(int dupId) {
    Request request;
    request.set_dup_id(dupId);
    fw::send(request);
}

// Works for both sc_41100 and sc_41201 because their fields share names. The left count is
// overwritten, not added to.
template <class Answer>
void takeAwards(TeamDungeon& dungeon, const Answer& answer) {
    dungeon.leftAwardCount = answer.left_award_cnt();
    dungeon.addPassedDuplicates(answer.pass_dups());
}

// LEVEL_TOO_LOW needs its own text, which is filled with the names and the level; two players A
// and B appear as "A、B". Success also goes to toastError, which ignores it.
template <class Answer>
void handleFightStart(const Answer& answer) {
    if (answer.result() != LEVEL_TOO_LOW) return toastError(answer.result());
    const std::vector<std::string> names(answer.nickname().begin(), answer.nickname().end());
    prompts().toast(Util::fileText(TEXTS, LEVELS_TOO_LOW, {fw::join(names, "、"), answer.level()}));
}

void handle41022(const p41::sc_41022& answer) {
    if (const auto textId = findText(CHEER_ERRORS, answer.ret())) prompts().toast(Util::textWithStringID(*textId));
}

void handle41100(const p41::sc_41100& answer) {
    takeAwards(fw::getDataProxy<Undertown::UndertownDataProxy>(), answer);
    // The awards are stored even while the system is closed; only the activity's claim mark
    // depends on it being open.
    if (!Util::isSystemOpened(SYSTEM_ID::TEAM_DUN)) return;
    fw::getDataProxy<Activity::ActivityDataProxy>().markClaimable(ACTIVITY_ID::TEAM_DUN, answer.left_award_cnt() > 0);
}

void handle41200(const p41::sc_41200& answer) {
    fw::getDataProxy<Union::UnionDataProxy>().unionDupState = answer.state();
}

void handle41201(const p41::sc_41201& answer) {
    takeAwards(fw::getDataProxy<Union::UnionDataProxy>(), answer);
}

void handle41999(const p41::sc_41999& error) {
    pf::log("TeamCommand2", "refused with " + std::to_string(error.result()));
    toastError(error.result());
}

}  // namespace

TeamCommand2::TeamCommand2(Team::TeamDataProxy2& proxy) : Command("TeamCommand2"), _proxy(proxy) {}

// Answers that need neither the team proxy nor a reply go to free functions; the others need this
// object and so use members or lambdas that capture it.
void TeamCommand2::initialize() {
    addProtocolHandler([this](const p41::sc_41000& answer) { _proxy.changeTeam(answer.team_info()); });
    addProtocolHandler(&TeamCommand2::handle41001);
    addProtocolHandler(&TeamCommand2::handle41002);
    addProtocolHandler(&TeamCommand2::handle41005);
    addProtocolHandler<p41::sc_41006>([] {});
    addProtocolHandler([this](const p41::sc_41007& push) { _proxy.addMember(push); });
    addProtocolHandler([this](const p41::sc_41008& push) { _proxy.removeMember(push); });
    addProtocolHandler([this](const p41::sc_41010& answer) { _proxy.flushActivity(answer); });
    // One push can change several members or several attributes, and the changes are applied in
    // the order sent.
    addProtocolHandler([this](const p41::sc_41012& push) {
        for (const auto& each : push.changes())
            _proxy.changeMemberAttr(Id64::from(each.id()), each.type(), each.value());
    });
    addProtocolHandler([this](const p41::sc_41014& answer) { _proxy.flushApplyList(answer); });
    addProtocolHandler([this](const p41::sc_41015& push) { _proxy.flushApplyCount(push.count()); });
    addProtocolHandler([this](const p41::sc_41019& push) {
        // Without a team vo is null, so a push that arrives after the player has left must be
        // dropped before it is dereferenced.
        if (_proxy.inTeam()) _proxy.vo()->inMatch = push.in_auto_match() == 1;
    });
    addProtocolHandler(&TeamCommand2::handle41021);
    addProtocolHandler(&handle41022);
    addProtocolHandler([this](const p41::sc_41024& answer) { _proxy.flushCanHireMemberList(answer); });
    addProtocolHandler(&handle41100);
    addProtocolHandler(&handleFightStart<p41::sc_41101>);
    addProtocolHandler(&handle41200);
    addProtocolHandler(&handle41201);
    addProtocolHandler(&handleFightStart<p41::sc_41202>);
    addProtocolHandler(&handle41999);
}

// With an id the request names the user to invite; without one only the command number is sent.
void TeamCommand2::send41001(std::optional<Id64> inviteUserId) {
    if (inviteUserId)
        sendForUser<p41::cs_41001>(*inviteUserId);
    else
        sendNoDataCmd(41001);
}

void TeamCommand2::send41002(int actType, bool match) {
    p41::cs_41002 request;
    request.set_type(actType);
    request.set_in_auto_match(match ? 1 : 0);
    send(request);
}

void TeamCommand2::send41004(Id64 userId) {
    sendForUser<p41::cs_41004>(userId);
}

void TeamCommand2::send41005(Id64 userId) {
    sendForUser<p41::cs_41005>(userId);
}

void TeamCommand2::send41006(int teamId, bool accept) {
    p41::cs_41006 request;
    request.set_team_id(teamId);
    request.set_apply(accept ? 1 : 0);
    send(request);
}

void TeamCommand2::send41009(Id64 userId) {
    sendForUser<p41::cs_41009>(userId);
}

// The swap comes first, so that the request holds the formation as it stands afterwards, with
// every member's place and not just the moved one's. With members at 1, 2 and 3, moving the first
// to 3 sends 3, 2 and 1.
void TeamCommand2::send41011(Id64 id, int pos) {
    if (!_proxy.inTeam()) return;
    _proxy.swapPos(id, pos);
    p41::cs_41011 request;
    for (const Team::MemberPtr& member : _proxy.vo()->memberList()) {
        p41::PosInfo& place = *request.add_pos_list();
        member->playerId().writeTo(*place.mutable_user_id());
        // Only a hero unit fills hero_id; for a user it stays unset and user_id alone names the
        // unit.
        if (dynamic_cast<const Team::TeamMemberHeroVo2*>(member.get())) member->id.writeTo(*place.mutable_hero_id());
        place.set_pos(member->pos);
    }
    send(request);
}

void TeamCommand2::send41013(bool inTempLeave) {
    p41::cs_41013 request;
    request.set_temp_leave(inTempLeave ? 1 : 0);
    send(request);
}

void TeamCommand2::send41014() {
    if (!_proxy.inTeam()) return;
    p41::cs_41014 request;
    // Sends back the version that flushApplyList stored with the last list.
    request.set_version(_proxy.vo()->applyVersion);
    send(request);
}

// Empties the local list and count at once. The blank message also puts applyVersion back to the
// field's default, so the next send41014 no longer names the old list. For a player who does not
// lead the team, flushApplyList changes nothing.
void TeamCommand2::send41016() {
    sendNoDataCmd(41016);
    _proxy.flushApplyList({});
    _proxy.flushApplyCount(0);
}

void TeamCommand2::send41017(Id64 userId) {
    sendForUser<p41::cs_41017>(userId);
}

void TeamCommand2::send41018(int actType, int lvlMin, int lvlMax) {
    p41::cs_41018 request;
    request.set_match_lvl_min(lvlMin);
    request.set_match_lvl_max(lvlMax);
    request.set_match_type(actType);
    send(request);
    // Without a team the proxy ignores this, although the request has already gone out.
    _proxy.flushTeamMatchState(actType, lvlMin, lvlMax);
}

void TeamCommand2::send41019(bool inMatch) {
    p41::cs_41019 request;
    request.set_in_auto_match(inMatch ? 1 : 0);
    send(request);
}

void TeamCommand2::send41020(int teamId) {
    p41::cs_41020 request;
    request.set_team_id(teamId);
    send(request);
}

void TeamCommand2::send41022(Id64 heroId, int pos) {
    p41::cs_41022 request;
    heroId.writeTo(*request.mutable_id());
    request.set_pos(pos);
    send(request);
}

void TeamCommand2::send41023(int chatType, std::optional<Id64> friendId) {
    p41::cs_41023 request;
    request.set_chat_type(chatType);
    // Without a friend the field stays unset; no zero id is sent in its place.
    if (friendId) friendId->writeTo(*request.mutable_friend_id());
    send(request);
}

void TeamCommand2::send41025(int teamId, Id64 userId) {
    p41::cs_41025 request;
    request.set_team_id(teamId);
    userId.writeTo(*request.mutable_id());
    send(request);
}

void TeamCommand2::send41101(int dupId) {
    sendForDungeon<p41::cs_41101>(dupId);
}

void TeamCommand2::send41202(int dupId) {
    sendForDungeon<p41::cs_41202>(dupId);
}

void TeamCommand2::handle41001(const p41::sc_41001& answer) {
    // A refusal ends here, before changeTeam, and so leaves the present team as it was.
    if (answer.result() != SUCCESS) return toastError(answer.result());
    const std::string text = Util::fileText(TEXTS, CREATED);
    prompts().toast(text);
    Activity::postTeamLine(text);
    _proxy.changeTeam(answer.team_info());
}

void TeamCommand2::handle41002(const p41::sc_41002& answer) {
    for (Team::TeamActivityVo2& activity : _proxy.activityList) {
        // Writes the flag of every activity, not just the answered one. An answer for type 2 with
        // matching on sets type 2 and clears the rest; with matching off it clears them all.
        activity.inAutoMatch = activity.type == answer.type() && answer.in_auto_match() == 1;
    }
}

void TeamCommand2::handle41005(const p41::sc_41005& invitation) {
    // The team id is copied because the message is only borrowed, while the player may answer
    // after this handler has returned. Any answer other than button 1 is sent as a refusal.
    const auto reply = [this, teamId = invitation.team_id()](const Answer& answer) {
        send41006(teamId, answer.button == 1);
    };
    prompts().confirm({.text = Util::fileText(TEXTS, INVITED, {invitation.nickname()}),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle(reply)});
}

void TeamCommand2::handle41021(const p41::sc_41021& answer) {
    // Starts a fresh list, so a position that the answer leaves out loses its hero. The event
    // follows once the list is complete, since its listeners would otherwise find it half filled.
    auto& heroes = _proxy.cheerList.emplace();
    for (const auto& cheer : answer.cheerlist()) heroes[cheer.pos()] = Id64::from(cheer.id());
    sendStateEvent(TEAM2_EVENT.CHEER_INFO_UPDATE);
}

}  // namespace gm
