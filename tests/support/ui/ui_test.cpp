/*
 * Gives tests a player whose prompts really show, installed before the first frame runs, and
 * answers message boxes by real taps.
 */
#include "support/ui/ui_test.h"

#include "framework/game/state.h"
#include "pilot/driver/hand.h"
#include "ui/dialogs/message_box.h"
#include "ui/toolkit_prompts.h"

namespace test {

UiTest::UiTest(const RuntimeOptions& options) : PlayerTest(options) {
    runtime().install<gm::Prompts, gm::ToolkitPrompts>();
    step();
}

pf::Node& UiTest::stage() {
    return *fw::currentState().getLayer(fw::Layer::Game);
}

bool UiTest::isBoxOpen() const {
    return gm::Common::MessageBox::getLayer() != nullptr;
}

void UiTest::answerBox(int button) {
    constexpr double POP_TIME = 0.3;
    step(POP_TIME);
    ASSERT_TRUE(isBoxOpen());
    std::vector<pf::NodePtr> buttons;
    for (const auto& node : gm::Common::MessageBox::getLayer()->findDescendant("fg")->children()) {
        if (node->isVisible() && node->name().starts_with("btn_")) buttons.push_back(node);
    }
    // Positions count from 1, in child order, among the visible nodes named `btn_`; a position
    // past the last makes `at` throw.
    pilot::tap(*buttons.at(button - 1));
    step(POP_TIME);
}

}  // namespace test
