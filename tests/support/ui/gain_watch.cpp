/*
 * Reads the floating notices off the current state's float layer and checks that they keep clear
 * of given boxes while the game runs. The two expect functions step the game, then compare what
 * floats at that moment with the boxes through `meet`, so a clash counts even if it lasts for one
 * step. A failed comparison is reported and the run goes on.
 */
#include "support/ui/gain_watch.h"

#include <gtest/gtest.h>

#include "framework/game/state.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "support/test_runtime.h"
#include "ui/dialogs/floating_text.h"

namespace test {

std::vector<ShownGain> shownGains() {
    std::vector<ShownGain> gains;
    for (const auto& notice : fw::currentState().getLayer(fw::Layer::Float)->children()) {
        const auto label = std::dynamic_pointer_cast<pf::Label>(notice->findDescendant("gain_label"));
        const auto plate = notice->findDescendant("gain_plate");
        // The layer holds other notices too; one without both parts is no gain and is passed over.
        if (label && plate && notice->opacity() > 0) gains.push_back({label->text(), plate->worldBox()});
    }
    return gains;
}

Boxes wordsAndButtons(const pf::Node& root) {
    Boxes found;
    const auto visit = [&](const auto& self, const pf::Node& node) -> void {
        // A hidden or fully faded node ends the walk here, so its children are left out as well.
        if (!node.isVisible() || node.opacity() == 0) return;
        if (const auto* label = dynamic_cast<const pf::Label*>(&node); label && !label->text().empty()) {
            found.emplace_back(label->text(), pilot::visibleBox(node));
        } else if (dynamic_cast<const pf::Button*>(&node)) {
            found.emplace_back(node.name(), pilot::visibleBox(node));
        }
        for (const auto& child : node.children()) self(self, *child);
    };
    visit(visit, root);
    return found;
}

std::set<std::string> expectGainsClearOf(TestRuntime& game, const std::function<Boxes()>& seen, double seconds) {
    std::set<std::string> gains;
    for (double time = 0; time < seconds; time += 0.1) {
        game.step(0.1);
        // The boxes are asked for anew after each step, since the screen may have moved in it.
        const Boxes boxes = seen();
        for (const auto& [words, plate] : shownGains()) {
            gains.insert(words);
            for (const auto& [what, box] : boxes) EXPECT_FALSE(meet(plate, box)) << words << " over " << what;
        }
    }
    return gains;
}

int expectToastsClearOf(TestRuntime& game, const Boxes& seen, double seconds) {
    int shown = 0;
    for (double time = 0; time < seconds; time += 0.1) {
        game.step(0.1);
        for (const auto& toast : fw::currentState().getLayer(fw::Layer::Float)->children()) {
            if (toast->name() != gm::Common::FloatingText::FLOAT_NAME || toast->opacity() == 0) continue;
            // This counts sightings, not toasts: one toast that shows through three steps adds 3.
            ++shown;
            for (const auto& [what, box] : seen) {
                EXPECT_FALSE(meet(toast->worldBox(), box)) << "over " << what << " at " << time << " s";
            }
        }
    }
    return shown;
}

bool meet(const pf::Rect& one, const pf::Rect& other) {
    // Boxes that span x 0 to 10 and x 10 to 20 share a width of 0, so they do not meet.
    const pf::Rect common = one.intersection(other);
    return common.width > 0 && common.height > 0;
}

}  // namespace test
