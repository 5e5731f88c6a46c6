/*
 * Opens the daily activity list and checks what its cards promise, what a tap on them does and
 * where the answer appears. A test first sets the player's level or a proxy's state, then opens
 * the list and reads texts and boxes from the screen by paths such as column1/item_2. Pushed
 * server answers and notices reach a list that is already open and make it redraw. Taps are judged
 * by the texts and events they cause and by whether the view stays open.
 */
#include "screens/activity/activity_view.h"

#include <fmt/core.h>

#include <cmath>
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/arena/arena_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "protocol/p28.pb.h"
#include "protocol/p30.pb.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"

namespace gm {
namespace {

struct DailyList : test::TownTest {
    static Activity::ActivityDataProxy& activities() { return fw::getDataProxy<Activity::ActivityDataProxy>(); }
    // Has to run before openList(), so that the cards are built with their systems open.
    void openVeteran() {
        player().level = 60;
        openAllSystems();
    }
    void openList(std::optional<int> systemId = {}) {
        ACTIVITY_VIEW.open({systemId});
        step(1);
    }
    // Dereferences what find() gives, so it may be called only while the view is open.
    Activity::ActivityView& list() { return *ACTIVITY_VIEW.find<Activity::ActivityView>(); }
};

TEST_F(DailyList, ANewPlayerSeesEveryEntryClosedWithItsCondition) {
    player().level = 6;
    openList();
    EXPECT_TRUE(showsText("主角20级开启")) << "the burning crusade";
    EXPECT_TRUE(showsText("主角34级开启")) << "the treasure bay";
    const auto enter = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("column1/item_2/enterLab"));
    EXPECT_EQ(enter->text(), "未开启") << "no promise of entry above the condition";
    tap("column1/item_2/bg");
    EXPECT_TRUE(showsText("主角20级开启"));
    EXPECT_TRUE(ACTIVITY_VIEW.isOpen()) << "a closed entry only explains";
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP), 0);
}

TEST_F(DailyList, SpentTriesGreyTheEntryAndOpenNothing) {
    openVeteran();
    // Set before the list opens, since the card takes the 0 of 0/5 from this proxy.
    fw::getDataProxy<Arena::ArenaDataProxy>().leftTimes = 0;
    openList();
    EXPECT_TRUE(showsText("剩余 0/5 次"));
    EXPECT_TRUE(showsText("已完成"));
    tap("column3/item_1/bg");
    EXPECT_TRUE(showsText("今天次数已经用完"));
    EXPECT_TRUE(ACTIVITY_VIEW.isOpen());
}

TEST_F(DailyList, AsksForTheCrusadeTriesItHasNotHeard) {
    player().level = 6;
    openList();
    EXPECT_THAT(sent<p28::cs_28000>(), testing::IsEmpty()) << "not while the crusade is closed";
    // Opening the list again is what gives it a new occasion to ask, now that the level lets the
    // crusade in.
    ACTIVITY_VIEW.close();
    step(1);
    openVeteran();
    openList();
    ASSERT_THAT(sent<p28::cs_28000>(), testing::SizeIs(1));
    push<p28::sc_28000>("times: 2 cd_time: 0 buy_times: 0");
    step(1);
    EXPECT_TRUE(showsText("剩余 2/3 次"));
    EXPECT_EQ(std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("column1/item_2/enterLab"))->text(), "点击进入");
    ACTIVITY_VIEW.close();
    step(1);
    openList();
    EXPECT_THAT(sent<p28::cs_28000>(), testing::SizeIs(1)) << "asked once, then kept up by the answers";
}

TEST_F(DailyList, TheTreasureTotalCountsOnlyTodaysModes) {
    openVeteran();
    push<p30::sc_30005>("act_list {open_act_id: 1 remain_time: 2}");
    openList();
    EXPECT_TRUE(showsText("剩余 2/2 次"));
    // Each listed mode adds 2 to the total: one mode gave 2/2, and two modes with 1 and 2 tries
    // left give 3/4.
    push<p30::sc_30005>("act_list {open_act_id: 1 remain_time: 1} act_list {open_act_id: 2 remain_time: 2}");
    step(1);
    EXPECT_TRUE(showsText("剩余 3/4 次")) << "a notice redraws the list";
}

TEST_F(DailyList, TheWorldBossEntersOnlyWhileItRuns) {
    openVeteran();
    openList(SYSTEM_ID::WORLDBOSS);
    // Finds the label anew on each call, since a redraw may put another in its place.
    const auto entryOf = [](const char* cell) {
        return std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen(cell))->text();
    };
    EXPECT_EQ(entryOf("column5/item_1/enterLab"), "未开启") << "no promise of entry outside the hours";
    EXPECT_EQ(entryOf("column4/item_2/enterLab"), "未开启") << "the mine war";
    tap("column5/item_1/bg");
    EXPECT_TRUE(showsText("活动时间:19:00-19:25"));
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP), 0);

    // The state is set first, since the notice that follows makes the list draw itself from it.
    activities().worldBossVO.state = ACTIVITY_STATE::OPEN;
    fw::sendStateEvent(GLOBAL_EVENT.ACTIVITY_NOTICE_ACTIVITY_VIEW, {.id = ACTIVITY_ID::WORLDBOSS, .notice = true});
    step(1);
    ASSERT_TRUE(list().getItemById(SYSTEM_ID::WORLDBOSS)) << "a redraw goes back to the first column";
    step(0.5);
    EXPECT_TRUE(showsText("活动正在进行中"));
    EXPECT_EQ(entryOf("column5/item_1/enterLab"), "点击进入");
    tap("column5/item_1/bg");
    step();
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP), 1);
    EXPECT_FALSE(ACTIVITY_VIEW.isOpen());
}

TEST_F(DailyList, EveryColumnIsInViewFromTheStart) {
    openVeteran();
    openList();
    const pf::Rect frame = list().child("panel/frame")->worldBox();
    // The outermost columns are enough: if both lie within the frame, so do those between them.
    for (const char* column : {"column1", "column5"}) {
        const pf::Rect box = pilot::findOnScreen(std::string(column) + "/item_1/bg")->worldBox();
        EXPECT_GE(box.x, frame.x) << column;
        EXPECT_LE(box.x + box.width, frame.x + frame.width) << column;
    }
    tap("column5/item_1/bg");
    EXPECT_TRUE(showsText("活动时间:19:00-19:25")) << "the world boss, by a touch without scrolling";
}

// A tap on a closed card answers with its condition as a toast: it leaves every card's name, words and condition
// readable, so that it is not read as another card's condition.
TEST_F(DailyList, TheAnswerOfAClosedCardLeavesTheCardsWordsClear) {
    player().level = 6;
    openList();
    tap("column1/item_1/bg");
    test::Boxes words = test::wordsAndButtons(*list().getLayer());
    // The cards' buttons, named in letters, are their whole pictures: only their words are read.
    std::erase_if(words, [](const auto& word) {
        return std::ranges::all_of(word.first, [](unsigned char c) { return c < 0x80; });
    });
    EXPECT_GT(test::expectToastsClearOf(*this, words, 1), 0) << "主角20级开启";
}

/// How far a point lies from a box: 0 inside it.
double distance(const pf::Rect& box, pf::Vec2 point) {
    // At most one of the two differences is positive, and 0.0 covers a point between the edges.
    // For a box from 0 to 10 both ways, the point (13, 14) gives 3 and 4, so a distance of 5.
    const double dx = std::max({box.x - point.x, 0.0, point.x - box.right()});
    const double dy = std::max({box.y - point.y, 0.0, point.y - box.top()});
    return std::hypot(dx, dy);
}

// Every closed card's answer rises from that card, nearer it than any other card: the world boss's and the mine war's
// hours stood on the window's frame at its far corners.
TEST_F(DailyList, EveryClosedCardsAnswerRisesFromThatCard) {
    struct Case {
        int level;
        const char* card;
        const char* answer;
    };
    // The level 6 cases come first, because nothing in the loop closes the systems again once
    // openAllSystems() has run.
    for (const Case& c :
         {Case{6, "column1/item_2", "主角20级开启"}, Case{6, "column2/item_2", "主角34级开启"},
          Case{60, "column5/item_1", "活动时间:19:00-19:25"}, Case{60, "column4/item_2", "活动时间:19:30-19:55"}}) {
        player().level = c.level;
        if (c.level == 60) openAllSystems();
        openList();
        tap(std::string(c.card) + "/bg");
        step(0.3);
        const auto toast = pilot::findOnScreen(c.answer);
        ASSERT_TRUE(toast) << c.card;
        const pf::Vec2 middle = toast->worldBox().center();
        const double own = distance(pilot::findOnScreen(std::string(c.card) + "/bg")->worldBox(), middle);
        // Goes over ten cards and skips the tapped one, so its distance is compared with nine
        // others. The comparison is strict: a toast just as near to another card fails.
        for (int column = 1; column <= 5; ++column) {
            for (int item = 1; item <= 2; ++item) {
                const std::string other = fmt::format("column{}/item_{}", column, item);
                if (other == c.card) continue;
                EXPECT_LT(own, distance(pilot::findOnScreen(other + "/bg")->worldBox(), middle))
                    << c.card << " " << other;
            }
        }
        // The next case starts from a closed list, so that the cards are built for that case's
        // level.
        ACTIVITY_VIEW.close();
        step(2);
    }
}

TEST_F(DailyList, OpensScrolledToTheAskedEntry) {
    openVeteran();
    openList(SYSTEM_ID::WORLDBOSS);
    // Index 1 means an entry, chosen by param, and index 2 the close button; an unknown param
    // gives an empty list rather than some other card.
    const auto boss = list().getGuideTargetByChildIndex({.indexList = {1}, .param = "8004"});
    ASSERT_EQ(boss.size(), 1U);
    const pf::Rect frame = list().child("panel/frame")->worldBox();
    const pf::Rect picture = boss[0]->worldBox();
    EXPECT_GE(picture.x, frame.x);
    EXPECT_LE(picture.x + picture.width, frame.x + frame.width + 1) << "the fifth column is in view";
    EXPECT_TRUE(list().getGuideTargetByChildIndex({.indexList = {1}, .param = "1234"}).empty());
    EXPECT_EQ(list().getGuideTargetByChildIndex({.indexList = {2}}).at(0), list().getCloseBtn());
}

}  // namespace
}  // namespace gm
