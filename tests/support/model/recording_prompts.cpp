#include "support/model/recording_prompts.h"

#include "platform/base/error.h"

namespace test {

void RecordingPrompts::toast(const std::string& text) {
    if (!text.empty()) toasts.push_back(text);
}

void RecordingPrompts::confirm(gm::Confirm next) {
    if (!box) box = std::move(next);
}

void RecordingPrompts::answer(int button, bool ticked, std::optional<std::string> editedText) {
    if (!box) throw pf::Error("no message box is open");
    if (button < 1 || button > std::ssize(box->buttons)) throw pf::Error("the message box has no such button");
    const gm::Confirm closed = *std::exchange(box, std::nullopt);
    if (closed.onClose) closed.onClose({button, ticked, editedText.value_or(closed.text)});
}

void RecordingPrompts::timeOut() {
    if (!busy) throw pf::Error("the busy layer is not up");
    if (const auto onTimeout = std::exchange(busy->onTimeout, {})) onTimeout();
}

}  // namespace test
