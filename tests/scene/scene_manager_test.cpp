/*
 * Drives the scene through map changes, clicks, camera moves and battles, and checks what is shown
 * and what is reported. A test starts something with enterMap, enterBattle or clickGround, lets
 * time pass with step(), and then reads positions, recorded events or sent message ids. The camera
 * checks share one relation: the screen is 1136 points wide, so a view centred at x puts the front
 * layer at 568 - x, held within the map's ends.
 */
#include <algorithm>
#include <cmath>

#include "model/core/character_vo.h"
#include "model/core/loading_route.h"
#include "model/core/main_state_events.h"
#include "pilot/driver/screen.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "scene/bgr/bgr_layer.h"
#include "scene/plugin/icon.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "support/scene/scene_test.h"
#include "tables/t_map_layer_table.h"
#include "tables/t_map_template_table.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Scene : test::SceneTest {
    Bgr::BgrManager& town() { return scene().bgrManager; }
    static std::string music() { return pf::Engine::current().service<pf::Audio>().musicFile(); }
    pf::NodePtr arrow() { return town().layer()->parent()->childByName("out_of_view_arrow"); }
};

TEST_F(Scene, ANewMapShowsTheLoadingScreenAndAsksForABattleButTheSameMapOnlyMovesThePlayer) {
    enterMap(TOWN, 2048);
    ASSERT_EQ(opened(LOADING_VIEW).size(), 1u);
    EXPECT_EQ(opened(LOADING_VIEW)[0].mapId, TOWN);
    EXPECT_EQ(world().mapId(), TOWN);

    scene().addBackground(TOWN, 700, 811701);
    EXPECT_EQ(opened(LOADING_VIEW).size(), 1u);
    EXPECT_THAT(sentIds(), ElementsAre(13014));
    EXPECT_EQ(scene().preloadPercent(), 100);
    EXPECT_EQ(me().x(), 700);
    EXPECT_EQ(me().plugArmature->name(), "811701");
}

TEST_F(Scene, ALevelOnePlayerIsTakenToTheOpeningStage) {
    std::vector<int> stages;
    world().actions.enterWorld = [&](int stage) { stages.push_back(stage); };
    enterMap();
    player().level = 1;
    enterMap(710002);
    EXPECT_THAT(stages, ElementsAre(20001));
}

TEST_F(Scene, EveryMapFindsItsPicturesAndAnUnknownOneTheFallback) {
    for (const auto* map : tables::all<tables::MapTemplate>()) {
        enterMap(map->map_id);
        step(1.8);
        EXPECT_EQ(town().getMapWidth(), map->map_width) << map->map_id;
    }
    // The tables hold the fallback's layers and no row of its own.
    ASSERT_FALSE(tables::find(&tables::MapTemplate::map_id, 815019));
    enterMap(123);
    step(1.8);
    // The scene keeps the id that was asked for, while the town's map info is the fallback's: the
    // two differ here, so it matters which one is read.
    EXPECT_EQ(scene().mapId(), 123);
    EXPECT_EQ(town().mapInfo()->map_id, 815019);
    EXPECT_EQ(town().getMapWidth(), 2280);
    EXPECT_EQ(town().canMoveWidth(), 2280);
}

TEST_F(Scene, LoadingClimbsALayerAtATime) {
    std::vector<int> percents;
    const auto watch = scene().preloadPercent.observe([&](int percent) { percents.push_back(percent); });
    enterMap(710002);
    step(2);
    EXPECT_THAT(percents, ElementsAre(92, 94, 96, 100));
}

TEST_F(Scene, ABurstOfClicksIsReportedOnceAndSoonerOnContestedMaps) {
    enterMap();
    clickGround(600);
    step(1);
    clickGround(800);
    // The wait counts from the last click: 2.9 seconds after the first and 1.9 after the second
    // nothing is reported, and 0.2 later a single report carries the second click's 800.
    step(1.9);
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.VIEW_MOVE_SYNC), 0);
    step(0.2);
    ASSERT_EQ(eventCount(MAIN_STATE_EVENT.VIEW_MOVE_SYNC), 1);
    EXPECT_EQ(events(MAIN_STATE_EVENT.VIEW_MOVE_SYNC)[0].x, 800);
    EXPECT_EQ(me().ui()->position(), pf::Vec2(800, 100));
    EXPECT_EQ(me().ui()->zOrder(), 150);
    EXPECT_FALSE(roles().layer()->childByName("click_marker"));

    enterMap(SceneManager::MINE_WARFARE_MAPID);
    clickGround(600);
    step(0.3);
    // The count still holds the first map's report, so 2 means one more, within 0.3 seconds
    // instead of about 2.
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.VIEW_MOVE_SYNC), 2);
}

TEST_F(Scene, NothingOfTheOldMapHappensOnTheNewOne) {
    enterMap();
    clickGround(900);
    test::SceneDriver::addCrowd(3, 100, 300);
    enterMap(710003);
    // Longer than the two seconds or so that a report waits, so one left over from the old map
    // would show up here.
    step(3);
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.VIEW_MOVE_SYNC), 0);
    EXPECT_THAT(roles().userList(), IsEmpty());
    EXPECT_EQ(town().getBgr(2)->ui()->children().size(), 3u) << "two slices and this town's one balloon";
}

TEST_F(Scene, TheLayersScrollAtTheirRatesWithinTheMap) {
    enterMap();
    // For 100 the front layer would need +468 and stays at 0; for 4000 it would need -3432 and
    // stops at -2960, the map's end. The last pair must stay last, since the checks after the loop
    // rely on the centre 2048.
    for (const auto& [center, front] : {std::pair{100, 0}, {4000, -2960}, {2048, -1480}}) {
        town().setCenter(center);
        EXPECT_EQ(town().getPositionX(), front);
    }
    EXPECT_DOUBLE_EQ(town().getBgr(2)->ui()->x(), -456);
    EXPECT_DOUBLE_EQ(town().getBgr(1)->ui()->x(), -271) << "drawn on the whole point nearest to -270.5";
    EXPECT_EQ(town().changeScenePosToMapPos(568, 10), pf::Vec2(2048, 10));

    // The new centre asks for 568 - 2168 = -1600, which is 120 away from -1480. One step covers 10
    // of that, a twelfth, and the lock then holds the layer at -1490.
    town().setCenter(2168, true);
    step();
    EXPECT_DOUBLE_EQ(town().getPositionX(), -1490);
    town().moveLock = true;
    step();
    EXPECT_DOUBLE_EQ(town().getPositionX(), -1490);
}

// The layers are drawn on whole points, but the camera glides between them: its last steps, shorter than half a
// point, still bring it all the way.
TEST_F(Scene, TheCameraGlidesAllTheWayWhileTheLayersStandOnWholePoints) {
    enterMap();
    town().setCenter(2048);
    town().setCenter(2168.3, true);
    step(3);
    EXPECT_DOUBLE_EQ(town().getPositionX(), -1600);
    const double far = town().getBgr(1)->ui()->x();
    EXPECT_EQ(far, std::round(far));
}

// A cloud one texel to a pixel is drawn as its picture is, and only its ink, on whole points.
TEST_F(Scene, TheTownsCloudsGlideOnWholePointsAtTheirPace) {
    enterMap();
    step(1.8);
    const auto& sky = town().getBgr(2)->ui()->children();
    // Found by its height. The iterator points into the live list of children, so it relies on
    // none being added or removed during the frames below.
    const auto cloud = std::find_if(sky.begin(), sky.end(), [](const pf::NodePtr& each) { return each->y() == 190; });
    ASSERT_NE(cloud, sky.end());
    const double from = (*cloud)->x();
    for (int frame = 0; frame < 30; ++frame) {
        step(pf::FRAME_SECONDS);
        EXPECT_EQ((*cloud)->x(), std::round((*cloud)->x()));
        EXPECT_EQ((*cloud)->y(), 190);
    }
    // From -500 to 2410 in 80 seconds.
    EXPECT_NEAR((*cloud)->x() - from, 2910.0 / 80, 1);
}

TEST_F(Scene, AMapAsWideAsTheScreenHasARate) {
    const auto& row = tables::get(&tables::MapLayer::cfg_path_id, BATTLE_MAP);
    EXPECT_EQ(Bgr::BgrLayer(scene(), row, pf::DESIGN_SIZE.width, 0, 1).rate(), 1);
}

TEST_F(Scene, ABattleShowsItsLayerAloneAndTheTownComesBackWithItsMusic) {
    enterMap();
    step(1);
    EXPECT_THAT(music(), HasSubstr("main"));
    clickGround(2000);
    // Setting the MAP state during the walk must not stop it; entering the battle must.
    scene().setState(SceneStatus::MAP);
    EXPECT_TRUE(me().moving());

    enterBattle();
    EXPECT_FALSE(me().moving() || town().visible() || world().mapCanMove());
    EXPECT_THAT(music(), HasSubstr("pve"));
    EXPECT_EQ(scene().battleRoleManager.layer()->worldPosition(), pf::Vec2(0, 0));
    EXPECT_EQ(scene().battleBgrManager.getPositionY(), -64);
    EXPECT_EQ(scene().curPlayer(), &me());

    scene().setState(SceneStatus::MAP);
    EXPECT_TRUE(town().visible() && world().mapCanMove());
    EXPECT_THAT(music(), HasSubstr("main"));
}

TEST_F(Scene, TheScriptedCameraPansEvenlyAndZoomsOnArrival) {
    enterBattle(815047);
    auto& field = scene().battleBgrManager;
    // 568 - 868 = -300 is where the layer has to arrive. The pan has no easing, so half the time
    // gives half the way, -150, and the extra 0.1 seconds must not carry it past the end.
    scene().scrollToByTime(868, 384, 1, 1);
    step(0.5);
    EXPECT_NEAR(field.getPositionX(), -150, 1e-6);
    step(0.6);
    EXPECT_NEAR(field.getPositionX(), -300, 1e-6);

    scene().scrollTo(868, 448);
    step(2);
    EXPECT_NEAR(field.getPositionY(), -128, 0.5) << "a timed scroll without height must not freeze the height";

    scene().scrollToByTime(1000, 320, 1.25, 0);
    step();
    EXPECT_EQ(field.getPositionX(), -432);
    step(1);
    EXPECT_NEAR(field.getFontMap()->ui()->scale(), 1.3, 1e-9);
}

TEST_F(Scene, AClickInAStoryWalksItsPlayerAndReportsNothing) {
    enterMap();
    enterStory();
    clickGround(400);
    step(3);
    EXPECT_EQ(scene().storyRoleManager.player()->x(), 400);
    EXPECT_EQ(me().x(), 500);
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.VIEW_MOVE_SYNC), 0);
}

TEST_F(Scene, AnArrowLeadsBackToAPlayerWhoWasDraggedOutOfView) {
    enterMap();
    // The view now runs from 1500 to 2636, and the player stands at 500, off its left edge.
    scene().setViewport(-1500);
    step();
    ASSERT_TRUE(arrow());
    EXPECT_NEAR(arrow()->worldBox().x, 120, 1e-9);

    tap("out_of_view_arrow");
    step(3);
    EXPECT_FALSE(arrow());

    scene().setViewport(-1500);
    // The figure itself is still out of view, but its target 2000 lies between 1500 and 2636.
    player().moveToPosX = 2000;
    step();
    EXPECT_FALSE(arrow()) << "the walk's target is in view";
}

// Dragged past a townsman, the arrow would lie on his plate at its margin: it stands beside him until he has passed.
TEST_F(Scene, TheArrowBackToThePlayerStandsClearOfATownsmansPlate) {
    enterMap(TOWN, 100);
    step();
    const auto& npcs = scene().roleManager.npcList();
    // He must be placeable from 120 to 700 on the screen: x above 700 keeps the view from passing
    // the map's left end, and x + 1136 below the width keeps it from passing the right one.
    const auto townsman = std::ranges::find_if(npcs, [&](const auto& npc) {
        return npc->plugIcon2 && npc->x() > 700 && npc->x() + 1136 < town().getMapWidth();
    });
    ASSERT_NE(townsman, npcs.end());
    // Moves the view so that the townsman stands at screenX and gives the arrow time to follow, so
    // it has to run before the arrow's box is read.
    const auto plateAt = [&](double screenX) {
        scene().setViewport(screenX - (*townsman)->x());
        step(0.1);
        return (*townsman)->plugIcon2->ui()->worldBox();
    };
    for (const double screenX : {120.0, 150.0, 180.0, 220.0}) {
        const pf::Rect plate = plateAt(screenX);
        ASSERT_TRUE(arrow()) << screenX;
        const pf::Rect sign = arrow()->worldBox();
        EXPECT_TRUE(sign.right() < plate.x || sign.x > plate.right()) << "townsman at " << screenX;
        EXPECT_GE(sign.x, 0) << screenX;
    }
    plateAt(700);
    ASSERT_TRUE(arrow());
    EXPECT_NEAR(arrow()->worldBox().x, 120, 1e-9) << "back at its margin";
}

TEST_F(Scene, TheCameraPicksThePlayerUpAsItWalksPastTheCentreOfADraggedView) {
    enterMap(TOWN, 1000);
    scene().curPlayer()->unloadCamera();
    scene().isTouchMove = true;
    // The dragged view is centred at 300 + 568 = 868. After a second of walking the centre is at
    // 1300, 300 beyond where the player set out, so the camera is following again by then.
    scene().setViewport(-300);
    clickGround(2000);
    step(1);
    EXPECT_EQ(scene().curCenterX(), 1300);
    step(4);
    EXPECT_FALSE(scene().isTouchMove);
    EXPECT_EQ(scene().curCenterX(), 2000);
}

}  // namespace
}  // namespace gm
