#include <fmt/format.h>

#include <set>

#include "framework/view.h"
#include "model/chitchat/chat_line.h"
#include "model/core/loading_route.h"
#include "model/core/main_state_events.h"
#include "model/core/town_links.h"
#include "model/core/util.h"
#include "model/core/view_trigger.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p11.pb.h"
#include "protocol/p32.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p41.pb.h"
#include "scene/plugin/icon.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/town_test.h"
#include "tables/t_map_npc_table.h"
#include "ui/dialogs/freezing_view.h"

namespace gm {
namespace {

using namespace testing;

struct Map : test::TownTest {
    SceneManager& scene = SceneManager::getInstance();
    Role::RolePlayer& figure() { return *scene.roleManager.player(); }
};

TEST_F(Map, EnteringTheGameAsksForThePlaceAndThenForWhatIsNotPushed) {
    EXPECT_EQ(openingRequests.front(), 11007);
    // The place, then heroes, line-up, fragments, world level, gold bag, summoning, tasks, targets, the world boss,
    // the server-opening events, a team, chat, friends, the garden and marriage.
    EXPECT_THAT(openingRequests, IsSupersetOf({11001, 36203, 17004, 19000, 17023, 10017, 36410, 17102, 32000, 32010,
                                               32020, 22100, 39100, 41000, 18000, 25001, 25003, 24001, 38000}));
    EXPECT_THAT(viewNames(), ElementsAre("MainView", "Main.SceneView"));
}

TEST_F(Map, AMapIsAnnouncedInBothScopesAndOnlyANewOneLoads) {
    push<p11::sc_11008>("map_id: 710001 x: 2620");  // between two townsmen, clear of both
    EXPECT_EQ(figure().x(), 2620);
    EXPECT_EQ(scene.curCenterX(), 2620);
    EXPECT_FALSE(LOADING_VIEW.isOpen());
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.COMMAND_ENTER_NEW_MAP), 0);

    push<p11::sc_11008>("map_id: 710002 x: 900");
    EXPECT_TRUE(showsText("前往碧波港"));
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.COMMAND_ENTER_NEW_MAP), 1);
    EXPECT_THAT(events(MAIN_STATE_EVENT.MAP_ENTER_COMPLETE), ElementsAre(710001, 710001, 710002, 710002));
    EXPECT_THAT(sent<p11::cs_11001>(), SizeIs(2));

    push<p11::sc_11008>("x: 5");
    expectReport("named no map");
    EXPECT_EQ(scene.mapId(), 710002);
}

// The player starts where the HUD's bottom panels leave him in view, whatever place the band gives him.
TEST_F(Map, ThePlayerStartsInTheOpenBetweenTheHudsPanels) {
    const double barTop = pilot::findOnScreen("bar/buttons")->parent()->worldBox().top();
    double lowest = pf::DESIGN_SIZE.height;
    for (int entry = 0; entry < 30; ++entry) {
        push<p11::sc_11008>("map_id: 710002 x: 1500");
        push<p11::sc_11008>("map_id: 710001 x: 1500");
        step(0.1);
        EXPECT_GE(figure().ui()->worldBox().y, barTop - 10) << "entry " << entry;
        lowest = std::min(lowest, figure().ui()->worldTransform().apply(pf::Vec2()).y);
    }
    // His shoes and the ring he stands on show above the chat strip, which ends where the bar does.
    EXPECT_GE(lowest, pilot::findOnScreen("chat_place")->worldBox().top() + 16);
}

struct TownView : Map {
    /// Every townsman who shows, his figure and signs, whole or not at all.
    void expectNoTownsmanCut(const std::string& where) {
        const pf::Rect screen({0, 0}, pf::DESIGN_SIZE);
        for (const auto& townsman : scene.roleManager.npcList()) {
            if (!townsman->visible()) continue;
            const double feet = townsman->ui()->worldTransform().apply(pf::Vec2()).x;
            std::vector<pf::Rect> parts{{feet - townsman->clearance(), 0, 2 * townsman->clearance(), 1}};
            for (const auto& sign : {townsman->plugIcon, townsman->plugIcon2, townsman->plugIcon3}) {
                if (sign && sign->ui()->isShown()) parts.push_back(sign->ui()->worldBox());
            }
            for (const pf::Rect& part : parts) {
                EXPECT_TRUE(part.intersection(screen).isEmpty() || (part.x >= 0 && part.right() <= screen.right()))
                    << where << ": " << townsman->vo().cfg_view_name << " from " << part.x << " to " << part.right();
            }
        }
        EXPECT_TRUE(screen.contains(figure().ui()->worldTransform().apply(pf::Vec2()))) << where;
    }
};

// Out of a town's gate the player comes in beside it, and the view on him shows every townsman whole or not at all:
// centred on him it cut the crusade's axe-man and his signs by the screen's right edge.
TEST_F(TownView, OnAnArrivalCutsNoTownsmanInTwo) {
    openAllSystems();
    for (const auto& [town, x] : {std::pair{710002, 1527}, std::pair{710003, 1515}, std::pair{710001, 1860}}) {
        push<p11::sc_11008>(fmt::format("map_id: {} x: {}", town == 710001 ? 710002 : 710001, 500));
        push<p11::sc_11008>(fmt::format("map_id: {} x: {}", town, x));
        step(0.5);
        expectNoTownsmanCut(std::to_string(town));
    }
}

// The player walks up to the crusade's axe-man and fights: the view that followed him cut the dark abyss's townsman
// in two at the left edge, and so it showed the town again after the fight, or after a stage.
TEST_F(TownView, BackFromABattleOrAStageCutsNoTownsmanInTwo) {
    player().level = 60;  // the dark abyss's townsman shows from 19
    openAllSystems();
    push<p11::sc_11008>("map_id: 710002 x: 500");
    push<p11::sc_11008>("map_id: 710001 x: 2620");
    for (const auto away : {SceneStatus::BATTLE, SceneStatus::STORY}) {
        figure().move(2253, figure().y());
        for (int second = 0; second < 10 && figure().moving(); ++second) step(1);
        scene.setState(away);
        step(0.5);
        scene.setState(SceneStatus::MAP);
        step(0.5);
        expectNoTownsmanCut(away == SceneStatus::BATTLE ? "after a battle" : "after a stage");
        figure().move(2620, figure().y());
        for (int second = 0; second < 10 && figure().moving(); ++second) step(1);
    }
}

// The player walks up to the crusade's axe-man from the left, by a tap on him or by a screen's way to him: the view
// that followed him cut the dark abyss's townsman in two at the left edge as he stopped.
TEST_F(TownView, AWalkToATownsmanEndsWithEveryTownsmanWhole) {
    player().level = 60;  // the dark abyss's townsman shows from 19
    openAllSystems();
    const auto crusade = [this] {
        for (const auto& npc : scene.roleManager.npcList()) {
            if (npc->vo().cfg_view_name == "BurningCrusadeView") return npc;
        }
        return std::shared_ptr<Role::RoleNpc>();
    };
    for (const bool byTap : {true, false}) {
        push<p11::sc_11008>("map_id: 710002 x: 500");
        push<p11::sc_11008>("map_id: 710001 x: 1950");
        step(0.5);
        if (byTap) {
            pilot::tap(*crusade()->plugIcon->ui());
        } else {
            worldStatus().actions.findPathToNpc(crusade()->vo().cfg_npc_id, [] {});
        }
        for (int second = 0; second < 10 && (figure().moving() || second == 0); ++second) step(1);
        step(2);
        expectNoTownsmanCut(byTap ? "by a tap" : "by a way");
        for (const auto& name : viewNames()) {
            if (name != "MainView" && name != "Main.SceneView") fw::getViewByName(name)->closeView();
        }
        step(0.5);
    }
}

// Walking up to a townsman from afar, the player stops where the HUD's bottom panels leave him in view, as low as the
// townsman stands; at the gate of the campaign that is the bottom of the band.
TEST_F(Map, ThePlayerStopsBesideATownsmanInTheOpenAboveTheHudsPanels) {
    openAllSystems();
    const double barTop = pilot::findOnScreen("bar/buttons")->parent()->worldBox().top();
    std::set<std::string> covered;
    for (const auto& npc : scene.roleManager.npcList()) {
        if (!npc->plugIcon || !npc->visible()) continue;
        for (int walk = 1; walk <= 5; ++walk) {
            enterMap(710001, static_cast<int>(npc->place().x) + (walk % 2 ? 400 : -400));
            step();
            pilot::tap(*npc->plugIcon->ui());
            for (int second = 0; second < 20 && figure().moving(); ++second) step(1);
            ASSERT_FALSE(figure().moving()) << npc->vo().cfg_view_name;
            if (figure().ui()->worldBox().y < barTop) covered.insert(npc->vo().cfg_view_name);
            for (const auto& name : viewNames()) {
                if (name != "MainView" && name != "Main.SceneView") fw::getViewByName(name)->closeView();
            }
        }
    }
    EXPECT_THAT(covered, IsEmpty());
}

// Wherever the camera stands, the entries of every town stand in the open between the HUD's top and bottom panels,
// with a main and a branch task tracked, the growth target shown and the team's button of a player in a team.
TEST_F(Map, EveryEntryStaysInTheOpenBetweenTheHudsPanelsAsTheCameraScrolls) {
    openAllSystems();
    push<p32::sc_32000>(
        "task_list { type: 1 taskid: 999 times: 3 times_cm: 1 name: '林中的低语' obj_des: '击退狼群' } "
        "task_list { type: 2 taskid: 1999 times: 1 times_cm: 1 name: '顺路的委托' }");
    push<p32::sc_32020>("target { target_id: 2 lvl_status: 1 }");
    pilot::tap("继续努力");
    push<p41::sc_41000>(R"(team_info {team_id: 5 match_type: 2 match_lvl_min: 30 match_lvl_max: 60
        user_list {id {low: 1001} nickname: "小岚" site: "a" is_leader: 1 pos: 1 lvl: 40 estimate: 5000}})");
    step(3);
    const auto town = fw::getViewByName("MainView")->getLayer()->findDescendant("town");
    ASSERT_TRUE(town);
    const double barTop = pilot::findOnScreen("bar/buttons")->parent()->worldBox().top();
    std::set<std::string> covered;
    for (const int map : {710001, 710002, 710003}) {
        enterMap(map);
        std::vector<std::pair<std::string, pf::Rect>> panels;
        for (const char* name : {"player", "purse", "services", "towns", "events", "tasks/main_task",
                                 "tasks/branch_task", "tasks/target", "team_place/panel/btnTeam"}) {
            if (std::string_view(name) == "team_place/panel/btnTeam") {
                const auto button = town->findDescendant("btnTeam");
                ASSERT_TRUE(button && button->isVisible()) << name;
                panels.emplace_back(name, button->worldBox());
                continue;
            }
            const auto panel = town->findPath(name);
            ASSERT_TRUE(panel && panel->isVisible()) << name;
            panels.emplace_back(name, panel->worldBox());
        }
        for (double centre = 0; centre <= scene.curBgr().canMoveWidth(); centre += 32) {
            scene.curBgr().setCenter(centre, false);
            for (const auto& npc : scene.roleManager.npcList()) {
                const std::string entry = fmt::format("{} of town {}", npc->vo().cfg_view_name, map);
                if (npc->ui()->worldTransform().apply(pf::Vec2()).y <= barTop) covered.insert(entry + " on the bar");
                for (const auto& icon : {npc->plugIcon, npc->plugIcon2, npc->plugIcon3}) {
                    for (const auto& [name, panel] : panels) {
                        if (icon && icon->ui()->worldBox().intersects(panel)) covered.insert(entry + " under " + name);
                    }
                }
            }
        }
    }
    EXPECT_THAT(covered, IsEmpty());
}

TEST_F(Map, ATapWalksWithinTheBandAndIsReported) {
    pilot::tapAt({368, 420});
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.PLAYER_MOVE), 1);
    step(2.2);
    EXPECT_EQ(figure().x(), START_X - 200);
    EXPECT_EQ(figure().y(), world().canMoveHeight);
    EXPECT_THAT(events(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE), ElementsAre(Field(&MapPoint::x, START_X - 200)));
    EXPECT_THAT(sentTexts<p11::cs_11006>(), ElementsAre("map_id: 710001 x: 1300"));

    // Right of the bar of buttons, below its top: he walks no lower than the HUD leaves his feet in view.
    pilot::tapAt({1132, 40});
    ASSERT_TRUE(figure().moving());
    step(4);
    EXPECT_GE(figure().ui()->worldTransform().apply(pf::Vec2()).y, Role::RoleManager::LOWEST_FEET);

    scene.setMapCanMove(false);
    pilot::tapAt({768, 150});
    EXPECT_FALSE(figure().moving());
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.MAP_UNABLE_MOVE_CLICK_EVENT), 1);
}

TEST_F(Map, ADragLooksAroundUntilAWalkTakesTheCameraBack) {
    pilot::drag({400, 150}, {700, 150}, [this] { step(); });
    step(1);
    EXPECT_NEAR(scene.curCenterX(), START_X - 300, 1);
    EXPECT_EQ(figure().x(), START_X);

    int arrivals = 0;
    sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_POS, MoveToPos{1900, 150, [&] { ++arrivals; }});
    step(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(scene.curCenterX(), 1900, 1);
}

// A drag begun on a townsman looks around as one on the ground does: at the second town's left end the bride and
// her plate come whole into view. A drag is no tap on her; a tap still walks the player to her.
TEST_F(Map, ADragBegunOnATownsmanLooksAroundAsOnTheGround) {
    enterMap(710002, 700);
    step(2);
    const auto bride = scene.roleManager.getNpcById(11);
    const pf::Vec2 onHer = bride->ui()->toWorld({0, 60});
    pilot::drag(onHer, onHer + pf::Vec2(300, 0), [this] { step(); });
    step(1);
    EXPECT_NEAR(scene.curCenterX(), pf::DESIGN_SIZE.width / 2, 1) << "the view at the town's left end";
    EXPECT_FALSE(figure().moving());
    EXPECT_FALSE(fw::getViewByName(bride->vo().cfg_view_name));
    EXPECT_GE(bride->plugIcon2->ui()->worldBox().x, 0) << "her plate whole";

    pilot::tapAt(bride->ui()->toWorld({0, 60}));
    EXPECT_TRUE(figure().moving());
}

TEST_F(Map, TheGuideCanDragThroughTheSceneViewsShortName) {
    auto* ground = dynamic_cast<GroundTouches*>(fw::getViewByName("SceneView").get());
    ASSERT_TRUE(ground);
    ground->onTouchBegan(600, 150);
    ground->onTouchMoved(500, 150);
    EXPECT_NEAR(scene.curCenterX(), START_X + 100, 1);
    // The guide passes no end on.
    pilot::tapAt({700, 150});
    EXPECT_FALSE(scene.onTouchMove);
    EXPECT_TRUE(figure().moving());
}

TEST_F(Map, OtherPlayersComeChangeAndGo) {
    const std::string who = "user_id { high: 0 low: 7 } ";
    push<p11::sc_11002>("user_list { " + who + "nick_name: '旅人' sex: 1 career: 4 pos_x: 1400 }");
    step(0.1);
    const auto other = scene.roleManager.getUserById({0, 7});
    ASSERT_TRUE(other);
    push<p11::sc_11009>(who + "x: 1450");
    push<p11::sc_11014>(who + "status: 1");
    push<p11::sc_11015>(who + "model: 800601");
    EXPECT_EQ(other->vo().currentPosX, 1450);
    EXPECT_TRUE(other->battleEffect);
    EXPECT_EQ(other->vo().modelId, 800601);
    sendStateEvent(MAIN_STATE_EVENT.CHARACTER_ADD_CHAT, Chitchat::ChatLine{.roleId = {0, 7}, .content = "你好"});
    EXPECT_TRUE(showsText("你好"));
    push<p11::sc_11003>("user_ids { high: 0 low: 7 }");
    EXPECT_FALSE(showsText("旅人"));
}

TEST_F(Map, MonstersComeAndGo) {
    push<p11::sc_11010>("monster_list { monster_id: 5 template_id: 18 pos_x: 1400 pos_y: 150 }");
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.COMMAND_MONSTER_LIST_UPDATE), 1);
    EXPECT_TRUE(scene.roleManager.getUnFightMonster());
    push<p11::sc_11012>("monster_id: 5 status: 1");
    EXPECT_FALSE(scene.roleManager.getUnFightMonster());
    push<p11::sc_11011>("monster_ids: 5");
    EXPECT_THAT(scene.getMonsterList(), IsEmpty());
}

TEST_F(Map, TheTraderIsAskedForAgainWhenHisTimeIsUp) {
    push<p36::sc_36203>("state: 1 end_time: " + std::to_string(Util::getServerTime() + 12));
    EXPECT_TRUE(world().mysticalTraderPresent());
    step(11);
    EXPECT_THAT(sent<p36::cs_36203>(), IsEmpty());
    step(2.5);
    EXPECT_THAT(sent<p36::cs_36203>(), SizeIs(1));
    push<p36::sc_36203>("state: 0 next_time: 77");
    EXPECT_FALSE(world().mysticalTraderPresent());
    EXPECT_EQ(world().mysticalTraderNextTime(), 77);
}

TEST_F(Map, AListedViewFreezesInputAndHoldsItsTriggersUntilItCloses) {
    const auto view = fw::addView<fw::View>("EmailView");
    EXPECT_TRUE(Common::FreezingView::isShown());
    bool triggered = false;
    ViewTrigger::getInstance().addTrigger("EmailView", [&] { triggered = true; });
    step(1.5);
    EXPECT_FALSE(triggered);
    view->closeView();
    EXPECT_TRUE(triggered);
}

}  // namespace
}  // namespace gm
