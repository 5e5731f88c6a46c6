// The growth goals' guides lead through the hero screens: the girl's box leaves in view what the player taps and reads
// there, the hero's figure and his level among it, and the hand the figure, the card's counts and the screen's words.
// A hand that points at a tab presses it from above, over the window's frame, rather than lie on the captions below.
#include <fmt/format.h>

#include "framework/view.h"
#include "model/core/view_lists.h"
#include "model/friend/friend_routes.h"
#include "model/guide/guide_routes.h"
#include "model/hero/hero_routes.h"
#include "model/task/task_routes.h"
#include "pilot/driver/screen.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p25.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p32.pb.h"
#include "screens/guide/dialog_place.h"
#include "screens/guide/guide_pictures.h"
#include "screens/guide/guide_view.h"
#include "support/app/guide_looks.h"
#include "support/app/town_test.h"
#include "support/gallery.h"
#include "support/task_table.h"
#include "tables/t_guide_table.h"
#include "tables/t_system_open_template_table.h"
#include "tables/t_task_table.h"

namespace gm {
namespace {

std::string describe(const pf::Rect& box) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", box.x, box.y, box.width, box.height);
}

/// Opens at level 36: its tip would stand over the hero screen.
constexpr int CONTRACTS = 1015;
/// A player at the chain's first skill goal, with ruz beside the protagonist and potions to feed him.
struct HeroGuides : test::TownGalleryTest {
    HeroGuides() {
        std::vector<int> systems;
        for (const auto* row : tables::all<tables::SystemOpenTemplate>()) {
            if (row->systemId != CONTRACTS) systems.push_back(row->systemId);
        }
        openSystems(systems);
        player().level = 8;
        player().skillpoint = 5;
        push<p17::sc_17017>("skill_list { skill_id: 10000101 } skill_bar { skill_id: 10000101 }");
        push<p17::sc_17000>(
            "info { id { high: 0 low: 2 } template_id: 601001 estimate: 100 is_in_team: true lv: 1 star: 1 quality: 1 "
            "}");
        push<p14::sc_14000>(
            "item_lists { id { high: 0 low: 11 } template_id: 302002 amount: 10 bag_type: 1 is_exist: 1 }");
    }

    GuideView* guide() const { return dynamic_cast<GuideView*>(fw::getViewByName(fw::GUIDE_VIEW_NAME).get()); }

    /// What the pointer covers in one bob.
    pf::Rect reachOfPointer() {
        const auto pointer = std::dynamic_pointer_cast<pf::Image>(pilot::findOnScreen("guide_pointer"));
        if (!pointer) return {};
        pf::Rect reach = GuideResourceFactory::drawnBox(*pointer);
        for (int moment = 0; moment < 12; ++moment) {
            step(0.1);
            reach = reach.united(GuideResourceFactory::drawnBox(*pointer));
        }
        return reach;
    }

    /// The step as it shows: saved as a picture, and what its box and hand cover of the guided screen.
    void lookAtTheStep() {
        const tables::Guide& row = *guide()->currentStep();
        SCOPED_TRACE(fmt::format("guide {} step {} on {}", row.cfg_guide_id, row.cfg_step_id, row.cfg_view_name));
        const pf::Rect reach = reachOfPointer();
        test::saveToGallery(fmt::format("Guide.{}.{}", row.cfg_guide_id, row.cfg_step_id));
        const auto girl = pilot::findOnScreen("guide_girl");
        ASSERT_TRUE(girl);
        const pf::Rect box = test::boxOfGirl(*girl);
        const auto screen = fw::getViewByName(row.cfg_view_name);
        ASSERT_TRUE(screen);
        if (row.cfg_view_name == "MainView") return;  // the town's weights are its own
        const auto& target = *guide()->shownTargetWidget();
        for (const auto& node : test::whatTheScreenShows(screen->getLayer(), target)) {
            const pf::Rect seen = pilot::visibleBox(*node);
            EXPECT_FALSE(box.intersects(seen)) << "the girl " << describe(box) << " covers " << node->path();
            if (std::dynamic_pointer_cast<pf::Skeleton>(node)) {
                EXPECT_FALSE(reach.intersects(seen)) << "the hand " << describe(reach) << " covers " << node->path();
            }
        }
        // Nor does the hand lie on the screen's words, such as the captions under a row of tabs or the title above it.
        for (const auto& node : test::whatTheScreenShows(screen->getLayer(), target, true)) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(node);
            if (!label) continue;
            const pf::Rect letters = GuideDialogPlace::lettersOf(*label).intersection(pilot::visibleBox(*label));
            EXPECT_FALSE(reach.intersects(letters)) << "the hand " << describe(reach) << " covers " << node->path();
        }
        // A hand presses a button over its caption, but leaves a card's level and power in view.
        std::vector<pf::NodePtr> counts;
        const auto nothing = pf::make<pf::Node>();  // to leave out: the target's own are looked at
        for (const auto& part : target.children()) test::numbersShown(part, *nothing, counts);
        for (const auto& count : counts) {
            EXPECT_FALSE(reach.intersects(pilot::visibleBox(*count)))
                << "the hand " << describe(reach) << " covers " << count->path();
        }
    }
};

TEST_F(HeroGuides, TheGrowthGoalsStepsLeaveTheHeroScreensInView) {
    writeFile("res/tables/t_task_table.tsv", test::taskTableWithAHeroGoal(13, 19));  // the starter chain asks none
    for (const char* action : {"skill_upgrade", "hero_upgrade"}) {
        SCOPED_TRACE(action);
        const auto& task = test::firstGrowthGoal(action);
        push<p32::sc_32000>(
            fmt::format("task_list {{ type: 1 taskid: {} times: 1 action: '{}' lv_limit: 1 }}", task.cfg_id, action));
        tap("main_task");
        for (int shown = 0; shown < 6 && guide(); ++shown) {
            step(1);
            if (!pilot::findOnScreen("guide_target")) break;
            lookAtTheStep();
            tap("guide_target");
            if (pilot::findOnScreen("upgradeBtn") && !guide()) tap("upgradeBtn");  // the level-up asks to be sure
        }
        EXPECT_FALSE(guide()) << "the guide did not end";
        if (const auto panel = fw::getViewByName("HeroMainPanel")) panel->closeView();
        step(1);
    }
}

// A handbook goal met on a screen of the town's buttons: its 前往 closes the handbook, and the guide leads through that
// screen to the control that does it, each step shown and its box and hand clear of what the screen shows.
TEST_F(HeroGuides, TheHandbooksGoalsLeadThroughTheirScreens) {
    struct Goal {
        int type;
        int taskId;
        std::vector<std::string> guided;  // the screens of the steps, in turn
        std::string reached;              // the screen that shows once the guide has ended
    };
    const std::vector<std::string> toTheForge = {"MainView", "EquipMainView"};
    const std::vector<std::string> toTheHeroes = {"MainView", "HeroListView", "HeroMainPanel", "HeroMainPanel",
                                                  "HeroMainPanel"};
    const Goal goals[] = {
        {4, 202, toTheHeroes, "HeroMainPanel"},                                // 茁壮成长: a hero at 30
        {3, 4, toTheForge, "EquipMainView"},                                   // 千锤百炼: strengthen three times
        {3, 6, {"MainView", "Activity.ActivityView"}, "TreasureSeaInfoView"},  // 海湾寻宝: the treasure bay twice
        {4, 301, toTheForge, "EquipMainView"},                             // 精钢利刃: a piece strengthened to 20
        {4, 101, {"MainView"}, "FloatFrameTipView"},                       // 崭露头角: the protagonist at 30
        {4, 102, {"MainView"}, "FloatFrameTipView"},                       // 独当一面: at 60
        {4, 401, {"MainView", "FriendView", "FriendView"}, "FriendView"},  // 广结善缘: five friends
    };
    player().level = 40;
    push<p14::sc_14000>(
        "item_lists { id { high: 0 low: 12 } template_id: 101002 amount: 1 bag_type: 10 is_exist: 1 quality: 4 }");
    push<p32::sc_32000>("task_list { type: 1 taskid: 20 times: 1 times_cm: 1 }");  // its tap asks for the reward
    push<p30::sc_30005>("act_list { open_act_id: 2 remain_time: 2 }");             // the treasure bay's tries
    for (const Goal& goal : goals) {
        SCOPED_TRACE(fmt::format("adventure task {}", goal.taskId));
        push<p32::sc_32010>(fmt::format("tasks {{ type: {} taskid: {} }}", goal.type, goal.taskId));
        tap("handbook");
        step(1);
        if (goal.type == 4) tap("历练之旅");
        step(1);
        tap("前往");
        EXPECT_FALSE(TASK_RISK_VIEW.isOpen());
        step(1);
        ASSERT_TRUE(guide()) << "no guide";
        const int guideId = guide()->currentStep()->cfg_guide_id;
        std::vector<std::string> guided;
        for (int shown = 0; shown < 6 && guide() && guide()->currentStep()->cfg_guide_id == guideId; ++shown) {
            if (!pilot::findOnScreen("guide_target")) break;
            guided.push_back(guide()->currentStep()->cfg_view_name);
            lookAtTheStep();
            tap("guide_target");
            if (FRIEND_VIEW.isOpen()) {  // the lists that it asks for
                push<p25::sc_25001>("");
                push<p25::sc_25009>(
                    R"(recommend_list { user_id { high: 0 low: 61 } player_nick: "子" user_level: 40 })");
            }
            step(1);
        }
        EXPECT_EQ(guided, goal.guided);
        EXPECT_TRUE(!guide() || guide()->currentStep()->cfg_guide_id != guideId) << "the guide did not end";
        EXPECT_TRUE(fw::getViewByName(goal.reached)) << "the last step's tap did not lead on";
        if (guide()) guide()->finalizeView();  // the main task's own, after the way to it
        GlobalViewCtl::closeMainStateViewList();
        TASK_REWARD_TIP_VIEW.close();
        push<p32::sc_32012>(fmt::format("taskid: {}", goal.taskId));
        step(1);
    }
}

// As the town scrolls with the player, a townsman may stand over the bar's 英雄 button, where a hand from above has no
// room: the hand then presses into the button, so that it lies over no more of him than his feet.
TEST_F(HeroGuides, OverATownsmanTheHandPressesTheHeroButton) {
    constexpr double PRESSED_REACH = 60;  // above the button's top: the disc and its bob, the finger a quarter past
    constexpr int BY_THE_GATE = 1620;     // the gate to the campaign stands over the button
    const auto& task = tables::get(&tables::Task::cfg_action, "skill_upgrade");
    push<p32::sc_32000>(
        fmt::format("task_list {{ type: 1 taskid: {} times: 1 action: 'skill_upgrade' lv_limit: 1 }}", task.cfg_id));
    int over = 0;
    for (int x = 1300; x <= 3300; x += 40) {
        enterMap(FIRST_TOWN, x);
        step(2);
        tap("main_task");
        step(1);
        ASSERT_TRUE(guide() && pilot::findOnScreen("guide_pointer"));
        const pf::Rect reach = reachOfPointer();
        const pf::Rect button = *guide()->shownTarget();
        const pf::Rect player = GuideResourceFactory::townPlayerBox();
        for (const pf::Rect& figure : GuideResourceFactory::townFigureBoxes()) {
            if (figure == player || !reach.intersects(figure)) continue;
            ++over;
            if (x == BY_THE_GATE) test::saveToGallery("Guide.2110.1.over_a_townsman");
            EXPECT_LE(reach.top(), button.top() + PRESSED_REACH)
                << "at x " << x << " the hand " << describe(reach) << " lies high over a townsman " << describe(figure);
        }
        guide()->finalizeView();
        step();
    }
    EXPECT_GT(over, 0) << "no townsman stood over the button";
}

// The way to the chapter's last stage, shown after the opening of hero level-up, holds nothing else of the town: the
// player may first go to his heroes, and the step still points at the task when he is back.
TEST_F(HeroGuides, TheWayToTheLastStageLeavesTheHeroesInReach) {
    constexpr int TO_THE_LAST_STAGE = 2112;
    GUIDE_VIEW.open({.guideIDList = {TO_THE_LAST_STAGE}, .taskId = 7});
    step(1);
    ASSERT_TRUE(pilot::findOnScreen("guide_pointer"));
    tap("bar/buttons/slot/hero");
    step(1);
    ASSERT_TRUE(fw::getViewByName(HERO_LIST_VIEW.name)) << "the tap on 英雄 was held";
    fw::getViewByName(HERO_LIST_VIEW.name)->closeView();
    step(1);
    EXPECT_TRUE(guide() && pilot::findOnScreen("guide_pointer"));
}

}  // namespace
}  // namespace gm
