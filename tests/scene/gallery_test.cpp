// Saves pictures of the scene to build/gallery. Any picture or model that is missing fails these tests.
#include "support/gallery.h"

#include "model/core/character_vo.h"
#include "model/core/map_links.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "protocol/p11.pb.h"
#include "scene/overlay.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/chat.h"
#include "scene/plugin/ghost.h"
#include "scene/plugin/move.h"
#include "scene/plugin/nick_name.h"
#include "scene/plugin/popup.h"
#include "scene/role/battle_roles.h"
#include "scene/role/map_player.h"
#include "scene/weather/drop.h"
#include "support/scene/scene_test.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

// The window base comes first because bases are built in the order they are listed, and SceneTest
// is handed a pointer to the window.
struct SceneGallery : test::GalleryWindow, test::SceneTest {
    SceneGallery() : SceneTest({.window = &window}) { player().level = 80; }

    // Stands a fighter on one side of the middle, at x 568: side is -1 for left and 1 for right,
    // and places 0 to 2 fill the front column, 3 and up the next. Place 4 on the left gives 568 -
    // (130 + 200 + 50) = 188 and 344 - 110 = 234.
    static std::shared_ptr<Role::RoleFightDemo> addFighter(int place, int side) {
        const pf::Vec2 at{568 + side * (130 + place / 3 * 200 + place % 3 * 50), 344 - place % 3 * 110};
        auto role = std::make_shared<Role::RoleFightDemo>(side < 0 ? "811600" : "820000", at, side < 0);
        role->plugNick->setName(side < 0 ? "小岚" : "狼人卫士");
        role->plugArmature->setFaceDict(-side);
        role->plugAttrBar->setStyle(place);
        role->plugAttrBar->useDoubleFuryProgress();
        role->plugAttrBar->setMaxHp(100);
        // Each place gets its own fill: place 4 has 28 health and 80 fury. From place 6 on, health
        // would be negative. Places 3 and 4 have more than half the fury, enough for a double bar
        // to glow.
        role->plugAttrBar->setCurHp(100 - place * 18);
        role->plugAttrBar->setMaxFury(100);
        role->plugAttrBar->setCurFury(place * 20);
        return role;
    }
};

TEST_F(SceneGallery, Towns) {
    world().mysticalTraderPresent = true;
    mapLinks().notices.hunterShall = true;
    for (const int town : {710001, 710002, 710003}) {
        for (const int x : {600, 1900, 3000}) {
            enterMap(town, x);
            scene().bgrManager.setCenter(x);
            step(4.2);
            test::SceneDriver::addCrowd(3, x - 420, x + 380);
            // The crowd appears over time, and the third of them must be there before he can
            // speak.
            step(0.2);
            roles().addChatMsg({1, 3}, "有人一起去#R黑暗深渊#n吗？");
            clickGround(x + 150, 60);
            step(0.2);
            test::saveToGallery("scene_town_" + std::to_string(town) + "_" + std::to_string(x));
            // Leaves the town after each picture, so that the next one begins with a new entry and
            // its own crowd.
            enterMap(BATTLE_MAP);
        }
    }
}

TEST_F(SceneGallery, ACrowdTakesFewDrawCalls) {
    enterMap(TOWN, 1900);
    step(4.2);
    test::SceneDriver::addCrowd(50, 1400, 2400);
    // Players come one after another, so the fifty need this time before they are drawn and
    // counted.
    step(1.6);
    test::saveToGallery("scene_crowd");
    // Fewer calls than there are people, so figures must share draw calls.
    EXPECT_LT(pf::Engine::current().draw().drawCalls, 40);
}

TEST_F(SceneGallery, MineWar) {
    enterMap(SceneManager::MINE_WARFARE_MAPID);
    roles().updateMonsterList(test::message<p11::sc_11010>(R"(
        monster_list { monster_id: 1 template_id: 1001 pos_x: 120 pos_y: 330 }
        monster_list { monster_id: 2 template_id: 1003 pos_x: 350 pos_y: 330 status: 1 }
        monster_list { monster_id: 3 template_id: 3 pos_x: 950 pos_y: 330 })"));
    step(2);
    test::SceneDriver::addCrowd(6, 150, 1000);
    step(0.3);
    for (const auto& [id, user] : roles().userList()) {
        user->ui()->setY(80);
        // The ids run from 1 to 6, so each player gets one status bit of his own: 1, 2, 4 and so
        // on to 32. An id of 0 would make the shift invalid.
        user->updateStatus(1 << (id.low - 1));
    }
    me().ui()->setPosition(650, 300);
    me().setShowMoveTip(true);
    step(0.2);
    test::saveToGallery("scene_mine_war");
}

TEST_F(SceneGallery, BarsAndPopUps) {
    enterBattle();
    std::vector<std::shared_ptr<Role::RoleFightDemo>> fighters;
    // Even numbers go left and odd ones right, two to a place: fighter 7 is place 3 on the right.
    for (int i = 0; i < 10; ++i) fighters.push_back(addFighter(i / 2, i % 2 ? 1 : -1));
    step(2);
    fighters[0]->plugChat->setMsg("看招！");
    fighters[1]->plugPopUp->popHp(1280, {.restraint = 2});
    fighters[3]->plugPopUp->popHp(356, {.crit = true});
    fighters[6]->plugPopUp->popAtk(120);
    fighters[7]->plugPopUp->popPdef(-45);
    fighters[8]->plugPopUp->popHeath(500);
    fighters[9]->plugPopUp->popUnbeatable(1);
    const Plugin::Ghost trail(*fighters[4], {.interval = 0.1, .duration = 0.4});
    // Fighter 4 stands at (338, 124), so this run is level. The picture is taken at 0.55 of its
    // 0.7 seconds, while he still runs and trails copies.
    fighters[4]->plugMove->moveByTime(700, 124, 0.7);
    step(0.55);
    test::saveToGallery("scene_battle");
}

TEST_F(SceneGallery, Weather) {
    // Picture name, map and settings; a setting that is not given keeps its default. Rain has
    // equal least and greatest speeds, so its drops fall in parallel.
    const std::vector<std::tuple<std::string, int, Weather::DropConf>> kinds{
        {"snow", 815033, {.path = {"weather/snow1.png"}}},
        {"rain",
         815002,
         {.path = {"rain.png"},
          .count = 80,
          .speedXMin = -8,
          .speedXMax = -8,
          .speedYMin = -8,
          .speedYMax = -8,
          .sclMin = 3,
          .sclMax = 8,
          .screenWidth = 2000}},
        {"bubbles", 815009, {.path = {"weather/bubble2.png"}, .speedYMin = 0.5, .speedYMax = 1.5}},
        {"petals", 815017, {.path = {"flower.png", "leaf.png", "rose.png", "weather/firestar.png"}, .speedRotMax = 2}}};
    for (const auto& [name, map, conf] : kinds) {
        enterBattle(map);
        const Weather::Drop drop(conf);
        overlayContainer().addChild(drop.ui());
        // Time for the drops to spread over the screen before the picture.
        step(12);
        test::saveToGallery("scene_weather_" + name);
    }
}

}  // namespace
}  // namespace gm
