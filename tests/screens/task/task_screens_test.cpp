#include "framework/view.h"
#include "model/task/task_routes.h"
#include "model/task/task_vo.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/widget.h"
#include "protocol/p10.pb.h"
#include "protocol/p32.pb.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"
#include "tables/t_task_risk_table.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TaskScreens : test::TownTest {
    TaskScreens() { openAllSystems(); }

    void openHandbook(const std::string& tasks) {
        push<p32::sc_32010>(tasks);
        tap("handbook");
        step(1);
    }

    static double heightOf(std::string_view text) { return pilot::findOnScreen(text)->worldPosition().y; }
    static std::string nameOf(int adventureId) { return tables::get(&tables::TaskRisk::cfg_id, adventureId).cfg_name; }
};

TEST_F(TaskScreens, BranchTasksComeOneByOneWithTheFinishedFirst) {
    TASK_BRANCH_VIEW.open();
    EXPECT_TRUE(showsText("暂时没有支线任务"));

    push<p32::sc_32000>(R"(task_list {type: 2 taskid: 1001 name: "甲" obj_des: "强化" times: 3 times_cm: 1 award: 7}
                           task_list {type: 2 taskid: 1002 name: "乙" obj_des: "召唤" times: 1 times_cm: 1})");
    step(0.07);
    EXPECT_FALSE(showsText("甲"));
    push<p32::sc_32000>("");  // starts again, without doubling a row
    step(1);
    EXPECT_EQ(std::ranges::count(texts(), "乙"), 1);
    EXPECT_GT(heightOf("乙"), heightOf("甲"));
    EXPECT_TRUE(showsText("强化（1/3）"));

    tap("领取奖励");
    EXPECT_THAT(sentTexts<p32::cs_32001>(), ElementsAre("taskid: 1002"));
    tap("前往");
    EXPECT_FALSE(TASK_BRANCH_VIEW.isOpen());
}

// Each reward's icon is centred on its place, its amount stands beside it lower down by its lower left corner.
TEST_F(TaskScreens, ABranchTasksRewardsStandBesideTheirAmounts) {
    push<p32::sc_32000>(R"(task_list {type: 2 taskid: 1001 name: "甲" obj_des: "强化" times: 3 award: 940101})");
    TASK_BRANCH_VIEW.open();
    step(1);
    const auto holder = pilot::findOnScreen("甲")->parent()->child("rewards");
    ASSERT_GE(holder->children().size(), 2u);
    EXPECT_EQ(holder->children()[0]->position(), pf::Vec2(120, 23));
    const pf::Rect amount = holder->children()[1]->worldBox();
    const pf::Rect box = holder->worldBox();
    EXPECT_EQ(pf::Vec2(amount.x, amount.y) - pf::Vec2(box.x, box.y), pf::Vec2(145, 10));
}

TEST_F(TaskScreens, AFinishedTaskThatTheServerRewardsOffersNoClaim) {
    push<p32::sc_32000>(
        R"(task_list {type: 2 taskid: 1002 name: "乙" obj_des: "召唤" times: 1 times_cm: 1 auto_flag: 1})");
    TASK_BRANCH_VIEW.open();
    step(1);
    EXPECT_TRUE(showsText("乙"));
    EXPECT_FALSE(showsText("领取奖励"));
    EXPECT_FALSE(showsText("前往"));
    EXPECT_EQ(TaskVo::getInstance().getFinishedTaskNumByType(TASK_TYPE::BRANCH), 0);
}

TEST_F(TaskScreens, TheRewardTipShowsItemsAndClaimsOnceAsItCloses) {
    push<p32::sc_32000>("task_list {type: 1 taskid: 22 times: 1}");
    push<p32::sc_32000>("task_list {type: 1 taskid: 22 times: 1 times_cm: 1 award: 940101}");
    tap("main_task");
    EXPECT_TRUE(showsText("X"));
    EXPECT_FALSE(showsText("940101"));
    EXPECT_THAT(sent<p32::cs_32001>(), IsEmpty());

    for (int taps = 0; taps < 2; ++taps) pilot::tapAt({100, 300});  // during the wipe
    step(1);
    EXPECT_FALSE(TASK_REWARD_TIP_VIEW.isOpen());
    EXPECT_THAT(sentTexts<p32::cs_32001>(), ElementsAre("taskid: 22"));
}

// "Tap anywhere to claim": a tap on a reward's icon claims too, and opens no tip of the item.
TEST_F(TaskScreens, TheRewardTipClaimsOnATapOnARewardsIcon) {
    push<p32::sc_32000>("task_list {type: 1 taskid: 22 times: 1}");
    push<p32::sc_32000>("task_list {type: 1 taskid: 22 times: 1 times_cm: 1 award: 940101}");
    TASK_REWARD_TIP_VIEW.open();
    step(1);
    const pf::NodePtr icons = pilot::findOnScreen("rewards");
    ASSERT_TRUE(icons && !icons->children().empty());
    const std::vector<std::string> before = viewNames();
    pilot::tapAt(icons->children()[0]->worldBox().center());
    step(1);
    EXPECT_FALSE(TASK_REWARD_TIP_VIEW.isOpen());
    EXPECT_THAT(sentTexts<p32::cs_32001>(), ElementsAre("taskid: 22"));
    std::vector<std::string> after = viewNames();
    after.push_back(std::string(TASK_REWARD_TIP_VIEW.name));
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(before)) << "no tip opened in its place";
}

TEST_F(TaskScreens, DailyRowsSortByStatusThenStarsAndWaitForTheServer) {
    openHandbook("tasks {type: 3 taskid: 4} tasks {type: 3 taskid: 7} tasks {type: 3 taskid: 8 param: 1 status: 1}");
    EXPECT_GT(heightOf(nameOf(8)), heightOf(nameOf(7)));
    EXPECT_GT(heightOf(nameOf(7)), heightOf(nameOf(4)));
    EXPECT_FALSE(showsText("特惠指南"));

    tap("ButtonReward");
    EXPECT_THAT(sentTexts<p32::cs_32013>(), ElementsAre("type: 3 taskid: 8"));
    EXPECT_TRUE(showsText(nameOf(8)));
    push<p32::sc_32012>("taskid: 8");
    EXPECT_FALSE(showsText(nameOf(8)));

    player().level = 1;  // too low to go: the box shows, and the handbook still closes
    tap("前往");
    EXPECT_FALSE(TASK_RISK_VIEW.isOpen());
    EXPECT_TRUE(isBoxOpen());
}

// A goal done on another screen leads there: the skill's 前往 closes the handbook and the guide points at the heroes.
TEST_F(TaskScreens, TheHandbooksSkillGoalLeadsToTheHeroScreens) {
    player().level = 20;
    openHandbook("tasks {type: 3 taskid: 5}");
    tap("前往");
    step(1);
    EXPECT_FALSE(TASK_RISK_VIEW.isOpen());
    EXPECT_TRUE(showsText("去提升一次技能")) << "the guide's first step, on the town's 英雄 button";
    tap("guide_target");
    step(1);
    EXPECT_TRUE(showsText("选择主角"));
}

// The handbook's rows fill its page, and a goal's reward taken brings gold and crystals: their gains stand clear of the
// rows' names, counts and buttons, above the rows.
TEST_F(TaskScreens, TheGainsOfAGoalTakenFloatClearOfTheHandbooksRows) {
    push<p10::sc_10008>("info {type: 1 value {low: 1000}} info {type: 3 value {low: 10}}");
    step(3);  // what those brought has floated away
    openHandbook(
        "tasks {type: 3 taskid: 1 param: 4} tasks {type: 3 taskid: 3 param: 3 status: 1} "
        "tasks {type: 3 taskid: 4} tasks {type: 3 taskid: 6 param: 1} tasks {type: 3 taskid: 8 param: 1}");
    tap("ButtonReward");
    ASSERT_THAT(sent<p32::cs_32013>(), testing::SizeIs(1));
    push<p32::sc_32012>("taskid: 3");
    push<p10::sc_10008>("info {type: 1 value {low: 3000}} info {type: 3 value {low: 18}}");
    // The list that holds the rows: the first node above one row's name that holds another's too.
    pf::Node* list = pilot::findOnScreen(nameOf(1))->parent();
    while (!pilot::findOnScreen(nameOf(4), list)) list = list->parent();
    const test::Boxes rows = test::wordsAndButtons(*list);
    ASSERT_GE(rows.size(), 12U) << "the names, counts and buttons of three rows and more";
    EXPECT_THAT(test::expectGainsClearOf(
                    *this, [&] { return rows; }, 2.5),
                ElementsAre("获得绑定水晶x8", "获得金币x2000"));
}

// The branch tasks' window leaves room under its two rows, in front of the player who stands behind it: a reward's
// gains float there, clear of the rows' words and buttons, and not across the window's frame.
TEST_F(TaskScreens, TheGainsOfABranchTaskFloatWithinItsWindowOrBesideIt) {
    push<p32::sc_32000>(R"(
        task_list {type: 2 taskid: 1901 name: "磨刀不误" obj_des: "强化装备" times: 3 times_cm: 1 award: 940101}
        task_list {type: 2 taskid: 1902 name: "结伴同行" obj_des: "召唤英雄" times: 1 times_cm: 1 award: 940102})");
    TASK_BRANCH_VIEW.open();
    step(1);
    const pf::Rect frame = TASK_BRANCH_VIEW.find()->child("Panel_bg")->worldBox();
    constexpr double BAND = 16;
    test::Boxes seen = test::wordsAndButtons(*TASK_BRANCH_VIEW.find()->child("Panel_bg/ListView_TaskList"));
    ASSERT_GE(seen.size(), 8U) << "the names, descriptions and buttons of both rows";
    seen.insert(seen.end(), {{"the frame's left", {frame.x, frame.y, BAND, frame.height}},
                             {"the frame's right", {frame.right() - BAND, frame.y, BAND, frame.height}},
                             {"the frame's bottom", {frame.x, frame.y, frame.width, BAND}}});
    const auto shown = [&] { return seen; };
    std::set<std::string> gains;
    for (const int item : {1, 302001}) {  // one every 0.8 s, as a reward's come
        prompts().gainedItem(item, 10);
        gains.merge(test::expectGainsClearOf(*this, shown, 0.8));
    }
    EXPECT_THAT(gains, testing::SizeIs(2));
}

TEST_F(TaskScreens, TheLongJourneyOpensOnTheKindWithAReward) {
    openHandbook("tasks {type: 4 taskid: 101} tasks {type: 4 taskid: 401 status: 1}");
    EXPECT_FALSE(showsText(nameOf(101)));
    tap("ButtonReward");
    EXPECT_THAT(sentTexts<p32::cs_32013>(), ElementsAre("type: 4 taskid: 401"));
    push<p32::sc_32012>("taskid: 401");
    EXPECT_TRUE(showsText("所有目标已达成！"));

    tap("自我提升");
    EXPECT_TRUE(showsText(nameOf(101)));
    tap("每日历险");
    EXPECT_TRUE(showsText("今天的历险目标都完成了哦！"));
}

TEST_F(TaskScreens, TheSpendingGuidePreviewsOnlyTheNextLevel) {
    for (const int level : {24, 25}) {
        player().level = level;
        openHandbook("tasks {type: 5 taskid: 501}");
        EXPECT_EQ(showsText(nameOf(503)), level == 25);
        EXPECT_EQ(std::ranges::count(texts(), "前往"), 1);
        tap("btnclose");
    }
}

}  // namespace
}  // namespace gm
