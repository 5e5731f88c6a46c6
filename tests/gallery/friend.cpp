/*
 * Brings up the friend list, a friend's details, the search and a friend's hero page, filled with
 * the practice server's answers. Entries that need a friend's id first send the event that asks
 * for the list and wait until the client's proxy holds somebody, then open the screen with that
 * id. Waiting for a text on the screen marks the moment from which a tap or the picture may
 * follow.
 */
#include "gallery/entry.h"
#include "model/core/global_events.h"
#include "model/core/head_plugin.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"

namespace {

/// The id of a friend of demo, by name.
gm::Id64 friendNamed(const std::string& name) {
    // Reads only what the proxy holds now, so callers wait for the list first; an unknown name,
    // like an empty list, gives a default id. Of two friends with one name, the first is taken.
    for (const auto& known : fw::getDataProxy<gm::Friend::FriendDataProxy>().getFriendList()) {
        if (known.nick == name) return known.id;
    }
    return {};
}

}  // namespace

namespace gm {

GALLERY(FRIEND_VIEW) {
    FRIEND_VIEW.open();
    awaitText("在线");
}

GALLERY(FRIEND_VIEW, "recommend") {
    FRIEND_VIEW.open({.tab = 2});
}

GALLERY(FRIEND_VIEW, "invitations") {
    FRIEND_VIEW.open();
    awaitText("在线");
    tap("好友申请");
}

GALLERY(FRIEND_VIEW, "blocked_empty") {
    FRIEND_VIEW.open({.tab = 4});
}

GALLERY(FRIEND_DETAIL) {
    const auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
    // The list must have somebody in it before front() is called below, which is undefined on an
    // empty list.
    await("friends", [&] { return friends.getFriendNumber() > 0; });
    fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, friends.getFriendList().front().id);
    awaitView(FRIEND_DETAIL.name);
}

// The practice server's fourth resident is in a guild and has uploaded a head picture, which any head of his asks for.
GALLERY(FRIEND_DETAIL, "four_buttons") {
    const auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
    await("friends", [&] { return friends.getFriendNumber() > 0; });
    const Id64 id = friendNamed("白露未晞");
    fw::HeadPlugin::getInstance().requestHead(id);
    // The head's entry may be absent or hold another alternative at first; the wait ends only once
    // it holds a string, so the details open with the picture known.
    await("his picture", [&] {
        const auto head = fw::HeadPlugin::getInstance().checkHead(id);
        return head && std::holds_alternative<std::string>(*head);
    });
    fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, id);
    awaitView(FRIEND_DETAIL.name);
    awaitText("举报头像");
}

GALLERY(FRIEND_SEARCH) {
    FRIEND_VIEW.open();
    awaitText("在线");
    tap("查找好友");
    tap("name");
    pilot::type("风");
    tap("查找");
    // The first search, by one character, is refused as too vague; waiting for that notice keeps
    // the second search from starting before the first is answered.
    awaitText("查找条件过于模糊，无法查找~");
    tap("name");
    pilot::type("铃");
    tap("查找");
    awaitText("晚风铃");
}

GALLERY(FRIEND_SEARCH, "noplayer") {
    FRIEND_SEARCH.open();
    tap("name");
    pilot::type("无名氏");
    tap("查找");
    awaitText("没有找到这位玩家，换个名字试试吧");
}

// The practice server's first two residents are married and wear their fashion; the third is single.
GALLERY(FRIEND_HERO_INFO_VIEW) {
    const auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
    await("friends", [&] { return friends.getFriendNumber() > 0; });
    FRIEND_HERO_INFO_VIEW.open(friendNamed("铁砧老陈"));
    awaitText("铁砧老陈");
}

GALLERY(FRIEND_HERO_INFO_VIEW, "married") {
    const auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
    await("friends", [&] { return friends.getFriendNumber() > 0; });
    FRIEND_HERO_INFO_VIEW.open(friendNamed("晚风铃"));
    awaitText("青石小径");
}

GALLERY(FRIEND_HERO_INFO_VIEW, "fashion") {
    const auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
    await("friends", [&] { return friends.getFriendNumber() > 0; });
    FRIEND_HERO_INFO_VIEW.open(friendNamed("晚风铃"));
    awaitText("青石小径");
    tap("时装");
}

}  // namespace gm
