/*
 * Plays press, move and release on a button and compares the ordered list of requests that the
 * speech handler makes. The controller's callbacks only append words to one shared list, so
 * nothing is recorded. Each gesture empties that list first, which lets a single test run several
 * in a row.
 */
#include "framework/game/state.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/widget.h"
#include "support/model/model_test.h"
#include "ui/ui_speech.h"

namespace {

using testing::ElementsAre;

/// A voice button at (300, 300), 100 by 60 points, that notes what it asks of the chat.
struct VoiceButtonTest : test::ModelTest {
    VoiceButtonTest() {
        step();
        button = fw::currentState().getLayer(fw::Layer::Game)->add<pf::Widget>();
        button->setSize({100, 60});
        button->setPosition(300, 300);
        button->setTouchEnabled(true);
        // A new controller is built for each touch, yet its callbacks capture the fixture, so they
        // all write to the same list.
        button->setOnTouch([this](const pf::Touch& touch) { gm::UiSpeech::onSpeechBtnClick(touch, chat()); });
    }

    gm::UiSpeech::Controller chat() {
        return {
            .startRecord = [this] { asked.push_back("start"); },
            .stopRecord = [this] { asked.push_back("stop"); },
            .cancleRecord = [this] { asked.push_back("cancel"); },
            .showRecordView = [this](bool cancelling) { asked.push_back(cancelling ? "cancel look" : "record look"); },
            .removeRecordView = [this] { asked.push_back("remove"); }};
    }

    /// Presses the button, moves the finger up by `rise` points and lets go there, or back over the button.
    std::vector<std::string> hold(double rise, bool backOverTheButton = false) {
        asked.clear();
        pilot::pressAt({300, 300});
        pilot::moveTo({300, 300 + rise});
        if (backOverTheButton) pilot::moveTo({300, 310});
        // The finger lifts where it last moved to, so the release adds no further movement.
        pilot::releaseAt(backOverTheButton ? pf::Vec2(300, 310) : pf::Vec2(300, 300 + rise));
        step();
        return asked;
    }

    std::shared_ptr<pf::Widget> button;
    std::vector<std::string> asked;
};

TEST_F(VoiceButtonTest, OnlyAFingerThatRisesAHundredPointsAndLeavesTheButtonCancels) {
    EXPECT_THAT(hold(120), ElementsAre("start", "cancel look", "cancel", "remove"));
    // The button's upper edge is at 330, so a rise of 60 leaves it but stays short of the hundred
    // that cancels. Letting go off the button ends with "remove"; letting go over it ends with
    // "stop".
    EXPECT_THAT(hold(60), ElementsAre("start", "record look", "stop", "remove"));
    EXPECT_THAT(hold(120, true), ElementsAre("start", "cancel look", "record look", "stop"));
    EXPECT_THAT(hold(0), ElementsAre("start", "record look", "stop"));
}

}  // namespace
