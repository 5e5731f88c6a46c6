/*
 * Ties the scene to the frames and events of a test, and fills it with maps and crowds. The
 * driver's listener updates the scene every frame and turns MOVE_TO_POS into a walk by the current
 * role manager. Battle and story set the scene's state before they add their background.
 */
#include "support/scene/scene_test.h"

#include "framework/game/state.h"
#include "model/core/character_vo.h"
#include "model/core/loading_route.h"
#include "model/core/main_state_events.h"
#include "protocol/p11.pb.h"

namespace test {

using gm::SceneManager;

SceneDriver::SceneDriver() {
    auto& scene = SceneManager::getInstance();
    _listener.setEventDispatcher(&fw::currentState());
    _listener.everyFrame([&scene](double dt) { scene.update(dt); });
    _listener.addEventHandler(gm::MAIN_STATE_EVENT.MOVE_TO_POS, [&scene](const gm::MoveToPos& walk) {
        scene.curRoleManager().playerMove(walk.x, walk.y, walk.moveCompleteCB);
    });
}

void SceneDriver::addCrowd(int count, int left, int right) {
    SceneManager::getInstance().roleManager.updateUserList(crowd(count, left, right));
}

p11::sc_11002 SceneDriver::crowd(int count, int left, int right) {
    p11::sc_11002 list;
    for (int i = 0; i < count; ++i) {
        p11::MapUser& user = *list.add_user_list();
        gm::Id64{1, static_cast<std::uint32_t>(i + 1)}.writeTo(*user.mutable_user_id());
        user.set_nick_name("旅人" + std::to_string(i + 1));
        user.set_sex(1 + i % 2);
        user.set_career(4);
        // Goes up after every second user and wraps after 5: the first ten get 1, 1, 2, 2, 3, 3,
        // 4, 4, 5, 5.
        user.set_starlv(1 + i / 2 % 5);
        // Both ends are used: 3 users from 100 to 500 stand at 100, 300 and 500. The max avoids a
        // division by zero for a single user, who stands at `left`.
        user.set_pos_x(left + (right - left) * i / std::max(1, count - 1));
    }
    return list;
}

void SceneTest::enterMap(int mapId, double x) {
    scene().addBackground(mapId, x);
    gm::LOADING_VIEW.close();
}

void SceneTest::enterBattle(int mapId) {
    scene().setState(gm::SceneStatus::BATTLE);
    scene().addBattleBackground(mapId);
    gm::LOADING_VIEW.close();
}

// Unlike the other two, this leaves the loading view as it is.
void SceneTest::enterStory(int mapId, double x) {
    scene().setState(gm::SceneStatus::STORY);
    scene().addStoryBackground(mapId, x);
}

void SceneTest::clickGround(double x, double y) {
    player().moveToPosX = x;
    player().moveToPosY = y;
    scene().selfClickMove(x);
}

}  // namespace test
