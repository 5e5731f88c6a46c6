#include "app/town/hud/auto_voices.h"

#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/speech_plugin.h"
#include "screens/chitchat/chat_speech.h"

namespace gm::Main {
namespace {

/// A voice that the player plays or records goes first; the queue waits this long between looks.
constexpr double BUSY_RETRY_SECONDS = 0.5;
/// A voice fetched from the server may never come; its play is given up this long after its own length.
constexpr double FETCH_SECONDS = 10;

Chitchat::ChitchatDataProxy& chat() {
    return fw::getDataProxy<Chitchat::ChitchatDataProxy>();
}

}  // namespace

void AutoVoices::initialize() {
    bind(chat().voiceMessageList, [this] { playNext(); });
}

void AutoVoices::playNext() {
    if (_playing || _retry.isRunning()) return;
    auto& queue = chat().voiceMessageList.edit();
    if (queue.empty()) return;
    auto& speech = fw::SpeechPlugin::getInstance();
    // Where no voice is kept none can play: the queue would only grow.
    if (speech.storagePath().empty()) return queue.clear();
    if (speech.isTalking() || speech.recording()) {
        _retry = after(BUSY_RETRY_SECONDS, [this] { playNext(); });
        return;
    }
    const Chitchat::ChatLinePtr line = queue.front();
    queue.pop_front();
    const int play = ++_plays;
    const int length = line->voiceLength.value_or(0);
    _playing = play;
    _giveUp = after(length + FETCH_SECONDS, [this, play] { onPlayed(play); });
    Chitchat::ChatSpeech::getInstance().playRecord(line->type, line->roleId, line->voiceId.value_or(0), length,
                                                   makeHandle([this, play] { onPlayed(play); }));
}

void AutoVoices::onPlayed(int play) {
    if (_playing != play) return;
    _playing.reset();
    _giveUp.remove();
    // On the next pass: a voice without length ends at once, and a run of them must not nest.
    _retry = after(0, [this] { playNext(); });
}

}  // namespace gm::Main
