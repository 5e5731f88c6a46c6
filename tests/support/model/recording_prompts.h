// Prompts that keep what a model said to the player, and let the test answer.
#pragma once

#include <utility>

#include "model/core/prompts.h"

namespace test {

class RecordingPrompts : public gm::Prompts {
public:
    std::vector<std::string> toasts;  ///< plain and coloured
    std::vector<std::string> pictureTexts;
    std::vector<std::string> sounds;
    std::vector<std::pair<int, std::int64_t>> gains;  ///< template and amount
    std::vector<std::pair<int, int>> powerChanges;    ///< total and change
    /// The open message box. As on screen, another is dropped while it shows.
    std::optional<gm::Confirm> box;
    std::optional<gm::Busy> busy;

    /// Empty when no box is open.
    std::string boxText() const { return box ? box->text : ""; }
    /// Closes the box with a button, counted from the left; throws when there is no such box or button.
    void answer(int button = 1, bool ticked = false, std::optional<std::string> editedText = {});
    /// Lets the busy layer's wait run out; throws when it is not up.
    void timeOut();
    std::vector<std::string> takeToasts() { return std::exchange(toasts, {}); }

    void toast(const std::string& text) override;
    void toastWithColor(const std::string& markup) override { toast(markup); }
    void pictureText(const std::string& pictureId, const std::string&) override { pictureTexts.push_back(pictureId); }
    void confirm(gm::Confirm next) override;
    void showBusy(gm::Busy next) override { busy = std::move(next); }
    void closeBusy() override { busy.reset(); }
    void gainedItem(int templateId, std::int64_t amount) override { gains.emplace_back(templateId, amount); }
    void powerChange(int total, int change) override { powerChanges.emplace_back(total, change); }
    void playSound(const std::string& effectName) override { sounds.push_back(effectName); }
};

}  // namespace test
