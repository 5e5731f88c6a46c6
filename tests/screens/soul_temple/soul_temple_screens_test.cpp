// The soul temple's floor, its walk, its buttons and the star allotment.
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "model/soul_temple/soul_temple_routes.h"
#include "pilot/driver/hand.h"
#include "platform/engine.h"
#include "platform/widgets/label.h"
#include "protocol/p39.pb.h"
#include "screens/soul_temple/soul_temple_item.h"
#include "screens/soul_temple/soul_temple_next_view.h"
#include "screens/soul_temple/soul_temple_view.h"
#include "support/app/town_test.h"
#include "ui/pickers/num_select.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds the text form of a floor message: the floor, the stars of its three waves and whether the
// box was taken. The string in more is appended as it stands, so it must be valid message text
// such as "rest_star: 6". floorState(3, 3, 2, 0, 0) is floor 3 with waves at 3, 2 and 0 stars and
// the box still unclaimed.
std::string floorState(int layer, int one, int two, int three, int box, const std::string& more = "") {
    return "layer: " + std::to_string(layer) + " monster { id: 112001 star: " + std::to_string(one) +
           " } monster { id: 112002 star: " + std::to_string(two) +
           " } monster { id: 112003 star: " + std::to_string(three) + " } got_box: " + std::to_string(box) +
           " sweep_layer: 1 " + more;
}

struct SoulTempleScreens : test::TownTest {
    SoulTempleScreens() { openAllSystems(); }

    // The state goes in after the view has asked for it, as a server's answer would. Call this
    // once per test: a second request would break the count of 1. The reference points into the
    // open view and must not be used after it closes.
    SoulTempleView& open(const std::string& state) {
        SOUL_TEMPLE_VIEW.open();
        step();
        EXPECT_EQ(sent<p39::cs_39110>().size(), 1U);
        push<p39::sc_39110>(state);
        step(3);  // the walk
        return *SOUL_TEMPLE_VIEW.find<SoulTempleView>();
    }
    // Gives false for a missing node as well as for a hidden one, so a misspelt name looks the
    // same as a hidden button.
    bool shown(const std::string& name) const {
        const auto node = SOUL_TEMPLE_VIEW.find<SoulTempleView>()->findChild<pf::Widget>(name);
        return node && node->isVisible();
    }
};

TEST_F(SoulTempleScreens, AFloorHalfBeatenOffersTheOpenWavesAndTheReset) {
    auto& view = open(floorState(3, 3, 2, 0, 0));
    takeReports();
    ASSERT_TRUE(view.item(1) && view.item(2) && view.item(3));
    EXPECT_FALSE(view.item(1)->battleButton()->isVisible()) << "three stars";
    // Two stars beat the wave but leave it open for another fight; only three stars take the
    // button away.
    EXPECT_TRUE(view.item(2)->battleButton()->isVisible());
    EXPECT_TRUE(view.item(3)->showsModel());
    EXPECT_FALSE(view.item(1)->showsModel());
    EXPECT_TRUE(shown("frame_btnReset"));
    // Wave 3 has no star yet, so the way on stays shut. One star there is enough to open it, as
    // the next test shows.
    EXPECT_FALSE(shown("frame_btnNext"));
    EXPECT_TRUE(showsText("第3层"));
    EXPECT_TRUE(showsText("全三星才可扫荡"));
    const auto soulOf = [&](int wave) { return view.item(wave)->itemFroUi()->child<pf::Label>("wonPanel/soulVal"); };
    // 120 for three stars and 80 for two are both 40 a star; an unbeaten wave has an empty label,
    // not a zero.
    EXPECT_EQ(soulOf(1)->text(), "120") << "the soul of three stars";
    EXPECT_EQ(soulOf(2)->text(), "80");
    EXPECT_EQ(soulOf(3)->text(), "") << "not yet beaten";
    pilot::tap(*view.item(3)->battleButton());
    ASSERT_EQ(sent<p39::cs_39111>().size(), 1U);
    // The request names the wave by its position from 1, not by its monster id 112003.
    EXPECT_EQ(sent<p39::cs_39111>()[0].monster_index(), 3);
}

TEST_F(SoulTempleScreens, TheBoxIsClaimedBeforeTheNextFloorAndAHigherFloorWalksIn) {
    auto& view = open(floorState(3, 3, 2, 1, 0, "rest_star: 6"));
    takeReports();
    EXPECT_TRUE(shown("frame_btnNext"));
    // The box is still unclaimed, so this tap brings up the reminder instead of the next view. The
    // claim has gone out by the time the reminder is closed.
    tap("frame_btnNext");
    step(0.5);
    EXPECT_TRUE(showsText("还没领取宝箱，快去打开"));
    tap("frame_btnBoxClose");
    EXPECT_EQ(sent<p39::cs_39112>().size(), 1U);
    // Only got_box differs from the state before. The floor number is the same, so the page stays,
    // and the same button now leads on.
    push<p39::sc_39110>(floorState(3, 3, 2, 1, 1, "rest_star: 6"));
    EXPECT_EQ(view.page(), 1) << "the same floor refreshes in place";
    tap("frame_btnNext");
    EXPECT_TRUE(SOUL_TEMPLE_NEXT_VIEW.isOpen());
    SOUL_TEMPLE_NEXT_VIEW.close();
    // Floor 4 is above floor 3, so the view turns to a new page. The wave items are read only
    // after the walk has had its time.
    push<p39::sc_39110>(floorState(4, 0, 0, 0, 0));
    EXPECT_EQ(view.page(), 2);
    step(4);
    takeReports();
    EXPECT_EQ(view.item(1)->info().star, 0);
    EXPECT_TRUE(showsText("第4层"));
}

// The beaten floor's waves walk off as the next floor's walk in; none of them crosses the buttons at the bottom or the
// links, which would be written across a foe's head.
TEST_F(SoulTempleScreens, WavesWalkingStayClearOfTheButtonsAndTheLinks) {
    auto& view = open(floorState(3, 3, 2, 0, 0));
    takeReports();
    push<p39::sc_39110>(floorState(4, 0, 0, 0, 0));
    const auto& walkers = view.child("moveLayer")->children();
    for (int frame = 0; frame < 90; ++frame) {
        // The check follows every frame because an overlap may last for just part of the walk, and
        // one look at the end would miss it.
        step(pf::FRAME_SECONDS);
        for (const char* button : {"frame_btnStarMap", "frame_btnAdjust", "frame_btnReset", "frame_btnSweep",
                                   "frame_rankLbl", "frame_ruleLbl"}) {
            const pf::Rect buttonBox = view.child(button)->worldBox();
            for (const auto& walker : walkers) {
                // A hidden walker, or one scaled to nothing, covers no button, wherever its box
                // lies.
                if (!walker->isShown() || walker->scale() == 0) continue;
                EXPECT_TRUE(walker->worldBox().intersection(buttonBox).isEmpty())
                    << walker->name() << " over " << button << " in frame " << frame;
            }
        }
    }
    takeReports();
}

TEST_F(SoulTempleScreens, ALowerFloorAfterAResetRefreshesInPlace) {
    player().boundDiamond = 0;
    auto& view = open(floorState(3, 3, 2, 0, 0));
    takeReports();
    tap("frame_btnReset");
    step(0.5);
    // The reset is sent only after this confirmation.
    tap("btn_ok");
    step(0.5);
    EXPECT_EQ(sent<p39::cs_39114>().size(), 1U);
    // Floor 1 is below floor 3, so the page number stays at 1 where a higher floor would have
    // raised it. Its waves have no stars, yet it can be swept, since floorState() gives a
    // sweep_layer of 1.
    push<p39::sc_39110>(floorState(1, 0, 0, 0, 0));
    step(1);
    EXPECT_EQ(view.page(), 1);
    EXPECT_TRUE(showsText("第1层"));
    EXPECT_TRUE(showsText("本关可扫荡"));
    // Set straight in the data proxy, because the pushed floor state carries no reset count.
    fw::getDataProxy<SoulTempleDataProxy>().curResetTimes = 1;
    tap("frame_btnReset");
    step(0.5);
    EXPECT_FALSE(isBoxOpen()) << "the day's reset is used";
}

TEST_F(SoulTempleScreens, TheAllotmentIsCutBackToTheTotalAndSentWhenNothingRemains) {
    open(floorState(3, 3, 2, 0, 1, "rest_star: 5"));
    takeReports();
    SOUL_TEMPLE_NEXT_VIEW.open({SoulTempleNextArgs::NEXT});
    step(0.5);
    auto& view = *SOUL_TEMPLE_NEXT_VIEW.find<SoulTempleNextView>();
    EXPECT_EQ(view.total(), 5);
    view.selector(1).setSelectCount(2);
    view.selector(2).setSelectCount(2);
    // 2 + 2 of the 5 stars are spent, so only 1 of these 3 can be given.
    view.selector(4).setSelectCount(3);
    EXPECT_EQ(view.selector(4).selectCount(), 1) << "cut back to what remains";
    EXPECT_TRUE(showsText("物防 + 4%"));
    // Now 4 of 5 are spent. The action button must give a notice and send nothing while a star is
    // left.
    view.selector(4).setSelectCount(0);
    tap("btnAction");
    step(0.5);
    EXPECT_TRUE(showsText("请用完剩余星数"));
    EXPECT_THAT(sent<p39::cs_39115>(), IsEmpty());
    view.selector(3).setSelectCount(1);
    tap("btnAction");
    ASSERT_EQ(sent<p39::cs_39115>().size(), 1U);
    std::vector<std::pair<int, int>> entries;
    // A copy keeps the entries alive for the whole loop, whatever sent() returns.
    const auto request = sent<p39::cs_39115>()[0];
    for (const auto& entry : request.att()) entries.emplace_back(entry.att(), entry.val());
    // 2 + 2 + 1 + 0 = 5 uses up the total. The attribute set back to zero is sent too, not left
    // out.
    EXPECT_THAT(entries, ElementsAre(std::pair{1, 2}, std::pair{2, 2}, std::pair{3, 1}, std::pair{4, 0}));
    push<p39::sc_39115>("ret: 14");
    EXPECT_TRUE(SOUL_TEMPLE_NEXT_VIEW.isOpen()) << "a refusal leaves it open to try again";
    push<p39::sc_39115>("ret: 0");
    // Only a result of 0 closes the view, and it gets half a second to do so.
    step(0.5);
    EXPECT_FALSE(SOUL_TEMPLE_NEXT_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
