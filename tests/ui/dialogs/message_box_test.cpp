/*
 * Drives message boxes through their buttons, text field and backdrop, and compares what they
 * report on closing. The fixture hangs a callback on each box that turns its answer into a short
 * string in one shared list, so a single comparison checks order, button, tick and returned text
 * together. An answer arrives only once its box has gone, so the tests let time pass, or use the
 * answering helper, before they read the list.
 */
#include "ui/dialogs/message_box.h"

#include <fmt/core.h>

#include <array>

#include "framework/game/state.h"
#include "framework/util/strings.h"
#include "framework/view.h"
#include "model/core/view_lists.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "support/ui/ui_test.h"
#include "ui/popup_layers.h"

namespace gm::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<std::string> OK_CANCEL = {BUTTON::OK, BUTTON::CANCEL};

/// "0" ticked, "1" unticked, nothing without a check box.
std::string checkMark(const Answer& answer) {
    if (!answer.checkBoxState) return "";
    return fmt::format("/{}", static_cast<int>(*answer.checkBoxState));
}

class MessageBoxes : public test::UiTest {
protected:
    void show(Confirm box) {
        // This replaces a callback that the caller may have set. A test that needs its own goes
        // round this helper, and its box then adds nothing to the list.
        box.onClose = [this](const Answer& answer) {
            // Button, tick and text make one entry: button 1 with a ticked check box and the text
            // "a" gives "1/0 a", and button 2 without any text gives "2 -".
            answers.push_back(fmt::format("{}{} {}", answer.button, checkMark(answer), answer.context.value_or("-")));
        };
        prompts().confirm(std::move(box));
    }
    void tapBackdrop() {
        pilot::tapAt({20, 20});
        step(0.3);
    }

    std::vector<std::string> answers;
};

TEST_F(MessageBoxes, AnswersOnceAndIgnoresTapsWhileItPops) {
    show({.text = "a", .buttons = OK_CANCEL});
    step(0.15);
    // At 0.15 seconds the box is still popping up, so this tap is lost. The tap on OK at 0.45
    // seconds is the one that counts.
    tap("btn_cancel");
    step(0.3);
    EXPECT_THAT(viewNames(), ElementsAre("MessageBox"));
    tap("btn_ok");
    const pf::Vec2 cancel = pilot::findOnScreen("btn_cancel")->worldBox().center();
    // A second tap in the same frame as the answer must neither change it nor add another. The
    // list is still empty afterwards, because the box has yet to leave.
    pilot::tapAt(cancel);
    EXPECT_THAT(answers, IsEmpty());
    step(1);
    EXPECT_THAT(answers, ElementsAre("1 a"));
    EXPECT_THAT(viewNames(), IsEmpty());
    EXPECT_THAT(texts(), IsEmpty());
}

// The player's next tap, in the same frame as the answer or while the answered box is leaving, reaches what lies
// under it, and the box that it asks for opens; the answer still comes once the old box has gone.
TEST_F(MessageBoxes, AnAnsweredBoxLetsTheNextTapAndBoxThrough) {
    const auto under = pf::make<pf::Button>();
    // With its corner as the anchor the button spreads over the whole stage, so a tap that the
    // leaving box lets through is bound to hit it.
    under->setAnchor({0, 0});
    under->setSize({1280, 720});
    int taps = 0;
    under->setOnTap([&] {
        ++taps;
        show({.text = fmt::format("next {}", taps), .buttons = OK_CANCEL});
    });
    stage().addChild(under);
    for (const double gap : {0.0, 0.1}) {
        show({.text = "a", .buttons = OK_CANCEL});
        step(0.5);
        // The place is read while the box still stands, because the second tap needs it after the
        // box has been answered.
        const pf::Vec2 cancel = pilot::findOnScreen("btn_cancel")->worldBox().center();
        pilot::tapAt(cancel);
        step(gap);
        pilot::tapAt(cancel);
        // The count carries over from round to round: 1 after the first, which has no gap, and 2
        // after the second.
        EXPECT_EQ(taps, gap > 0 ? 2 : 1) << "after " << gap << " s";
        EXPECT_THAT(viewNames(), ElementsAre("MessageBox"));
        step(1);
        // Closes the box that the second tap opened, so each round leaves "2 a" and then "2 next
        // n", and the next round starts with no box open.
        answerBox(2);
    }
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(answers, ElementsAre("2 a", "2 next 1", "2 a", "2 next 2"));
    EXPECT_THAT(viewNames(), IsEmpty());
}

TEST_F(MessageBoxes, ReportsPositionsAndTheTick) {
    show({.text = "a", .buttons = OK_CANCEL, .checkBox = true});
    step(0.3);
    tap("不再提示");
    answerBox(1);
    show({.text = "b", .buttons = {"一", "二", "三"}});
    // A tap on the backdrop answers as the last button does: 3 for these three buttons, and the
    // cancel flag for the masks that hold one.
    tapBackdrop();
    show({.text = "c", .buttons = {"一", "二", "三", "四"}});
    answerBox(3);
    EXPECT_THAT(answers, ElementsAre("1/0 a", "3 b", "3 c"));
}

std::shared_ptr<pf::Button> boxButton(std::string_view name) {
    // The found node is used without a check, so a box that holds a button of this name must be
    // open.
    return MessageBox::getLayer()->findDescendant(name)->shared<pf::Button>();
}

// The captions of a mask's buttons are pictures, so the file name of the image tells which caption
// shows.
std::string captionOf(std::string_view button) {
    return boxButton(button)->findDescendant("text")->shared<pf::Image>()->picture();
}

// The older form: flags from the left in a fixed order, the chosen flag as the answer, other bits ignored.
TEST_F(MessageBoxes, AMaskOfFlagsGivesItsButtonsAndAnswersWithTheChosenFlag) {
    using namespace MessageBox;
    // The bits 1 and 2048 give no button and do not come back either: the answer is 1024, which is
    // BTN_OK alone.
    show({.text = "a", .buttonMask = BTN_OK | 1 | 2048});
    step(0.3);
    EXPECT_EQ(captionOf("btn_ok"), "queding.png");
    EXPECT_EQ(boxButton("btn_ok")->picture(), "theme_button.png") << "an OK button keeps its own picture";
    // A lone button without a check box stands 107 points to the right of and 25 below (183, 82),
    // the place of the left one of two buttons over a check box.
    EXPECT_EQ(boxButton("btn_ok")->position(), pf::Vec2(183 + 107, 82 - 25));
    EXPECT_FALSE(boxButton("btn_cancel")->isVisible());
    answerBox(1);

    show({.text = "b", .buttonMask = BTN_CANCEL + BTN_OK_ONCE});
    step(0.3);
    EXPECT_EQ(captionOf("btn_ok"), "queding.png");
    EXPECT_EQ(captionOf("btn_cancel"), "qvxiao.png");
    EXPECT_EQ(boxButton("btn_ok")->position(), pf::Vec2(183, 82)) << "the check box keeps the row up";
    tap("不再提示");
    answerBox(1);
    show({.text = "c", .buttonMask = BTN_CANCEL + BTN_OK_ONCE});
    tapBackdrop();

    show({.text = "d", .buttonMask = BTN_CANCEL});
    step(0.3);
    // The names of the nodes go by place and not by meaning: a lone cancel button sits in
    // "btn_ok", yet answers with the value of BTN_CANCEL.
    EXPECT_EQ(captionOf("btn_ok"), "qvxiao.png");
    EXPECT_EQ(boxButton("btn_ok")->picture(), "anniu_lan.png");
    answerBox(1);

    show({.text = "e", .buttonMask = BTN_OK + BTN_OK_ONCE + BTN_CANCEL});
    step(0.3);
    EXPECT_EQ(captionOf("btn_mid"), "queding.png");
    EXPECT_EQ(captionOf("btn_right"), "qvxiao.png");
    answerBox(2);
    // In numbers, BTN_OK is 1024, BTN_OK_ONCE 4096 and BTN_CANCEL 16384. BTN_OK_ONCE also brings
    // the check box, so only the answers of b, c and e carry a tick; that of b was ticked.
    EXPECT_THAT(answers, ElementsAre("1024 a", "4096/0 b", "16384/1 c", "16384 d", "4096/1 e"));
}

TEST_F(MessageBoxes, AMaskOfNoFlagShowsNothingOrThrows) {
    show({.buttonMask = 0});
    // In two's complement -1024 has the bits 1024, 4096 and 16384 set, so a look at the bits alone
    // would find buttons. It must show nothing all the same, as zero does.
    show({.buttonMask = -MessageBox::BTN_OK});
    EXPECT_FALSE(isBoxOpen());
    // A positive mask without a known flag is an error and not a quiet refusal, and it must leave
    // no half-opened box behind.
    EXPECT_THROW(show({.buttonMask = 1}), fw::Error);
    EXPECT_FALSE(isBoxOpen());
    step(1);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(MessageBoxes, AnAskWithoutATextShowsABlank) {
    show({.buttons = {BUTTON::CLOSE}});
    answerBox(1);
    // The second blank is the text itself: the first comes from the format. A missing text would
    // have given "1 -".
    EXPECT_THAT(answers, ElementsAre("1  "));
}

// A plain text scrolls only when it is taller than its place as a rich text of size 18 and width 450.
TEST_F(MessageBoxes, APlainBodyScrollsWhenItsMeasureOutgrowsItsPlace) {
    for (const int lines : {3, 12}) {
        // The last line is added without a line feed, so the text has exactly 3 or 12 lines and no
        // empty one at its end to raise its measure.
        show({.text = fw::repeats("一行\n", lines - 1) + "一行", .buttons = OK_CANCEL});
        step(0.3);
        const auto label = MessageBox::getLayer()->findDescendant("lbl_text")->shared<pf::Label>();
        EXPECT_EQ(label->fontSize(), 18);
        EXPECT_EQ(MessageBox::getLayer()->findDescendant("body_scroll")->isVisible(), lines > 3) << lines;
        answerBox(1);
    }
}

TEST_F(MessageBoxes, RefusesBadButtonsAndStaysAwayWhenSuppressed) {
    show({});
    EXPECT_FALSE(isBoxOpen()) << "no buttons, no box";
    EXPECT_THROW(show({.buttons = {"1", "2", "3", "4", "5"}}), fw::Error);
    MessageBox::setSuppressed(true);
    prompts().queryRecharge();
    EXPECT_FALSE(isBoxOpen());
}

TEST_F(MessageBoxes, ACallbackMayOpenTheNextBox) {
    // The first box carries its own callback in place of the fixture's, so only the second one
    // leaves an entry in the list.
    prompts().alert("first", [this] { show({.text = "second", .buttons = OK_CANCEL}); });
    answerBox(1);
    answerBox(2);
    EXPECT_THAT(answers, ElementsAre("2 second"));
}

TEST_F(MessageBoxes, AnUrgentBoxWaitsAndThenShowsOverTheBusyLayer) {
    show({.text = "plain", .buttons = OK_CANCEL});
    show({.text = "urgent", .buttons = OK_CANCEL, .urgent = true});
    answerBox(1);
    // The layer goes up while the urgent box is due. That box has to end above it, or its second
    // button could not be reached.
    prompts().showBusy({});
    answerBox(2);
    EXPECT_THAT(answers, ElementsAre("1 plain", "2 urgent"));
}

TEST_F(MessageBoxes, SurvivesSweepsAndLetsTheGuidePressOk) {
    show({.text = "a", .buttons = OK_CANCEL});
    step(0.3);
    // The sweep must pass the box by, since the next line looks its view up by name and uses it at
    // once.
    GlobalViewCtl::closeMainStateViewList();
    fw::getViewByName("MessageBox")->getGuideTargetByChildIndex({{1}}).at(0)->activate();
    step(0.3);
    EXPECT_THAT(answers, ElementsAre("1 a"));
}

TEST_F(MessageBoxes, OneThatWentWithItsBattleDoesNotBlockTheNext) {
    beginBattle();
    // Shown without the fixture's callback and under the battle's top layer, this box goes when
    // the fight layers are removed. The view list has to be empty then, or the next box would wait
    // for one that can no longer be answered.
    MessageBox::show({.text = "lost", .buttons = {BUTTON::OK, BUTTON::CANCEL}}, stage().shared());
    EXPECT_EQ(MessageBox::getLayer()->parent(), getFightLayerByName(FIGHT_TOP_LAYER).get());
    endBattle();
    removeFightLayers();
    step();
    EXPECT_THAT(viewNames(), IsEmpty());
    show({.text = "next", .buttons = OK_CANCEL});
    answerBox(1);
    EXPECT_THAT(answers, ElementsAre("1 next"));
}

TEST_F(MessageBoxes, BodiesComeBackOnlyFromAButton) {
    show({.text = "旧", .buttons = OK_CANCEL, .body = Confirm::Body::EDIT});
    step(0.3);
    tap("body_input");
    pilot::type("新");
    // The button takes the text without an Enter before it, and the typing was added at the end: 旧
    // and 新 give 旧新.
    answerBox(1);
    show({.text = "旧", .buttons = OK_CANCEL, .body = Confirm::Body::EDIT});
    tapBackdrop();
    show({.text = "#G绿#n", .buttons = OK_CANCEL, .body = Confirm::Body::RICH});
    answerBox(1);
    // The backdrop gives the number of button 2 but no text, hence "2 -", whereas a press on that
    // button does return the text. A rich body comes back as markup, with #G turned into a font
    // colour.
    EXPECT_THAT(answers, ElementsAre("1 旧新", "2 -", "1 <font color = 3>绿</font>"));
}

// The field that takes the typing is invisible; the brown label over it shows the text, and takes it when the typing
// ends, while the field holds it only during the typing.
TEST_F(MessageBoxes, TheEditBoxShowsItsTextBesideAnInvisibleField) {
    show({.text = "旧", .buttons = OK_CANCEL, .body = Confirm::Body::EDIT});
    step(0.3);
    const auto input = MessageBox::getLayer()->findDescendant("body_input")->shared<pf::EditBox>();
    const auto shown = MessageBox::getLayer()->findDescendant("body_text")->shared<pf::Label>();
    EXPECT_EQ(input->parent()->opacity(), 0);
    EXPECT_EQ(shown->textColor(), pf::Color(96, 57, 28));
    EXPECT_EQ(shown->fontSize(), 18);
    EXPECT_EQ(shown->worldBox(), input->worldBox()) << "a tap on the text starts the typing";
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(showsText("旧"));
    tap("旧");
    EXPECT_EQ(input->text(), "旧");
    pilot::type("新");
    EXPECT_EQ(shown->text(), "旧");
    pilot::pressKey(pf::KeyEvent::Key::Enter);
    EXPECT_EQ(shown->text(), "旧新");
    EXPECT_EQ(input->text(), "");
    answerBox(1);
    show({.text = "旧", .buttons = OK_CANCEL, .body = Confirm::Body::EDIT});
    // Cancel returns the text as well, here unchanged, so a caller has to look at the button
    // before it uses the text.
    answerBox(2);
    EXPECT_THAT(answers, ElementsAre("1 旧新", "2 旧"));
}

TEST_F(MessageBoxes, LongBodiesScrollFromTheirTop) {
    for (const auto body : {Confirm::Body::PLAIN, Confirm::Body::RICH}) {
        show({.text = fw::repeats("很长的一行\n", 20), .buttons = OK_CANCEL, .body = body});
        step(0.3);
        const auto scroll = MessageBox::getLayer()->findDescendant("body_scroll")->shared<pf::ScrollView>();
        EXPECT_EQ(scroll->scrollOffset().y, 0);
        // Whole lines show, and a bar says that there is more.
        const pf::Rect view = scroll->worldBox();
        std::vector<std::shared_ptr<pf::Label>> labels;
        // The lambda calls itself to reach labels at any depth, which it can do through the
        // std::function that it captures by reference.
        const std::function<void(const pf::Node&)> collect = [&](const pf::Node& node) {
            for (const auto& child : node.children()) {
                if (const auto label = std::dynamic_pointer_cast<pf::Label>(child)) labels.push_back(label);
                collect(*child);
            }
        };
        collect(*scroll);
        ASSERT_FALSE(labels.empty());
        for (const auto& line : labels) {
            const pf::Rect box = line->worldBox();
            if (body == Confirm::Body::PLAIN) {
                // The label's height over its 21 lines is the height of one line. The view divided
                // by that must come out whole: 8.4 would mean a line cut at the edge.
                const double lines = view.height / (box.height / 21);  // the last line feed ends an empty line
                EXPECT_NEAR(lines, std::round(lines), 1e-6) << "whole lines show";
            } else if (box.y < view.y + view.height && box.y + box.height > view.y) {
                // Only lines that overlap the view are looked at. Here y is the lower edge, so a
                // line that starts below the foot of the view would be cut there.
                EXPECT_GE(box.y, view.y - 1e-6) << "no line is cut";
            }
        }
        EXPECT_TRUE(MessageBox::getLayer()->findDescendant("body_scroll_bar"));
        const pf::Vec2 middle = scroll->worldBox().center();
        // The finger moves 100 points up, and the step passed in lets frames go by during the
        // drag.
        pilot::drag(middle, middle + pf::Vec2(0, 100), [this] { step(); });
        EXPECT_GT(scroll->scrollOffset().y, 50);
        EXPECT_TRUE(showsText("很长的一行"));
        answerBox(1);
    }
}

// Without its check box, a box shows more of a long text: down to where the check box stands, and no further.
TEST_F(MessageBoxes, ALongBodyReachesIntoTheCheckBoxsPlaceWhenTheBoxHasNone) {
    // Opens a box, measures three of its parts and answers it, so that the next call finds the
    // screen free. The rectangles are returned as values and outlast the box.
    const auto placesOf = [&](bool checkBox) {
        show({.text = fw::repeats("很长的一行\n", 20), .buttons = OK_CANCEL, .checkBox = checkBox});
        step(0.3);
        const auto boxOf = [](const char* name) { return MessageBox::getLayer()->findDescendant(name)->worldBox(); };
        const std::array places{boxOf("body_scroll"), boxOf("remind_layer"), boxOf("btn_ok")};
        answerBox(1);
        return places;
    };
    // The place of the check box is taken from the box that has one, as the yardstick for both.
    // The lookup runs for the other box too, so "remind_layer" must exist even there.
    const auto [withIt, checkBox, ok] = placesOf(true);
    const auto [without, unused, okToo] = placesOf(false);
    EXPECT_GE(withIt.y, checkBox.top() - 1e-6) << "above the check box";
    // A smaller y reaches further down, since y is the lower edge and top() the upper one: the
    // body's foot has to lie between the two edges of the check box's place.
    EXPECT_LT(without.y, checkBox.top()) << "into its place";
    EXPECT_GE(without.y, checkBox.y - 1e-6) << "no lower than its foot";
    EXPECT_GT(without.y, okToo.top()) << "clear of the buttons";
    EXPECT_GT(without.height, withIt.height);
    EXPECT_NEAR(without.top(), withIt.top(), 1) << "the same top edge, for whole lines";
}

}  // namespace
}  // namespace gm::Common
