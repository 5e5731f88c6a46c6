/*
 * Tests the view of a contest that runs over seven days, each with its own tab, awards and
 * ranking. Three pushes feed it: sc_39100 tells the running day, sc_39101 the player's own place
 * and award for a day, and sc_39102 a day's ranking and deadline. What is pushed before open()
 * decides the tab the view opens on; what is pushed afterwards must refresh the open view without
 * moving the player's choice.
 */
#include "screens/open_service/open_service_view.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/open_service/open_service_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p39.pb.h"
#include "support/app/town_test.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

using OpenService::rankedValueText;

// The arguments are the day and its two values. On day 2 a first value of 15 is a full clear and
// shows the stars, while 11 waves done means fighting the 12th. On day 1 the first value stands
// alone and the second is ignored.
TEST(ContestValues, TheCrusadeDayCountsWavesAndStars) {
    EXPECT_EQ(rankedValueText(2, 15, 42), "全通关42星");
    EXPECT_EQ(rankedValueText(2, 11, 30), "战至第12波");
    EXPECT_EQ(rankedValueText(1, 58, 3), "58");
}

struct Contest : test::TownTest {
    // Dereferences what it finds, so the view has to be open before this or marked() is called.
    OpenService::OpenServiceView& view() { return *OPEN_SERVICE_VIEW.find<OpenService::OpenServiceView>(); }
    // Also false when the day has no tab at all, so a false result alone does not show that the
    // tab exists.
    bool marked(int day) {
        const auto tab = view().getLayer()->findDescendant("day" + std::to_string(day));
        return tab && tab->findDescendant(UiFactory::NOTICE_WIDGET_NAME);
    }
    void open() {
        OPEN_SERVICE_VIEW.open();
        step(1);
    }
    /// The award row whose title reads `title`.
    static pf::NodePtr awardRow(const pf::NodePtr& node, const std::string& title) {
        // Searches depth first and returns the parent of the matching label, not the label itself,
        // so a caller can reach the title's siblings in the row, such as its band.
        for (const auto& child : node->children()) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(child);
            if (label && label->name() == "title" && label->text() == title) return node;
            if (const auto found = awardRow(child, title)) return found;
        }
        return nullptr;
    }
};

TEST_F(Contest, OpensOnTheFirstDayWithAnAwardToClaim) {
    // Day 4 is running, and days 2 and 5 both bring award data; the earliest must win, so the view
    // opens on 2.
    push<p39::sc_39100>("show_flag: 1 day: 4");
    push<p39::sc_39101>("day: 2 order: 3");
    push<p39::sc_39101>("day: 5 normal_award: 1");
    open();
    EXPECT_EQ(view().selectedDay(), 2);
    ASSERT_FALSE(sent<p39::cs_39101>().empty());
    EXPECT_EQ(sent<p39::cs_39101>().back().day(), 2);
}

TEST_F(Contest, TheTabOfADayWithAnAwardToClaimCarriesTheAnimatedNotice) {
    push<p39::sc_39100>("show_flag: 1 day: 4");
    push<p39::sc_39101>("day: 2 order: 3");
    open();
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(3));
    EXPECT_FALSE(view().getLayer()->findDescendant("day2")->findDescendant("tip")->isVisible())
        << "the dot only marks the place";
    // Takes the notice off while the view is open: the tab must follow the event without being
    // opened anew.
    fw::sendStateEvent(GLOBAL_EVENT.ACTIVITY_NOTICE_OPEN_SERVICE_VIEW, DayNotice{.day = 2, .notice = false});
    step(1);
    EXPECT_FALSE(marked(2));
}

TEST_F(Contest, OpensOnTheRunningDayOrTheLast) {
    push<p39::sc_39100>("show_flag: 1 day: 4");
    open();
    EXPECT_EQ(view().selectedDay(), 4);
    // The day is chosen on opening, so the view has to close before the second case.
    OPEN_SERVICE_VIEW.close();
    // Day 8 lies past the contest, so the view falls back to 7. The award of day 2, which decides
    // the tab while the contest runs, no longer counts.
    push<p39::sc_39100>("show_flag: 1 day: 8");
    push<p39::sc_39101>("day: 2 order: 3");
    open();
    EXPECT_EQ(view().selectedDay(), 7) << "after the contest the last day, even with an award left";
}

TEST_F(Contest, TheFirstAwardsTitleStandsCentredOnItsBand) {
    push<p39::sc_39100>("show_flag: 1 day: 1");
    open();
    push<p39::sc_39101>("day: 1 order: 3");
    step(1);
    const auto first = awardRow(view().getLayer(), "第1名:");
    const auto second = awardRow(view().getLayer(), "第2-3名:");
    ASSERT_TRUE(first && second);
    // Both boxes belong to children of the same row, so their centres can be compared directly.
    const auto centreOf = [](const pf::NodePtr& row, const char* name) {
        return row->findChild(name)->boundingBox().center().x;
    };
    EXPECT_TRUE(first->findChild("dihong")->isVisible());
    EXPECT_DOUBLE_EQ(centreOf(first, "title"), centreOf(first, "dihong"));
    // The band is hidden in this row but keeps its box, so it can still serve as the measure for
    // the title below.
    EXPECT_FALSE(second->findChild("dihong")->isVisible());
    EXPECT_LT(centreOf(second, "title"), centreOf(second, "dihong")) << "the other titles start at the left";
}

TEST_F(Contest, ShowsTheTopTwelveAndTheClaimOfTheOwnPlace) {
    push<p39::sc_39100>("show_flag: 1 day: 4");
    push<p39::sc_39101>("day: 2 order: 3 para1: 11 para2: 30");
    open();
    // Two players fill two of the twelve places; the others show "无". The own record is pushed
    // again afterwards, and its 11 waves read as fighting the 12th.
    push<p39::sc_39102>(R"(day: 2 time: 5 rank { id { high: 0 low: 7 } name: "甲" para1: 15 para2: 42 }
                           rank { id { high: 0 low: 8 } name: "乙" para1: 11 para2: 30 })");
    push<p39::sc_39101>("day: 2 order: 3 para1: 11 para2: 30");
    step(1);
    EXPECT_TRUE(showsText("全通关42星"));
    EXPECT_TRUE(showsText("无"));
    EXPECT_TRUE(showsText("我的进度：战至第12波"));
    tap("btnGet");
    // Place 3 falls within the row for places 2 to 3, and the single request shows that this row's
    // button was the one tapped.
    ASSERT_EQ(sent<p39::cs_39103>().size(), 1U) << "only the 2-3 row can be claimed";
    EXPECT_EQ(sent<p39::cs_39103>()[0].type(), 1);
    tap("甲");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), 1);
}

// The deadline of a day gone by says that its contest has ended; one still to come does not.
TEST_F(Contest, ADayWhoseDeadlineHasPassedSaysItHasEnded) {
    push<p39::sc_39100>("show_flag: 1 day: 2");
    open();
    const auto deadline = [](int day, std::int64_t at) {
        return "day: " + std::to_string(day) + " time: 5 end_time: " + std::to_string(at);
    };
    // An hour ahead of the server's clock, and below an hour behind it, so the seconds that the
    // test itself takes cannot change the outcome.
    push<p39::sc_39102>(deadline(2, Util::getServerTime() + 3600));
    step(1);
    EXPECT_TRUE(showsText("截止时间："));
    EXPECT_FALSE(showsText("已结束"));

    // Pushed while day 2 is still shown, so the view must keep the deadline until the tab of day 1
    // is tapped.
    push<p39::sc_39102>(deadline(1, Util::getServerTime() - 3600));
    tap("冲级达人");
    step(1);
    EXPECT_TRUE(showsText("已结束"));
    const pf::Rect time = pilot::findOnScreen("frame/bg/time")->worldBox();
    const pf::Rect ended = pilot::findOnScreen("已结束")->worldBox();
    EXPECT_GT(ended.x, time.x + 100) << "after the date, not over it";
    EXPECT_LT(ended.right(), view().getLayer()->findDescendant("rule")->worldBox().x) << "clear of the rules";
}

TEST_F(Contest, OnlyTheLastTappedDaysListsShowWhenAnswersComeLate) {
    push<p39::sc_39100>("show_flag: 1 day: 4");
    open();
    tap("战力之王");
    tap("宝石名家");
    // Both answers arrive after both taps, day 3's first. It must not replace the list of day 5,
    // which the player chose last.
    push<p39::sc_39102>(R"(day: 3 time: 5 rank { id { high: 0 low: 7 } name: "丙" para1: 9 })");
    push<p39::sc_39102>(R"(day: 5 time: 5 rank { id { high: 0 low: 8 } name: "丁" para1: 9 })");
    step(1);
    EXPECT_EQ(view().selectedDay(), 5) << "refilling the tabs keeps the player's choice";
    EXPECT_FALSE(showsText("丙"));
    EXPECT_TRUE(showsText("丁"));
    // No further answer is pushed, so 丙 can only come from the one that arrived while day 5 was
    // shown: late answers are kept for their day, not dropped.
    tap("战力之王");
    step(1);
    EXPECT_TRUE(showsText("丙"));
    EXPECT_FALSE(showsText("丁"));
}

}  // namespace
}  // namespace gm
