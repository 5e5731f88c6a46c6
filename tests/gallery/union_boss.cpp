#include <fmt/core.h>

#include "gallery/entry.h"
#include "model/core/loading_route.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "protocol/p30.pb.h"
#include "scene/scene_manager.h"
#include "ui/dialogs/message_box.h"

namespace gm {
namespace {

const Union::UnionBossVo& boss() {
    return fw::getDataProxy<Union::UnionDataProxy>().unionBossVo;
}

bool monstersStand() {
    return !SceneManager::getInstance().getMonsterList().empty();
}

/// At seven in the evening, two minutes after the world's start, the guild boss has just opened; demo enters it from
/// his guild's window.
void enterTheBoss(test::Journey& journey) {
    journey.step(121);
    journey.tap("guild");
    journey.awaitView(UNION_MAIN_VIEW.name);
    journey.tap("UnionBoss");
    journey.awaitText("活动介绍");
    journey.tap("btn_ok");
    journey.awaitView(UNION_BOSS_BATTLE_VIEW.name);
    journey.await("the monsters", monstersStand, 30);
    journey.await(
        "the map", [] { return !LOADING_VIEW.isOpen(); }, 30);
}

/// The guild's residents open the way on; the walk takes demo there.
void reachTheSecondStage(test::Journey& journey) {
    enterTheBoss(journey);
    journey.awaitText("地图二层已经开启，BOSS闪亮登场！", 600);
    journey.step(0.5);
    journey.tap("btn_ok");
    journey.tap("自动寻怪");
    journey.await(
        "the second stage", [] { return boss().currStage() == 2; }, 120);
    journey.await("the first boss", monstersStand, 30);
    journey.await(
        "the map", [] { return !LOADING_VIEW.isOpen(); }, 30);
}

}  // namespace

GALLERY(UNION_BOSS_BATTLE_VIEW) {
    enterTheBoss(*this);
    await(
        "the guild's kills", [] { return boss().unionKillAllNum() > 20; }, 120);
}

GALLERY(UNION_BOSS_BATTLE_VIEW, "reviving") {
    enterTheBoss(*this);
    push<p30::sc_30310>(fmt::format("result: 2 active_time: {}", Util::getServerTime() + 10));
    settleSeconds = 2;
}

GALLERY(UNION_BOSS_BATTLE_VIEW, "second_stage") {
    reachTheSecondStage(*this);
}

GALLERY(UNION_ACTIVITY_INTRODUCE, "closed") {
    shows = [] { return Common::MessageBox::getLayer() != nullptr; };  // a box, no view
    push<p30::sc_30303>("act_state: 0");
    UNION_ACTIVITY_INTRODUCE.open();
    awaitText("活动介绍");
    closes = false;  // a box, not a view
}

}  // namespace gm
