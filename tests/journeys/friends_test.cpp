#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "support/app/journey.h"

namespace gm {
namespace {

using FriendsJourney = test::Journey;

TEST_F(FriendsJourney, AResidentAcceptsAnInvitationAndAFriendIsRemovedFromTheCard) {
    signIn("demo");
    step(1);
    const auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    tap("好友");
    awaitView(FRIEND_VIEW.name);
    awaitText("在线");
    const int before = friends.getFriendNumber();
    tap("推荐好友");
    awaitText("添加");
    tap("添加");
    await("the resident's acceptance", [&] { return friends.getFriendNumber() == before + 1; });

    tap("全部好友");
    const std::string name = friends.getFriendList().front().nick;
    tap(name);
    awaitView(FRIEND_DETAIL.name);
    step(0.5);
    tap("删除好友");
    tap("btn_ok");
    await("the removal", [&] { return friends.getFriendNumber() == before; });
}

}  // namespace
}  // namespace gm
