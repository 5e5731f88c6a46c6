/*
 * Checks the order in which events reach handlers and what happens when a handler interferes with
 * the dispatch. Each test has a command named "Probe" that notes the text of the SAY event, and
 * the trace shows who was called and when. Sent events are delivered inside the call, while posted
 * ones wait for a frame, so tests about posting need a step before they look. Pausing holds back
 * both kinds until the resume.
 */
#include "framework/probes.h"

namespace test {
namespace {

struct EventTest : RuntimeTest {
    // The members are initialised before this body runs, so the command is already registered when
    // its handler is added.
    EventTest() { command.addEventHandler(PROBE_EVENT.SAY, noteIn(trace)); }

    Trace trace;
    fw::GamePlugin& game = fw::GamePlugin::getInstance();
    fw::Command& command = addProbeCommand();
};

TEST_F(EventTest, SendingIsAtOncePostingWaitsAndTheTwoScopesAreApart) {
    postGlobalEvent(PROBE_EVENT.SAY, "posted");
    sendGlobalEvent(PROBE_EVENT.SAY, "sent");
    sendStateEvent(PROBE_EVENT.SAY, "state");
    EXPECT_THAT(trace, ElementsAre("sent"));
    step();
    EXPECT_THAT(trace, ElementsAre("sent", "posted"));
    // The recorder sees events of both scopes, whereas the command hears the global one only. That
    // is why "state" is listed here and missing from the trace.
    EXPECT_THAT(events(PROBE_EVENT.SAY), ElementsAre("sent", "state", "posted"));
}

TEST_F(EventTest, ALaterHandlerReplacesTheEarlierAndMayTakePartOfThePayload) {
    command.addEventHandler(PROBE_EVENT.PAIR, [&] { trace.push_back("replaced"); });
    // A command keeps one handler for each event, so this one takes the place of the one before.
    // It accepts the number and leaves out the text that follows it.
    command.addEventHandler(PROBE_EVENT.PAIR, [&](int number) { trace.push_back(std::to_string(number)); });
    sendGlobalEvent(PROBE_EVENT.PAIR, 4, "four");
    command.removeEventHandler(PROBE_EVENT.PAIR);
    sendGlobalEvent(PROBE_EVENT.PAIR, 5, "five");
    EXPECT_THAT(trace, ElementsAre("4"));
}

TEST_F(EventTest, APauseDuringTheResumeKeepsTheRestInOrder) {
    command.addEventHandler(PROBE_EVENT.PING, [&] { game.pauseSendEvent(); });
    game.pauseSendEvent();
    game.pauseSendEvent();
    // The post comes first in the code but joins the queue at the step, behind the three events
    // sent meanwhile. The order held back is therefore a, PING, b, c.
    postGlobalEvent(PROBE_EVENT.SAY, "c");
    for (const auto& event : {PROBE_EVENT.SAY("a"), PROBE_EVENT.PING(), PROBE_EVENT.SAY("b")}) sendGlobalEvent(event);
    step();
    // Pausing twice does not nest, for one resume already releases "a". The PING handler then
    // pauses again, and b and c have to wait for the next resume.
    game.resumeSendEvent();
    EXPECT_THAT(trace, ElementsAre("a"));
    game.resumeSendEvent();
    EXPECT_THAT(trace, ElementsAre("a", "b", "c"));
}

TEST_F(EventTest, AHandlerThatPostsItsOwnEventRunsOnceAFrame) {
    command.addEventHandler(PROBE_EVENT.PING, [] { postGlobalEvent(PROBE_EVENT.PING); });
    postGlobalEvent(PROBE_EVENT.PING);
    // An event posted by a handler waits for the next frame. The count thus equals the frames run,
    // three here, and the handler cannot loop for ever within one.
    step(0.1);
    EXPECT_EQ(eventCount(PROBE_EVENT.PING), 3);
}

TEST_F(EventTest, AFaultOrARemovalDoesNotStopTheOtherListeners) {
    command.addEventHandler(PROBE_EVENT.PING, [&] {
        // The handler removes its own command and the next listener, then still reads the
        // command's name. The command must therefore outlive its removal until the dispatch is
        // over. Neither the removal nor the exception may keep "Last" from its event.
        game.removeCommand("Probe");
        game.removeCommand("Removed");
        throw fw::Error(command.name() + " failed");
    });
    addProbeCommand("Removed").addEventHandler(PROBE_EVENT.PING, [&] { trace.push_back("removed"); });
    addProbeCommand("Last").addEventHandler(PROBE_EVENT.PING, [&] { trace.push_back("last"); });
    sendGlobalEvent(PROBE_EVENT.PING);
    EXPECT_THAT(trace, ElementsAre("last"));
    expectReport("Probe failed");
}

TEST_F(EventTest, AFrameRunsGlobalEventsThenTheStateThenTimersThenSchedulers) {
    // Things are registered and posted in an order that differs from the expected one. The trace
    // can then come only from the phases of the frame, not from the order of registration.
    const auto scheduler = game.registerScheduler([&](double) { trace.push_back("global scheduler"); });
    command.after(0, [&] { trace.push_back("timer"); });
    command.everyFrame([&] { trace.push_back("state scheduler"); });
    fw::addView<ProbeView>("A")->addEventHandler(PROBE_EVENT.SAY, noteIn(trace));
    postStateEvent(PROBE_EVENT.SAY, "state event");
    postGlobalEvent(PROBE_EVENT.SAY, "global event");
    step();
    EXPECT_THAT(trace, ElementsAre("global event", "state event", "state scheduler", "timer", "global scheduler"));
}

}  // namespace
}  // namespace test
