#include "gallery/entry.h"
#include "model/core/global_events.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"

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
    await("friends", [&] { return friends.getFriendNumber() > 0; });
    fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, friends.getFriendList().front().id);
    awaitView(FRIEND_DETAIL.name);
}

}  // namespace gm
