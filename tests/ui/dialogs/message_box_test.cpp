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
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "support/ui/ui_test.h"
#include "ui/popup_layers.h"

namespace gm::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MessageBoxes : public test::UiTest {
protected:
    void show(Confirm box) {
        box.onClose = [this](const Answer& answer) {
            answers.push_back(
                fmt::format("{}{} {}", answer.button, answer.ticked ? "v" : "", answer.context.value_or("-")));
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
    show({.text = "a"});
    step(0.15);
    tap("btn_cancel");
    step(0.3);
    EXPECT_THAT(viewNames(), ElementsAre("MessageBox"));
    tap("btn_ok");
    const pf::Vec2 cancel = pilot::findOnScreen("btn_cancel")->worldBox().center();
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
    under->setAnchor({0, 0});
    under->setSize({1280, 720});
    int taps = 0;
    under->setOnTap([&] {
        ++taps;
        show({.text = fmt::format("next {}", taps)});
    });
    stage().addChild(under);
    for (const double gap : {0.0, 0.1}) {
        show({.text = "a"});
        step(0.5);
        const pf::Vec2 cancel = pilot::findOnScreen("btn_cancel")->worldBox().center();
        pilot::tapAt(cancel);
        step(gap);
        pilot::tapAt(cancel);
        EXPECT_EQ(taps, gap > 0 ? 2 : 1) << "after " << gap << " s";
        EXPECT_THAT(viewNames(), ElementsAre("MessageBox"));
        step(1);
        answerBox(2);
    }
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(answers, ElementsAre("2 a", "2 next 1", "2 a", "2 next 2"));
    EXPECT_THAT(viewNames(), IsEmpty());
}

TEST_F(MessageBoxes, ReportsPositionsAndTheTick) {
    show({.text = "a", .checkBox = true});
    step(0.3);
    tap("不再提示");
    answerBox(1);
    show({.text = "b", .buttons = {"一", "二", "三"}});
    tapBackdrop();
    show({.text = "c", .buttons = {"一", "二", "三", "四"}});
    answerBox(3);
    EXPECT_THAT(answers, ElementsAre("1v a", "3 b", "3 c"));
}

TEST_F(MessageBoxes, RefusesBadButtonsAndStaysAwayWhenSuppressed) {
    show({.buttons = {}});
    EXPECT_THROW(show({.buttons = {"1", "2", "3", "4", "5"}}), fw::Error);
    MessageBox::setSuppressed(true);
    prompts().queryRecharge();
    EXPECT_FALSE(isBoxOpen());
}

TEST_F(MessageBoxes, ACallbackMayOpenTheNextBox) {
    prompts().alert("first", [this] { show({.text = "second"}); });
    answerBox(1);
    answerBox(2);
    EXPECT_THAT(answers, ElementsAre("2 second"));
}

TEST_F(MessageBoxes, AnUrgentBoxWaitsAndThenShowsOverTheBusyLayer) {
    show({.text = "plain"});
    show({.text = "urgent", .urgent = true});
    answerBox(1);
    prompts().showBusy({});
    answerBox(2);
    EXPECT_THAT(answers, ElementsAre("1 plain", "2 urgent"));
}

TEST_F(MessageBoxes, SurvivesSweepsAndLetsTheGuidePressOk) {
    show({.text = "a"});
    step(0.3);
    GlobalViewCtl::closeMainStateViewList();
    fw::getViewByName("MessageBox")->getGuideTargetByChildIndex({{1}}).at(0)->activate();
    step(0.3);
    EXPECT_THAT(answers, ElementsAre("1 a"));
}

TEST_F(MessageBoxes, OneThatWentWithItsBattleDoesNotBlockTheNext) {
    beginBattle();
    MessageBox::show({.text = "lost"}, stage().shared());
    EXPECT_EQ(MessageBox::getLayer()->parent(), getFightLayerByName(FIGHT_TOP_LAYER).get());
    endBattle();
    removeFightLayers();
    step();
    EXPECT_THAT(viewNames(), IsEmpty());
    show({.text = "next"});
    answerBox(1);
    EXPECT_THAT(answers, ElementsAre("1 next"));
}

TEST_F(MessageBoxes, BodiesComeBackOnlyFromAButton) {
    show({.text = "旧", .body = Confirm::Body::EDIT});
    step(0.3);
    tap("body_input");
    pilot::type("新");
    answerBox(1);
    show({.text = "旧", .body = Confirm::Body::EDIT});
    tapBackdrop();
    show({.text = "#G绿#n", .body = Confirm::Body::RICH});
    answerBox(1);
    EXPECT_THAT(answers, ElementsAre("1 旧新", "2 -", "1 <font color = 3>绿</font>"));
}

TEST_F(MessageBoxes, LongBodiesScrollFromTheirTop) {
    for (const auto body : {Confirm::Body::PLAIN, Confirm::Body::RICH}) {
        show({.text = fw::repeats("很长的一行\n", 20), .body = body});
        step(0.3);
        const auto scroll = MessageBox::getLayer()->findDescendant("body_scroll")->shared<pf::ScrollView>();
        EXPECT_EQ(scroll->scrollOffset().y, 0);
        // Whole lines show, and a bar says that there is more.
        const pf::Rect view = scroll->worldBox();
        std::vector<std::shared_ptr<pf::Label>> labels;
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
                const double lines = view.height / (box.height / 21);  // the last line feed ends an empty line
                EXPECT_NEAR(lines, std::round(lines), 1e-6) << "whole lines show";
            } else if (box.y < view.y + view.height && box.y + box.height > view.y) {
                EXPECT_GE(box.y, view.y - 1e-6) << "no line is cut";
            }
        }
        EXPECT_TRUE(MessageBox::getLayer()->findDescendant("body_scroll_bar"));
        const pf::Vec2 middle = scroll->worldBox().center();
        pilot::drag(middle, middle + pf::Vec2(0, 100), [this] { step(); });
        EXPECT_GT(scroll->scrollOffset().y, 50);
        EXPECT_TRUE(showsText("很长的一行"));
        answerBox(1);
    }
}

// Without its check box, a box shows more of a long text: down to where the check box stands, and no further.
TEST_F(MessageBoxes, ALongBodyReachesIntoTheCheckBoxsPlaceWhenTheBoxHasNone) {
    const auto placesOf = [&](bool checkBox) {
        show({.text = fw::repeats("很长的一行\n", 20), .checkBox = checkBox});
        step(0.3);
        const auto boxOf = [](const char* name) { return MessageBox::getLayer()->findDescendant(name)->worldBox(); };
        const std::array places{boxOf("body_scroll"), boxOf("remind_layer"), boxOf("btn_ok")};
        answerBox(1);
        return places;
    };
    const auto [withIt, checkBox, ok] = placesOf(true);
    const auto [without, unused, okToo] = placesOf(false);
    EXPECT_GE(withIt.y, checkBox.top() - 1e-6) << "above the check box";
    EXPECT_LT(without.y, checkBox.top()) << "into its place";
    EXPECT_GE(without.y, checkBox.y - 1e-6) << "no lower than its foot";
    EXPECT_GT(without.y, okToo.top()) << "clear of the buttons";
    EXPECT_GT(without.height, withIt.height);
    EXPECT_NEAR(without.top(), withIt.top(), 1) << "the same top edge, for whole lines";
}

}  // namespace
}  // namespace gm::Common
