/*
 * Opens the menus for a team member and for an empty place, and carries out the chosen row. A
 * member row travels as its caption: menuRows picks the captions, actOnRow turns the pressed one
 * into an action, and act checks the present team before doing it. Invite rows travel by index
 * instead. Requests go out through the team proxy, while refusals are shown as toasts.
 */
#include "screens/team/member_actions.h"

#include <array>

#include "framework/game/state.h"
#include "framework/timer/timer_manager.h"
#include "model/chitchat/chat_line.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/world_status.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_lines.h"
#include "model/team/team_command.h"
#include "model/team/team_config.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "model/union/union_data_proxy.h"
#include "screens/team/team_texts.h"
#include "ui/choices/button_list.h"
#include "ui/popup_layers.h"

namespace gm::Team {
namespace {

using namespace Team2::Config;

// A tap at (300, 400) opens the menu at (320, 380).
constexpr pf::Vec2 MENU_OFFSET{20, -20};
constexpr int INVITE_TIME_INTERVAL = 30;  ///< seconds between two invitations in one channel
constexpr int HIRE_MIRROR_COUNT = 2;

enum class Action { CHECK, ADD, CHAT, PROMOTE, KICK };

// Captions are compared as whole strings, so they must equal the rows of the button lists to the
// letter. A row with no match here does nothing.
constexpr std::array<std::pair<std::string_view, Action>, 5> ACTIONS{{
    {"查看信息", Action::CHECK},
    {"加为好友", Action::ADD},
    {"发送消息", Action::CHAT},
    {"提升队长", Action::PROMOTE},
    {"请离队伍", Action::KICK},
}};

TeamDataProxy2& proxy() {
    return fw::getDataProxy<TeamDataProxy2>();
}

template <size_t N>
std::vector<std::string> rows(const std::array<const char*, N>& list) {
    return {list.begin(), list.end()};
}

// The leader's rows depend on the member: a mirror gets the kick list, and one on temporary leave
// gets a different list from one who is present. For anyone else the place alone decides.
std::vector<std::string> menuRows(const TeamVo2& team, const TeamMemberUserVo2& member, MenuPlace place) {
    const bool strip = place == MenuPlace::TOWN_STRIP;
    if (team.iAmLeader()) {
        if (member.isMirror) return rows(OPERATE_BUTTON_LIST_KICK);
        if (member.inTempLeave()) return strip ? rows(OPERATE_BUTTON_LIST_MAIN1) : rows(OPERATE_BUTTON_LIST_NORMAL2);
        return strip ? rows(OPERATE_BUTTON_LIST_MAIN2) : rows(OPERATE_BUTTON_LIST_NORMAL3);
    }
    return strip ? rows(OPERATE_BUTTON_LIST_INFO) : rows(OPERATE_BUTTON_LIST_NORMAL1);
}

// Without a record of the player in the team, the member counts as being on the same server.
bool onOtherServer(const TeamVo2& team, const TeamMemberUserVo2& member) {
    const UserPtr me = team.myVo();
    return me && member.site != me->site;
}

void askThen(const std::string& text, std::function<void()> onOk) {
    prompts().confirm({.text = text,
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose =
                           [onOk = std::move(onOk)](const Answer& answer) {
                               // Buttons count from 1 in the order given above, so 1 is OK; any
                               // other answer drops the request.
                               if (answer.button == 1) onOk();
                           },
                       .title = ""});
}

void chatWith(const TeamMemberUserVo2& member) {
    const auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    // A blocked player is refused before the chat view is touched, so a chat already open stays as
    // it is.
    if (friends.isInBlackList(member.id)) return prompts().toast(Friend::friendText(Friend::FRIEND_LINE::BLOCKED));
    CHITCHAT_VIEW.close();
    CHITCHAT_VIEW.open({.tabIndex = ChitchatConst::CHANNEL_CHAT,
                        .chaterInfo = Chitchat::ChaterInfo{.roleId = member.id, .nickName = member.nickname}});
}

void act(Action action, const UserPtr& member, MenuPlace place) {
    const TeamPtr team = proxy().vo();
    // The menu may have stood open while the team broke up or the member left; the press then
    // passes without a word.
    if (!team || !team->findUser(member->id)) return;
    const bool away = onOtherServer(*team, *member);
    switch (action) {
        case Action::CHECK:
            if (away) return prompts().toast(teamText(OTHER_SERVER_CARD));
            return fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, member->id);
        case Action::ADD:
            if (away) return prompts().toast(teamText(OTHER_SERVER_FRIEND));
            if (fw::getDataProxy<Friend::FriendDataProxy>().searchOneFriend(member->id))
                return prompts().toast(Util::textWithStringID("TEXT_FRIEND_ALREADY_FRIEND"));
            return fw::sendGlobalEvent(GLOBAL_EVENT.SEND_ADD_FRIEND, member->id);
        case Action::CHAT:
            if (away) return prompts().toast(teamText(OTHER_SERVER_CHAT));
            return chatWith(*member);
        case Action::PROMOTE:
            // The story check applies to the my-team screen alone; from the town strip the
            // question is asked straight away.
            if (place == MenuPlace::MY_TEAM && worldStatus().inStory())
                return prompts().toast(teamText(NO_PROMOTION_IN_DUNGEON));
            // The answer comes later, so the callback keeps just the id and fetches the proxy anew
            // when OK is pressed.
            return askThen(teamText(PROMOTE_ASK, {member->nickname}),
                           [id = member->id] { proxy().net().send41009(id); });
        case Action::KICK:
            return askThen(teamText(KICK_ASK, {member->nickname}), [id = member->id] { proxy().net().send41004(id); });
    }
}

/// A mirror can only be kicked, whatever the row says.
void actOnRow(const std::string& text, const UserPtr& member, MenuPlace place) {
    if (member->isMirror) return act(Action::KICK, member, place);
    for (const auto& [caption, action] : ACTIONS) {
        if (caption == text) return act(action, member, place);
    }
}

/// Whether the channel is free; when it is, starts its cool-down.
bool takeInviteTurn(std::int64_t& lastTime) {
    // With a last invitation at 100, a call at 112 is refused with 18 seconds left, and one at 130
    // passes.
    const std::int64_t now = fw::TimerManager::getInstance().curTime();
    const std::int64_t elapsed = now - lastTime;
    if (elapsed < INVITE_TIME_INTERVAL) {
        prompts().toast(teamText(INVITE_COOLING, {static_cast<int>(INVITE_TIME_INTERVAL - elapsed)}));
        return false;
    }
    // Written through the reference into the team's own field for the channel, so each channel
    // cools down separately. As success already uses up the turn, call this after all other
    // checks.
    lastTime = now;
    return true;
}

}  // namespace

// Does nothing without a team or member, or on the player's own head. A mirror tapped by someone
// other than the leader gives a toast, so menuRows meets mirrors for the leader alone.
void openMemberMenu(const UserPtr& member, pf::Vec2 at, MenuPlace place) {
    const TeamPtr team = proxy().vo();
    if (!team || !member || member->isMe()) return;
    if (!team->iAmLeader() && member->isMirror) return prompts().toast(teamText(MIRROR_HAS_NO_CARD));
    // The callback shares ownership of the member, which keeps the record alive while the menu is
    // open even if the team drops it.
    Util::ButtonList::show(popupParent(fw::Layer::Popup).get(), at + MENU_OFFSET, menuRows(*team, *member, place),
                           [member, place](int, const std::string& text) { actOnRow(text, member, place); });
}

void openInviteMenu(pf::Vec2 at) {
    const TeamPtr team = proxy().vo();
    if (!team) return;
    // A match type of 0 means no goal has been set, and no channel is offered until there is one.
    if (team->matchType() == 0) return prompts().toast(teamText(SET_GOAL_FIRST));
    // The pressed row's index is passed on as the channel, so the order of INVITE_BUTTON_LIST must
    // agree with the TEAM_INVITE constants.
    Util::ButtonList::show(fw::currentState().getLayer(fw::Layer::Game).get(), at + MENU_OFFSET,
                           rows(INVITE_BUTTON_LIST),
                           [](int index, const std::string&) { emptyCellButtonListCb(index); });
}

void emptyCellButtonListCb(int channel) {
    const TeamPtr team = proxy().vo();
    if (!team) return;
    switch (channel) {
        case TEAM_INVITE_FRIEND: TEAM_INVITE_FRIEND_VIEW.open(); return;
        case TEAM_INVITE_MIRROR:
            // With two mirrors in the team the hire view stays shut.
            if (team->mirrorCount() >= HIRE_MIRROR_COUNT) return prompts().toast(teamText(MIRRORS_FULL));
            TEAM_HIRE_MIRROR_VIEW.open();
            return;
        case TEAM_INVITE_WORLD:
            if (!takeInviteTurn(team->worldInviteTime)) return;
            // Shown as soon as the request is made, without waiting for a reply.
            prompts().toast(teamText(INVITATION_POSTED, {"组队"}));
            return proxy().net().send41023(Chitchat::WIRE_CHANNEL::TEAM);
        case TEAM_INVITE_UNION:
            // Asked before the cool-down, so a player without a guild does not use up a turn.
            if (!fw::getDataProxy<Union::UnionDataProxy>().hasUnion()) return prompts().toast(teamText(NO_GUILD));
            if (!takeInviteTurn(team->unionInviteTime)) return;
            prompts().toast(teamText(INVITATION_POSTED, {"公会"}));
            return proxy().net().send41023(ChitchatConst::CHANNEL_UNION);
        default: return;
    }
}

}  // namespace gm::Team
