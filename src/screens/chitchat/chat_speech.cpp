/*
 * Records, sends and plays voice messages, and draws the overlay that goes with a recording.
 * ChatSpeech follows two signals of the speech plugin: the input level drives the overlay's bars,
 * and the start of a recording opens it. A recording runs from startRecord to stopRecord, which
 * checks its length; the text then arrives in startRecord's callback and goes out through
 * sendVoiceMsg with the file's bytes. Sender id and voice id together name the file, so all three
 * paths must build the name from the same pair.
 */
#include "screens/chitchat/chat_speech.h"

#include <cmath>

#include "framework/game/state.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_events.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/speech_plugin.h"
#include "model/core/util.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "ui/popup_layers.h"

namespace gm::Chitchat {
namespace {

fw::SpeechPlugin& speech() {
    return fw::SpeechPlugin::getInstance();
}

}  // namespace

void ChatRecordView::build() {
    const pf::WidgetPtr layer = pf::loadLayout("ui/chat_record_view.json");
    popupParent(fw::Layer::Game)->addChild(layer);
    _layer = layer;
    _recordLook = {layer->child("bg/mic"), layer->child("bg/record_tip")};
    _cancelLook = {layer->child("bg/cancel_arrow"), layer->child("bg/cancel_bar"), layer->child("bg/cancel_tip")};
    _bars.clear();
    for (int bar = 1; bar <= BARS; ++bar) {
        const auto picture = layer->child<pf::Image>("bg/volume/bar" + std::to_string(bar));
        // With the anchor on the left edge the bars grow rightwards: the first is scaled to 0.6,
        // the seventh to 1.8.
        picture->setAnchor({0, 0.5});
        picture->setScaleX(0.4 + 0.2 * bar);
        picture->setVisible(false);
        _bars.push_back(picture);
    }
}

void ChatRecordView::show(VIEW_TYPE look) {
    const bool fresh = !_layer;
    if (fresh) build();
    if (look == _look && !fresh) return;  // a fresh overlay shows the look asked for, whichever came last
    _look = look;
    for (const auto& node : _recordLook) node->setVisible(look == RECORD);
    for (const auto& node : _cancelLook) node->setVisible(look == CANCEL);
    if (look == CANCEL) {
        for (const auto& bar : _bars) bar->setVisible(false);
    }
}

void ChatRecordView::setVolume(int volume) {
    if (!_layer) return;
    // Whole division: a volume of 11 lights two bars, one below 4 none, and 28 or more all seven.
    for (int bar = 1; bar <= BARS; ++bar) _bars[bar - 1]->setVisible(bar <= volume / UNITS_PER_BAR);
}

void ChatRecordView::finalize() {
    if (_layer) _layer->removeFromParent();
    _layer = nullptr;
    _recordLook.clear();
    _cancelLook.clear();
    _bars.clear();
}

ChatSpeech::ChatSpeech() {
    _scope.bind(speech().inputLevel, [](int level) { ChatRecordView::getInstance().setVolume(level); });
    _scope.bind(
        speech().recording,
        [](bool recording) {
            // Only the start is handled here; stopRecord and cancleRecord take the overlay away.
            if (recording) ChatRecordView::getInstance().show(ChatRecordView::RECORD);
        },
        fw::CallNow::No);
}

void ChatSpeech::startRecord(int channel) {
    _recordTime = 0;
    _startTime = Util::getDeviceTime();
    const auto voiceId = static_cast<int>(Util::getServerTime());
    const std::string name = voiceFileName(Util::getCharacterVO().id, voiceId);
    speech().startRecord(_scope.makeHandle([this, channel, voiceId](const std::string& text, int) {
        // Zero means that stopRecord has not measured this recording, so its length is taken as
        // the text arrives.
        if (_recordTime == 0 && _startTime) {
            _recordTime = static_cast<int>(Util::getDeviceTime() - *_startTime);
        }
        sendVoiceMsg(channel, text, voiceId, _recordTime);
    }),
                         name);
}

// Measures in whole seconds and accepts 1 to 30 inclusive: a start at 100 and a stop at 130 is
// sent, a stop at 131 or still at 100 is cancelled with a toast. The overlay goes first, so it
// disappears on every path.
void ChatSpeech::stopRecord() {
    removeRecordView();
    if (!_startTime) return;
    _recordTime = static_cast<int>(Util::getDeviceTime() - *_startTime);
    if (_recordTime < SHORTEST_SECONDS) {
        prompts().toast("说话时间太短!");
        return cancleRecord();
    }
    if (_recordTime > LONGEST_SECONDS) {
        prompts().toast("说话时间太长!");
        return cancleRecord();
    }
    speech().stopRecord();
}

void ChatSpeech::cancleRecord() {
    speech().cancelRecord();
    removeRecordView();
}

void ChatSpeech::sendVoiceMsg(int channel, const std::string& text, int voiceId, int length) {
    const auto bytes = speech().getRecordFileBinary(voiceFileName(Util::getCharacterVO().id, voiceId));
    // Without the stored file nothing is sent, not even the text.
    if (!bytes) return;
    fw::getDataProxy<ChitchatDataProxy>().fiterAndSendMessage(
        channel, text, ChatVoice{.voiceId = std::to_string(voiceId), .voiceBytes = *bytes, .recordTime = length});
}

void ChatSpeech::playRecord(int channel, Id64 senderId, int voiceId, int length, std::function<void()> onFinished) {
    if (speech().storagePath().empty()) return;
    fw::getDataProxy<ChitchatDataProxy>().addRecordTimeList(senderId, voiceId, length);
    const std::string name = voiceFileName(senderId, voiceId);
    if (speech().isRecordFileExist(name)) return speech().startTalk(name, length, std::move(onFinished));
    // The callback is stored under the file's name before the request goes out, so it is in place
    // when the voice arrives.
    speech().cacheCallback(name, std::move(onFinished));
    fw::sendGlobalEvent(ChitchatConst::STATE_EVENT.REQ_VOICE_INFO, {channel, senderId, voiceId});
}

}  // namespace gm::Chitchat
