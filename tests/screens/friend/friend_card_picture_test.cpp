#include "model/friend/friend_routes.h"
#include "platform/layout/layout.h"
#include "protocol/p25.pb.h"
#include "screens/friend/friend_detail.h"
#include "support/app/town_test.h"
#include "support/gallery.h"
#include "support/ui/gain_watch.h"

namespace gm {
namespace {

constexpr int FRIENDS_SYSTEM = 500;

/// A young player, with neither the apple garden nor teams open, looks at someone in no guild and with no picture.
struct YoungPlayersCard : test::TownGalleryTest {
    YoungPlayersCard() {
        player().level = 15;
        openSystems({FRIENDS_SYSTEM});
    }
};

TEST_F(YoungPlayersCard, ShowsNoOptionalButtonAndKeepsItsLaidOutHeight) {
    push<p25::sc_25008>(R"(user_id { high: 0 low: 56 } user_level: 16 player_nick: "同路人" union_id: 0 team_id: 0
                           estimate: 900 score: 620 quality: 2)");
    step(0.5);
    auto* card = FRIEND_DETAIL.find<Friend::FriendDetail>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeButtons().empty());
    const auto background = card->child("frame_layer/info_layer/bg_image");
    const auto laidOut = pf::loadLayout("ui/new_friend_info.json");
    EXPECT_DOUBLE_EQ(background->height(), laidOut->findChild("frame_layer/info_layer/bg_image")->height());
    for (const char* name : {"button_catch_slave", "button_apply", "button_invite", "button_gmHead"}) {
        EXPECT_FALSE(card->child(std::string("frame_layer/info_layer/") + name)->isVisible()) << name;
    }
    EXPECT_TRUE(showsText("暂无公会"));
    test::saveToGallery("FriendDetail.no_optional_buttons");
}

using TownGalleryCard = test::TownGalleryTest;

// Before the friends open, 添加好友 answers with the level they open at: the toast leaves the card's words clear,
// though the card lies on no dim.
TEST_F(TownGalleryCard, TheLockedFriendsToastLeavesTheCardsWordsClear) {
    player().level = 10;
    push<p25::sc_25008>(R"(user_id { high: 0 low: 56 } user_level: 24 player_nick: "晚风铃" union_id: 0 team_id: 0
                           estimate: 3707 score: 620 quality: 2)");
    step(0.5);
    auto* card = FRIEND_DETAIL.find<Friend::FriendDetail>();
    ASSERT_NE(card, nullptr);
    tap("添加好友");
    test::Boxes words = test::wordsAndButtons(*card->getLayer());
    std::erase_if(words, [](const auto& thing) { return thing.first.empty(); });
    step(0.3);
    test::saveToGallery("FriendDetail.locked_friends_toast");
    EXPECT_GT(test::expectToastsClearOf(*this, words, 1.1), 0);
}

}  // namespace
}  // namespace gm
