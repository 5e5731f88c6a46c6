/*
 * Follows pictures through the engine's cache: what loads them, what a purge drops or spares, and
 * when a requested purge really runs. The cache tests share the runtime's own cache, reached
 * through the fixture, and advance simulated time with step. Where a picture's death matters they
 * keep only a std::weak_ptr, since a shared pointer in the test would itself keep the picture
 * alive. The last test shows the loading scene in a window and saves it for the gallery.
 */
#include "platform/render/pictures.h"

#include "framework/game/loading_scene.h"
#include "framework/probes.h"
#include "framework/sprite_frame_cache.h"
#include "platform/engine.h"
#include "platform/skeleton/skeletons.h"
#include "support/gallery.h"

namespace test {
namespace {

struct PicturesTest : RuntimeTest {
    pf::Pictures& pictures = runtime().engine().pictures();
};

TEST_F(PicturesTest, TheSharedSheetsLoadOneByOneAndSurviveAPurge) {
    constexpr auto RAYS = "reward_rays.png";
    fw::SpriteFrameCache::getInstance().init();
    step(1);
    EXPECT_EQ(pictures.cached(RAYS), nullptr);
    step(2);
    fw::purgeAllUnusedDatas();
    EXPECT_NE(pictures.cached(RAYS), nullptr);
}

// A battle's effects stayed in memory after it: their skeletons, which no node played any more, held their pictures.
TEST_F(PicturesTest, APurgeDropsTheSkeletonsThatNoNodePlaysWithTheirPictures) {
    auto& skeletons = runtime().engine().service<pf::Skeletons>();
    ASSERT_TRUE(skeletons.load("fx/10011_a/10011_a.ExportJson"));
    const std::weak_ptr picture = pictures.cached("fx/10011_a/10011_a.png");
    ASSERT_FALSE(picture.expired());
    fw::purgeAllUnusedDatas();
    EXPECT_FALSE(skeletons.isLoaded("fx/10011_a/10011_a.ExportJson"));
    EXPECT_TRUE(picture.expired());
}

TEST_F(PicturesTest, APurgeWaitsForTheBareMainScreenAndHappensOnce) {
    // Fetches the picture anew at each call, closes one view, then runs a few frames so that a
    // pending purge can happen.
    const auto survivesClosing = [this](const char* viewName) {
        const std::weak_ptr picture = pictures.get("ui/clipmask.png");
        fw::getViewByName(viewName)->closeView();
        step(0.1);
        return !picture.expired();
    };
    // The request outlives the closing of B, since A is still open. Closing A leaves only MainView
    // and GuideView, which counts as bare, so the purge runs and uses up the request; closing
    // GuideView then drops nothing.
    for (const char* name : {"MainView", "GuideView", "A", "B"}) fw::addView<ProbeView>(name);
    fw::State::enableCallGc();
    EXPECT_TRUE(survivesClosing("B"));
    EXPECT_FALSE(survivesClosing("A"));
    EXPECT_TRUE(survivesClosing("GuideView"));
}

// Bases are constructed in the order listed, so GalleryWindow must stay first: RuntimeTest's
// constructor is handed the address of window.
struct LoadingSceneTest : GalleryWindow, RuntimeTest {
    LoadingSceneTest() : RuntimeTest({.window = &window}) {}
};

TEST_F(LoadingSceneTest, ShowsTheWholePercentLoaded) {
    const auto state = std::make_shared<ProbeState>();
    state->preload = {.files = {"ui/clipmask.png", "a.png", "b.png"}};
    changeTo(state);
    step(2.0 / pf::FRAMES_PER_SECOND);
    // Two of three files are done after two frames; 2 / 3 is 66.67 percent, and the fraction is
    // cut, not rounded to 67.
    EXPECT_THAT(texts(), ElementsAre("Loading: 66%"));
    saveToGallery("loading_scene");
}

}  // namespace
}  // namespace test
