/*
 * Moves chat between the server, the data proxy and the screens. A line to send arrives as the
 * CHITCHAT_SEND_DATA event, goes into a request, and is also echoed into the lists for channels
 * the server does not send back. Received lines pass `isWanted` and then `receive`, which sets the
 * read flag, files the line and adds it to the recent ones; local system lines take the same path.
 * `_isLive` turns true thirty seconds after the offline lines are requested, and until then no
 * line is spoken or played. Requested voices and an uploaded head picture are remembered until
 * their answers come.
 */
#include "model/chitchat/chitchat_command.h"

#include <algorithm>
#include <vector>

#include "framework/util/math.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/head_plugin.h"
#include "model/core/prompts.h"
#include "model/core/received_text.h"
#include "model/core/speech_plugin.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/friend/friend_data_proxy.h"
#include "protocol/p18.pb.h"

namespace gm::Chitchat {
namespace {

// Compared with the `result` of sc_18007, so the order matters: REPORTED must stay 0 and
// ALREADY_REPORTED 1.
enum ReportResult { REPORTED, ALREADY_REPORTED };

constexpr int NO_SUCH_RECORDING = 1;
constexpr double OFFLINE_LINES_SECONDS = 30;
/// How long a voice of unknown length is given to play.
constexpr int FALLBACK_VOICE_SECONDS = 10;

ChitchatDataProxy& chat() {
    return fw::getDataProxy<ChitchatDataProxy>();
}

bool isBlocked(Id64 sender) {
    return fw::getDataProxy<Friend::FriendDataProxy>().isInBlackList(sender);
}

// The blacklist hides world and private lines only. Guild and team lines pass whoever wrote them,
// apple lines pass once that system is open, and an unknown channel is dropped.
bool isWanted(int channel, Id64 sender) {
    switch (channel) {
        case WIRE_CHANNEL::WORLD:
        case WIRE_CHANNEL::PRIVATE: return !isBlocked(sender);
        case WIRE_CHANNEL::UNION:
        case WIRE_CHANNEL::TEAM: return true;
        case WIRE_CHANNEL::APPLE: return Util::isSystemOpened(SYSTEM_ID::APPLE_GARDEN);
        default: return false;
    }
}

std::optional<Id64> currentPartner() {
    const auto& partner = chat().curChaterInfo();
    return partner ? std::optional(partner->roleId) : std::nullopt;
}

ChatLinePtr makeLine(int channel, const p18::sc_18001::chatMessage& record) {
    return std::make_shared<ChatLine>(ChatLine::from(channel, record));
}

/// The player's own line, already read and among the recent ones.
ChatLinePtr echo(const p18::cs_18001& request) {
    const CharacterVO& player = Util::getCharacterVO();
    // The echo is built as a server record and goes through `makeLine`, so the player's own lines
    // are made by the same conversion as received ones.
    p18::sc_18001::chatMessage record;
    player.id.writeTo(*record.mutable_id());
    record.set_name(player.name);
    record.set_gm_lv(player.gmLevel);
    record.set_send_time(static_cast<int>(Util::getServerTime()));
    record.add_param(request.msg());
    if (request.has_voice_id()) {
        record.set_voice_id(request.voice_id());
        record.set_length(request.length());
    }
    const ChatLinePtr line = makeLine(static_cast<int>(request.channel()), record);
    // Marked read before it is filed, so the player's own private line does not add to an unread
    // count.
    chat().setRead(*line, true);
    chat().pushRecentReceiveMsgList(line);
    return line;
}

void onSendData(const ChatSend& line) {
    p18::cs_18001 request;
    request.set_channel(line.type);
    request.set_msg(line.content);
    if (line.voice) {
        // The recorder's voice id is text while the protocol wants a number; text that is no
        // number becomes 0.
        request.set_voice_id(fw::toInt(fw::toNumber(line.voice->voiceId).value_or(0)));
        request.set_voice_bytes(line.voice->voiceBytes);
        request.set_length(line.voice->recordTime);
    }
    // The server sends world and guild lines back to their writer; the others are echoed here.
    if (line.type == WIRE_CHANNEL::PRIVATE) {
        const ChatLinePtr own = echo(request);
        // An explicit receiver wins over the partner whose conversation is current.
        const auto receiver = line.userId ? line.userId : currentPartner();
        if (!receiver) return;
        receiver->writeTo(*request.mutable_user_id());
        // Filed under the receiver, not under the line's `roleId`, which is the player's own id
        // here. Otherwise the two halves of a conversation would land in different places.
        chat().addPrivateMessageList(*receiver, own);
    } else if (line.type == WIRE_CHANNEL::TEAM || line.type == WIRE_CHANNEL::APPLE) {
        chat().addChannelMessage(echo(request));
    }
    fw::send(request);
}

// Wakes the main screen only when the queue was empty. With one broadcast showing, a second just
// waits, because the screen goes on to it after popping the first.
void enqueue(std::deque<SystemBroadcast>& queue, const SystemBroadcast& broadcast, const fw::Key<>& wakeUp) {
    if (ChitchatDataProxy::enqueue(queue, broadcast)) sendStateEvent(wakeUp);
}

// An answer that `takeAnswer` does not accept is ignored. A result of 0 or less brings a picture,
// and once that is saved nothing more is done. If saving fails, career and sex are stored but
// `delHead` is not called; with a result of 1 they are stored and `delHead` follows.
void handle18006(const p18::sc_18006& answer) {
    auto& heads = fw::HeadPlugin::getInstance();
    const Id64 userId = Id64::from(answer.user_id());
    if (!heads.takeAnswer(userId)) return;
    const bool hasPicture = answer.result() <= 0;
    if (hasPicture && heads.saveHead(userId, answer.head_bytes())) return;
    heads.saveCareerSex(userId, answer.career(), answer.sex());
    if (!hasPicture) heads.delHead(userId);
}

void handle18007(const p18::sc_18007& answer) {
    if (answer.result() == REPORTED) prompts().toast("举报成功！");
    if (answer.result() == ALREADY_REPORTED) prompts().toast("该玩家头像已被举报，请勿重复操作！");
}

}  // namespace

ChitchatCommand::ChitchatCommand() : Command("Chitchat.ChitchatCommand") {}

void ChitchatCommand::initialize() {
    addEventHandler(GLOBAL_EVENT.CHITCHAT_GET_OFF_LINE_MSG, &ChitchatCommand::onGetOfflineMsg);
    addEventHandler(GLOBAL_EVENT.CHITCHAT_SEND_DATA, &onSendData);
    addEventHandler(ChitchatConst::STATE_EVENT.RECORD_INPUT_STRING,
                    [](const std::string& text) { chat().updateInputStringRecord(text); });
    addEventHandler(ChitchatConst::STATE_EVENT.REQ_VOICE_INFO, &ChitchatCommand::send18004);

    addProtocolHandler(&ChitchatCommand::handle18001);
    addProtocolHandler([this](const p18::sc_18002& push) {
        // Unpacked into the same structure that other features pass in, so both kinds of broadcast
        // share one handler.
        handle18002({push.type(), push.msgid(), Util::receivedParams(push.params())});
    });
    addProtocolHandler(&ChitchatCommand::handle18004);
    addProtocolHandler(&ChitchatCommand::handle18005);
    addProtocolHandler(&handle18006);
    addProtocolHandler(&handle18007);
}

void ChitchatCommand::onGetOfflineMsg() {
    send(p18::cs_18000());
    // Loading replaces the whole apple list when a cache exists, so it belongs here at the start,
    // before new lines are filed.
    chat().getData();
    after(OFFLINE_LINES_SECONDS, [this] { _isLive = true; });
}

void ChitchatCommand::handle18001(const p18::sc_18001& push) {
    if (!push.has_channel()) return;
    // Lives until the function returns, so a push of twenty world lines announces the world list
    // once, also when the early return below is taken.
    const ChitchatDataProxy::Batch batch(chat());
    for (const auto& record : push.chatmessage()) {
        if (isWanted(push.channel(), Id64::from(record.id()))) receive(makeLine(push.channel(), record));
    }
    if (!playsVoicesOf(push.channel())) return;
    // Voices are queued in a second pass, after all lines are filed. The player's own are left out
    // because the server sends world and guild lines back to their writer. The blacklist is
    // checked again since guild, team and apple lines got past `isWanted` without it.
    for (const auto& record : push.chatmessage()) {
        const Id64 sender = Id64::from(record.id());
        if (record.voice_id() > 0 && !Util::getCharacterVO().isMe(sender) && !isBlocked(sender))
            chat().pushVoiceMessageList(makeLine(push.channel(), record));
    }
}

void ChitchatCommand::receive(const ChatLinePtr& line) const {
    if (line->type == WIRE_CHANNEL::PRIVATE) {
        // Read only if the sender is the current partner and the chat window is open. Without a
        // partner the empty optional equals no id, so the line counts as unread. Setting the flag
        // first also puts an unread sender on the partner list before `addPrivateMessageList` may
        // drop a conversation, and listed partners are spared there.
        chat().setRead(*line, currentPartner() == line->roleId && CHITCHAT_VIEW.isOpen());
        chat().addPrivateMessageList(line->roleId, line);
    } else {
        chat().setRead(*line, false);
        chat().addChannelMessage(line);
    }
    if (line->type == WIRE_CHANNEL::WORLD && _isLive) sendStateEvent(MAIN_STATE_EVENT.CHARACTER_ADD_CHAT, *line);
    chat().pushRecentReceiveMsgList(line);
}

bool ChitchatCommand::playsVoicesOf(int channel) const {
    if (!_isLive || Util::getCharacterLevel() < OPEN_AUTO_PLAY_VOICE_LEVEL) return false;
    // An optional that has no value yet equals no number, so nothing plays until the network has
    // been reported as WIFI.
    if (chat().currentNetworkStatus != NETWORK_STATUS_WIFI) return false;
    // The all-sounds setting covers each channel; the team setting adds the team channel when the
    // other is off.
    return chat().autoPlayAllSound() || (chat().autoPlayTeamSound() && channel == WIRE_CHANNEL::TEAM);
}

void ChitchatCommand::sendLocalSystemMessage(int channelId, const std::string& markup) {
    p18::sc_18001 push;
    push.set_channel(channelId);
    auto& record = *push.add_chatmessage();
    // The server's clock, not the device's: lines are filed by the time the server stamps, and a device clock that
    // is off would file a system line among the wrong ones.
    record.set_send_time(static_cast<int>(Util::getServerTime()));
    record.add_param(markup);
    handle18001(push);
}

// Scroll and tip broadcasts queue up to be shown one after another, while floating text goes
// straight to the screen. Other types are ignored.
void ChitchatCommand::handle18002(const SystemBroadcast& broadcast) {
    switch (broadcast.type) {
        case BROADCAST::SCROLL:
            return enqueue(chat().scrollBroadCastQueue, broadcast, MAIN_STATE_EVENT.SCROLL_BROADCAST_MESSAGE);
        case BROADCAST::TIP:
            return enqueue(chat().tipBroadCastQueue, broadcast, MAIN_STATE_EVENT.TIP_BROADCAST_MESSAGE);
        case BROADCAST::FLOATING_TEXT: return sendStateEvent(MAIN_STATE_EVENT.FLOATING_TEXT_MESSAGE, broadcast);
    }
}

void ChitchatCommand::send18004(const ChitchatConst::VoiceRequest& voice) {
    // Noted under the file name that `handle18004` rebuilds from the answer. Asking twice for one
    // voice leaves one entry, so it plays for the first answer only.
    _askedVoices.insert(voiceFileName(voice.userid, voice.voiceid));
    p18::cs_18004 request;
    request.set_channel(voice.channelid);
    voice.userid.writeTo(*request.mutable_user_id());
    request.set_voice_id(voice.voiceid);
    send(request);
}

void ChitchatCommand::handle18004(const p18::sc_18004& answer) {
    if (answer.result() == NO_SUCH_RECORDING) return prompts().toast("没有这个录音文件惹~~！");
    const std::string file = voiceFileName(Id64::from(answer.user_id()), answer.voice_id());
    if (!_askedVoices.erase(file)) return;
    auto& speech = fw::SpeechPlugin::getInstance();
    if (!speech.isRecordFileExist(file)) speech.createSpeechFolder(file);
    if (!speech.writeRecordFileBinary(file, answer.voice_bytes())) return;
    // The length comes from what was recorded for this sender and voice; without one, ten seconds
    // are given.
    speech.startTalk(
        file, chat().getRecordTime(Id64::from(answer.user_id()), answer.voice_id()).value_or(FALLBACK_VOICE_SECONDS),
        speech.getCacheCallback(file));
}

void ChitchatCommand::sendProto18005(std::string bytes) {
    p18::cs_18005 request;
    // The bytes are copied into the request before they are moved into the member; the other way
    // round an emptied string could be sent.
    request.set_head_bytes(bytes);
    _uploadedHead = std::move(bytes);
    send(request);
}

void ChitchatCommand::handle18005(const p18::sc_18005& answer) {
    // Taken out whatever the result, so a refused picture is not kept. It becomes the player's
    // head only after the server has accepted it.
    const std::string picture = std::exchange(_uploadedHead, {});
    if (answer.result() > 0) return prompts().toast("上传头像失败~");
    auto& heads = fw::HeadPlugin::getInstance();
    heads.saveHead(Util::getCharacterVO().id, picture);
    heads.myHead.notify();
}

void ChitchatCommand::sendProto18006(Id64 userid) const {
    p18::cs_18006 request;
    userid.writeTo(*request.mutable_user_id());
    send(request);
}

void ChitchatCommand::sendProto18007(Id64 userid) const {
    p18::cs_18007 request;
    userid.writeTo(*request.mutable_user_id());
    send(request);
}

}  // namespace gm::Chitchat
