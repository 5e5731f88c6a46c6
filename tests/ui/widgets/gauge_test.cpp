/*
 * Puts bars, stars, a countdown, a treasure box and rolling numbers on a test stage and checks
 * what they show after each write. Time moves through step(): by a number of seconds, or by one
 * frame when it gets no argument, so the moments at which animations move and callbacks come can
 * be pinned down. Callbacks go to one counter in the fixture and the expectations read its running
 * total, so adding or reordering calls inside a test shifts the numbers after them.
 */
#include "pilot/driver/screen.h"
#include "support/ui/ui_test.h"
#include "ui/gauges/jump_num.h"
#include "ui/gauges/progress_bar.h"
#include "ui/gauges/stars.h"
#include "ui/gauges/timer_text.h"
#include "ui/gauges/treasure_box.h"
#include "ui/gauges/value_change_bar.h"

namespace gm::Util {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Gauges : test::UiTest {
    // The skin bar is given no position of its own, so its world box below is centred on this
    // point.
    Gauges() { stage().setPosition(300, 300); }

    int calls = 0;
    // Captures the fixture itself, so copies handed to several widgets add to the same total.
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Gauges, SkinBarUncoversFromItsEnd) {
    const auto skin = stage().add<pf::Image>("progress_hong.png");
    Common::ProgressBar bar(skin, Common::ProgressBar::RIGHT_TO_LEFT);
    bar.setPercent(0.25);
    // The picture is 240 wide around x = 300 and ends at 420. A quarter of it is 60, and
    // uncovering from the right leaves 360 to 420.
    EXPECT_EQ(pilot::visibleBox(*skin), pf::Rect(360, 286.5, 60, 27));

    bar.setPercent(1.5, true, count);
    step(0.3);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(bar.shownPercent(), 0.7, 0.06);
    step(0.3);
    // The bar is full by now, so this animated write has nothing to move and must call back at
    // once, with no step in between. The other call is from the run before it.
    bar.setPercent(1, true, count);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(pilot::visibleBox(*skin), skin->worldBox());
}

TEST_F(Gauges, BarLabelsFollowTheLastKindOfWrite) {
    const auto bar = stage().add<UIProgressBar>(ProgressBarConf{.fontStyle = 4});
    bar->labelPrefix = "A";
    bar->labelPostfix = "B";
    bar->setPercent(33.3333);
    EXPECT_EQ(bar->labelValue(), "A33.33%B");
    bar->setCurValue(30);
    EXPECT_EQ(bar->labelValue(), "A30/100");
    bar->setMaxValue(50);
    // The label stops at 100%, but the value does not: 120% of the maximum of 50 is 60.
    bar->setPercent(120);
    EXPECT_EQ(bar->labelValue(), "A100%B");
    EXPECT_EQ(bar->curValue(), 60);
    // A maximum of zero must read as 0 percent instead of being divided by.
    bar->setValue(5, 0);
    EXPECT_EQ(bar->labelValue(), "A5/0");
    EXPECT_EQ(bar->percent(), 0);
}

TEST_F(Gauges, TweenTakesTenFramesAndAlwaysEnds) {
    const auto bar = stage().add<UIProgressBar>();
    bar->tweenCb = count;
    bar->setTweenPercent(100);
    for (int frame = 1; frame <= 10; ++frame) {
        step();
        EXPECT_DOUBLE_EQ(bar->percent(), 10 * frame);
    }
    EXPECT_EQ(calls, 0);
    // The callback has a frame of its own, the eleventh, after the one that reached 100.
    step();
    EXPECT_EQ(calls, 1);

    // A speed of 0 must still arrive, here downwards from 100 to 30, and a target of 250 must end
    // at 100.
    for (const auto& [target, speed] : {std::pair{30, 0}, {250, 20}}) {
        bar->tweenCb = count;
        bar->tweenSpeed = speed;
        bar->setTweenPercent(target);
        step(1);
        EXPECT_EQ(bar->percent(), std::min(target, 100));
    }
    EXPECT_EQ(calls, 3);
}

TEST_F(Gauges, ChangeBarShowsEverySign) {
    const auto bar = stage().add<UIValueChangeBar>();
    for (const auto& [change, text] : {std::pair{-1, "-1"}, {0, "+0"}, {5, "+5"}}) {
        bar->setChangeValue(change);
        EXPECT_THAT(texts(), ElementsAre(text));
    }
    bar->changeShow(false);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Gauges, StarsAreLitOrGreyByTheLastWrite) {
    const auto stars = stage().add<UIStar>(3);
    const auto pictures = [&] {
        std::vector<std::string> names;
        for (const pf::NodePtr& star : stars->children()) names.push_back(star->shared<pf::Image>()->picture());
        return names;
    };
    // More than the three stars there are, which has to be harmless. Greying two afterwards leaves
    // 3 - 2 = 1 open.
    stars->setOpen(7);
    stars->setGray(2);
    EXPECT_THAT(pictures(), ElementsAre("star3.png", "star3.png", "star2.png"));
    EXPECT_EQ(stars->open(), 1);
    stars->setOpen(3);
    EXPECT_THAT(pictures(), testing::Each("star.png"));

    Common::StarsList list;
    for (const pf::NodePtr& star : stars->children()) list.append(star);
    list.setCurrentValue(1);
    list.setVisible(false);
    // Showing the list again must bring back its current value of 1, not every star.
    list.setVisible(true);
    EXPECT_TRUE(stars->children()[0]->isVisible());
    EXPECT_FALSE(stars->children()[1]->isVisible());
}

TEST_F(Gauges, CountdownHidesAndCallsBack) {
    const auto countdown = stage().add<UITimerTxt>(3, count);
    step(2.1);
    // 0.9 seconds are left and shown rounded up. Resuming after a stop then starts again from 3.
    EXPECT_THAT(texts(), ElementsAre("1"));
    countdown->stop();
    countdown->resume();
    EXPECT_THAT(texts(), ElementsAre("3"));
    step(3.1);
    EXPECT_EQ(calls, 1);

    // With the last argument true the callback comes at the start, and the end of the countdown
    // adds no second one.
    stage().add<UITimerTxt>(1, count, true);
    EXPECT_EQ(calls, 2);
    step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Gauges, OnlyAFullTreasureBoxMoves) {
    const auto box = stage().add<pf::Image>();
    const auto glow = stage().add<pf::Image>();
    UITreasureBox treasure(box, glow);
    treasure.setState(UITreasureBox::STATE_FULL);
    step(1);
    EXPECT_NEAR(glow->rotation(), 90, 4);
    treasure.setState(UITreasureBox::STATE_EMPTY);
    EXPECT_EQ(box->actionCount() + glow->actionCount(), 0);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_TRUE(box->takesTouches());
    treasure.setState(UITreasureBox::STATE_HIDE);
    EXPECT_FALSE(box->takesTouches());
}

TEST_F(Gauges, NumbersRollInStepsAndLandExactly) {
    const auto lastSteps = [&](const std::string& from, double to) {
        const auto label = stage().add<pf::Label>(from);
        std::vector<std::string> shown;
        calls = 0;
        PluginJumpNum::starJump("score", label, to, 0.02, count);
        // Sent while the first roll is still running on this label. It must be ignored, or the
        // number would head for 9999.
        PluginJumpNum::starJump("score", label, 9999);
        // The text is stored after each step, so the frame that calls back is included. The limit
        // of 99 ends the loop if no callback comes, and the slice below needs at least three
        // frames.
        for (; calls == 0 && shown.size() < 99; shown.push_back(label->text())) step();
        return std::vector(shown.end() - 3, shown.end());
    };
    // Steps of 4 pass the target, 108 then 112, and the last one sets exactly 110.
    EXPECT_THAT(lastSteps("0", 110), ElementsAre("108", "112", "110"));
    EXPECT_THAT(lastSteps("101", 0), ElementsAre("1", "0", "0"));
}

TEST_F(Gauges, ARollEndsQuietlyWithItsLabel) {
    PluginJumpNum::starJump("score", stage().add<pf::Label>("0"), 50, 0.02, count);
    step();
    // Takes the label away in the middle of its roll, which must then stop without calling back.
    stage().removeAllChildren();
    step(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace gm::Util
