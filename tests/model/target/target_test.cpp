/*
 * Checks how pushed targets become a run of changes played one after another. A new or reached
 * target opens a panel, the panel's callBack lets the run go on, and the button shows the target
 * once the run is over. While it lasts, a pause count holds the task scripts, and that count has
 * to return to 0 at the end.
 */
#include "model/core/character_data_proxy.h"
#include "model/core/guide_pauses.h"
#include "model/target/target_data_proxy.h"
#include "protocol/p32.pb.h"
#include "support/model/model_test.h"
#include "tables/t_target_table.h"

namespace gm {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Targets : public test::ModelTest {
protected:
    // Gives the latest panel and needs at least one opening, since back() on an empty vector is
    // undefined.
    TargetDetailArgs panel() const { return opened(TARGET_DETAIL_VIEW).back(); }

    void closePanelAndWait() {
        panel().callBack();
        step(1.5);
    }

    TargetDataProxy& targets = fw::getDataProxy<TargetDataProxy>();
};

TEST_F(Targets, PlaysEachChangeInTurnWhileTheScriptsWait) {
    push<p32::sc_32020>("target {target_id: 2}");
    EXPECT_TRUE(panel().isNewTarget);
    closePanelAndWait();
    EXPECT_TRUE(targets.button.shown());
    EXPECT_EQ(guidePauses().taskScriptCount(), 0);

    push<p32::sc_32020>("target {target_id: 2}");
    push<p32::sc_32022>("target {target_id: 2 lvl_status: 1}");
    // Repeating a known target or changing only lvl_status starts no run; the button's state is
    // updated in place.
    EXPECT_FALSE(targets.isRunAction());
    EXPECT_EQ(targets.button.state()->lvl_status, 1);

    // One push brings two changes: target 2 is reached and target 3 is new. The pause count stays
    // at 1 between their panels, so no script can slip in before the second one closes.
    push<p32::sc_32020>("target {target_id: 2 status: 1} target {target_id: 3}");
    EXPECT_EQ(panel().curTargetStateInfo->status, TARGET_STATUS::REACHED);
    closePanelAndWait();
    EXPECT_FALSE(targets.button.shown());
    EXPECT_EQ(panel().targetInfo->id, 3);
    EXPECT_EQ(guidePauses().taskScriptCount(), 1);
    closePanelAndWait();
    EXPECT_EQ(targets.button.target()->id, 3);
    EXPECT_EQ(guidePauses().taskScriptCount(), 0);
}

TEST_F(Targets, ATargetSeenBeforeComesWithoutItsPanel) {
    push<p32::sc_32020>("target {target_id: 2}");
    closePanelAndWait();
    push<p32::sc_32020>("target {target_id: 2 status: 2} target {target_id: 2 status: 0}");
    step(1.5);
    EXPECT_THAT(opened(TARGET_DETAIL_VIEW), SizeIs(1));
    EXPECT_TRUE(targets.button.shown());
    EXPECT_FALSE(targets.isRunAction());
}

TEST_F(Targets, ARunSurvivesBadRecordsAndADisable) {
    targets.enable(false);
    push<p32::sc_32020>("target {target_id: 99} target {target_id: 98 status: 7} target {target_id: 2}");
    EXPECT_FALSE(targets.isRunAction());
    // Enabling and disabling again before a frame passes must not start the waiting run, so the
    // next two seconds open nothing.
    targets.enable(true);
    targets.enable(false);
    step(2);
    EXPECT_THAT(takeOpenings(), IsEmpty());

    targets.enable(true);
    step(0.3);
    EXPECT_EQ(guidePauses().taskScriptCount(), 1);
    // Of the three records pushed while disabled only target 2 opens a panel; ids 99 and 98 are
    // dropped without stopping the run.
    ASSERT_THAT(opened(TARGET_DETAIL_VIEW), SizeIs(1));
    closePanelAndWait();
    EXPECT_EQ(guidePauses().taskScriptCount(), 0);
}

TEST_F(Targets, ATapOpensThePanelOutsideActivities) {
    targets.onTouchTarget();
    push<p32::sc_32020>("target {target_id: 1}");
    targets.onTouchTarget();
    fw::getDataProxy<Character::CharacterDataProxy>().actState = Character::STATE_TYPE::WORLD_BOSS;
    targets.onTouchTarget();
    // The push itself opens the first panel and the second tap the other. The tap before a target
    // exists and the one during WORLD_BOSS add none.
    ASSERT_THAT(opened(TARGET_SUIT_DETAIL_VIEW), SizeIs(2));
    EXPECT_TRUE(opened(TARGET_SUIT_DETAIL_VIEW)[1].touchOpen);
}

}  // namespace
}  // namespace gm
