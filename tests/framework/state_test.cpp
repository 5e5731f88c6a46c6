/*
 * Checks how the game moves from one state to the next and what waits meanwhile. A switch may pass
 * through a loading scene that preloads files; events and packets sent on the way are held and
 * delivered once the new scene has entered. Views with files to preload queue in a similar way
 * inside a state. A global command and the listed view both write into the fixture's trace, so its
 * order shows who heard what and when. Times are simulated, and the steps are chosen to fall just
 * before and just after a limit.
 */
#include "framework/game/loading_scene.h"
#include "framework/probes.h"
#include "platform/engine.h"
#include "protocol/p14.pb.h"

namespace test {
namespace {

using testing::Pair;

struct StateTest : RuntimeTest {
    // The members are initialized before this body runs, so trace, next and listed can be used
    // here. The command exists from the start and hears what is sent globally and what arrives as
    // packets.
    StateTest() {
        writeFile("a.txt", "");
        fw::Command& command = addProbeCommand();
        command.addEventHandler(PROBE_EVENT.SAY, noteIn(trace));
        command.addProtocolHandler<p14::sc_14003>([this] { trace.push_back("packet"); });
        next->views = {listed};
    }

    bool showsLoadingScene() { return dynamic_cast<fw::LoadingScene*>(runtime().engine().runningScene().get()); }

    Trace trace;
    std::shared_ptr<ProbeState> next = std::make_shared<ProbeState>();
    std::shared_ptr<ProbeView> listed = std::make_shared<ProbeView>("Listed");
};

TEST_F(StateTest, ASwitchHoldsStateEventsThenGlobalEventsThenPacketsUntilTheSceneHasEntered) {
    const auto old = fw::addView<ProbeView>("Old");
    listed->onInitialize = [&] {
        listed->addEventHandler(PROBE_EVENT.SAY, noteIn(trace));
        // Sent in the reverse of the expected order: packet, global event, then state event. The
        // final trace therefore proves sorting by kind, not mere queueing. Each word appears once
        // although the command and the view both handle SAY, so neither kind of event reaches
        // both.
        push<p14::sc_14003>();
        sendGlobalEvent(PROBE_EVENT.SAY, "global");
        sendStateEvent(PROBE_EVENT.SAY, "own");
        fw::addView(std::make_shared<ProbeView>("Asked"), {PROBE_EVENT.SAY("asked")});
    };
    changeTo(next, {pf::Transition::Kind::Fade, 1}, {PROBE_EVENT.SAY("given")});
    EXPECT_EQ(old->timesFinalized, 1);
    EXPECT_THAT(viewNames(), ElementsAre("Asked", "Listed"));
    // Half of the one-second fade: the views are already there, but the scene has not entered, so
    // nothing may be delivered yet. At 1.2 seconds it has.
    step(0.5);
    EXPECT_THAT(trace, IsEmpty());
    step(0.7);
    EXPECT_THAT(trace, ElementsAre("own", "given", "asked", "global", "packet"));
}

TEST_F(StateTest, TheLoadingSceneStaysHalfASecondAndEachFileReportsOnce) {
    const auto old = fw::addView<ProbeView>("Old");
    // The file listed twice appears once in the result, and the missing one is reported as false
    // without holding up the switch.
    next->preload = {.files = {"a.txt", "missing.png", "a.txt"}};
    changeTo(next);
    EXPECT_TRUE(old->viewHasFinal());
    // At 0.4 seconds the scene must still show although the files are few; at 0.6 the half second
    // is over and the listed view has opened.
    step(0.4);
    EXPECT_TRUE(showsLoadingScene());
    EXPECT_FALSE(listed->hasInitialize());
    step(0.2);
    EXPECT_TRUE(listed->isShown() && listed->getLayer()->isRunning());
    EXPECT_THAT(next->preloadResult(), ElementsAre(Pair("a.txt", true), Pair("missing.png", false)));
}

TEST_F(StateTest, AListThatFollowsIsWaitedFor) {
    // With listFollows the loading scene cannot end by itself, even after two seconds. The first
    // updatePreloadList releases it; the second comes too late and its file stays out of the
    // result.
    next->preload = {.listFollows = true};
    changeTo(next);
    step(2);
    EXPECT_TRUE(showsLoadingScene());
    next->updatePreloadList({"a.txt"});
    next->updatePreloadList({"late.txt"});
    step();
    EXPECT_THAT(next->preloadResult(), ElementsAre(Pair("a.txt", true)));
}

TEST_F(StateTest, ASecondSwitchReplacesOneThatIsLoading) {
    const auto abandoned = std::make_shared<ProbeState>();
    abandoned->preload = {.listFollows = true};
    changeTo(abandoned);
    const auto dropped = fw::addView<ProbeView>("Dropped");
    // Arrives while the first switch is loading. It must survive the abandoned state and be
    // delivered exactly once, after the second switch.
    push<p14::sc_14003>();
    step(0.1);
    next->preload = {.files = {"a.txt"}};
    changeTo(next);
    step(0.2);
    EXPECT_TRUE(abandoned->isFinalized());
    EXPECT_THAT(viewNames(), ElementsAre("Listed"));
    EXPECT_THAT(trace, ElementsAre("packet"));
}

TEST_F(StateTest, AStateMayChangeTheStateWhileItInitializes) {
    const auto old = fw::addView<ProbeView>("Old");
    const auto last = std::make_shared<ProbeState>();
    // Starts a second switch from inside the first one, while next is still opening its views.
    // Next must end up finalized and the scene of last must run.
    listed->onInitialize = [&] { changeTo(last); };
    changeTo(next);
    push<p14::sc_14003>();
    step();
    EXPECT_TRUE(old->viewHasFinal() && next->isFinalized());
    EXPECT_EQ(runtime().engine().runningScene(), last->getScene());
    EXPECT_THAT(trace, ElementsAre("packet"));
}

TEST_F(StateTest, FightCallbacksRunNewestFirstOrAreDiscardedDuringABattle) {
    fw::State& state = fw::currentState();
    state.battleState = true;
    // Pushed and executed while battleState is set, so it is lost: clearing the flag does not
    // bring it back.
    state.pushToFightCBList([&] { trace.push_back("discarded"); });
    state.excuteFightCBList();
    state.battleState = false;
    state.pushToFightCBList([&] { trace.push_back("a"); });
    // The list works as a stack that may grow while it runs. b was pushed last and runs first; the
    // c it adds is then the newest and runs before a.
    state.pushToFightCBList([&] {
        trace.push_back("b");
        state.pushToFightCBList([&] { trace.push_back("c"); });
    });
    state.excuteFightCBList();
    EXPECT_THAT(trace, ElementsAre("b", "c", "a"));
}

TEST_F(StateTest, AnOwnerTakesBackOnlyItsOwnFightCallbacks) {
    fw::State& state = fw::currentState();
    // Owners are told apart by address, not by value: both ints are 0, yet removing owner's
    // callbacks leaves the one of other and the one without an owner.
    const int owner = 0;
    const int other = 0;
    state.pushToFightCBList([&] { trace.push_back("anyone's"); });
    state.pushToFightCBList([&] { trace.push_back("owner's"); }, &owner);
    state.pushToFightCBList([&] { trace.push_back("other's"); }, &other);
    state.pushToFightCBList([&] { trace.push_back("owner's again"); }, &owner);
    state.removeFromFightCBList(&owner);
    state.excuteFightCBList();
    EXPECT_THAT(trace, ElementsAre("other's", "anyone's"));
}

TEST_F(StateTest, AViewClosedWhileItWaitsForItsFilesOrItsTurnNeverOpens) {
    std::vector<std::shared_ptr<ProbeView>> views;
    for (const char* name : {"Loading", "Queued"}) {
        views.push_back(std::make_shared<ProbeView>(name));
        views.back()->preload = {.files = {"a.txt"}};
        fw::addView(views.back());
    }
    EXPECT_THAT(viewNames(), ElementsAre("DefaultLoadingView"));
    for (const auto& view : views) view->closeView();
    // Two steps, so that each of the two closed views would have had time for its turn. Neither
    // was initialized, so neither may be finalized.
    step(0.13);
    step(0.13);
    EXPECT_THAT(viewNames(), IsEmpty());
    EXPECT_EQ(views[0]->timesFinalized + views[1]->timesFinalized, 0);
}

TEST_F(StateTest, PreloadingViewsOpenOneAtATimeWhilePlainOnesPassThem) {
    for (const char* name : {"First", "Second"}) {
        const auto view = std::make_shared<ProbeView>(name);
        view->preload = {.files = {"a.txt", "a.txt"}};
        fw::addView(view);
    }
    fw::addView<ProbeView>("Plain");
    // Plain has no files and opens at once, past the two that wait. After 0.13 seconds First is
    // open while the loading view remains for Second, and the state change then drops Second
    // before its turn.
    EXPECT_THAT(viewNames(), ElementsAre("Plain", "DefaultLoadingView"));
    step(0.13);
    EXPECT_THAT(viewNames(), ElementsAre("DefaultLoadingView", "First", "Plain"));
    EXPECT_THAT(fw::getViewByName("First")->preloadResult(), ElementsAre(Pair("a.txt", true)));
    changeTo(next);
    step(1);
    EXPECT_THAT(viewNames(), ElementsAre("Listed"));
}

}  // namespace
}  // namespace test
