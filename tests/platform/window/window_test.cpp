/*
 * Feeds SDL events through an offscreen window into the engine, and reads back what was drawn,
 * what a service received and how many frames went by. Pushed events wait in SDL's queue until the
 * window polls it, either directly or in its run loop, so each test pushes first and checks
 * afterwards. The failure to open a window is tested in a child process.
 */
#include "platform/window/window.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

struct Recorder : Service {
    std::vector<PointerEvent> pointers;
    std::string lifeCycle;

    void onInput(const InputEvent& event) override {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) pointers.push_back(*pointer);
    }
    void onBackground() override { lifeCycle += "b"; }
    void onForeground() override { lifeCycle += "f"; }
};

// Takes the event by value, because SDL wants an address and the callers pass temporaries; SDL
// copies it into its queue.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushButton(Uint32 type, int x, int y) {
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
}

void pushWindowEvent(Uint8 kind) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
}

/// Half the design size, with bars of 40 pixels above and below.
class WindowTest : public testing::Test {
protected:
    // The order of the members matters: the rig needs the finished window, and the recorder is a
    // service of the rig's engine.
    Window window{{.width = 568, .height = 400, .offscreen = true}};
    test::EngineRig rig{&window};
    Recorder& recorder = rig.engine.service<Recorder>();
};

TEST_F(WindowTest, LetterboxesThePictureAndThePointer) {
    // Larger than the design size, so only the letterboxing can keep red out of the bars.
    rig.scene->add<ColorLayer>(colors::Red, Size(2000, 2000));
    rig.engine.draw();
    // The picture takes rows 40 to 359, so 360 is the first row of a bar.
    EXPECT_EQ(window.gpu().read({10, 359, 1, 1}).rgba[0], 255);
    EXPECT_EQ(window.gpu().read({10, 360, 1, 1}).rgba[0], 0);
    window.saveScreenshot(rig.folder.path() + "shot.png");
    // The screenshot leaves the bars out: 400 less twice 40 is 320.
    EXPECT_EQ(rig.engine.pictures().get("shot.png")->size, Size(568, 320));

    // Row 10 lies in the upper bar, so this press and its release reach nobody.
    pushButton(SDL_MOUSEBUTTONDOWN, 100, 10);
    pushButton(SDL_MOUSEBUTTONUP, 100, 10);
    pushButton(SDL_MOUSEBUTTONDOWN, 100, 60);
    // Losing the focus cancels the press under way, and the release after it is dropped: two
    // pointer events, not three.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushButton(SDL_MOUSEBUTTONUP, 100, 60);
    window.pollEvents(rig.engine);
    ASSERT_EQ(recorder.pointers.size(), 2u);
    // Half scale and y turned upwards: 100 * 2 is 200, and 640 - (60 - 40) * 2 is 600.
    EXPECT_EQ(recorder.pointers[0].position, Vec2(200, 600));
    EXPECT_EQ(recorder.pointers[1].phase, PointerEvent::Phase::Cancel);
}

TEST_F(WindowTest, MinimizingAndRestoringAreBackgroundAndForeground) {
    pushWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window.pollEvents(rig.engine);
    EXPECT_EQ(recorder.lifeCycle, "b");

    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    int turns = 0;
    // The condition is asked four times and holds three times, which gives three frames.
    window.run([&] { return ++turns <= 3; });
    EXPECT_EQ(recorder.lifeCycle, "bf");
    EXPECT_EQ(rig.engine.frameCount(), 1 + 3);

    push({.type = SDL_QUIT});
    EXPECT_FALSE(window.pollEvents(rig.engine));
}

TEST_F(WindowTest, TheLoopEndsRightAfterTheFrameThatTheAfterFrameCallbackRefuses) {
    const std::int64_t before = window.presentedFrames();
    std::vector<std::int64_t> seen;
    // With no condition to ask, only the callback can end the loop. It runs after its frame is
    // presented, so the first count is 1.
    window.run({}, [&] {
        seen.push_back(window.presentedFrames() - before);
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(window.presentedFrames() - before, 2);
}

/// In a process of its own, since SDL keeps its driver for the rest of the process.
TEST(WindowFailureTest, WithoutOpenGlItSaysSoPlainly) {
    // This style starts the test program again for the child, so no SDL state is inherited from
    // earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutGl = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        try {
            Window window({.width = 320, .height = 200});
        } catch (const Error& fault) {
            std::fputs(fault.what(), stderr);
            // Leaves at once, without destructors or exit handlers; the code 3 tells the expected
            // fault from a window that opened, which gives 0.
            std::_Exit(3);
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(openWithoutGl(), testing::ExitedWithCode(3), "^Cannot open a window with OpenGL ES 2: .+");
}

}  // namespace
}  // namespace pf
