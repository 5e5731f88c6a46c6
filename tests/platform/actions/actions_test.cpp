/*
 * Runs actions on nodes of a test scene and checks values at chosen moments, reached by run().
 * Marks left by note() show which callbacks ran and in what order. The tests cover timing and
 * exact ends, stopping from within, and what removal, pausing and moving a node do to its actions.
 */
#include "platform/actions/actions.h"

#include <gtest/gtest.h>

#include "platform/nodes/reparent.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

class ActionsTest : public testing::Test, public test::EngineRig {
protected:
    Action note(char mark) {
        return call([this, mark] { notes += mark; });
    }

    NodePtr node = scene->add();
    std::string notes;
};

TEST_F(ActionsTest, EachPassesItsMiddleAndEndsExactly) {
    struct Case {
        Action action;
        double (*read)(const Node&);
        double middle, end;
    };
    const auto x = [](const Node& n) { return n.x(); };
    const auto y = [](const Node& n) { return n.y(); };
    // Each node starts at x 10. The jump is halfway at 5 plus its height of 40, so 45; the first
    // curve gives 60 from its control points and 1 from its end, so 61. Rotation takes the short
    // way, from 360 back to 270 through 315. In the spawn both moves add up: 10 + 20 + 4 is 34.
    const Case cases[] = {
        {moveTo(1, {0.3, 0}), x, 5.15, 0.3},
        {moveBy(1, {20, 0}), x, 20, 30},
        {jumpBy(1, {0, 10}, 40), y, 45, 10},
        {bezierBy(1, {0, 80}, {0, 80}, {0, 8}), y, 61, 8},
        {bezierTo(1, {10, 0}, {10, 0}, {90, 0}), x, 20, 90},
        {scaleTo(1, 3, 5), [](const Node& n) { return n.scaleY(); }, 3, 5},
        {rotateTo(1, 270), [](const Node& n) { return n.rotation(); }, 315, 270},
        {fadeTo(1, 55), [](const Node& n) -> double { return n.opacity(); }, 155, 55},
        {tintTo(1, {255, 55, 0}), [](const Node& n) -> double { return n.color().g; }, 155, 55},
        {ease(Ease::In, moveBy(1, {80, 0}), 3), x, 20, 90},
        {speed(moveBy(2, {20, 0}), 2), x, 20, 30},
        {repeat(moveBy(0.01, {1, 0}), 100), x, 60, 110},
        {sequence(moveBy(0.25, {5, 0}), moveBy(0.75, {30, 0})), x, 25, 45},
        {spawn(moveTo(1, {50, 0}), moveBy(0.2, {4, 0})), x, 34, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto subject = scene->add();
        subject->setX(10);
        const auto handle = subject->runAction(c.action);
        run(0.5);
        EXPECT_NEAR(c.read(*subject), c.middle, 1e-6);
        // The end must be exact, without the tolerance allowed midway, so rounding gathered over
        // the frames may not remain.
        run(0.5);
        EXPECT_DOUBLE_EQ(c.read(*subject), c.end);
        EXPECT_FALSE(handle.isRunning());
    }
}

TEST_F(ActionsTest, AnOvershootingEaseDoesNotEndEarly) {
    // BackOut passes its target before settling, so progress above 1 must not count as finished:
    // the mark may come only when the full second is over.
    node->runAction(sequence(ease(Ease::BackOut, spawn(moveTo(1, {100, 0}), fadeOut(1))), note('a')));
    run(0.6);
    EXPECT_GT(node->x(), 105);
    EXPECT_EQ(notes, "");
    run(0.4);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(notes, "a");
}

TEST_F(ActionsTest, EveryEaseJoinsItsEnds) {
    for (int kind = 0; kind <= static_cast<int>(Ease::ElasticInOut); ++kind) {
        // Neighbouring moments may differ by 0.04 at most, which rules out jumps between the
        // pieces of a curve and at its ends.
        for (double t = 0; t < 1; t += 0.001) {
            ASSERT_NEAR(eased(Ease(kind), t), eased(Ease(kind), t + 0.001), 0.04) << kind << " at " << t;
        }
    }
}

TEST_F(ActionsTest, StoppingInACallbackSkipsTheRest) {
    node->runAction(sequence(note('a'), removeSelf(), note('b')));
    scene->runAction(spawn(note('c'), call([&] { scene->stopAllActions(); }), note('d')));
    // Gives up the test's own reference, so the node may be freed by removeSelf() while its
    // sequence is still running.
    node.reset();
    run(0.1);
    EXPECT_EQ(notes, "ac");
}

TEST_F(ActionsTest, EndlessRepeatKeepsTimeAndNeverHangsAFrame) {
    // After the first half second, one second remains for rounds of 0.25, which makes four marks.
    node->runAction(sequence(delay(0.5), repeatForever(sequence(delay(0.25), note('a')))), 7);
    run(1.5);
    EXPECT_EQ(notes, "aaaa");
    node->stopActionsByTag(7);
    // A round that takes no time could repeat forever within one frame; the three marks show that
    // it is limited.
    node->runAction(repeatForever(note('b')));
    run(0.1);
    EXPECT_EQ(notes, "aaaabbb");
    EXPECT_FALSE(node->hasAction(7));
}

TEST_F(ActionsTest, WaitsOutsideTheSceneAndFollowsItsSpeed) {
    const auto handle = node->runAction(moveBy(10, {100, 0}));
    // With KeepActions the move waits while the node is outside and loses no time. Back inside, 10
    // units a second at speed 3 make 30. A plain removal ends it.
    node->removeFromParent(Cleanup::KeepActions);
    run(1);
    EXPECT_EQ(node->x(), 0);
    scene->addChild(node);
    handle.setSpeed(3);
    run(1);
    EXPECT_NEAR(node->x(), 30, 1e-6);
    node->removeFromParent();
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(ActionsTest, APausedNodeHoldsTheActionsOfItsWholeSubtree) {
    const NodePtr child = node->add();
    child->runAction(moveBy(10, {100, 0}));
    node->setPaused(true);
    EXPECT_TRUE(child->isPaused());
    run(1);
    EXPECT_EQ(child->x(), 0);
    node->setPaused(false);
    run(1);
    // The move goes on from where it was held: 10, not the 20 that counting the paused second
    // would give.
    EXPECT_NEAR(child->x(), 10, 1e-6);
}

TEST_F(ActionsTest, AMovedSubtreeKeepsPlayingWhereATakenOffOneStops) {
    const NodePtr home = scene->add();
    const NodePtr label = node->add();
    label->setOpacity(0);
    label->runAction(repeatForever(sequence(fadeIn(1), fadeOut(1))));
    reparent(*node, *home, 4);
    EXPECT_EQ(node->parent(), home.get());
    EXPECT_EQ(node->zOrder(), 4);
    run(1);
    EXPECT_EQ(label->opacity(), 255);

    node->removeFromParent();
    home->addChild(node);
    // Had the fade survived the removal, half a second of fading out would have brought the
    // opacity to about half.
    run(0.5);
    EXPECT_EQ(label->opacity(), 255);
}

}  // namespace
}  // namespace pf
