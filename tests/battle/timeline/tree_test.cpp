// The shape of a play: containers, the handle, and how keys and places are read.
#include "battle/scripts/scripts.h"
#include "battle/timeline/nodes/node_base.h"
#include "battle/timeline/stage.h"
#include "battle/timeline/targets.h"
#include "scene/role/role_base.h"
#include "support/battle/timeline_test.h"

namespace gm::Script {
namespace {

using namespace Fight::Config;
using FightPlugin::TargetParser::getTarget;
using testing::ElementsAre;

// Nodes made by `note` write their word when they run, so the list shows which nodes ran and in
// what order. `place` resolves an expression from the point of view of the target t.
struct TimelineTree : test::TimelineTest {
    Node note(std::string word) {
        // The word is captured by value because the node runs long after `note` has returned.
        return ActionNode::instant("Note", [this, word](FightHandle&) { notes.push_back(word); });
    }
    pf::Vec2 place(std::string_view expression) { return FightPlugin::TargetPos::getPos(*handle, "t", expression); }

    std::vector<std::string> notes;
};

TEST_F(TimelineTree, EndsAreReportedOnALaterTick) {
    // Only the first note runs inside the start, because a sequence hears of a child's end on a
    // later tick. One step is then enough for the rest, since instant nodes follow each other
    // within it.
    start(seq(note("a"), note("b"), spawn(note("c"), note("d"))));
    EXPECT_THAT(notes, ElementsAre("a"));
    EXPECT_EQ(attacker->skillsBegun, 1);
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_THAT(notes, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTree, ASpawnWaitsForItsLongestTrackAndSkipsAbsentTargets) {
    addTargets(2);
    // With two targets t3 is absent, and its whole track is skipped, including the five-second
    // delay. The longest remaining track lasts 0.5 s. The notes come in order of time, not in the
    // order they are written.
    EXPECT_NEAR(play(spawn(at(0.5, note("late")), at(0.2, note("early")), ifTarget("t2", note("second")),
                           ifTarget("t3", delay(5), note("third")))),
                0.5, 0.07);
    EXPECT_THAT(notes, ElementsAre("second", "early", "late"));
}

TEST_F(TimelineTree, NothingStallsAPlay) {
    const Node throwing = ActionNode::instant("Faulty", [](FightHandle&) { throw fw::Error("broken node"); });
    // Each node before the last fails in its own way: an empty action name, an empty spawn, an
    // exception, a child that cannot be cloned for a repeat, and a plot without a registered
    // screen. The sequence must report and pass them all to reach the end.
    play(seq(action("f", ""), spawn(Nodes{}), throwing, repeatFor(0.1, {delay(1)}), plot(4), note("end")));
    EXPECT_THAT(notes, ElementsAre("end"));
    for (const char* fault : {"参数 name 配置错误：", "不支持克隆", "broken node", "BattleNodePlotDialog"})
        expectReport(fault);

    const auto target = addTarget();
    start(spawn(action("t", "stand", {.loop = 1}), moveTo("t", "0,0", 9), moveTo("f", "0,0", 9), shake("f", 0.02)));
    step(0.1);
    // The target leaves while an action and a nine-second move are still working on it. Those
    // tracks have to end with their unit, or the play would last the full nine seconds.
    target->finalize();
    EXPECT_LT(finish(), 1);
}

TEST_F(TimelineTree, ARepeatCyclesClonesUntilItsTimeIsUp) {
    const double x = attacker->node().x();
    // Each cycle moves 100 onward from where the attacker then stands, so a clone must read its
    // start anew. In 1.1 s three moves of 0.3 s are complete and a fourth is under way, which puts
    // the attacker past x + 300. The time limit cuts that one off, and nothing moves afterwards.
    EXPECT_NEAR(play(repeatFor(1.1, {moveTo("f", "f,100,0", 0.3), moveTo("f", "f,0,0", 0)})), 1.1, 0.07);
    const double reached = attacker->node().x();
    EXPECT_GT(reached, x + 300);
    step(1);
    EXPECT_EQ(attacker->node().x(), reached);
}

TEST_F(TimelineTree, TheFinalityCheckNamesTheFirstNodeThatRunsOn) {
    start(spawn(note("done"), repeatFor(1, {moveTo("f", "f,100,0", 0.3)})));
    step();
    // Capturing starts after the step so that the text holds just what the check writes. The
    // finished note is passed over, and the repeat is the first node named.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(handle->effectNode->debugChildIsFinal());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("NodeRepeat"));
    finish();
    EXPECT_TRUE(handle->effectNode->debugChildIsFinal());
}

TEST_F(TimelineTree, AnInterruptEndsAtOnceAndAgainOnTheNextTick) {
    start(seq(tempRole("e1", "f,0,0"), delay(5), note("never")));
    step(0.2);
    const auto anchor = getTarget(*handle, "e1");
    handle->interrupt();
    // The first end is reported inside the interrupt and the second on a later tick, so code that
    // listens for ends must cope with hearing two. Interrupting the root again returns false.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(anchor->hasFinal());
    EXPECT_FALSE(handle->effectNode->interrupt());
    // Six seconds exceed the five-second delay, which proves that the note behind it is not merely
    // late.
    step(6);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TimelineTree, APlayOutlivesItsHolderAndIsThenFreed) {
    start(at(0.3, note("done")));
    // The test gives up its own reference and keeps a weak one. A running play must hold its
    // handle until the last node is done, and then let go of it.
    const std::weak_ptr<FightHandle> dropped = std::exchange(handle, nullptr);
    step(0.5);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_TRUE(dropped.expired());
}

TEST_F(TimelineTree, OnlyAPlayedHandleFreesItsTemporaryRoles) {
    handle->effectNode = tempRole("e1", "f,0,0");
    // Running the tree directly skips the bookkeeping of an attack: neither a begin nor an end is
    // counted, and the temporary role stays. A full play on the same handle afterwards frees it.
    handle->execute();
    step(0.2);
    EXPECT_TRUE(getTarget(*handle, "e1"));
    EXPECT_EQ(ends + attacker->skillsBegun, 0);
    play(nothing());
    EXPECT_FALSE(getTarget(*handle, "e1"));
}

TEST_F(TimelineTree, KeysNameUnits) {
    addTargets(2);
    handle->mapUnitList = {{"U1", attacker}, {"tail", attacker}};
    // Keys beginning with t are read as targets before the map is asked, so "tail" finds nobody
    // although it is listed. One digit is read after the t: "t12" gives the first target. Numbers
    // start at 1, which leaves "t0" empty.
    const std::pair<const char*, FightUnit::ActorPtr> cases[] = {
        {"f", attacker},     {"t", targets[0]}, {"t2", targets[1]},
        {"t12", targets[0]}, {"t3", {}},        {"t0", {}},
        {"tail", {}},        {"U1", attacker},  {"", {}}};
    for (const auto& [key, unit] : cases) EXPECT_EQ(getTarget(*handle, key), unit) << key;
    // A finalized unit is no longer found, even while it is still in the target list.
    targets[1]->finalize();
    EXPECT_FALSE(getTarget(*handle, "t2"));
}

TEST_F(TimelineTree, PlacesMirrorBySide) {
    addTarget();  // at (744, 262), opposite an attacker at (282, 262)
    endBattle();
    // For a target on the right an offset counts towards the left: "t,200,10" gives 744 - 200 =
    // 544 and 262 + 10 = 272. The sign "$" is the centre, (568, 320), mirrored for a left
    // attacker: 568 - 200 = 368. With "%" the place lies between two units, 282 + 0.5 * 462 = 513,
    // whichever is named first. An expression of two parts is read as plain coordinates, so the t
    // in "t,100" becomes 0.
    const std::pair<const char*, pf::Vec2> cases[] = {
        {"", {744, 262}},          {"t,200,10", {544, 272}},     {"f, 30, -0", {312, 262}},    {"t,100", {0, 100}},
        {"$,200,240", {368, 560}}, {"ft,%,0.5,300", {513, 562}}, {"tf,%,0.5,300", {513, 562}}, {"e9,5,5", {0, 0}},
        {"t", {744, 262}},         {"ff,%,1,50", {282, 262}}};
    for (const auto& [expression, point] : cases) EXPECT_EQ(place(expression), point) << expression;

    ActionNode::stageLinks().center = [] { return pf::Vec2(1000, 384); };
    // Without an acting unit there is no side to mirror for, so the offset is simply added: 1000 +
    // 200.
    handle->fightUnit = nullptr;
    EXPECT_EQ(place("$,200,0"), pf::Vec2(1200, 384));
}

TEST_F(TimelineTree, PredicatesReadTheHandleOrGiveTheirDefaults) {
    // Without a handle the side check answers true and the other predicates false.
    EXPECT_TRUE(fighterIsMySide(nullptr));
    EXPECT_FALSE(targetIsExist(nullptr, "f") || targetEqual(nullptr, {"t1", "t1"}) || targetInPos(nullptr, "t", {}));

    newPlay(SIDE_RIGHT);
    const auto target = addTarget(1, 2);
    EXPECT_FALSE(fighterIsMySide(handle.get()));
    EXPECT_FALSE(targetEqual(handle.get(), {"t1", "t2"}));
    // The same unit is listed twice, so t1 and t2 now name one unit. The absent t9 is passed over
    // and does not spoil the comparison.
    handle->beAttackUnitList.push_back(target);
    EXPECT_TRUE(targetEqual(handle.get(), {"t9", "t1", "t2"}));
    // Leaving out the last number compares the first one alone. With it both must match, and 3 is
    // not the 2 the target was placed at.
    EXPECT_TRUE(targetInPos(handle.get(), "t", 1));
    EXPECT_FALSE(targetInPos(handle.get(), "t", 1, 3));

    target->node().setPosition(attacker->node().position() + pf::Vec2(0, 50));
    EXPECT_EQ(tergetDistance(handle.get(), "f", "t"), 50);
    // Straight above reads as -90 degrees, and equally far up and to the left as 45.
    EXPECT_NEAR(tergetAngle(handle.get(), "f", "t"), -90, 1e-6);
    target->node().setPosition(attacker->node().position() + pf::Vec2(-50, 50));
    EXPECT_NEAR(tergetAngle(handle.get(), "f", "t"), 45, 1e-6);

    EXPECT_TRUE(firstTimeIsTrue("voice"));
    EXPECT_FALSE(firstTimeIsTrue("voice"));
}

TEST_F(TimelineTree, ResourcesAreListedInOrderButNotUnderAConditional) {
    // Resources are gathered in the order of the tree and duplicates are kept, so "a" is listed
    // twice. What stands under `ifTarget` depends on the play and is left out.
    const auto listed = resourcesOf(
        spawn(effect("f", "a"), at(1, model("e", "m"), effect("t", "a")), ifTarget("t2", effect("t2", "b"))));
    EXPECT_THAT(listed.effect, ElementsAre("a", "a"));
    EXPECT_THAT(listed.armature, ElementsAre("m"));
}

}  // namespace
}  // namespace gm::Script
