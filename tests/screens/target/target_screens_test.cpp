/*
 * Plays the server's target messages into a running town and checks the popup, the button that
 * flies out of it and the claims sent back. announce() starts a show, taps drive the popup, and
 * step() moves time on so that flights and delayed openings can happen. The requests sent are
 * recorded, so a test can also prove that nothing went out.
 */
#include <limits>

#include "framework/view.h"
#include "model/core/guide_pauses.h"
#include "model/pack/pack_routes.h"
#include "model/target/target_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p32.pb.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TargetScreens : test::TownTest {
    void announce(const std::string& state) {
        push<p32::sc_32020>("target {" + state + "}");
        step(0.1);
    }
};

TEST_F(TargetScreens, TheLevelsLeftCountFromAServersLevelAtTheEndOfInt) {
    // 14 - (-2147483648) is 2147483662, past the largest int of 2147483647, so the difference has
    // to be taken in a wider type or it would overflow.
    player().level = std::numeric_limits<int>::min();
    announce("target_id: 2");
    EXPECT_TRUE(showsText("主角达到14级(还需2147483662级)"));
}

TEST_F(TargetScreens, ANewTargetFliesToItsButtonWhichFollowsTheProgress) {
    player().level = 12;
    announce("target_id: 2");
    EXPECT_TRUE(showsText("主角达到14级(还需2级)"));
    EXPECT_FALSE(showsText("前往"));
    tap("继续努力");
    step(0.4);
    EXPECT_FALSE(showsText("14级领取"));
    step(2);
    // The flight is over by now, so no task script pause may be left held, and closing the popup
    // of an unreached target must not have claimed it.
    EXPECT_EQ(guidePauses().taskScriptCount(), 0);
    EXPECT_THAT(sent<p32::cs_32021>(), IsEmpty());

    tap("14级领取");
    EXPECT_EQ(std::ranges::count(texts(), "前往"), 2);
    tap("buttonClose");
    push<p32::sc_32022>("target {target_id: 2 lvl_status: 1}");
    EXPECT_TRUE(showsText("完成主线") && showsText("领取奖励"));
    // lvl_status alone leaves the main task to finish; the text turns to 点击领取 when task_status is
    // 1 as well.
    push<p32::sc_32022>("target {target_id: 2 lvl_status: 1 task_status: 1}");
    EXPECT_TRUE(showsText("点击领取") && !showsText("领取奖励"));
}

// A claimed task's gains float as a new target's popup shows; it closes and the target's button flies in from the
// middle: they leave clear the button's place among the HUD's, where it would land under them.
TEST_F(TargetScreens, GainsThatFloatAsANewTargetFliesInLeaveItsPlaceClear) {
    player().level = 4;
    announce("target_id: 2");
    for (const auto& [item, amount] : std::vector<std::pair<int, int>>{{4, 30}, {1, 1500}, {302001, 2}}) {
        prompts().gainedItem(item, amount);
    }
    step(0.2);
    tap("继续努力");
    // From a look and a glide after it sets out until it has landed.
    std::vector<test::ShownGain> shown;
    // Seconds for which the button's label has been found, in steps of 0.1: sampling starts at the
    // fifth sighting, when the sum first passes 0.4.
    double flying = 0;
    for (double time = 0; time < 2; time += 0.1) {
        step(0.1);
        if (pilot::findOnScreen("14级领取")) flying += 0.1;
        if (flying > 0.4) std::ranges::copy(test::shownGains(), std::back_inserter(shown));
    }
    const auto target = pilot::findOnScreen("14级领取");
    ASSERT_TRUE(target) << "it has landed";
    const pf::Rect button = target->parent()->worldBox();
    // Without a single sampled gain the loop below would pass with nothing compared.
    ASSERT_FALSE(shown.empty());
    for (const auto& [words, plate] : shown) EXPECT_FALSE(test::meet(plate, button)) << words;
}

TEST_F(TargetScreens, ClosingAReachedTargetInAnyWayClaimsIt) {
    announce("target_id: 1 status: 1 lvl_status: 1 task_status: 1");
    tap("checkBox2");
    tap("领取时装");
    step(1);
    announce("target_id: 2 status: 1 lvl_status: 1 task_status: 1");
    // A tap near the screen's corner, off the popup's buttons, closes it too; no suit was picked,
    // so the claim carries fashion_id 0.
    pilot::tapAt({20, 20});
    const std::string secondSuit = player().sex == 1 ? "901007" : "901008";
    EXPECT_THAT(sentTexts<p32::cs_32021>(),
                ElementsAre("target_id: 1 fashion_id: " + secondSuit, "target_id: 2 fashion_id: 0"));
}

TEST_F(TargetScreens, AShowWaitsForOpenScreensAndBattles) {
    PACK_VIEW.open();
    step(1);
    announce("target_id: 2");
    // The battle begins before the pack closes, so the town is not free at any moment until
    // endBattle().
    beginBattle();
    PACK_VIEW.close();
    step(1);
    EXPECT_FALSE(TARGET_DETAIL_VIEW.isOpen());
    endBattle();
    step(0.1);
    EXPECT_TRUE(TARGET_DETAIL_VIEW.isOpen());
}

// Without a branch task the button takes the branch button's place beside the main task, and leaves no gap there.
TEST_F(TargetScreens, TheButtonTakesTheBranchTasksPlaceWhenThereIsNone) {
    openAllSystems();
    push<p32::sc_32000>(
        "task_list { type: 1 taskid: 999 times: 3 times_cm: 1 name: '林中的低语' obj_des: '击退狼群' }");
    announce("target_id: 2 lvl_status: 1");
    tap("继续努力");
    step(3);
    const auto town = fw::getViewByName("MainView")->getLayer()->findDescendant("town");
    const auto box = [&](const char* path) { return town->findPath(path)->worldBox(); };
    ASSERT_FALSE(town->findPath("tasks/branch_task")->isVisible());
    // The hidden branch button still has a box, so the gap it would leave can be measured and then
    // expected of the target's button.
    const double gapBesideTheBranch = box("tasks/main_task").x - box("tasks/branch_task").right();
    EXPECT_DOUBLE_EQ(box("tasks/main_task").x - box("tasks/target").right(), gapBesideTheBranch);

    push<p32::sc_32000>("task_list { type: 2 taskid: 1999 times: 1 times_cm: 0 name: '顺路的委托' }");
    step(1);
    EXPECT_TRUE(town->findPath("tasks/branch_task")->isShown());
    EXPECT_GE(box("tasks/branch_task").x - box("tasks/target").right(), 0) << "beside the branch button, not on it";
}

}  // namespace
}  // namespace gm
