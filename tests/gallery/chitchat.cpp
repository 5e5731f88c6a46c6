/*
 * Brings the chat view into different states for pictures, from the plain greeting to a long
 * history or a recording under way. Entries that need messages of their own push them as sc_18001
 * in protobuf text form before the view opens. Taps and calls to the record view come after
 * opening, since they act on what is already on screen.
 */
#include "gallery/entry.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/util.h"
#include "protocol/p18.pb.h"
#include "screens/chitchat/chat_speech.h"

namespace gm {
namespace {

/// Fifty lines of every kind, with a face, a voice, a guild badge and arena cups among them.
std::string fullHistory() {
    std::string lines = "channel: 1 ";
    const auto now = Util::getServerTime();
    for (int line = 1; line <= 50; ++line) {
        lines += "chatmessage { id { high: 0 low: " + std::to_string(3000 + line % 7) + " } name: \"旅人" +
                 std::to_string(line % 7) + "\" lv: " + std::to_string(10 + line) +
                 " score: " + std::to_string(line * 900) + " send_time: " + std::to_string(now + line) +
                 (line % 3 == 0 ? " icon_id: 2 short_name: \"星\"" : "") +
                 (line % 5 == 0 ? " voice_id: 7 length: 4" : "") + " param: \"第" + std::to_string(line) +
                 "句，今天一起去打世界BOSS吧#0" + std::to_string(line % 9 + 1) + "\" } ";
    }
    return lines;
}

}  // namespace

GALLERY(CHITCHAT_VIEW) {
    CHITCHAT_VIEW.open();
    awaitText("欢迎");
}

GALLERY(CHITCHAT_VIEW, "full") {
    push<p18::sc_18001>(fullHistory());
    CHITCHAT_VIEW.open();
}

GALLERY(CHITCHAT_VIEW, "private") {
    CHITCHAT_VIEW.open({.tabIndex = ChitchatConst::CHANNEL_CHAT});
    tap("发送");
}

GALLERY(CHITCHAT_VIEW, "apple") {
    const auto now = std::to_string(Util::getServerTime());
    push<p18::sc_18001>(
        "channel: 5 chatmessage { msgid: 18102 send_time: " + now +
        " } chatmessage { id { high: 0 low: 3001 } name: '果农阿青' lv: 33 para: 2 score: 4000 send_time: " + now +
        " param: '谁来我家果园帮忙摘苹果#19' }");
    CHITCHAT_VIEW.open();
    tap("苹果园");
}

GALLERY(CHITCHAT_VIEW, "recording") {
    CHITCHAT_VIEW.open();
    Chitchat::ChatRecordView::getInstance().show(Chitchat::ChatRecordView::RECORD);
    Chitchat::ChatRecordView::getInstance().setVolume(19);
    // Ends the entry at its picture, so the check for leftovers after closing is not run.
    closes = false;
}

GALLERY(CHITCHAT_VIEW, "cancelling") {
    CHITCHAT_VIEW.open();
    Chitchat::ChatRecordView::getInstance().show(Chitchat::ChatRecordView::CANCEL);
    closes = false;
}

GALLERY(CHITCHAT_VIEW, "faces") {
    CHITCHAT_VIEW.open();
    tap("functionbtn");
    closes = false;
}

}  // namespace gm
