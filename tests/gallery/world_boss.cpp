#include <fmt/core.h>

#include "framework/view.h"
#include "gallery/entry.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/battle/battle_routes.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "platform/widgets/scroll_view.h"
#include "practice_server/core/world.h"
#include "protocol/p22.pb.h"
#include "scene/role/map_player.h"
#include "scene/role/role_monster.h"
#include "scene/scene_manager.h"
#include "support/app/battle_journey.h"

namespace gm {
namespace {

constexpr int BOSS_COMBAT = 1;
/// Long enough for every resident of the boss's level to have struck once: they come in one by one after the opening.
constexpr double RESIDENTS_STRUCK = 50;

/// The boss of the practice server opens two minutes past the hour, that is, two minutes after the sign-in.
void enterBossMap(test::Journey& journey) {
    const auto& boss = fw::getDataProxy<Activity::ActivityDataProxy>().worldBossVO;
    journey.await(
        "the boss to open", [&] { return boss.state == ACTIVITY_STATE::OPEN; }, 200);
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP, boss.bossId);
    journey.awaitView(WORLD_BOSS_BATTLE_VIEW.name);
    journey.await(
        "the boss", [] { return !SceneManager::getInstance().getMonsterList().empty(); }, 30);
}

}  // namespace

GALLERY(WORLD_BOSS_BATTLE_VIEW) {
    enterBossMap(*this);
    step(RESIDENTS_STRUCK);
    tap("panelReportInfo/showBtn");
    closes = false;
}

// Fallen beside the boss, the player waits out the countdown or pays to come back early.
GALLERY(WORLD_BOSS_BATTLE_VIEW, "reviving") {
    enterBossMap(*this);
    auto& roles = SceneManager::getInstance().roleManager;
    const auto& boss = SceneManager::getInstance().getMonsterList().begin()->second;
    roles.player()->ui()->setPosition(boss->ui()->position() - pf::Vec2(260, 20));
    step(2);
    p22::sc_22002 push;
    push.set_state(WorldBossVo::DEAD);
    push.set_cd_time(Util::getServerTime() + 30);
    fw::getDataProxy<Activity::ActivityDataProxy>().worldBossVO.setPlayerState(push);
    fw::sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_PLAYER_STATE, push);
    step(1.5);
    closes = false;
}

GALLERY(WORLD_BOSS_BATTLE_RESULT_VIEW) {
    const auto reward = [](auto&, auto&) {
        return std::vector<practice::Goods>{{302001, 3}, {400001, 1}, {1, 5000}, {302005, 2}};
    };
    test::startBattle(*this, {.combatId = BOSS_COMBAT, .onEnd = reward});
    awaitView(WORLD_BOSS_BATTLE_RESULT_VIEW.name, 60);
    settleSeconds = 2;
    closes = false;
}

GALLERY(WORLD_BOSS_VIEW) {
    WORLD_BOSS_VIEW.open();
}

GALLERY(ACTIVITY_INFO_VIEW, "world_boss") {
    ACTIVITY_INFO_VIEW.open({SYSTEM_ID::WORLDBOSS});
}

GALLERY(ACTIVITY_INFO_VIEW, "world_boss_open") {
    const auto& boss = fw::getDataProxy<Activity::ActivityDataProxy>().worldBossVO;
    await(
        "the boss to open", [&] { return boss.state == ACTIVITY_STATE::OPEN; }, 200);
    ACTIVITY_INFO_VIEW.open({SYSTEM_ID::WORLDBOSS});
}

GALLERY(WORLD_BOSS_INSPIRE_VIEW) {
    WORLD_BOSS_INSPIRE_VIEW.open();
}

GALLERY(WORLD_BOSS_INSPIRE_AWARD_VIEW) {
    WORLD_BOSS_INSPIRE_AWARD_VIEW.open({.kind = 2});
}

GALLERY(WORLD_BOSS_INSPIRE_AWARD_VIEW, "opened") {
    WORLD_BOSS_INSPIRE_AWARD_VIEW.open({.kind = 1});
    step(1);  // the popup has grown to its size
    tap("bg/baoxiangBtn2");
    awaitText("恭喜你，获得了传说中龙族守护的宝藏");
    settleSeconds = 1;
}

GALLERY(WORLD_BOSS_REPORT_VIEW) {
    enterBossMap(*this);
    step(RESIDENTS_STRUCK);
    WORLD_BOSS_REPORT_VIEW.open();
}

GALLERY(WORLD_BOSS_LAST_REPORT_VIEW) {
    WORLD_BOSS_LAST_REPORT_VIEW.open();
}

/// A boss that survived, with ten lucky players: the luck row grows a line for each, scrolled into view.
GALLERY(WORLD_BOSS_LAST_REPORT_VIEW, "ten_lucky") {
    WORLD_BOSS_LAST_REPORT_VIEW.open();
    std::string report = "boss_id: 1 cost_time: 0 all_damage: 1000";
    for (int i = 1; i <= 3; ++i)
        report += fmt::format(R"( rank_award {{ name: "勇者{}" damage: {} }})", i, 400 - 100 * i);
    for (int i = 1; i <= 10; ++i) report += fmt::format(R"( luck_award: "幸运儿{}")", i);
    step(1);
    push<p22::sc_22008>(report);
    step(1);
    const auto scroll = WORLD_BOSS_LAST_REPORT_VIEW.find()->child<pf::ScrollView>("bg/listview/scrollView");
    scroll->scrollToShow(*scroll->content().children().at(3));  // below the three ranks
}

}  // namespace gm
