#include "gallery/entry.h"
#include "protocol/p18.pb.h"
#include "protocol/p32.pb.h"

namespace gm {

GALLERY("MainView") {
    push<p32::sc_32000>(R"(
        task_list { type: 1 taskid: 999 times: 3 times_cm: 1 name: "林中的低语" obj_des: "击退迷雾森林的狼群" }
        task_list { type: 2 taskid: 1999 times: 1 times_cm: 1 name: "顺路的委托" })");
    push<p18::sc_18001>(R"(channel: 1
        chatmessage { id { high: 0 low: 41 } name: "林间风" lv: 32 send_time: 1 param: "有人一起打世界BOSS吗#01" }
        chatmessage { id { high: 0 low: 42 } name: "小雨" lv: 18 send_time: 2 param: "刚到二十级，求带副本" })");
    settleSeconds = 0.6;
    closes = false;
}

GALLERY("MainView", "broadcasts") {
    push<p18::sc_18002>("type: 3 msgid: 90001 params: '旅人'");
    push<p18::sc_18002>("type: 4 msgid: 90001 params: '旅人'");
    settleSeconds = 2.8;
    closes = false;
}

GALLERY("Main.TownChooserView") {
    tap("towns");
}

}  // namespace gm
