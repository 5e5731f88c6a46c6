#include "gallery/entry.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/util.h"
#include "protocol/p18.pb.h"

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

GALLERY(CHITCHAT_VIEW, "faces") {
    CHITCHAT_VIEW.open();
    tap("functionbtn");
    closes = false;
}

}  // namespace gm
