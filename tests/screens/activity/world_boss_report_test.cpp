/*
 * Tests the two damage reports of the world boss: the one of the last fight and the one of the
 * fight in progress. Each view is opened first and filled by a push, sc_22008 for the last and
 * sc_22009 for the current one. The checks cover each player's share of the damage, the order and
 * height of the rows, the wording when nobody won or came, and which taps close a report.
 */
#include "model/activity/activity_routes.h"
#include "model/core/global_events.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "protocol/p22.pb.h"
#include "screens/activity/world_boss_report_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

// The share is a percentage with two decimals in brackets, so 1 of 3 gives 33.33. A total of 0
// must give 0.00 and not a division by zero.
TEST(BossReportShare, NeverDividesByNothing) {
    EXPECT_EQ(Activity::shareText(250, 1000), "(25.00%)");
    EXPECT_EQ(Activity::shareText(1, 3), "(33.33%)");
    EXPECT_EQ(Activity::shareText(5, 0), "(0.00%)");
}

struct BossReports : test::TownTest {
    // The view is opened before the answer is pushed, in the order of a real request. The report
    // text is appended to the boss id, so callers give only the fields they need.
    void openLast(const std::string& report) {
        WORLD_BOSS_LAST_REPORT_VIEW.open();
        step(0.5);
        push<p22::sc_22008>("boss_id: 1 " + report);
        step(1);
    }
};

TEST_F(BossReports, TheLastReportPutsTheKillerFirst) {
    // 754 seconds are 12 x 60 + 34, shown as 12:34. The killer dealt 250 of 1000, hence 25.00%,
    // and he appears both as killer and in the ranking.
    openLast(R"(cost_time: 754 kill_award { name: "屠龙者" damage: 250 } all_damage: 1000
                rank_award { name: "甲" damage: 600 } rank_award { name: "屠龙者" damage: 250 }
                luck_award: "乙" luck_award: "丙")");
    EXPECT_EQ(events(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_LAST_REPORT).size(), 1U);
    EXPECT_TRUE(showsText("12:34"));
    EXPECT_TRUE(showsText("击杀奖励"));
    EXPECT_TRUE(showsText("造成总伤害：250(25.00%)"));
    EXPECT_TRUE(showsText("造成总伤害：600(60.00%)"));
    EXPECT_TRUE(showsText("乙"));
    EXPECT_TRUE(showsText("丙"));
}

TEST_F(BossReports, EachLuckyNameHasItsOwnLineInARowThatGrowsToHoldThem) {
    // There is no kill_award here, so the rows start with the ranks. Three ranks, one row for both
    // lucky names and one for all challengers make five.
    openLast(R"(cost_time: 0 all_damage: 600 rank_award { name: "甲" damage: 300 } rank_award { name: "乙" damage: 200 }
                rank_award { name: "丙" damage: 100 } luck_award: "丁" luck_award: "#R戊#n")");
    const auto& rows = WORLD_BOSS_LAST_REPORT_VIEW.find()->child<pf::ScrollView>("bg/listview/scrollView")->content();
    ASSERT_EQ(rows.children().size(), 5U) << "three ranks, the luck row and the participation row";
    std::vector<std::string> titles;
    for (const auto& row : rows.children()) titles.push_back(row->child<pf::Label>("awardName")->text());
    const auto rank1 = rows.children()[0];
    const auto luck = rows.children()[3];
    const auto everyone = rows.children()[4];
    EXPECT_EQ(everyone->child<pf::Label>("name")->text(), "全部挑战者");
    // Heights grow upwards, so the row with the larger y stands higher in the list.
    EXPECT_GT(rank1->y(), luck->y()) << "rank 1 stands above the luck row";
    EXPECT_GT(luck->y(), everyone->y());
    // A line is 30 high. Two names need one more line than the row for all challengers, which
    // keeps the height from the layout.
    EXPECT_EQ(luck->size().height, everyone->size().height + 30) << "one line more than the layout's row";
    // The single name label is replaced by numbered ones, so it must be gone and not lie under
    // them.
    EXPECT_EQ(luck->findChild("name"), nullptr);
    const auto first = luck->child<pf::Label>("lucky1");
    const auto second = luck->child<pf::Label>("lucky2");
    EXPECT_EQ(first->text(), "丁");
    EXPECT_EQ(second->text(), "#R戊#n") << "a name shows as typed";
    EXPECT_EQ(first->y() - second->y(), 30);
    // Both distances are measured from the top of the row. The taller row must push its first name
    // up by the same 30 instead of leaving it at the old height.
    EXPECT_EQ(luck->size().height - first->y(), everyone->size().height - everyone->child("name")->y())
        << "the first name keeps its place below the row's top";
    EXPECT_EQ(luck->child<pf::Label>("damage")->text(), "");
    EXPECT_TRUE(showsText("前回BOSS未被成功击杀！"));
}

TEST_F(BossReports, TheLastReportSaysWhenTheBossSurvivedOrNobodyCame) {
    openLast(R"(cost_time: 0 all_damage: 100 rank_award { name: "甲" damage: 100 })");
    EXPECT_TRUE(showsText("前回BOSS未被成功击杀！"));
    EXPECT_FALSE(showsText("击杀奖励"));
    // The same view is filled again. With no damage at all the message replaces the rows,
    // including the one for all challengers.
    openLast("all_damage: 0");
    EXPECT_TRUE(showsText("未有人进行BOSS活动"));
    EXPECT_FALSE(showsText("全部挑战者"));
}

TEST_F(BossReports, TheCurrentReportFollowsEachAnswer) {
    WORLD_BOSS_REPORT_VIEW.open();
    step(0.5);
    // This message carries no total, so the shares come from the sum of the rows: 600 + 300 + 100
    // = 1000, which makes 600 into 60.00%.
    push<p22::sc_22009>(R"(boss_id: 1 rank_award { name: "甲" damage: 600 } rank_award { name: "乙" damage: 300 }
                           rank_award { name: "丙" damage: 100 })");
    step(1);
    EXPECT_TRUE(showsText("造成总伤害：600(60.00%)"));
    EXPECT_TRUE(showsText("造成总伤害：100(10.00%)"));
    // An answer without entries must clear the old rows, and the total then reads 0(100%).
    push<p22::sc_22009>("boss_id: 1");
    step(1);
    EXPECT_FALSE(showsText("甲"));
    EXPECT_TRUE(showsText("造成总伤害：0(100%)"));
    tap("bg/closeBtn");
    step();
    EXPECT_FALSE(WORLD_BOSS_REPORT_VIEW.isOpen());
}

// A tap on the report closes it, but one on its rows, which scroll.
TEST_F(BossReports, ATapOnTheReportClosesItButNotOneOnItsRows) {
    // The tap on a row comes first because the second tap closes the view. The route is a
    // parameter, so both reports go through the same steps.
    const auto closesOffTheRows = [this](const auto& route, const char* offTheRows) {
        tap("甲");
        step();
        EXPECT_TRUE(route.isOpen()) << route.name;
        tap(offTheRows);
        step();
        EXPECT_FALSE(route.isOpen()) << route.name;
    };
    openLast(R"(all_damage: 600 rank_award { name: "甲" damage: 600 })");
    closesOffTheRows(WORLD_BOSS_LAST_REPORT_VIEW, "bg/bossLevel");
    WORLD_BOSS_REPORT_VIEW.open();
    step(0.5);
    push<p22::sc_22009>(R"(boss_id: 1 rank_award { name: "甲" damage: 600 })");
    step(1);
    closesOffTheRows(WORLD_BOSS_REPORT_VIEW, "bg/needTimeValue");
}

}  // namespace
}  // namespace gm
