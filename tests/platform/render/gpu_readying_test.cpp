// The driver readied on a thread of its own: where each piece of work runs, and where the context ends up.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/base/error.h"
#include "platform/render/gpu_readying.h"

namespace pf {
namespace {

/// A context that at most one thread holds, as a driver's is; `takenBy` is who holds it.
struct FakeContext {
    std::atomic<std::thread::id> takenBy{};
    // Atomic because the test's thread and the readying one both come through take(); it counts
    // attempts, so one that finds the context held counts too.
    std::atomic<int> takes = 0;
    bool takenElsewhere = true;  ///< Whether a thread other than the test's can take it.

    // Both callbacks keep a pointer to this object, so a FakeContext has to be declared before the
    // GpuReadying that uses it and so outlive it.
    ContextHandover handover() {
        return {.take =
                    [this] {
                        if (!takenElsewhere && std::this_thread::get_id() != testThread) return false;
                        std::thread::id none;
                        ++takes;
                        // A default id stands for no thread, so the exchange succeeds only while
                        // nobody holds the context; a second taker gets false and the holder stays
                        // as it was.
                        return takenBy.compare_exchange_strong(none, std::this_thread::get_id());
                    },
                .release = [this] { takenBy = std::thread::id(); }};
    }

    bool heldBy(std::thread::id thread) const { return takenBy == thread; }

    std::thread::id testThread = std::this_thread::get_id();
};

TEST(GpuReadying, ReadiesOnAThreadOfItsOwnThatRunsWhatIsHandedMeanwhileAndGivesTheContextBack) {
    FakeContext context;
    // Holds the readying open until the test has handed its work, so that the work surely arrives
    // meanwhile and not after.
    std::promise<void> mayFinish;
    std::thread::id readiedOn, workedOn;
    bool contextHeldForWork = false;
    {
        GpuReadying readying(context.handover(), [&] {
            readiedOn = std::this_thread::get_id();
            mayFinish.get_future().wait();
        });
        EXPECT_FALSE(context.heldBy(context.testThread)) << "let go of here at once";
        readying.hand([&] {
            readying.wait();  // as the driver's own calls do: on that thread it waits for nothing
            workedOn = std::this_thread::get_id();
            contextHeldForWork = context.heldBy(workedOn);
        });
        // Has to come before the wait below, which would otherwise wait for a readying that itself
        // waits for this promise.
        mayFinish.set_value();
        readying.wait();
        EXPECT_TRUE(context.heldBy(context.testThread));
        // The ids are compared only after wait() has returned, since the other thread writes them.
        EXPECT_NE(readiedOn, context.testThread);
        EXPECT_EQ(workedOn, readiedOn) << "work handed while it readies runs there, after it";
        EXPECT_TRUE(contextHeldForWork);

        readying.hand([&] { workedOn = std::this_thread::get_id(); });
        EXPECT_EQ(workedOn, context.testThread) << "once back, work runs here at once";
        readying.wait();
        // One take by the readying thread and one by the test's as it came back; the later hand()
        // and wait() add none.
        EXPECT_EQ(context.takes, 2) << "the context came back once";
    }
    EXPECT_TRUE(context.heldBy(context.testThread));
}

TEST(GpuReadying, WhereTheThreadCannotTakeTheContextTheWaitReadiesHereAndThenRunsTheWork) {
    FakeContext context;
    context.takenElsewhere = false;
    std::vector<std::pair<std::string, std::thread::id>> done;
    // The list needs no lock: with the context refused elsewhere, both entries are written by the
    // test's thread, inside wait().
    GpuReadying readying(context.handover(), [&] { done.emplace_back("ready", std::this_thread::get_id()); });
    readying.hand([&] { done.emplace_back("work", std::this_thread::get_id()); });
    readying.wait();
    const std::vector<std::pair<std::string, std::thread::id>> expected{{"ready", context.testThread},
                                                                        {"work", context.testThread}};
    EXPECT_EQ(done, expected);
    EXPECT_TRUE(context.heldBy(context.testThread));
}

TEST(GpuReadying, WhatFailsThereIsThrownByTheWaitOnceWithTheContextBack) {
    FakeContext context;
    bool workRan = false;
    // Thrown on the readying thread, where no caller could catch it, so it has to be carried over
    // to whoever waits.
    GpuReadying readying(context.handover(), [] { throw Error("the graphics driver refused a shader: no"); });
    EXPECT_THROW(
        {
            try {
                readying.wait();
            } catch (const Error& fault) {
                EXPECT_STREQ(fault.what(), "the graphics driver refused a shader: no");
                // Thrown on so that EXPECT_THROW still sees the type, once the text has been
                // checked.
                throw;
            }
        },
        Error);
    EXPECT_TRUE(context.heldBy(context.testThread));
    readying.hand([&] { workRan = true; });
    EXPECT_TRUE(workRan) << "what comes after runs here";
    // The fault was used up by the first wait, so a second one has nothing left to throw.
    EXPECT_NO_THROW(readying.wait());
}

}  // namespace
}  // namespace pf
