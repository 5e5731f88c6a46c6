/*
 * Drives the frame rate display by a clock set by hand and a counter of presented frames, then
 * checks its text and the scene its label hangs in.
 */
#include "app/frame_rate_display.h"

#include "platform/engine.h"
#include "platform/nodes/scene.h"
#include "support/runtime_test.h"

namespace gm {
namespace {

struct FrameRateTest : test::RuntimeTest {
    /// Presents `frames` frames over `seconds` of real time, a step before each.
    void present(int frames, double seconds) {
        // The last frame sets the clock to the exact end: summed steps of seconds / frames could
        // round to just under a whole second and leave it unmeasured.
        const double end = clock.now() + seconds;
        for (int frame = 1; frame <= frames; ++frame) {
            frame == frames ? clock.set(end) : clock.advance(seconds / frames);
            ++presented;
            display.update();
        }
    }

    const pf::Node* labelParent() const {
        const pf::NodePtr label = runtime().engine().runningScene()->childByName("frame_rate");
        return label ? label->parent() : nullptr;
    }

    std::int64_t presented = 0;
    FrameRateDisplay display{runtime().engine(), clock, [this] { return presented; }};
};

TEST_F(FrameRateTest, ShowsTheFramesOfEachWholeSecondOverEveryScene) {
    display.update();
    present(12, 0.5);
    EXPECT_EQ(display.text(), "") << "half a second is not measured yet";
    // Twelve more frames complete the second, so 24 frames over 1 s read as 24.0.
    present(12, 0.5);
    EXPECT_EQ(display.text(), "FPS 24.0");
    EXPECT_EQ(labelParent(), runtime().engine().runningScene().get());

    runtime().engine().replaceScene(pf::make<pf::Scene>());
    runtime().engine().step();  // takes the new scene in, and leaves the clock alone
    present(30, 1);
    EXPECT_EQ(display.text(), "FPS 30.0");
    EXPECT_EQ(labelParent(), runtime().engine().runningScene().get());
}

}  // namespace
}  // namespace gm
