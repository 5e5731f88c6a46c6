/*
 * Checks when the star board shows its drag lesson, a hand with a hint, and what ends or prevents
 * it. Two fixtures build the player, heroes and board from pushed server messages before the
 * screen opens. The tests then change the main task, the board or the moment at which a move is
 * accepted. The lesson comes a little after the screen does, so the opening helpers step past that
 * wait before returning.
 */
#include <fmt/format.h>

#include "model/star/star_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "protocol/p32.pb.h"
#include "screens/star/star_main_view.h"
#include "screens/star/star_tab_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;

/// A new player at main task 9, with the hero of the first summon not yet on the board.
struct LineUpDragGuide : test::TownGalleryTest {
    LineUpDragGuide() {
        player().level = 4;
        openAllSystems();
        // The task's object is the template id of the hero pushed next, which ties the lesson to
        // him.
        push<p32::sc_32000>("task_list { type: 1 taskid: 9 times: 1 action: 'hero_ready' object: 601001 }");
        push<p17::sc_17000>(
            "info { id { high: 0 low: 1 } template_id: 601001 estimate: 300 is_in_team: true lv: 1 star: 1 "
            "quality: 1 }");
        // The board holds only the entry with id 0, so the hero with id 1 is still free to be
        // dragged.
        push<p19::sc_19000>("info { id { low: 0 } place: 6 }");
    }

    Star::StarMainView& open() {
        STAR_MAIN_VIEW.open();
        step(1.2);
        return *STAR_MAIN_VIEW.find<Star::StarMainView>();
    }

    // A node's size is in its own coordinates, while the drag needs world points, so the centre is
    // converted.
    static pf::Vec2 centreOf(const pf::NodePtr& node) { return node->toWorld(node->size().center()); }
};

TEST_F(LineUpDragGuide, TheHandShowsTheWayToTheFrontAndAnAcceptedMoveEndsIt) {
    auto& screen = open();
    ASSERT_TRUE(screen.hasSlideGuide());
    EXPECT_TRUE(pilot::findOnScreen("drag_guide_hand"));
    EXPECT_TRUE(showsText("按住英雄，\n把他拖到星阵里\n就能上阵啦！"));
    // Only the front place and the protagonist's take fighters while the roster is this small.
    Star::StarTabViewI& tab = *screen.formationTab();
    // Places that take no fighter yet have no node, so a null here means a closed place.
    EXPECT_TRUE(tab.getPosList(2));
    EXPECT_TRUE(tab.getPosList(5));
    EXPECT_FALSE(tab.getPosList(8));
    step(0.5);
    test::saveToGallery("GuideSlideView");

    // The drag is given a way to step the clock, so that frames can run while the hero is on the
    // move.
    pilot::drag(centreOf(pilot::findOnScreen("hero_601001/View/drag")), centreOf(tab.getPosList(2)),
                [this] { step(); });
    EXPECT_THAT(sentTexts<p19::cs_19001>(), ElementsAre("id { high: 0 low: 1 } place: 2 style: 0"));
    // The drop only sends a request for place 2. The lesson is expected to be gone once the server
    // has answered with 0.
    push<p19::sc_19001>("result: 0");
    step(0.1);
    EXPECT_FALSE(screen.hasSlideGuide());
    EXPECT_FALSE(pilot::findOnScreen("drag_guide_hand"));
}

TEST_F(LineUpDragGuide, AMoveAcceptedBeforeTheGuideShowsCancelsIt) {
    STAR_MAIN_VIEW.open();
    // Short enough that the hand is not up yet. The later step brings the total to 1.8 seconds,
    // well past the 1.2 at which the hand shows in the test before, so its absence means cancelled
    // and not merely late.
    step(0.3);
    push<p19::sc_19001>("result: 0");
    step(1.5);
    EXPECT_FALSE(pilot::findOnScreen("drag_guide_hand"));
}

// Placed before his task came, the hero's row starts no drag: the lesson that asks for one would never end.
TEST_F(LineUpDragGuide, AHeroAlreadyOnTheBoardGetsNoLesson) {
    // Takes the place of the fixture's board, this time with hero 1 already at place 2. It has to
    // come before open().
    push<p19::sc_19000>("info { id { low: 0 } place: 6 } info { id { high: 0 low: 1 } place: 2 }");
    auto& screen = open();
    step(0.5);
    EXPECT_FALSE(screen.hasSlideGuide());
    EXPECT_FALSE(pilot::findOnScreen("drag_guide_hand"));
    EXPECT_FALSE(showsText("按住英雄，\n把他拖到星阵里\n就能上阵啦！"));
    EXPECT_TRUE(screen.formationTab()->fighterOn(2));
    test::saveToGallery("GuideSlideView.placed");
}

/// A player with two heroes on the board and a third in the list, at the main task that the test names.
struct LineUpDragGuideByTask : test::TownGalleryTest {
    LineUpDragGuideByTask() {
        player().level = 12;
        openAllSystems();
        // Ids and templates do not run in step: id 2 is 601003 and id 3 is 601002. The board below
        // holds ids 1 and 3, which leaves 601003 as the hero in the list.
        push<p17::sc_17000>(
            "info { id { high: 0 low: 1 } template_id: 601001 estimate: 300 is_in_team: true lv: 5 star: 1 "
            "quality: 1 } info { id { high: 0 low: 2 } template_id: 601003 estimate: 300 is_in_team: true lv: 5 "
            "star: 1 quality: 1 } info { id { high: 0 low: 3 } template_id: 601002 estimate: 300 is_in_team: true lv: "
            "5 "
            "star: 1 quality: 1 }");
        push<p19::sc_19000>(
            "info { id { low: 0 } place: 6 } info { id { high: 0 low: 1 } place: 2 } "
            "info { id { high: 0 low: 3 } place: 5 }");
    }

    Star::StarMainView& openAt(int taskId) {
        // The task is pushed before the screen opens, so that it is already current when the
        // lesson is chosen. Doubled braces come out of fmt as single ones: openAt(7) sends
        // "task_list { type: 1 taskid: 7 ... }".
        push<p32::sc_32000>(fmt::format("task_list {{ type: 1 taskid: {} times: 1 action: 'battle' }}", taskId));
        STAR_MAIN_VIEW.open();
        step(1.2);
        return *STAR_MAIN_VIEW.find<Star::StarMainView>();
    }
};

TEST_F(LineUpDragGuideByTask, TaskSevenDragsTheSecondHeroToTheBackRow) {
    ASSERT_TRUE(openAt(7).hasSlideGuide());
    EXPECT_TRUE(pilot::findOnScreen("drag_guide_hand"));
    // The hint goes with the task: here it asks for the back row, where task 9 has its own words.
    EXPECT_TRUE(showsText("把新伙伴拖到后排，\n让大家保护她吧！"));
}

TEST_F(LineUpDragGuideByTask, TaskThreeShowsNoHand) {
    // Heroes and board are the same as for task 7, so the task alone accounts for the missing
    // hand.
    EXPECT_FALSE(openAt(3).hasSlideGuide());
    EXPECT_FALSE(pilot::findOnScreen("drag_guide_hand"));
}

}  // namespace
}  // namespace gm
