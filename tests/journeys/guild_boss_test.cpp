#include "framework/cache_manager.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "pilot/driver/screen.h"
#include "platform/skeleton/skeleton.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/union/union_boss_battle_view.h"
#include "support/app/journey.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

constexpr int FIRST_STAGE_MAP = 885036;
constexpr int SECOND_STAGE_MAP = 885037;
constexpr int FIRST_TOWN = 710001;

struct GuildBossJourney : test::Journey {
    static const Union::UnionBossVo& boss() { return fw::getDataProxy<Union::UnionDataProxy>().unionBossVo; }
    static Union::UnionBossBattleView* hud() { return UNION_BOSS_BATTLE_VIEW.find<Union::UnionBossBattleView>(); }

    /// Seven in the evening, two minutes after the world's start: the boss has just opened, and demo leads a guild of
    /// level 6.
    void enterTheBoss() {
        signIn("demo");
        step(121);
        tap("guild");
        awaitView(UNION_MAIN_VIEW.name);
        tap("UnionBoss");
        awaitText("活动介绍");
        tap("btn_ok");
        awaitView(UNION_BOSS_BATTLE_VIEW.name);
        await("the first stage's map", [] { return worldStatus().mapId() == FIRST_STAGE_MAP; });
        awaitText("奎尔丹那斯岛");
    }
};

// The automatic walk takes demo from monster to monster; the elite beats him, and he waits to revive. Once the
// residents' kills reach 150 the walk leads on to the second stage, where the bosses come one after another until
// one wins, and he leaves.
TEST_F(GuildBossJourney, DemoWalksThroughBothStagesLosesOnceRevivesAndLeaves) {
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    enterTheBoss();
    EXPECT_FALSE(UNION_MAIN_VIEW.isOpen());
    tap("自动寻怪");
    await(
        "a first kill", [] { return boss().selfKillNum() > 0; }, 240);
    await(
        "a lost fight", [] { return boss().isReviveState; }, 400);
    awaitText("秒后复活，复活前不可行动");
    tap("取消寻怪");
    awaitText("CD时间中，不可点击");
    await(
        "the revival", [] { return !boss().isReviveState; }, 20);
    EXPECT_TRUE(hud()->isAutoFightMonster()) << "the walk goes on after the countdown";

    awaitText("地图二层已经开启，BOSS闪亮登场！", 600);
    step(0.5);  // the box has grown to its size
    tap("btn_ok");
    await(
        "the second stage", [] { return boss().currStage() == 2 && worldStatus().mapId() == SECOND_STAGE_MAP; }, 240);
    awaitText("太阳之井", 20);
    EXPECT_FALSE(hud()->isAutoFightMonster()) << "the second stage starts standing";
    awaitText("赤翼");
    tap("规则");
    awaitView(UNION_BOSS_RULE_VIEW.name);
    awaitText("七个BOSS");
    tap("bg/close");
    step(0.5);

    tap("自动寻怪");
    await(
        "the first boss beaten", [] { return hud()->currShowMonsterID() != 11; }, 400);
    awaitText("深渊骑士");
    // Stronger bosses follow until one beats him: he leaves while he waits to revive.
    await(
        "a lost fight or the last boss beaten",
        [] { return boss().isReviveState || SceneManager::getInstance().getMonsterList().empty(); }, 900);
    tap("退出", 20);
    await(
        "the town", [] { return worldStatus().mapId() == FIRST_TOWN; }, 30);
    EXPECT_FALSE(UNION_BOSS_BATTLE_VIEW.isOpen());
}

// He arrives at the map's left, below its name and the kills counted, anywhere in the walkable band: neither panel may
// cover him or his name even where he stands highest.
TEST_F(GuildBossJourney, DemoArrivesClearOfTheMapsPanels) {
    enterTheBoss();
    step(1);
    SceneManager& scene = SceneManager::getInstance();
    const pf::Skeleton& figure = *scene.roleManager.player()->plugArmature->armature();
    const pf::NodePtr name = pilot::findOnScreen("星岚旅人");
    ASSERT_TRUE(name);
    const double rise = scene.bgrManager.canMoveHeight() - Util::getCharacterVO().currentPosY;
    ASSERT_GE(rise, 0);
    for (const double lift : {0.0, rise}) {
        const auto raised = [lift](pf::Rect box) {
            box.y += lift;
            return box;
        };
        const pf::Rect body = raised(figure.worldTransform().apply(figure.poseBox()));
        const pf::Rect nameBox = raised(name->worldBox());
        for (const char* panel : {"panelMapInfo", "panelKillInfo"}) {
            const pf::Rect box = hud()->child(panel)->worldBox();
            EXPECT_FALSE(body.intersects(box)) << panel << " over him, " << lift << " points up the band";
            EXPECT_FALSE(nameBox.intersects(box)) << panel << " over his name, " << lift << " points up the band";
        }
    }
}

}  // namespace
}  // namespace gm
