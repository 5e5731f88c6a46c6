#include <fmt/core.h>

#include "framework/view.h"
#include "gallery/entry.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "platform/widgets/widget.h"
#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/server.h"
#include "protocol/p11.pb.h"
#include "protocol/p22.pb.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"

namespace gm {
namespace {

constexpr std::array CAMP_MODEL{0, 890101, 890102};
constexpr std::array REVIVE_X{0, 128, 1920};

MineWarfareVo& war() {
    return fw::getDataProxy<Activity::ActivityDataProxy>().mineWarfareVo;
}

/// The war of the practice server is brought forward to open within a minute of the sign-in, before the boss.
void enterMineMap(test::GalleryEntry& entry) {
    practice::bringMineWarForward(entry.server().world());
    entry.await(
        "the war to open", [] { return war().state == ACTIVITY_STATE::OPEN; }, 240);
    entry.awaitText("的战鼓已经敲响");
    entry.step(1);            // the box has grown to its size and takes taps
    entry.tap("btn_cancel");  // the offer to go
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ENTER_MAP);
    entry.awaitView(MINE_WARFARE_BATTLE_VIEW.name);
    entry.await(
        "the mines", [] { return !SceneManager::getInstance().getMonsterList().empty(); }, 30);
    entry.step(7);  // the prepare lock is over
}

/// The first player of the other camp on the map.
std::optional<double> foeX() {
    for (const auto& [id, user] : SceneManager::getInstance().roleManager.userList()) {
        if (user->vo().modelId != Util::getCharacterVO().modelId) return user->ui()->x();
    }
    return std::nullopt;
}

}  // namespace

GALLERY(MINE_WARFARE_BATTLE_VIEW) {
    enterMineMap(*this);
    tap("leftCenter/showBtn");
    closes = false;
}

/// The camp that the server did not choose, as the client would show it.
GALLERY(MINE_WARFARE_BATTLE_VIEW, "other_camp") {
    enterMineMap(*this);
    const int camp = war().camp == 1 ? 2 : 1;
    push<p22::sc_22101>(fmt::format("result: 0 camp: {}", camp));
    push<p11::sc_11008>(
        fmt::format("map_id: {} x: {} model: {}", MAP_ID::MINE_WARFARE, REVIVE_X.at(camp), CAMP_MODEL.at(camp)));
    step(7);  // past the prepare lock that the entry starts
    closes = false;
}

GALLERY(MINE_WARFARE_BATTLE_VIEW, "collecting") {
    enterMineMap(*this);
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT, std::optional<int>(3));
    await(
        "the collect bar", [] { return MINE_WARFARE_BATTLE_VIEW.find()->child("center/barBg")->isVisible(); }, 10);
    step(6);  // a silver push or two
    closes = false;
}

GALLERY(MINE_WARFARE_BATTLE_VIEW, "buffs") {
    enterMineMap(*this);
    push<p22::sc_22104>("inspire: 2 left_time: 15");
    push<p22::sc_22103>("hidden: 0 left_time: 0");
    step(1);
    closes = false;
}

GALLERY(MINE_WARFARE_BATTLE_VIEW, "challenge_box") {
    enterMineMap(*this);
    const auto x = foeX();
    ASSERT_TRUE(x) << "the residents of the other camp";
    fw::sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{*x, 200});
    settleSeconds = 0.5;
    closes = false;
}

GALLERY(MINE_WARFARE_RANK_VIEW) {
    enterMineMap(*this);
    tap("leftCenter/showBtn");
    step(1);
    tap("leftCenter/bg/rank");
    awaitView(MINE_WARFARE_RANK_VIEW.name);
    step(1);
}

GALLERY(ACTIVITY_INFO_VIEW, "mine_war") {
    ACTIVITY_INFO_VIEW.open({SYSTEM_ID::MINEWARFARE});
}

}  // namespace gm
