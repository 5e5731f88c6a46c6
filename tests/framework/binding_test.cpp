/*
 * Checks when observers hear of changes to a property or signal, and when they stop hearing. A
 * `Watcher` is a scope that records the values it is given, so the order and number of calls can
 * be read from `seen`. Bindings, handles and timers belong to the scope that made them and fall
 * silent when it is reset, ended or destroyed. Several tests do this from inside a running
 * handler, where the list of observers changes while it is being worked through.
 */
#include "framework/live_counts.h"
#include "framework/probes.h"

namespace test {
namespace {

using BindingTest = RuntimeTest;

struct Watcher : fw::Scope {
    void onLevel(int level) { seen.push_back(level); }

    std::vector<int> seen;
};

TEST_F(BindingTest, CallsAtOnceDropsEqualWritesAndBindsAMemberOnlyOnce) {
    fw::Property<int> level = 1;
    Watcher eager, patient;
    eager.bind(level, &Watcher::onLevel);
    eager.bind(level, &Watcher::onLevel);
    patient.bind(level, &Watcher::onLevel, fw::CallNow::No);
    // The eager watcher got 1 when it was bound, and its second bind added nothing. Writing an
    // equal value is silent, adding 2 reports 3, and `notify` repeats the 3 without a change.
    // After the unbind the 4 reaches the patient watcher alone.
    level = 1;
    level += 2;
    level.notify();
    eager.unbind(level);
    level = 4;
    EXPECT_THAT(eager.seen, ElementsAre(1, 3, 3));
    EXPECT_THAT(patient.seen, ElementsAre(3, 3, 4));
}

TEST_F(BindingTest, BoundPropertiesAreUpdatedBeforeHandlersRun) {
    fw::Property<int> source, target;
    Watcher watcher;
    watcher.bind(
        source, [&] { watcher.onLevel(target); }, fw::CallNow::No);
    // The property is bound after the handler, yet it must be updated first. Otherwise the handler
    // would read the old 0 instead of 7.
    watcher.bindProperty(target, source);
    source = 7;
    EXPECT_THAT(watcher.seen, ElementsAre(7));
}

TEST_F(BindingTest, ACopyTakesTheValueAndLeavesTheObservers) {
    fw::Property<int> level = 1;
    Watcher watcher;
    watcher.bind(level, &Watcher::onLevel, fw::CallNow::No);
    fw::Property<int> copy = level;
    copy = 2;
    EXPECT_THAT(watcher.seen, IsEmpty());
    // Assigning from the copy is an ordinary write of its value, so the observers of `level` hear
    // the 2 that the copy's own change did not send them.
    level = copy;
    EXPECT_THAT(watcher.seen, ElementsAre(2));
}

TEST_F(BindingTest, AHandlerMayDestroyAnObserverOrTheSource) {
    auto source = std::make_unique<fw::Property<std::string>>();
    auto doomed = std::make_unique<fw::Scope>();
    fw::Scope scope;
    Trace trace;
    // The order of the binds is the test. The first handler destroys an observer that is still
    // waiting, the next one notes the value, and the fourth destroys the property being
    // dispatched. The last must then be skipped, which leaves a single "once".
    scope.bind(
        *source, [&] { doomed.reset(); }, fw::CallNow::No);
    doomed->bind(
        *source, [&] { trace.push_back("doomed"); }, fw::CallNow::No);
    scope.bind(*source, noteIn(trace), fw::CallNow::No);
    scope.bind(
        *source, [&] { source.reset(); }, fw::CallNow::No);
    scope.bind(*source, noteIn(trace), fw::CallNow::No);
    source->set("once");
    EXPECT_THAT(trace, ElementsAre("once"));
}

TEST_F(BindingTest, HandlesEndWithTheirScopeEvenInsideAnotherHandle) {
    Watcher watcher;
    // The handle takes a further argument that the member does not, and the surplus is dropped.
    const std::function<void(int, bool)> old = watcher.makeHandle(&Watcher::onLevel);
    old(1, true);
    watcher.makeHandle([&] {
        // The reset ends older handles at once, even while another handle of the same scope is
        // running, so the 2 is lost. A reset scope can make new ones, and the 3 arrives. After
        // `endScope` neither a new handle nor a timer works, so 4 and 5 are missing.
        watcher.resetScope();
        old(2, true);
    })();
    watcher.makeHandle (&Watcher::onLevel)(3);
    watcher.endScope();
    watcher.makeHandle (&Watcher::onLevel)(4);
    watcher.after(0, [&] { watcher.onLevel(5); });
    step();
    EXPECT_THAT(watcher.seen, ElementsAre(1, 3));
}

TEST_F(BindingTest, EveryBindingIsCountedUntilItEnds) {
    // The count is global and other objects may hold bindings, so the test compares with the
    // number before.
    const int before = fw::liveSubscriptionCount();
    fw::Property<int> level = 1;
    fw::Signal<> changed;
    {
        Watcher watcher;
        watcher.bind(level, &Watcher::onLevel);
        watcher.bind(changed, [] {});
        EXPECT_EQ(fw::liveSubscriptionCount(), before + 2);
    }
    EXPECT_EQ(fw::liveSubscriptionCount(), before);
}

TEST_F(BindingTest, AHandleHoldsANodeWeakly) {
    auto node = pf::make();
    const auto setTag = fw::makeHandle(node.get(), &pf::Node::setTag);
    setTag(5);
    EXPECT_EQ(node->tag(), 5);
    node.reset();
    // The node is gone and the handle must notice it. There is no value left to check: the test
    // passes if the call does nothing.
    setTag(6);
}

}  // namespace
}  // namespace test
