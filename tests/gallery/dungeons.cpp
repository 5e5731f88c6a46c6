/*
 * Pictures the hunters' hall, its sweeps and awards, and the burning crusade screens. Most entries
 * only open a view with fixed ids; the others first prepare proxy data or the practice server, or
 * go on to tap or await what the opened view brings. Where a view depends on such data, the data
 * is set before opening, except for the partners, which are pushed to the open view.
 */
#include "framework/view.h"
#include "gallery/entry.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/friend/friend_data_proxy.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/widget.h"
#include "practice_server/core/world.h"
#include "practice_server/server.h"
#include "protocol/p17.pb.h"

namespace gm {

GALLERY(HUNTERS_HALL_MAP) {
    HUNTERS_HALL_MAP.open({.guideChapterId = 2008});
    settleSeconds = 3;
}

GALLERY(HUNTERS_HALL_VIEW) {
    HUNTERS_HALL_VIEW.open();
}

GALLERY(HUNTERS_HALL_VIEW, "passed") {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2002});
}

// The preview of the chest between a chapter's second and third stage, beside it, its award cells a gap apart.
GALLERY(HUNTERS_HALL_VIEW, "chest") {
    HUNTERS_HALL_VIEW.open();
    step(1);
    const pf::Node* chest = nullptr;
    // A lambda cannot name itself, so it receives itself as its first argument to recurse. The
    // walk covers the whole tree and keeps the chest furthest left: with chests at x 300 and 180,
    // the second replaces the first.
    const auto visit = [&](const auto& self, const pf::Node& node) -> void {
        if (node.name().starts_with("chest_") && (!chest || node.worldPosition().x < chest->worldPosition().x)) {
            chest = &node;
        }
        for (const auto& child : node.children()) self(self, *child);
    };
    visit(visit, *fw::getViewByName(HUNTERS_HALL_VIEW.name)->widget());
    if (!chest) return;
    pilot::tap(*chest->findDescendant("box"));
    settleSeconds = 0.5;
    // The preview lies on the popup layer until a touch: it outlives the screen.
    closes = false;
}

GALLERY(HUNTERS_HALL_FIGHT_VIEW) {
    HUNTERS_HALL_FIGHT_VIEW.open({20404});
}

GALLERY(HUNTER_SWEEPING_VIEW) {
    HUNTER_SWEEPING_VIEW.open({20404, 1});
    // The sweep leads on to the award view by itself, as the entries below rely on, so the picture
    // is taken early.
    settleSeconds = 0.5;
}

GALLERY(HUNTER_SWEEP_AWARD_VIEW) {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2005});
    HUNTER_SWEEPING_VIEW.open({20404, 5});
    awaitView(HUNTER_SWEEP_AWARD_VIEW.name);
    // The hall goes only once the award view is up, which keeps it out of the picture.
    HUNTERS_HALL_VIEW.close();
}

GALLERY(HUNTER_SWEEP_AWARD_VIEW, "no_doubling") {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2002});
    HUNTER_SWEEPING_VIEW.open({20103, 2});
    awaitView(HUNTER_SWEEP_AWARD_VIEW.name);
    HUNTERS_HALL_VIEW.close();
}

GALLERY(AWARD_CONFIRM_PANEL) {
    AWARD_CONFIRM_PANEL.open({{{2, 20}, {1, 15000}, {317001, 3}}, "恭喜获得宝箱奖励"});
}

GALLERY(BURNING_CRUSADE_VIEW) {
    BURNING_CRUSADE_VIEW.open();
}

GALLERY(BURNING_CRUSADE_VIEW, "cleared") {
    BURNING_CRUSADE_VIEW.open();
    step(1);
    tap("left_btn");
}

GALLERY(BURNING_CRUSADE_REWARD_VIEW) {
    BURNING_CRUSADE_REWARD_VIEW.open({2});
}

GALLERY(BURNING_CRUSADE_AUTO_BATTLE_BOX) {
    // Replaces the whole list in the proxy, so it must come before the box opens.
    fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo().copyInfoList = {{{1, {1, 15, 3}}}};
    BURNING_CRUSADE_AUTO_BATTLE_BOX.open({1});
}

GALLERY(BURNING_CRUSADE_PARTNER_VIEW) {
    // This handler takes the request and sends nothing back; the partners come from the push
    // below, once the view has had a second to open.
    server().world().onByDefault<p17::cs_17022>([](practice::Player&, const auto&) {});
    auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    friends.addFriend({{Id64::fromNumber(71), "清风明月", 52, 21000}});
    friends.addFriend({{Id64::fromNumber(72), "夜雨听荷", 44, 15000}});
    BURNING_CRUSADE_PARTNER_VIEW.open();
    step(1);
    push<p17::sc_17022>(
        "fpinfo { template_id: 601001 estimate: 3200 lv: 48 quality: 3 }"
        "fpinfo { template_id: 602004 estimate: 4100 lv: 50 quality: 4 }");
}

}  // namespace gm
