// A view that the game opens shows once the pictures of its first frame are ready, and until then hides nothing.
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "framework/game/state.h"
#include "framework/view.h"
#include "framework/views/view_preload_manager.h"
#include "pilot/driver/hand.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/nodes/sprite.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/widgets/widget.h"
#include "platform/window/window.h"
#include "support/runtime_test.h"

namespace test {
namespace {

/// The most frames that a view waits hidden.
constexpr int MOST_FRAMES_HIDDEN = 6;

/// A view over the whole screen that shows one picture, or none.
class PictureView : public fw::View {
public:
    PictureView(std::string name, std::string picture, bool atOnce = false)
        : View(std::move(name), FullScreen), _picture(std::move(picture)), _atOnce(atOnce) {}

    void initialize() override {
        const pf::NodePtr& layer = createLayer();
        if (!_picture.empty()) layer->addChild(pf::make<pf::Sprite>(_picture));
        setShowsAtOnce(_atOnce);
    }

    /// Slides the picture in from the left edge, as an entrance does, once it is laid out.
    void slideIn() const {
        const pf::NodePtr& picture = getLayer()->children().front();
        picture->setX(-SLIDE);
        picture->runAction(pf::moveBy(SLIDE_SECONDS, {SLIDE, 0}));
    }

    static constexpr double SLIDE = 1000;
    static constexpr double SLIDE_SECONDS = 0.5;

private:
    std::string _picture;
    bool _atOnce;
};

/// A view over the whole screen that counts the taps on it.
class ButtonView : public fw::View {
public:
    explicit ButtonView(int& taps) : View("Button", FullScreen), _taps(taps) {}

    void initialize() override {
        const auto button = pf::make<pf::Widget>();
        button->setSize(pf::DESIGN_SIZE);
        button->setTouchEnabled(true);
        button->setOnTap([this] { ++_taps; });
        createLayer()->addChild(button);
    }

private:
    int& _taps;
};

struct Offscreen {
    pf::Window window{{.offscreen = true}};
};

class ViewShowingTest : public Offscreen, public RuntimeTest {
protected:
    ViewShowingTest() : RuntimeTest({.window = &window}) {
        writePicture("large.png", 1000, 1000);
        writePicture("huge.png", 2000, 2000);  // too large for a page of the atlas: written to its texture in bands
    }

    void writePicture(const std::string& name, int width, int height) const {
        pf::Pixels pixels{width, height};
        pixels.rgba.assign(static_cast<std::size_t>(width) * height * 4, 200);
        const std::string path = home.path() + "drawn.png";
        pf::savePng(pixels, path);
        std::stringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        writeFile(name, bytes.str());
    }

    /// Whether its picture waits for its first draw to decode, no worker having started on it.
    static bool startsNothing(const fw::View& view) {
        return dynamic_cast<const pf::Sprite&>(*view.getLayer()->children().front())
            .frame()
            ->texture->decodesWhenDrawn();
    }

    static bool waits(const fw::View& view) { return fw::ViewPreloadManager::getInstance().waitsForPictures(view); }

    /// Frames, each after a pause in which the workers decode, until the view stops waiting; a few more at most.
    int framesUntilShown(const fw::View& view) {
        int frames = 0;
        for (; waits(view) && frames < 2 * MOST_FRAMES_HIDDEN; ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            step();
        }
        return frames;
    }
};

TEST_F(ViewShowingTest, AViewWaitsHiddenForItsPicturesHidingNothingAndThenShowsOverWhatItCovers) {
    const auto below = fw::addView<PictureView>("Below", "");
    EXPECT_FALSE(waits(*below)) << "with no picture to make, it shows at once";
    ASSERT_TRUE(below->getLayer()->isVisible());

    const auto over = fw::addView<PictureView>("Over", "large.png");
    EXPECT_EQ(fw::getViewByName("Over"), over) << "game code finds it at once";
    EXPECT_TRUE(waits(*over));
    EXPECT_FALSE(over->getLayer()->isVisible());
    EXPECT_TRUE(below->getLayer()->isVisible()) << "it covers the screen, but hides nothing before it shows";

    const int frames = framesUntilShown(*over);
    EXPECT_GE(frames, 1);
    EXPECT_LT(frames, MOST_FRAMES_HIDDEN) << "it shows in the frame after its picture is decoded";
    EXPECT_TRUE(over->getLayer()->isVisible());
    EXPECT_FALSE(below->getLayer()->isVisible());
}

// Its first frame on the screen is its entrance's first: the frames hidden did not play part of it.
TEST_F(ViewShowingTest, AViewsEntranceWaitsWhileItWaitsForItsPictures) {
    const auto over = fw::addView<PictureView>("Over", "huge.png");
    over->slideIn();
    ASSERT_TRUE(waits(*over));
    EXPECT_EQ(framesUntilShown(*over), MOST_FRAMES_HIDDEN);
    const pf::Node& picture = *over->getLayer()->children().front();
    const double oneFrame = PictureView::SLIDE * pf::FRAME_SECONDS / PictureView::SLIDE_SECONDS;
    EXPECT_LE(picture.x(), -PictureView::SLIDE + oneFrame + 1e-6) << "at most the shown frame's step";
    step(PictureView::SLIDE_SECONDS);
    EXPECT_NEAR(picture.x(), 0, 1e-6) << "and then it plays whole";
}

TEST_F(ViewShowingTest, AViewThatCoversAChangeShowsAtOnceAndItsFirstFrameMakesItsPicture) {
    const auto below = fw::addView<PictureView>("Below", "");
    const auto cover = fw::addView<PictureView>("Cover", "large.png", true);
    EXPECT_FALSE(waits(*cover));
    EXPECT_TRUE(cover->getLayer()->isVisible());
    EXPECT_FALSE(below->getLayer()->isVisible()) << "what changes under it is hidden from the first frame";
    step();
    runtime().engine().draw();
    EXPECT_FALSE(startsNothing(*cover)) << "drawn";
}

TEST_F(ViewShowingTest, AViewLaidOutBetweenFramesStartsItsPicturesAFrameLaterAndOneLaidOutInAFrameAtOnce) {
    step();
    runtime().engine().draw();  // as the window's loop draws a frame, then polls the tap that opens the view
    const auto tapped = fw::addView<PictureView>("Tapped", "large.png");
    EXPECT_TRUE(startsNothing(*tapped)) << "the next frame pays for laying it out, and only looks";
    step();
    EXPECT_TRUE(startsNothing(*tapped));
    step();
    EXPECT_FALSE(startsNothing(*tapped)) << "the frame after starts its pictures";

    writePicture("second.png", 1000, 1000);
    std::shared_ptr<PictureView> routed;
    runtime().engine().post([&] { routed = fw::addView<PictureView>("Routed", "second.png"); });
    step();
    ASSERT_TRUE(routed && waits(*routed));
    EXPECT_FALSE(startsNothing(*routed)) << "a frame that lays it out starts its pictures";
}

TEST_F(ViewShowingTest, AViewShowsAfterAFewFramesWhetherOrNotItsPicturesAreReadyAndOneClosedMeanwhileHidesNothing) {
    const auto below = fw::addView<PictureView>("Below", "");
    const auto huge = fw::addView<PictureView>("Huge", "huge.png");
    EXPECT_EQ(framesUntilShown(*huge), MOST_FRAMES_HIDDEN) << "its eight bands would take eight frames";
    EXPECT_TRUE(huge->getLayer()->isVisible());
    huge->closeView();
    EXPECT_TRUE(below->getLayer()->isVisible());

    const auto closed = fw::addView<PictureView>("Closed", "large.png");
    ASSERT_TRUE(waits(*closed));
    closed->closeView();
    EXPECT_FALSE(waits(*closed));
    step();
    EXPECT_TRUE(below->getLayer()->isVisible());
    EXPECT_EQ(fw::getViewByName("Closed"), nullptr);
}

TEST_F(ViewShowingTest, TapsWhileAViewWaitsReachNothingUnderItAndReachItOnceItShowsOrCloses) {
    int taps = 0;
    fw::addView<ButtonView>(taps);
    pilot::tapAt({5, 5});
    ASSERT_EQ(taps, 1);

    const auto over = fw::addView<PictureView>("Over", "large.png");
    ASSERT_TRUE(waits(*over));
    pilot::tapAt({5, 5});
    step();
    pilot::tapAt({5, 5});
    EXPECT_EQ(taps, 1) << "a tap meant for the view that is to cover it";
    framesUntilShown(*over);
    over->closeView();
    step();
    pilot::tapAt({5, 5});
    EXPECT_EQ(taps, 2);

    const auto closed = fw::addView<PictureView>("Closed", "huge.png");
    ASSERT_TRUE(waits(*closed));
    fw::currentState().removeView(*closed);  // as its route closes it
    pilot::tapAt({5, 5});
    EXPECT_EQ(taps, 3) << "at once, in the frame in which it closed";

    const auto first = fw::addView<PictureView>("Again", "huge.png");
    const auto second = fw::addView<PictureView>("Again", "huge.png");  // opened again while it waits
    EXPECT_TRUE(first->viewHasFinal());
    EXPECT_TRUE(waits(*second));
    EXPECT_EQ(framesUntilShown(*second), MOST_FRAMES_HIDDEN);
    second->closeView();
    pilot::tapAt({5, 5});
    EXPECT_EQ(taps, 4) << "no shield is left over from the first";
}

}  // namespace
}  // namespace test
