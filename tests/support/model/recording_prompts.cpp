/*
 * Keeps what a model shows and, when the test replies, runs the callback that came with it. A
 * reply takes the box or the time-out handler out of its field before calling it, so the callback
 * may open another box or start another wait.
 */
#include "support/model/recording_prompts.h"

#include "framework/util/lists.h"
#include "platform/base/error.h"

namespace test {

void RecordingPrompts::toast(const std::string& text) {
    if (!text.empty()) toasts.push_back(text);
}

void RecordingPrompts::confirm(gm::Confirm next) {
    // A mask, when present, decides alone: with a mask of 0 the box is not kept, even if the
    // button list has entries.
    const bool hasButtons = next.buttonMask ? *next.buttonMask > 0 : !next.buttons.empty();
    if (!box && hasButtons) box = std::move(next);
}

void RecordingPrompts::answer(int button, bool ticked, std::optional<std::string> editedText) {
    using namespace gm::Common::MessageBox;
    if (!box) throw pf::Error("no message box is open");
    const std::vector<int> flags = box->buttonMask ? buttonsOfMask(*box->buttonMask) : std::vector<int>{};
    const auto count = box->buttonMask ? std::ssize(flags) : std::ssize(box->buttons);
    if (button < 1 || button > count) throw pf::Error("the message box has no such button");
    const gm::Confirm closed = *std::exchange(box, std::nullopt);
    std::optional<gm::CheckBoxState> checkBoxState;
    if (closed.checkBox || fw::contains(flags, BTN_OK_ONCE)) {
        checkBoxState = ticked ? gm::CheckBoxState::TICKED : gm::CheckBoxState::UNTICKED;
    }
    // With a mask the callback gets the flag at that place, otherwise the place itself: button 2
    // reports 2.
    const int id = closed.buttonMask ? flags[button - 1] : button;
    if (closed.onClose) closed.onClose({id, checkBoxState, editedText.value_or(closed.text)});
}

void RecordingPrompts::timeOut() {
    if (!busy) throw pf::Error("the busy layer is not up");
    // The layer stays up and only its handler is used up, so a second time-out calls nothing.
    if (const auto onTimeout = std::exchange(busy->onTimeout, {})) onTimeout();
}

}  // namespace test
