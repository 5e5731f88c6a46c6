/*
 * Works a number selector by taps, holds and drags of its thumb, first alone and then inside the
 * two dialogs that contain one. Each count passed to the callback is recorded in order, so the
 * tests check how often a callback comes as well as its value. The dialogs must answer on OK
 * alone, and after they have left the screen.
 */
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "support/ui/ui_test.h"
#include "ui/pickers/number_picker.h"
#include "ui/pickers/wipe_number_picker.h"
#include "ui/popup_layers.h"

namespace gm::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Pickers : test::UiTest {
    std::shared_ptr<Util::UINumSelect> addSelector(int maximum) {
        auto selector = stage().add<Util::UINumSelect>(1, 1, 0, "到顶了");
        selector->setPosition(300, 200);
        selector->setMaxCount(maximum);
        return selector;
    }
    void dragThumbBy(double dx) {
        // Looked up for each drag, because the thumb moves with the count.
        const pf::Vec2 thumb = pilot::findOnScreen("BtnSlider")->worldPosition();
        pilot::drag(thumb, thumb + pf::Vec2(dx, 0), [this] { step(); });
    }

    std::vector<int> counts;
    std::function<void(int)> record = [this](int count) { counts.push_back(count); };
};

TEST_F(Pickers, TapsStepWithinTheBounds) {
    addSelector(2)->setCallback(record);
    for (const char* button : {"BtnLose", "BtnPlus"}) tap(button);
    EXPECT_FALSE(showsText("到顶了"));
    tap("BtnPlus");
    // Three taps but four values: the first 1 comes from setting the callback. The minus button
    // then stays at 1, plus gives 2, and plus at the maximum repeats 2 and shows the message.
    EXPECT_THAT(counts, ElementsAre(1, 1, 2, 2));
    EXPECT_TRUE(showsText("到顶了"));
}

TEST_F(Pickers, HoldingRepeatsAfterASecond) {
    const auto selector = addSelector(50);
    const pf::Vec2 plus = pilot::findOnScreen("BtnPlus")->worldPosition();
    pilot::pressAt(plus);
    step(0.9);
    EXPECT_EQ(selector->selectCount(), 1);
    step(0.4);
    // Nothing repeats during the first second. The 0.3 seconds after it add ten.
    EXPECT_EQ(selector->selectCount(), 11);
    pilot::releaseAt(plus);
    step(2);
    // Letting go adds the one step of an ordinary tap, and two more seconds add nothing.
    EXPECT_EQ(selector->selectCount(), 12);
}

TEST_F(Pickers, TheThumbReachesBothEndsWhateverTheMaximum) {
    const auto selector = addSelector(10);
    // The lower end is 1 unless the maximum is 0, when both ends are 0. Going on from 0 to 999
    // also checks that the count rises to 1 again.
    for (const int maximum : {10, 0, 999, 100'000}) {
        selector->setMaxCount(maximum);
        EXPECT_EQ(selector->selectCount(), std::min(1, maximum));
        dragThumbBy(300);
        EXPECT_EQ(selector->selectCount(), maximum);
        dragThumbBy(-300);
        EXPECT_EQ(selector->selectCount(), std::min(1, maximum));
    }
    selector->setLock(true);
    dragThumbBy(100);
    tap("BtnPlus");
    EXPECT_EQ(selector->selectCount(), 1);
}

TEST_F(Pickers, OnlyOkAnswersAndAfterTheDialogHasGone) {
    for (const char* closer : {"btn_close", "确定"}) {
        const auto picker = pf::make<NumberPicker>(1, 5);
        const auto info = picker->getInfoLabel();
        picker->setItemInfo(315003, 5);
        picker->setCallback(
            [this](int count) {
                // The answer must come when the dialog has gone, so that whatever it opens is not
                // covered or closed with it.
                EXPECT_THAT(texts(), IsEmpty());
                record(count);
            },
            [info](int count) { info->setText("共" + std::to_string(count * 100)); });
        picker->show();
        tap("BtnPlus");
        EXPECT_TRUE(showsText("共200"));
        EXPECT_TRUE(showsText("英雄挑战卡"));
        tap(closer);
        EXPECT_THAT(texts(), IsEmpty());
    }
    // Two rounds but one answer: closing with the button records nothing.
    EXPECT_THAT(counts, ElementsAre(2));
    EXPECT_THROW(pf::make<NumberPicker>(1, 0), fw::Error);
}

TEST_F(Pickers, ShowAboveABattleWhateverTheParent) {
    beginBattle();
    const auto picker = pf::make<NumberPicker>(1, 5);
    picker->show(&stage());
    // The stage was passed as the parent, but during a battle the dialog must go to the top fight
    // layer instead.
    EXPECT_EQ(picker->parent(), getFightLayerByName(FIGHT_TOP_LAYER).get());
}

TEST_F(Pickers, SweepsAreLimitedByStageAndChallenges) {
    for (const int leftTime : {3, 99, 0}) {
        const auto picker = pf::make<WipeNumberPicker>(leftTime);
        picker->setCallback(record);
        picker->show();
        dragThumbBy(300);
        tap("确定");
    }
    // 3 is below the limit, 99 is cut to 10, and 0 gives no answer even on OK.
    EXPECT_THAT(counts, ElementsAre(3, 10));
}

}  // namespace
}  // namespace gm::Common
