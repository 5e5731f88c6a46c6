// The chat's lines, private partners, broadcast queues and voice settings. It also screens what the player sends.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

#include "framework/data_proxy.h"
#include "model/chitchat/chat_line.h"
#include "model/chitchat/chitchat_command.h"
#include "model/core/global_event_data.h"
#include "model/core/main_state_events.h"

namespace gm::Chitchat {

inline constexpr int OPEN_AUTO_PLAY_VOICE_LEVEL = 25;
inline constexpr int NETWORK_STATUS_WIFI = 2;

class ChitchatDataProxy : public fw::DataProxy {
public:
    ChitchatDataProxy();
    void finalize() override { cacheData(); }

    ChitchatCommand& net() const { return fw::globalCommand<ChitchatCommand>(); }

    // The public channels: the last 50 lines of each, newest first.
    fw::Property<ChatLines> worldMessageList;
    fw::Property<ChatLines> unionMessageList;
    fw::Property<ChatLines> teamMessageList;
    fw::Property<ChatLines> appleMessageList;
    /// Adds the line to the public channel that its `type` names.
    void addChannelMessage(const ChatLinePtr& line);

    /// While one lives, added lines announce their lists once, when the last one ends: a message of many lines
    /// redraws each list once.
    class Batch {
    public:
        explicit Batch(ChitchatDataProxy& chat) : _chat(chat) { ++_chat._batches; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        ChitchatDataProxy& _chat;
    };

    // Private conversations, kept in the same way. At most `MOST_CONVERSATIONS` are kept, so that lines from ever more
    // strangers cannot grow without end: the longest idle goes first, but never one with a listed or current partner.
    static constexpr std::size_t MOST_CONVERSATIONS = 200;
    fw::Signal<> privateMessageList;
    void addPrivateMessageList(Id64 roleid, const ChatLinePtr& line);
    /// Empty without a conversation.
    ChatLines getChatMessage(Id64 roleid) const;
    /// Of the partner at that position of the partner list, from 1.
    int getChatMessageCount(int index) const;

    // Private partners: the last eight, the most recent first.
    const std::vector<PrivatePartner>& privateUnreadMsgCount() const { return _partners; }
    fw::Signal<> unreadMsgCount;
    fw::Signal<> rebuildChaterList;  ///< `addToFriendList` has listed someone new
    fw::Property<std::optional<ChaterInfo>> curChaterInfo;
    /// From 1; 0 for someone who is not listed.
    int getChaterIndex(const std::optional<ChaterInfo>& chaterInfo) const;
    /// Moves a partner to the head of the list and makes them the current one.
    void addToFriendList(Id64 roleId, std::string name, int count = 0);
    /// An unread private line adds to its sender's count, and a read one clears it.
    void setRead(ChatLine& line, bool read);

    // The chat bar's last five lines, oldest first. They are announced at most twice a second.
    fw::Signal<> recentReceiveMsgList;
    void pushRecentReceiveMsgList(const ChatLinePtr& line);
    const ChatLines& getRecentReceiveMsgList() const { return _recent; }

    // Broadcasts. The main screen is told when a queue stops being empty, and pops the front once it has been shown.
    // A queue holds at most `MOST_QUEUED_BROADCASTS`, so that a flood cannot grow it without end: beyond, the oldest
    // that waits behind the front goes.
    static constexpr std::size_t MOST_QUEUED_BROADCASTS = 100;
    std::deque<SystemBroadcast> scrollBroadCastQueue;
    std::deque<SystemBroadcast> tipBroadCastQueue;
    /// Adds to the queue of the broadcast's kind; true when the queue was empty before.
    static bool enqueue(std::deque<SystemBroadcast>& queue, const SystemBroadcast& broadcast);

    /// Refuses a repeat, masks sensitive words, and has the line sent in the next frame. Takes a WIRE_CHANNEL.
    void fiterAndSendMessage(int channelId, const std::string& content, std::optional<ChatVoice> voice = {});

    // Voices.
    /// The lines to play automatically, in arrival order, at most `MOST_QUEUED_VOICES`: beyond, the oldest goes.
    /// Their player pops them through `edit()`.
    static constexpr std::size_t MOST_QUEUED_VOICES = 50;
    fw::Property<std::deque<ChatLinePtr>> voiceMessageList;
    void pushVoiceMessageList(const ChatLinePtr& line);
    /// The first length given for a sender's voice stays. Keyed by sender too, as the voice's file is: each sender
    /// numbers his own voices, so one voice id may well name two.
    void addRecordTimeList(Id64 sender, int voiceId, int seconds) {
        _recordTimes.emplace(std::pair(sender, voiceId), seconds);
    }
    std::optional<int> getRecordTime(Id64 sender, int voiceId) const;
    /// The two settings; the setters store them for this player.
    bool autoPlayAllSound() const { return _autoPlayAllSound; }
    bool autoPlayTeamSound() const { return _autoPlayTeamSound; }
    void setAutoPlayAllSound(bool on);
    void setAutoPlayTeamSound(bool on);
    /// As the phone's shell last reported it. Voices play automatically only on NETWORK_STATUS_WIFI.
    std::optional<int> currentNetworkStatus;

    /// The text that the player typed and did not send. Storing it also saves the cache.
    const std::string& getInputStringRecord() const { return _inputString; }
    void updateInputStringRecord(std::string text);

    /// Loads the settings and the apple garden's lines from the player's cache.
    void getData();
    /// Saves the apple garden's lines, if one has come since.
    void cacheData() const;

private:
    /// Puts the partner at the head with `count` more unread lines; true for one who was not listed. A full list
    /// drops its least recent partner, or the one before while `keepsCurrent` and that one is the current partner.
    bool setPrivateUnreadMsg(Id64 roleId, const std::string& name, int count, bool keepsCurrent = true);
    bool isRepeat(const std::string& content);
    void addAndAnnounce(fw::Property<ChatLines>& list, const ChatLinePtr& line);
    /// Announces a property or signal now, or once at the end of the batch.
    template <class Announced>
    void announce(const Announced& what) {
        if (_batches == 0) return what.notify();
        if (std::ranges::find(_unannounced, &what, &decltype(_unannounced)::value_type::first) != _unannounced.end())
            return;
        _unannounced.emplace_back(&what, [&what] { what.notify(); });
    }
    void dropLongestIdleConversation();

    struct Conversation {
        ChatLines lines;
        std::uint64_t lastAdded = 0;  ///< the `_linesAdded` count at its last line
    };
    std::map<Id64, Conversation> _conversations;
    std::uint64_t _linesAdded = 0;
    int _batches = 0;
    /// What a batch has yet to announce, each once.
    std::vector<std::pair<const void*, std::function<void()>>> _unannounced;
    std::vector<PrivatePartner> _partners;
    ChatLines _recent;
    bool _recentNoticeDue = false;
    std::optional<std::string> _lastSent;  ///< present while a repeat window runs
    std::map<std::pair<Id64, int>, int> _recordTimes;
    bool _autoPlayAllSound = true;
    bool _autoPlayTeamSound = true;
    std::string _inputString;
    bool _appleChanged = false;
};

}  // namespace gm::Chitchat
