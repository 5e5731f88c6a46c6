// Press to talk: turns the touches of a voice button into the start, end or cancelling of a recording.
#pragma once

#include <functional>
#include <string>

#include "model/core/speech_plugin.h"

namespace pf {
struct Touch;
}

namespace gm::UiSpeech {

/// What a voice button asks of the chat's voice controller.
struct Controller {
    std::function<void()> startRecord{};
    std::function<void()> stopRecord{};
    std::function<void()> cancleRecord{};
    /// Switches the overlay between its recording and its cancelling look.
    std::function<void(bool cancelling)> showRecordView{};
    std::function<void()> removeRecordView{};
};

/// A finger that moves 100 points up and leaves the button cancels; any other release sends.
void onSpeechBtnClick(const pf::Touch& touch, const Controller& chat);
/// The same for the marriage proposal, which records by itself and needs only the controller's overlay.
void onMarrySpeechBtnClick(const pf::Touch& touch, Controller chat, const fw::SpeechPlugin::RecordCallback& onResult,
                           const std::string& messageName);

}  // namespace gm::UiSpeech
