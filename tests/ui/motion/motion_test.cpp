/*
 * Runs the interface's animations and input helpers on the Game layer and checks them at chosen
 * moments: popups, circling, captions, number pools, the wait layer, ripples, page paths, the
 * reel, the carousel, the queued bar and the voice button. Time moves only through step and
 * frames, so a check just before and just after a moment pins down when something happens. Tests
 * that need to see the order of callbacks write them to a local log instead of the shared tally.
 */
#include "framework/game/state.h"
#include "model/core/guide_pauses.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/digit_label.h"
#include "support/model/model_test.h"
#include "ui/gauges/progress_bar.h"
#include "ui/motion/curve_move.h"
#include "ui/motion/image_scroll.h"
#include "ui/motion/link_icon.h"
#include "ui/motion/queue_pool.h"
#include "ui/motion/ripple.h"
#include "ui/motion/text_effect.h"
#include "ui/motion/wait_layer.h"
#include "ui/node_helpers.h"
#include "ui/pools/image_pools.h"
#include "ui/ui_speech.h"

namespace {

using namespace gm::Util;
using testing::ElementsAre;

struct MotionTest : test::PlayerTest {
    static pf::Node& layer() { return *fw::currentState().getLayer(fw::Layer::Game); }
    static std::shared_ptr<pf::Panel> panel() { return layer().add<pf::Panel>(pf::Size(200, 200)); }
    // Takes 30 frames to the second, so frames(11) advances 11/30 of a second.
    void frames(int count) { step(count / 30.0); }
    std::function<void()> counter() {
        return [this] { ++calls; };
    }

    int calls = 0;
};

TEST_F(MotionTest, APopupPausesTheGuideUntilItHasSettledOrClosed) {
    gm::guidePauses().setGuideOpen(true);
    const auto settles = panel();
    const auto closes = panel();
    step();
    runPopupAnimation(settles, counter());
    runPopupAnimation(closes, counter());
    // A popup that is null adds no pause and never calls back, which is why the count is 2 and not
    // 3.
    runPopupAnimation(nullptr, counter());
    EXPECT_EQ(gm::guidePauses().guideCount(), 2);
    // Removing the panel in mid-animation gives its pause back at once but skips its callback, so
    // only the settled popup adds to calls.
    closes->removeFromParent();
    EXPECT_EQ(gm::guidePauses().guideCount(), 1);
    step(0.3);
    EXPECT_EQ(gm::guidePauses().guideCount(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(settles->scale(), 1);
}

TEST_F(MotionTest, CirclingTakesOneStepAFrame) {
    const auto node = panel();
    node->setPosition(100, 0);
    int steps = 0;
    // The node starts at the right end of an ellipse with half-axes 100 and 50; a turn of -90
    // degrees takes it to the lowest point, y = -50, in ten steps and then calls back once.
    const auto timer = run_circleBy_action(
        node, {.a = 100, .b = 50}, -90, 0.1, [&](auto&) { ++calls; }, [&](auto&, double) { ++steps; });
    step(1);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->y(), -50, 1e-6);
    // A turn of 0 has nothing to play, so the timer handed back is not running.
    EXPECT_FALSE(run_circleBy_action(node, {.r = 5}, 0, 1).isRunning());
}

TEST_F(MotionTest, ACaptionPlaysItsStepsASecondApart) {
    // The two styles run one after the other: the picture starts at double scale, is still at y
    // 320 after 0.9 seconds, and rises by 60 only in the next second's step.
    const auto caption =
        UITextEffect::play(layer(), "50036_a", {.style = "b2s,up", .effectId = "50070_a", .endCb = counter()});
    const auto image = layer().children().back();
    EXPECT_EQ(image->scale(), 2);
    step(0.9);
    EXPECT_EQ(image->opacity(), 255);
    EXPECT_EQ(image->y(), 320);
    step(0.5);
    EXPECT_EQ(image->y(), 380);
    EXPECT_FALSE(image->parent());

    // The second caption takes over the picture that the first has released, so finalizing the
    // first must not pull it off the layer.
    UITextEffect::play(layer(), "50036_a", {.endCb = counter()});
    caption->finalize();
    EXPECT_TRUE(image->parent()) << "an ended caption leaves its reused picture alone";
    step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(MotionTest, PooledNumbersComeBackOldestFirstUntilCollected) {
    using namespace fw::ImageNumPool;
    const auto first = getImage(PATH_RED, 12.7);
    const auto second = getImage(PATH_RED);
    EXPECT_EQ(first->text(), "12");
    // The first picture is freed twice. The next request gets it back, as the one freed earliest,
    // with its text rewritten from "12" to "3".
    for (const auto& image : {first, first, second}) freeImage(image);
    EXPECT_EQ(getImage(PATH_RED, 3), first);
    EXPECT_EQ(first->text(), "3");
    // After twelve minutes unused, the second picture has been collected, and a request makes
    // another.
    runtime().step(12 * 60);
    EXPECT_NE(getImage(PATH_RED), second);
}

TEST_F(MotionTest, TheWaitLayerBlocksAtOnceAndShowsLater) {
    panel()->setOnTap(counter());
    UILoadling::show();
    // Two shows in a row need only one hide. The tap at 0.3 seconds is swallowed although no text
    // is visible yet, so calls counts just the tap made after hiding.
    UILoadling::show(true);
    step(0.3);
    pilot::tapAt({50, 50});
    EXPECT_FALSE(showsText("加载中..."));
    step(0.3);
    EXPECT_TRUE(showsText("加载中..."));
    UILoadling::hide();
    pilot::tapAt({50, 50});
    EXPECT_EQ(calls, 1);
}

TEST_F(MotionTest, ARippledNodeReturnsToItsParent) {
    const auto home = panel();
    const auto target = home->add<pf::Panel>(pf::Size(50, 50));
    fw::FightActionDemo::runRipple3DAction(target, layer().shared());
    // While the ripple plays, the target hangs under another parent; code that looks it up through
    // its home would not find it until the end.
    EXPECT_NE(target->parent(), home.get());
    step(2.2);
    EXPECT_EQ(target->parent(), home.get());
}

TEST_F(MotionTest, PagesEnterStopAndLeaveAlongThePath) {
    std::vector<std::string> log;
    const auto note = [&](const std::string& what) {
        return [&log, what](int page, int index, const pf::NodePtr& ui) {
            // Each entry joins page and index and cuts x to a whole number: page 1, index 2 at x 2
            // is logged as "12@2".
            log.push_back(what + std::to_string(page * 10 + index) + "@" + std::to_string(int(ui->x())));
        };
    };
    // The path runs through x 1 to 5, and a page has two stops: its first node halts at 4 and its
    // second at 2. Frame 11 has only the first in place, and the second arrives a frame later.
    UICurveMove mover({{1}, {2}, {3}, {4}, {5}}, {4, 2},
                      {[](int, int) { return panel(); }, note("free"), note("stop"), note("go")});
    mover.setPage(1);
    frames(11);
    EXPECT_THAT(log, ElementsAre("stop11@4"));
    frames(1);
    mover.setPage(2);
    frames(3);
    // The change of page is three frames old here. Page 1 has reached the path's end at 5, while
    // page 2 is freed where it stands, at 3 and 0, without a stop, and the 20 frames after that
    // log nothing more.
    mover.finalize();
    frames(20);
    EXPECT_THAT(
        log, ElementsAre("stop11@4", "stop12@2", "go11@4", "go12@2", "free11@5", "free12@5", "free21@3", "free22@0"));
}

TEST_F(MotionTest, TheReelHaltsWithTheChosenIconInTheThirdSlot) {
    const auto reel = layer().add<UIImageScroll>();
    // The same reel runs twice, so a second start must work from wherever the first halt left the
    // icons. Icons count from 1, hence the child at icon - 1.
    for (const int icon : {4, 1}) {
        reel->start();
        step(1);
        EXPECT_EQ(reel->iconSpeed(), 5);
        reel->stop(icon, counter());
        step(1.4);
        EXPECT_EQ(reel->iconSpeed(), 1);
        step(4);
        EXPECT_EQ(reel->children()[icon - 1]->y(), 192);
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(MotionTest, TheCarouselFollowsADragAndSettlesOnTheNearestIcon) {
    // The carousel asks for icons by index from 1, and a null answer marks the end, here after
    // five.
    const auto fiveIcons = [](int index) { return index <= 5 ? pf::make() : nullptr; };
    const auto carousel = layer().add<UILinkIcon>(pf::Vec2(100, 100), pf::Vec2(748, 376), fiveIcons, nullptr, 3);
    const pf::Node& first = *carousel->iconList()[0]->parent();
    EXPECT_NEAR(first.x(), -76, 0.01);
    EXPECT_NEAR(first.y(), 165.46, 0.01);
    EXPECT_NEAR(first.scale(), 0.3593, 0.001);

    step();
    pilot::pressAt({400, 200});
    // Each offset counts from the press at x 400, not from the last move. The switch lies at 100
    // points, and the tie is uneven: -100 still keeps icon 3, but +100 already picks icon 2.
    for (const auto& [dx, selected] : {std::pair{-101, 4}, {-100, 3}, {99, 3}, {100, 2}}) {
        step();
        pilot::moveTo({400 + dx, 200});
        EXPECT_EQ(carousel->curSelectIndex(), selected) << dx;
    }
    pilot::releaseAt({500, 200});
    frames(10);
    EXPECT_EQ(first.x(), 124);
}

TEST_F(MotionTest, AQueuedBarPlaysEveryChangeAsAStep) {
    const auto bar = std::make_shared<gm::Common::ProgressBar>(panel());
    std::vector<bool> full;
    gm::Fight::QueuePool pool(bar, false, [&](bool isFull) { full.push_back(isFull); });
    pool.initValue(100, 100);
    // All three values are queued at once and shown one by one. The bar clamps them, so -5 shows
    // as 0.0 and 120 as 1.0, while the pool's own value stays at 120.
    for (const double value : {80, -5, 120}) pool.pushUpdateValue(value);
    for (const double fraction : {0.8, 0.0, 1.0}) {
        EXPECT_DOUBLE_EQ(bar->percent(), fraction);
        step(0.6);
    }
    EXPECT_EQ(pool.currentValue(), 120);
    EXPECT_THAT(full, ElementsAre(false, false, true));
}

TEST_F(MotionTest, AVoiceButtonCancelsOnlyWellAboveItself) {
    std::string log;
    const auto note = [&](char what) { return [&log, what] { log += what; }; };
    const gm::UiSpeech::Controller chat{note('['), note(']'), note('x'), [](bool) {}, note('.')};
    panel()->setOnTouch([&](const pf::Touch& touch) { gm::UiSpeech::onSpeechBtnClick(touch, chat); });
    step();
    // The panel is 200 high. The first drag ends 70 above it and cancels; the second ends 10 above
    // and does not. The third moves 180 but stays inside, so the distance from the button counts,
    // not the length of the drag.
    for (const auto& [from, to] : {std::pair{150, 270}, {150, 210}, {10, 190}}) pilot::drag({50, from}, {50, to});
    EXPECT_EQ(log, "[x.[].[]");
}

}  // namespace
