/*
 * Plays the friend screens as a signed-in player would, by taps and waits, and checks what they
 * show against the friend data proxy. Each test signs in anew and opens the friend list before
 * anything else. Tests that add or remove friends compare with a count taken beforehand, so they
 * don't depend on how many friends demo starts with.
 */
#include <fmt/core.h>

#include <algorithm>

#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "screens/friend/friend_hero_info_view.h"
#include "support/app/journey.h"
#include "ui/lists/circle_list_view.h"

namespace gm {
namespace {

struct FriendsJourney : test::Journey {
    static const Friend::FriendDataProxy& friends() { return fw::getDataProxy<Friend::FriendDataProxy>(); }
    void openFriends() {
        signIn("demo");
        step(1);
        tap("好友");
        awaitView(FRIEND_VIEW.name);
        awaitText("在线");
    }
    // Counts texts equal to the whole of `words`; a longer text that merely contains them is not
    // counted.
    static int timesShown(std::string_view words) {
        const auto texts = pilot::visibleTexts();
        return static_cast<int>(std::ranges::count_if(texts, [&](const std::string& text) { return text == words; }));
    }
};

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
    // The acceptance comes some time after the tap, so the count is awaited rather than read at
    // once.
    await(
        "the resident's acceptance, a while later", [&] { return friends.getFriendNumber() == before + 1; }, 20);

    tap("全部好友");
    // Copied, because the removal below changes the list that it comes from. The first friend
    // listed is removed, whoever he is: the count goes from before + 1 back to before.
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
    // Stops here on an empty list, as front() is called on it below.
    ASSERT_FALSE(view.heroRows().empty());

    await("the heads", [&] { return view.heads()->getItemByIndex(2) != nullptr; });
    pilot::tap(*view.heads()->getItemByIndex(2)->child("cellBg"));
    await("the hero", [&] { return !view.showsPair(); });
    // Item 2 of the heads gives index 1, whose level is that of the first hero row, since the pair
    // comes ahead of the heroes.
    EXPECT_EQ(view.selectedIndex(), 1);
    awaitText(fmt::format("Lv.{}", view.heroRows().front().level));

    tap("时装");
    await("the fashion", [&] { return view.mode() == Friend::FriendHeroInfoView::Mode::Fashion; });
    EXPECT_TRUE(view.showsPair()) << "the protagonist in his fashion";
    EXPECT_TRUE(view.child("bg/info/ImgUp/ImgCell3")->childByName("icon")) << "the suit";
    EXPECT_FALSE(view.child("bg/info/ImgDown")->isVisible());
    tap("closeBtn");
    // Asks the route, not `view`, which refers to a screen that is closing.
    await("closed", [&] { return !FRIEND_HERO_INFO_VIEW.isOpen(); });
    EXPECT_TRUE(FRIEND_DETAIL.isOpen()) << "the card stays under it";
}

// The practice server gives demo two invitations; the recommended residents accept five seconds after the request.
TEST_F(FriendsJourney, AcceptAllAddsBothInvitersAndOneKeyAddSaysSoOnce) {
    openFriends();
    const int before = friends().getFriendNumber();
    tap("好友申请");
    awaitText("全部同意");
    tap("全部同意");
    awaitText("成功添加2名好友");
    EXPECT_EQ(friends().getFriendNumber(), before + 2);

    tap("推荐好友");
    awaitText("一键添加");
    // Taken before the batch is sent, since the last check needs it: with 5 friends at first and 3
    // recommended, 5 + 2 + 3 = 10.
    const int recommended = friends().getFriendRecommendNumber();
    ASSERT_GT(recommended, 1) << "a batch of one would not show the batch";
    tap("一键添加");
    awaitText("好友申请已发送，请耐心等待");
    int mostShown = 0;
    // Samples 30 times, 0.1 apart, and keeps the highest count, so a second text that joins the
    // first a little later is noticed too.
    for (int frame = 0; frame < 30; ++frame) {
        mostShown = std::max(mostShown, timesShown("好友申请已发送，请耐心等待"));
        step(0.1);
    }
    EXPECT_EQ(mostShown, 1) << "one text for the whole batch";
    await(
        "the residents' acceptance", [&] { return friends().getFriendNumber() == before + 2 + recommended; }, 20);
}

TEST_F(FriendsJourney, AFriendBlockedFromTheCardIsUnblockedWithAllAfterTheQuestion) {
    openFriends();
    tap("铁砧老陈");
    awaitView(FRIEND_DETAIL.name);
    step(0.5);
    tap("屏蔽聊天");
    awaitText("你将无法收到屏蔽名单玩家从世界频道及私聊频道发来的消息，是否继续？");
    tap("btn_ok");
    awaitText("取消屏蔽");
    EXPECT_EQ(friends().getFriendBlackListLength(), 1);
    pilot::tapAt({8, 8});
    await(
        "the card closed", [] { return !FRIEND_DETAIL.isOpen(); }, 2);

    tap("屏蔽名单");
    awaitText("全部移除");
    // Looks only in the friend window's layer, so the same name shown elsewhere doesn't count. The
    // window must be open.
    const auto inWindow = [] { return pilot::showsText("铁砧老陈", FRIEND_VIEW.find<fw::View>()->getLayer().get()); };
    EXPECT_TRUE(inWindow());
    tap("全部移除");
    awaitText("确定要将所有玩家移出屏蔽名单吗？");
    tap("btn_cancel");
    step(0.5);
    EXPECT_EQ(friends().getFriendBlackListLength(), 1) << "refused: the list stays";
    tap("全部移除");
    awaitText("确定要将所有玩家移出屏蔽名单吗？");
    tap("btn_ok");
    await("the list emptied", [] { return friends().getFriendBlackListLength() == 0; });
    // The proxy's list empties first; the window gets a moment to follow before it is searched for
    // the name.
    step(0.5);
    EXPECT_FALSE(inWindow());
}

TEST_F(FriendsJourney, TheSearchFindsByPartOfANameAndRefusesEmptyAndVagueNames) {
    openFriends();
    tap("查找好友");
    awaitView(FRIEND_SEARCH.name);
    step(0.5);
    tap("查找");
    awaitText("好友名称不能为空");
    tap("name");
    // Both 风 and 铃 occur in 晚风铃, yet 风 is refused as too vague, while the search after 铃 ends with
    // one result.
    pilot::type("风");
    tap("查找");
    awaitText("查找条件过于模糊，无法查找~");
    tap("name");
    pilot::type("铃");
    tap("查找");
    awaitText("晚风铃");
    EXPECT_EQ(friends().friendSearchList.size(), 1U);
}

}  // namespace
}  // namespace gm
