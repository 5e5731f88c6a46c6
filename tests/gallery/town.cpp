#include <fmt/format.h>

#include "framework/util/math.h"
#include "gallery/entry.h"
#include "model/core/loading_route.h"
#include "model/core/prompts.h"
#include "model/core/world_status.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/nodes/scene.h"
#include "protocol/p11.pb.h"
#include "protocol/p12.pb.h"
#include "protocol/p18.pb.h"
#include "protocol/p32.pb.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"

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

// The team's power rises in town with no popup open: the tip stands beside the player, whom its place would cover.
GALLERY("MainView", "power_tip") {
    push<p20::sc_12002>("estimate: 33040");
    step(2);
    push<p20::sc_12002>("estimate: 33095");
    settleSeconds = 0.9;
    closes = false;
}

GALLERY("Main.TownChooserView") {
    tap("towns");
}

// Three gains beside the 燃烧征途 townsman, whose plates stand just below where they start: each takes a lane clear of
// them and of the others. They come once the townsmen have come back after the move.
GALLERY("MainView", "gains") {
    const auto crusade = SceneManager::getInstance().roleManager.getNpcById(NPC_ID::BURNING_CRUSADE);
    if (!crusade) return;
    push<p11::sc_11008>(fmt::format("map_id: 710001 x: {}", fw::toInt(crusade->x())));
    LOADING_VIEW.close();
    constexpr double TOWNSMEN_BACK = 4;
    pf::Engine::current().runningScene()->runAction(pf::sequence(pf::delay(TOWNSMEN_BACK), pf::call([] {
                                                                     for (const int item : {1, 317001, 302002})
                                                                         prompts().gainedItem(item, 10);
                                                                 })));
    settleSeconds = TOWNSMEN_BACK + 0.4;
    closes = false;
}

}  // namespace gm
