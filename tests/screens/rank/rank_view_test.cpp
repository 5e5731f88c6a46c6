/*
 * Opens the ranking screen with different systems unlocked, answers it with server messages, and
 * checks the requests sent as well as the labels shown. Requests are counted from the start of a
 * test, so a count that stays the same after reopening means that nothing new was asked. The
 * helpers read labels and visibility by path below one common layer, and need the view to be open.
 */
#include "model/core/unlocks.h"
#include "model/rank/rank_routes.h"
#include "platform/widgets/label.h"
#include "protocol/p30.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p39.pb.h"
#include "screens/rank/rank_main_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using Rank::RankKind;

constexpr char LAYERS[] = "frame_layer/rank_layer/";

struct RankScreens : test::TownTest {
    Rank::RankMainView& view() { return *RANK_MAIN_VIEW.find<Rank::RankMainView>(); }
    std::string label(const std::string& path) {
        return view().getLayer()->findChild<pf::Label>(std::string(LAYERS) + path)->text();
    }
    // Tells nothing about which tab is in front: the guild layer's top1 passes as visible while
    // the soul temple tab is the one shown.
    bool visible(const std::string& path) {
        return view().getLayer()->findChild(std::string(LAYERS) + path)->isVisible();
    }
    void open(int tab = 1) {
        RANK_MAIN_VIEW.open({.tabIndex = tab});
        step(1);
    }
    /// Power rows: the player, whose id is 1001, fourth.
    void pushPowerList() {
        // The rows carry no rank, so the player's "4" has to come from the position in the list.
        // The second name holds marks that must not be read as formatting.
        push<p36::sc_36010>(R"(type: 1
            ranks { user_id { low: 71 } user_name: "甲" estimate: 900 guild_name: "星岚守望" }
            ranks { user_id { low: 72 } user_name: "#R乙@e" estimate: 800 }
            ranks { user_id { low: 73 } user_name: "丙" estimate: 700 }
            ranks { user_id { low: 1001 } user_name: "小岚" estimate: 600 })");
        step(1);
    }
};

TEST_F(RankScreens, ShowsTheUnlockedTabsWithThePlayersOwnRank) {
    openAllSystems();
    open();
    // All the lists are asked for on opening, before a tab is tapped. The two player lists share
    // one request type, hence the 2.
    EXPECT_EQ(sent<p36::cs_36010>().size(), 2U) << "both player lists";
    EXPECT_EQ(sent<p30::cs_30109>().size(), 1U);
    EXPECT_EQ(sent<p39::cs_39116>().size(), 1U);
    // No list has been answered yet, so the player counts as unranked and the tip shows.
    EXPECT_EQ(label("estimate_layer/myrank"), "未上榜");
    EXPECT_TRUE(visible("estimate_layer/tip"));
    pushPowerList();
    EXPECT_EQ(label("estimate_layer/myrank"), "4");
    EXPECT_FALSE(visible("estimate_layer/tip"));
    EXPECT_TRUE(showsText("#R乙@e")) << "another player's name shows as typed";
    EXPECT_TRUE(showsText("星岚守望"));
    EXPECT_EQ(label("degree_layer/myestimate"), "10");

    for (const char* tab : {"等级榜", "王者公会", "魂力神殿"}) {
        tap(tab);
        step(1);
    }
    EXPECT_EQ(view().shownKind(), RankKind::SoulTemple);
    EXPECT_FALSE(visible("king_union_layer/top1")) << "no king guild yet";
    push<p30::sc_30109>(R"(history_list { time: 1700000000 name: "苍穹之翼" score: 5 })");
    push<p39::sc_39116>(
        R"(rank { id { low: 1001 } name: "小岚" top_star: 30 top_layer: 10 } top_star: 30 top_layer: 10)");
    step(1);
    // The only row has the player's id, 1001, so the rank is 1.
    EXPECT_EQ(label("soul_temple_layer/myrank"), "1");
    EXPECT_EQ(label("soul_temple_layer/topStar"), "30");
    EXPECT_TRUE(visible("king_union_layer/top1"));
}

TEST_F(RankScreens, AReopeningWithinFiveMinutesAsksOnlyForTheGuildAndTempleLists) {
    openAllSystems();
    open();
    pushPowerList();
    // The rows must outlive the view, because the next opening shows rank 4 without a new answer.
    view().closeView();
    step(100);
    open();
    EXPECT_EQ(sent<p36::cs_36010>().size(), 2U);
    EXPECT_EQ(sent<p30::cs_30109>().size(), 2U);
    EXPECT_EQ(sent<p39::cs_39116>().size(), 2U);
    EXPECT_EQ(label("estimate_layer/myrank"), "4") << "the kept list shows at once";
    // By the tap, 1 + 1 + 100 + 1 + 201 = 304 seconds have passed since the first opening, just
    // over the 300 for which a list is kept. At the reopening it was about 102, so no player list
    // was asked for again.
    step(201);
    tap("等级榜");
    step(1);
    EXPECT_EQ(sent<p36::cs_36010>().size(), 3U) << "a list that counts its rows after five minutes asks again";
}

TEST_F(RankScreens, APositionBeyondTheUnlockedTabsShowsTheFirst) {
    openSystems({2031, 2032});
    // With only these two systems open there is no fourth tab, and the view must fall back to the
    // first instead of showing an empty page.
    open(4);
    EXPECT_EQ(view().shownKind(), RankKind::Estimate);
    EXPECT_FALSE(showsText("魂力神殿"));
}

TEST_F(RankScreens, NoUnlockedListLeavesANoticeAndTheCloseButton) {
    // No system was opened for this player, so there is no first tab to fall back to either. The
    // shown kind is then empty, and the view stays up until its close button is tapped.
    open(4);
    EXPECT_EQ(view().shownKind(), std::nullopt);
    EXPECT_TRUE(showsText("排行榜暂未开放，提升等级后再来看看吧"));
    tap("closebtn");
    step(0.5);
    EXPECT_FALSE(RANK_MAIN_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
