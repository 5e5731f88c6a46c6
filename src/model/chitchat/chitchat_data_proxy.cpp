/*
 * Holds the chat's state and decides what is kept, in which order, and when the screens hear of
 * it. Public lines go to one list per channel and private ones to a conversation per player, both
 * through `addNewestFirst`; `announce` then notifies at once or, while a `Batch` lives, at its
 * end. `setRead` links lines to the partner list, whose positions count from 1 with 0 for nobody.
 * Outgoing text is screened here and posted as a global event, which the command turns into a
 * request. Only apple lines and the two sound settings are stored.
 */
#include "model/chitchat/chitchat_data_proxy.h"

#include <algorithm>
#include <utility>

#include "framework/cache_manager.h"
#include "framework/util/lists.h"
#include "framework/util/strings.h"
#include "model/core/global_events.h"
#include "model/core/json_cache.h"
#include "model/core/prompts.h"
#include "model/core/word_filter.h"

namespace gm::Chitchat {
namespace {

constexpr std::size_t MAX_PARTNERS = 8;
constexpr std::size_t MAX_LINES = 50;
constexpr std::size_t MAX_RECENT_LINES = 5;
constexpr int MAX_CACHED_LINES = 30;
constexpr int MAX_VOICE_TEXT_LENGTH = 25;
constexpr double RECENT_NOTICE_SECONDS = 0.5;
constexpr double REPEAT_WINDOW_SECONDS = 5;

constexpr char CACHE_AUTO_PLAY_ALL_SOUND[] = "autoPlayAllSound";
constexpr char CACHE_AUTO_PLAY_TEAM_SOUND[] = "autoPlayTeamSound";
constexpr char CACHE_APPLE_LINES[] = "appleChatList";

// Keeps the list sorted by send time, newest first, even when lines arrive late. A line goes
// before others of the same second: adding 20 to 30, 20, 10 puts it right after 30. A full list of
// 50 is first cut to 49, which drops the oldest.
void addNewestFirst(ChatLines& lines, const ChatLinePtr& line) {
    if (lines.size() >= MAX_LINES) lines.resize(MAX_LINES - 1);
    lines.insert(std::ranges::find_if(lines, [&](const auto& each) { return each->sendTime <= line->sendTime; }), line);
}

// The keys must match those in `appleLineOf`, so a new field of the line needs an entry in both.
// Optional fields are written only when set, and come back unset otherwise.
JsonCache::Record recordOf(const ChatLine& line) {
    JsonCache::Record record{{{"_type", line.type},
                              {"_roleId", line.roleId},
                              {"_nickName", line.nickName},
                              {"_unionJob", line.unionJob},
                              {"_sendTime", line.sendTime},
                              {"_msgId", line.msgId},
                              {"_content", line.content}}};
    record.setIfPresent("_level", line.level);
    record.setIfPresent("_unionShortName", line.unionShortName);
    record.setIfPresent("_unionIconId", line.unionIconId);
    record.setIfPresent("_score", line.score);
    record.setIfPresent("_voiceId", line.voiceId);
    record.setIfPresent("_para", line.para);
    record.setIfPresent("_voiceLength", line.voiceLength);
    record.setIfPresent("_gmLv", line.gmLv);
    record.setIfPresent("_read", line.read);
    return record;
}

ChatLine appleLineOf(const JsonCache::Record& record) {
    // The type is fixed rather than read from the record, because only the apple list is cached.
    return {.type = WIRE_CHANNEL::APPLE,
            .roleId = record.valueOf<Id64>("_roleId"),
            .nickName = record.valueOf<std::string>("_nickName"),
            .level = record.get<int>("_level"),
            .unionShortName = record.get<std::string>("_unionShortName"),
            .unionIconId = record.get<int>("_unionIconId"),
            .unionJob = record.valueOf<std::string>("_unionJob"),
            .score = record.get<int>("_score"),
            .sendTime = record.valueOf<int>("_sendTime"),
            .msgId = record.valueOf<int>("_msgId"),
            .content = record.valueOf<std::string>("_content"),
            .voiceId = record.get<int>("_voiceId"),
            .para = record.get<int>("_para"),
            .voiceLength = record.get<int>("_voiceLength"),
            .gmLv = record.get<int>("_gmLv"),
            .read = record.get<bool>("_read")};
}

// A setting that was never stored counts as on; any stored text other than "true" counts as off.
bool storedSetting(std::string_view key) {
    return fw::CacheManager::getInstance().getData(key).value_or("true") == "true";
}

}  // namespace

ChitchatDataProxy::ChitchatDataProxy() : DataProxy("Chitchat.ChitchatDataProxy") {}

ChitchatDataProxy::Batch::~Batch() {
    // Batches may nest, and only the last one to end announces. The pending list is moved out
    // before the calls, so a listener that adds lines meanwhile does not change the list being
    // walked.
    if (--_chat._batches > 0) return;
    for (const auto& pending : std::exchange(_chat._unannounced, {})) pending.second();
}

void ChitchatDataProxy::addAndAnnounce(fw::Property<ChatLines>& list, const ChatLinePtr& line) {
    addNewestFirst(list.edit(), line);
    announce(list);
}

void ChitchatDataProxy::addChannelMessage(const ChatLinePtr& line) {
    // A private line matches no case and is not stored here; it belongs in
    // `addPrivateMessageList`.
    switch (line->type) {
        case WIRE_CHANNEL::WORLD: return addAndAnnounce(worldMessageList, line);
        case WIRE_CHANNEL::UNION: return addAndAnnounce(unionMessageList, line);
        case WIRE_CHANNEL::TEAM: return addAndAnnounce(teamMessageList, line);
        case WIRE_CHANNEL::APPLE: _appleChanged = true; return addAndAnnounce(appleMessageList, line);
    }
}

void ChitchatDataProxy::addPrivateMessageList(Id64 roleid, const ChatLinePtr& line) {
    Conversation& conversation = _conversations[roleid];
    addNewestFirst(conversation.lines, line);
    // A running count rather than the send time, so a line with an old time stamp still marks its
    // conversation as the most recently active.
    conversation.lastAdded = ++_linesAdded;
    if (_conversations.size() > MOST_CONVERSATIONS) dropLongestIdleConversation();
    announce(privateMessageList);
}

void ChitchatDataProxy::dropLongestIdleConversation() {
    // Partners on the list and the current one are spared. With 201 conversations, at most eight
    // listed partners and one current, at least 192 remain to choose from, and erasing one
    // restores the limit.
    const auto kept = [this](Id64 roleId) {
        return getChaterIndex(ChaterInfo{roleId}) > 0 || (curChaterInfo() && curChaterInfo()->roleId == roleId);
    };
    auto idlest = _conversations.end();
    for (auto each = _conversations.begin(); each != _conversations.end(); ++each) {
        if (kept(each->first)) continue;
        if (idlest == _conversations.end() || each->second.lastAdded < idlest->second.lastAdded) idlest = each;
    }
    if (idlest != _conversations.end()) _conversations.erase(idlest);
}

ChatLines ChitchatDataProxy::getChatMessage(Id64 roleid) const {
    const auto found = _conversations.find(roleid);
    return found == _conversations.end() ? ChatLines() : found->second.lines;
}

bool ChitchatDataProxy::enqueue(std::deque<SystemBroadcast>& queue, const SystemBroadcast& broadcast) {
    // The front is on screen until the main screen pops it.
    if (queue.size() >= MOST_QUEUED_BROADCASTS) queue.erase(queue.begin() + 1);
    // True only for the first entry. A full queue of 100 loses its second entry, grows back to 100
    // and returns false.
    queue.push_back(broadcast);
    return queue.size() == 1;
}

int ChitchatDataProxy::getChatMessageCount(int index) const {
    const PrivatePartner* partner = fw::elementAt(_partners, index);
    return partner ? static_cast<int>(getChatMessage(partner->roleid).size()) : 0;
}

int ChitchatDataProxy::getChaterIndex(const std::optional<ChaterInfo>& chaterInfo) const {
    if (!chaterInfo) return 0;
    const auto found = std::ranges::find(_partners, chaterInfo->roleId, &PrivatePartner::roleid);
    return found == _partners.end() ? 0 : static_cast<int>(found - _partners.begin()) + 1;
}

bool ChitchatDataProxy::setPrivateUnreadMsg(Id64 roleId, const std::string& name, int count, bool keepsCurrent) {
    // Taken out first, so a listed partner leaves at most seven and nobody is dropped for them;
    // only a newcomer can meet a full list. A listed partner keeps the stored name and count: 2
    // unread plus 1 makes 3.
    const auto listed = fw::removeAt(_partners, getChaterIndex(ChaterInfo{roleId}));
    PrivatePartner partner = listed.value_or(PrivatePartner{roleId, 0, name});
    partner.count += count;
    if (_partners.size() == MAX_PARTNERS) {
        // The least recent one goes, but never the one whose conversation stays open.
        const bool lastIsCurrent =
            keepsCurrent && getChaterIndex(curChaterInfo()) == static_cast<int>(_partners.size());
        // With the current partner in position 8, a newcomer pushes out position 7 and the current
        // one stays last.
        _partners.erase(_partners.end() - (lastIsCurrent ? 2 : 1));
    }
    _partners.insert(_partners.begin(), std::move(partner));
    return !listed;
}

void ChitchatDataProxy::addToFriendList(Id64 roleId, std::string name, int count) {
    // The newcomer becomes the current partner, so the least recent one goes even if it was current.
    if (setPrivateUnreadMsg(roleId, name, count, false)) rebuildChaterList.notify();
    // Comes last because it moves `name` away, which the call above still reads.
    curChaterInfo = ChaterInfo{roleId, std::move(name)};
}

void ChitchatDataProxy::setRead(ChatLine& line, bool read) {
    // Prevents counting one line twice. An unset flag equals neither value, so the first call goes
    // through even for false.
    if (line.read == read) return;
    line.read = read;
    if (line.type != WIRE_CHANNEL::PRIVATE) return;
    if (!read) {
        setPrivateUnreadMsg(line.roleId, line.nickName, 1);
    } else if (PrivatePartner* partner = fw::elementAt(_partners, getChaterIndex(ChaterInfo{line.roleId}))) {
        // One line read clears the sender's whole count, since reading happens with the
        // conversation open: 3 unread become 0.
        partner->count = 0;
    }
    announce(unreadMsgCount);
}

void ChitchatDataProxy::pushRecentReceiveMsgList(const ChatLinePtr& line) {
    // Room is made before the place is sought, so a late line still gets in. With times 10, 20,
    // 30, 40, 50, a line of 25 gives 20, 25, 30, 40, 50.
    if (_recent.size() == MAX_RECENT_LINES) fw::shift(_recent);
    const auto later = std::ranges::find_if(_recent, [&](const auto& each) { return each->sendTime > line->sendTime; });
    _recent.insert(later, line);
    // The first line starts the half-second timer, and lines that follow before it ends share its
    // notice. The flag is cleared before notifying, so a line added by a listener starts a new
    // timer.
    if (std::exchange(_recentNoticeDue, true)) return;
    after(RECENT_NOTICE_SECONDS, [this] {
        _recentNoticeDue = false;
        recentReceiveMsgList.notify();
    });
}

bool ChitchatDataProxy::isRepeat(const std::string& content) {
    // Only the first line of a window starts the timer; later ones replace the text without
    // extending it. With "a" at 0 s and "b" at 4 s, both are forgotten at 5 s.
    if (!_lastSent) after(REPEAT_WINDOW_SECONDS, [this] { _lastSent.reset(); });
    const std::string trimmed = fw::trim(content);
    // Stores the new text and compares the one before it, so "a", "b", "a" passes. Spaces at the
    // ends make no difference.
    return std::exchange(_lastSent, trimmed) == trimmed;
}

void ChitchatDataProxy::fiterAndSendMessage(int channelId, const std::string& content, std::optional<ChatVoice> voice) {
    if (isRepeat(content)) return prompts().toast("不可发送重复内容");
    const auto [text, flagged] = Context::filterWords(content);
    if (flagged) prompts().toast("你发送的内容中包括敏感词汇，已自动屏蔽。");
    // A flagged voice is dropped entirely, because masking its text would leave the recording
    // unchanged. Flagged text without a voice still goes out, masked.
    if (text.empty() || (flagged && voice)) return;
    const std::string shown = voice ? fw::cut(text, MAX_VOICE_TEXT_LENGTH) : text;
    postGlobalEvent(GLOBAL_EVENT.CHITCHAT_SEND_DATA, {channelId, shown, std::move(voice)});
}

void ChitchatDataProxy::pushVoiceMessageList(const ChatLinePtr& line) {
    auto& queue = voiceMessageList.edit();
    // Makes room by dropping the oldest waiting voice, so the queue stays at 50 at most.
    if (queue.size() >= MOST_QUEUED_VOICES) queue.pop_front();
    queue.push_back(line);
    voiceMessageList.notify();
}

std::optional<int> ChitchatDataProxy::getRecordTime(Id64 sender, int voiceId) const {
    const auto found = _recordTimes.find(std::pair(sender, voiceId));
    return found == _recordTimes.end() ? std::nullopt : std::optional(found->second);
}

void ChitchatDataProxy::setAutoPlayAllSound(bool on) {
    _autoPlayAllSound = on;
    fw::CacheManager::getInstance().setData(CACHE_AUTO_PLAY_ALL_SOUND, on);
}

void ChitchatDataProxy::setAutoPlayTeamSound(bool on) {
    _autoPlayTeamSound = on;
    fw::CacheManager::getInstance().setData(CACHE_AUTO_PLAY_TEAM_SOUND, on);
}

void ChitchatDataProxy::updateInputStringRecord(std::string text) {
    _inputString = std::move(text);
    // This saves the apple lines if any were added; the typed text itself stays in memory only.
    cacheData();
}

void ChitchatDataProxy::getData() {
    _autoPlayAllSound = storedSetting(CACHE_AUTO_PLAY_ALL_SOUND);
    _autoPlayTeamSound = storedSetting(CACHE_AUTO_PLAY_TEAM_SOUND);
    if (const auto records = JsonCache::load(CACHE_APPLE_LINES)) {
        ChatLines lines;
        for (const auto& record : *records) lines.push_back(std::make_shared<ChatLine>(appleLineOf(record)));
        appleMessageList = std::move(lines);
    }
    // The list now matches the cache, so nothing needs saving until `addChannelMessage` files
    // another apple line.
    _appleChanged = false;
}

void ChitchatDataProxy::cacheData() const {
    if (!_appleChanged) return;
    JsonCache::Records records;
    // The list is newest first, so its head is what gets saved: of 42 lines, the 30 newest are
    // written and the 12 oldest are left out.
    for (const auto& line : fw::slice(appleMessageList(), 1, MAX_CACHED_LINES)) records.push_back(recordOf(*line));
    JsonCache::save(CACHE_APPLE_LINES, records);
}

}  // namespace gm::Chitchat
