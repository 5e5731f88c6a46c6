/*
 * Walks the treasure bay from the page with its two mode cards, through the panel of difficulties,
 * to the reward preview. The open modes and remaining tries come from sc_30005 pushes, while the
 * difficulties also depend on the player's level, which the tests set directly. The checks read
 * visible texts, label colours and box positions. One of them also looks at the cs_30006 request
 * that a challenge sends.
 */
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p30.pb.h"
#include "screens/activity/treasure_sea_panel_view.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

struct TreasureBay : test::TownTest {
    TreasureBay() {
        player().level = 60;
        openAllSystems();
    }

    // Reads the colour from the live label, so the panel must already be open and laid out:
    // neither the panel nor the item is checked before use. The number is appended to the name, so
    // 3 looks up "difficulty3".
    pf::Color titleColor(int difficulty) {
        const auto panel = TREASURE_SEA_PANEL_VIEW.find<Activity::TreasureSeaPanelView>();
        const auto item = panel->widget()->findDescendant("difficulty" + std::to_string(difficulty));
        return item->findChild<pf::Label>("hardDesc")->textColor();
    }
};

TEST_F(TreasureBay, AClosedModeSaysItsDaysAndAnOpenOneItsTries) {
    TREASURE_SEA_INFO_VIEW.open();
    step(0.5);
    EXPECT_FALSE(showsText("贪婪的地精")) << "nothing before the first answer";
    EXPECT_NE(pilot::findOnScreen("pospanel/tiao1"), nullptr) << "the dividers go with the first answer";
    // Only mode 1 is listed, so card 1 can be entered, while card 2 counts as closed and answers a
    // tap with its opening days.
    push<p30::sc_30005>("act_list { open_act_id: 1 remain_time: 2 }");
    step(0.5);
    EXPECT_EQ(pilot::findOnScreen("pospanel/tiao1"), nullptr);
    EXPECT_EQ(pilot::findOnScreen("pospanel/tiao2"), nullptr);
    EXPECT_TRUE(showsText("剩余:2/2"));
    tap("pospanel/actImgCon2");
    EXPECT_TRUE(showsText("周二、四、六、日开启"));
    EXPECT_FALSE(TREASURE_SEA_PANEL_VIEW.isOpen());
    tap("pospanel/actImgCon1");
    step(1);
    ASSERT_TRUE(TREASURE_SEA_PANEL_VIEW.isOpen());
    EXPECT_TRUE(showsText("哥布林身披厚甲，物理防御很高"));
    // Difficulty 4 asks for level 80 and the player is 60. It can still be selected, and the panel
    // then states the level it needs.
    tap("difficulty4");
    EXPECT_TRUE(showsText("该难度将在80等级开启！"));
    tap("panel/btnChallenge");
    ASSERT_EQ(sent<p30::cs_30006>().size(), 1U) << "the server judges the level";
    EXPECT_EQ(sent<p30::cs_30006>()[0].hard(), 4);
    // The same message again with no tries left must redraw the count from 2/2 to 0/2 while the
    // views stay open.
    push<p30::sc_30005>("act_list { open_act_id: 1 remain_time: 0 }");
    step(0.5);
    EXPECT_TRUE(showsText("0/2"));
}

// A closed mode's days rise from its own card, clear of the other's picture, so that they read as its answer.
TEST_F(TreasureBay, AClosedModesDaysFloatByItsOwnCard) {
    TREASURE_SEA_INFO_VIEW.open();
    push<p30::sc_30005>("act_list { open_act_id: 1 remain_time: 2 }");
    step(0.5);
    const pf::Rect goblin = pilot::findOnScreen("pospanel/actImgCon1")->worldBox();
    const pf::Rect pirate = pilot::findOnScreen("pospanel/actImgCon2")->worldBox();
    tap("pospanel/actImgCon2");
    step(0.3);
    const auto days = pilot::findOnScreen("周二、四、六、日开启");
    ASSERT_TRUE(days);
    const pf::Rect box = days->worldBox();
    // The limit is the middle of the gap between the two cards: the goblin's right edge and the
    // pirate's left edge, added and halved.
    EXPECT_GT(box.center().x, (goblin.right() + pirate.x) / 2) << "on the pirate's side";
    EXPECT_THAT(test::expectToastsClearOf(*this, {{"the goblin's card", goblin}}, 1.2), testing::Gt(0));
}

// Both the treasure bay and the race trial draw their difficulties with one list.
TEST_F(TreasureBay, AClosedDifficultysNumeralIsWhiteUntilItOpens) {
    push<p30::sc_30005>("act_list { open_act_id: 1 remain_time: 2 }");
    TREASURE_SEA_PANEL_VIEW.open({1});
    step(1);
    const pf::Color white = Util::colorWithId(FONT_COLOR::WHITE);
    const pf::Color open = titleColor(2);
    // Without this the later checks would prove little: if an open title were white too, the open
    // and closed ones could not be told apart.
    EXPECT_NE(open, white);
    EXPECT_EQ(titleColor(3), white);
    // Level 75 is enough for difficulty 3 but short of the 80 that difficulty 4 needs, so exactly
    // one of the two titles changes colour.
    player().level = 75;
    push<p30::sc_30005>("act_list { open_act_id: 1 remain_time: 1 }");
    step(0.5);
    EXPECT_EQ(titleColor(3), open) << "the level reaches it now";
    EXPECT_EQ(titleColor(4), white);
}

TEST_F(TreasureBay, APanelWithNothingOpenHidesTheDetailsAndNamesTheFirstLevel) {
    // Level 30 is below the 34 of the first difficulty, so none is open and the panel has no
    // details to show.
    player().level = 30;
    push<p30::sc_30005>("act_list { open_act_id: 1 remain_time: 2 }");
    TREASURE_SEA_PANEL_VIEW.open({1});
    step(1);
    EXPECT_TRUE(showsText("该难度将在34等级开启！"));
    EXPECT_FALSE(showsText("哥布林身披厚甲，物理防御很高"));
}

TEST_F(TreasureBay, TheRewardPreviewWithoutADifficultyShowsTheFirst) {
    // Opened with no argument, unlike the panel, so the view has to fall back to a difficulty by
    // itself.
    TREASURE_SEA_REWARD_VIEW.open();
    step(1);
    EXPECT_TRUE(showsText("14回合结束"));
    EXPECT_TRUE(showsText("4回合结束")) << "every row of the first difficulty";
}

}  // namespace
}  // namespace gm
