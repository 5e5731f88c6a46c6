/*
 * Turns each touch phase into controller calls, judging the finger's rise afresh from the touch's
 * start, so nothing is remembered between calls. The marriage variant replaces the three recording
 * calls in its own copy of the controller and then takes the same path.
 */
#include "ui/ui_speech.h"

#include "platform/input/touch_target.h"

namespace gm::UiSpeech {
namespace {

constexpr double CANCEL_RISE = 100;

}  // namespace

void onSpeechBtnClick(const pf::Touch& touch, const Controller& chat) {
    const bool cancelling = touch.position.y - touch.start.y >= CANCEL_RISE;
    switch (touch.phase) {
        case pf::TouchPhase::Began: return chat.startRecord();
        case pf::TouchPhase::Moved: return chat.showRecordView(cancelling);
        case pf::TouchPhase::Ended: return chat.stopRecord();
        // A rise of 120 drops the recording, one of 60 stops it normally; the overlay goes either
        // way.
        case pf::TouchPhase::Cancelled:
            (cancelling ? chat.cancleRecord : chat.stopRecord)();
            return chat.removeRecordView();
    }
}

void onMarrySpeechBtnClick(const pf::Touch& touch, Controller chat, const fw::SpeechPlugin::RecordCallback& onResult,
                           const std::string& messageName) {
    auto& speech = fw::SpeechPlugin::getInstance();
    // Capturing by reference is enough, since the calls run before this function returns.
    chat.startRecord = [&] { speech.startRecord(onResult, messageName); };
    chat.stopRecord = [&] { speech.stopRecord(); };
    chat.cancleRecord = [&] { speech.cancelRecord(); };
    onSpeechBtnClick(touch, chat);
}

}  // namespace gm::UiSpeech
