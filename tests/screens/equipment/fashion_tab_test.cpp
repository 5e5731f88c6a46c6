/*
 * Drives the fashion tab through the texts on screen and simulated touches, then checks what comes
 * out: requests sent, toasts shown and global events raised. The fixture signs in at level 40 and
 * opens the fashion system, and a test then pushes its items and opens tab 5. Where an answer
 * matters it is pushed by hand, so the tab's reaction can be read without a server.
 */
#include "model/core/global_events.h"
#include "model/equipment/equipment_command.h"
#include "model/equipment/equipment_routes.h"
#include "pilot/driver/screen.h"
#include "protocol/p14.pb.h"
#include "screens/equipment/equip_main_view.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;
using Equipment::EquipMainView;

constexpr int FASHIONS = 3005;
constexpr int PRINCE_SUIT = 901001;  // on sale at level 40, for men
constexpr int HERO_CAPE = 901009;
constexpr int SILVER_RING = 900001;  // for the married

struct FashionTab : test::BagScreens {
    FashionTab() {
        fw::globalCommand<Equipment::EquipmentCommand>();
        signIn("lev: 40");
        openSystems({FASHIONS});
    }

    // The items go in before the window opens, so the first list drawn already holds them; the
    // step lets it settle before texts are read.
    void open(const std::vector<Stack>& stacks) {
        pushItems(stacks);
        EQUIP_MAIN_VIEW.open({.tabIndex = 5});
        step(1);
    }
};

TEST_F(FashionTab, ListsWornThenBagThenSaleFashions) {
    // bag_type 10 marks the cape as worn, so it offers 脱下; the ring lacks it, lies in the bag and
    // offers 穿上. The suit is not pushed at all and appears as an offer with 购买.
    open({{5, HERO_CAPE, 1, "bag_type: 10"}, {6, SILVER_RING}});
    EXPECT_EQ(EQUIP_MAIN_VIEW.find<EquipMainView>()->currentTab(), EquipMainView::FASHION);
    EXPECT_THAT(texts(), IsSupersetOf({"英雄披风", "脱下", "银月对戒", "穿上", "王子礼服", "购买"}));
    tap("BtnPutOn");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("该时装需为已婚状态才可穿戴"));
    // The ring is refused on the client: the toast comes without a request.
    EXPECT_THAT(sentTexts<p14::cs_14028>(), IsEmpty());
    tap("ImgCell8");
    step(0.5);
    EXPECT_THAT(texts(), AllOf(Contains("银月对戒"), Not(Contains("王子礼服"))));
}

// The highlight frame goes onto the slot touched, whichever of the two.
TEST_F(FashionTab, TheHighlightFrameLiesOnTheSlotTouched) {
    open({{6, SILVER_RING}});
    for (const char* slot : {"ImgCell8", "ImgCell7"}) {
        tap(slot);
        step(0.5);
        const auto frame = pilot::findOnScreen("ImgSelected");
        ASSERT_TRUE(frame) << slot;
        // World boxes are compared because frame and slot need not share a parent.
        const pf::Vec2 apart = frame->worldBox().center() - pilot::findOnScreen(slot)->worldBox().center();
        EXPECT_LT(apart.length(), 1) << slot;
    }
}

TEST_F(FashionTab, PreviewsAndGivesTheOwnLookBackOnLeaving) {
    open({{7, PRINCE_SUIT}});
    tap("预览");
    EXPECT_THAT(events(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW), SizeIs(1));
    EXPECT_TRUE(showsText("还原"));
    tap("穿戴");
    step(0.5);
    EXPECT_THAT(events(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW_RECOVER), ElementsAre(11));
}

TEST_F(FashionTab, APreviewEndsWithTheForge) {
    open({{7, PRINCE_SUIT}});
    tap("预览");
    // No preview may outlive the window: opened again, it must offer 预览 and not 还原.
    EQUIP_MAIN_VIEW.close();
    step(0.5);
    EQUIP_MAIN_VIEW.open({.tabIndex = 5});
    step(1);
    EXPECT_THAT(texts(), AllOf(Contains("预览"), Not(Contains("还原"))));
}

TEST_F(FashionTab, AnEmptyListTellsHowARingIsHadAndTakesNoTouchWhileSingle) {
    // Signing in again replaces the level 40 player. At level 1 the suit sold from level 40 drops
    // out, which leaves the list empty and brings up the hint.
    signIn("lev: 1");
    openSystems({FASHIONS});
    open({});
    EXPECT_TRUE(showsText("要结婚了才能获得戒指哦！"));
    const auto holder = EQUIP_MAIN_VIEW.find<EquipMainView>()->widget()->findDescendant("SizeListView");
    ASSERT_THAT(holder->children(), SizeIs(1));
    EXPECT_FALSE(std::dynamic_pointer_cast<pf::Widget>(holder->children().front())->isTouchEnabled());
}

TEST_F(FashionTab, PutsOnAndReadsItsOwnAnswers) {
    open({{7, PRINCE_SUIT}});
    tap("穿上");
    EXPECT_THAT(sentTexts<p14::cs_14028>(), ElementsAre("item_id { high: 0 low: 7 }"));
    push<p14::sc_14028>("result: 10");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("该时装需为已婚状态才可穿戴"));
}

TEST_F(FashionTab, BuysAFashionOnSaleForItsCrystals) {
    open({});
    tap("购买");
    step(0.5);
    EXPECT_TRUE(showsText("共需花费699水晶"));
    tap("btn_ok");
    step(0.5);
    EXPECT_THAT(sentTexts<p14::cs_14041>(), IsEmpty());  // no crystals yet
    // 800 crystals cover the price of 699, so the same two taps now end in a request.
    signIn("lev: 40 diamond: 800");
    openSystems({FASHIONS});
    EQUIP_MAIN_VIEW.open({.tabIndex = 5});
    step(1);
    tap("购买");
    step(0.5);
    tap("btn_ok");
    EXPECT_THAT(sentTexts<p14::cs_14041>(), ElementsAre("mall_item_id: 10047 buy_num: 1"));
}

}  // namespace
}  // namespace gm
