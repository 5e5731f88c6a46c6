// The voice messages of the chat: recording one for a channel, sending it with its text, and playing one that is
// tapped; and the overlay that shows while a finger is held on a voice button.
#pragma once

#include <functional>
#include <optional>

#include "framework/runtime.h"
#include "framework/scope.h"
#include "platform/nodes/node.h"
#include "protocol/id64.h"

namespace pf {
class Image;
}

namespace gm::Chitchat {

class ChatRecordView : public fw::Singleton<ChatRecordView> {
public:
    enum VIEW_TYPE { RECORD = 1, CANCEL = 2 };
    static constexpr int BARS = 7;
    static constexpr int UNITS_PER_BAR = 4;

    /// Builds the overlay in the current state if it is not there, then shows the look.
    void show(VIEW_TYPE look);
    /// Shows the bars up to `volume` / 4, while the overlay is there.
    void setVolume(int volume);
    void finalize();

    bool isShown() const { return _layer != nullptr; }
    std::optional<VIEW_TYPE> look() const { return _layer ? std::optional(_look) : std::nullopt; }

private:
    void build();

    pf::NodePtr _layer;
    VIEW_TYPE _look = RECORD;
    std::vector<pf::NodePtr> _recordLook;
    std::vector<pf::NodePtr> _cancelLook;
    std::vector<std::shared_ptr<pf::Image>> _bars;
};

class ChatSpeech : public fw::Singleton<ChatSpeech> {
public:
    static constexpr int SHORTEST_SECONDS = 1;
    static constexpr int LONGEST_SECONDS = 30;

    ChatSpeech();

    /// Takes a wire channel.
    void startRecord(int channel);
    void stopRecord();
    void cancleRecord();
    void sendVoiceMsg(int channel, const std::string& text, int voiceId, int length);
    /// Plays a voice, asking the server for it first when it is not stored. Does nothing where voices are not kept.
    void playRecord(int channel, Id64 senderId, int voiceId, int length, std::function<void()> onFinished = {});

    void showRecordView(ChatRecordView::VIEW_TYPE look) { ChatRecordView::getInstance().show(look); }
    void removeRecordView() { ChatRecordView::getInstance().finalize(); }

private:
    std::optional<std::int64_t> _startTime;  ///< the wall-clock second of the last start
    int _recordTime = 0;
    fw::Scope _scope;
};

}  // namespace gm::Chitchat
