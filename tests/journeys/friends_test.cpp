#include <fmt/core.h>

#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "screens/friend/friend_hero_info_view.h"
#include "support/app/journey.h"
#include "ui/lists/circle_list_view.h"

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

// The practice server's second resident is married and wears a suit and a ring.
TEST_F(FriendsJourney, AFriendsCardOpensHisHeroesAHeroAndHisFashion) {
    signIn("demo");
    step(1);
    tap("好友");
    awaitView(FRIEND_VIEW.name);
    tap("晚风铃");
    awaitView(FRIEND_DETAIL.name);
    step(0.5);
    tap("查看英雄");
    awaitView(FRIEND_HERO_INFO_VIEW.name);
    awaitText("青石小径");
    auto& view = *fw::findView<Friend::FriendHeroInfoView>();
    EXPECT_TRUE(view.showsPair());
    ASSERT_FALSE(view.heroRows().empty());

    await("the heads", [&] { return view.heads()->getItemByIndex(2) != nullptr; });
    pilot::tap(*view.heads()->getItemByIndex(2)->child("cellBg"));
    await("the hero", [&] { return !view.showsPair(); });
    EXPECT_EQ(view.selectedIndex(), 1);
    awaitText(fmt::format("Lv.{}", view.heroRows().front().level));

    tap("时装");
    await("the fashion", [&] { return view.mode() == Friend::FriendHeroInfoView::Mode::Fashion; });
    EXPECT_TRUE(view.showsPair()) << "the protagonist in his fashion";
    EXPECT_TRUE(view.child("bg/info/ImgUp/ImgCell3")->childByName("icon")) << "the suit";
    EXPECT_FALSE(view.child("bg/info/ImgDown")->isVisible());
    tap("closeBtn");
    await("closed", [&] { return !FRIEND_HERO_INFO_VIEW.isOpen(); });
    EXPECT_TRUE(FRIEND_DETAIL.isOpen()) << "the card stays under it";
}

}  // namespace
}  // namespace gm
