// The guild battle's map, played by taps as demo, whose 星岚 fights in the league against the king guild 苍穹之巅.
#include <algorithm>

#include "contest_steps.h"
#include "model/core/character_data_proxy.h"
#include "model/core/world_status.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "practice_server/features.h"
#include "practice_server/server.h"
#include "scene/role/map_player.h"
#include "scene/role/role_base.h"
#include "scene/role/role_monster.h"
#include "scene/scene_manager.h"
#include "support/app/journey.h"

namespace gm {
namespace {

// Plays the guild battle through the real screens: a fixture brings demo from sign-in to the
// battle map, and two tests start from there. Taps and waits drive the game, while checks read
// both the text on screen and the live battle data, scene and world status. Each test must enter
// the battle first, since the score, the roles and the panels are looked up on that map.
constexpr int BATTLE_MAP = 885035;
constexpr char ENEMY[] = "月下弦";  // the king guild's resident, near where the league arrives

struct GuildBattleJourney : test::Journey {
    static Union::UnionBattleVo& battle() { return fw::getDataProxy<Union::UnionDataProxy>().unionBattleVo; }
    static SceneManager& scene() { return SceneManager::getInstance(); }

    void enterBattle() {
        // The world is changed before sign-in, so demo finds the battle already brought forward
        // when he opens the guild's screen.
        practice::bringGuildBattleForward(server().world());
        signIn("demo");
        step(1);
        tap("guild");
        awaitView(UNION_MAIN_VIEW.name);
        tap("UnionBattle");
        awaitText("活动规则：");
        tap("btn_ok");
        awaitView(UNION_BATTLE_MAIN_VIEW.name);
        await("the battle's map", [] { return worldStatus().mapId() == BATTLE_MAP; });
        awaitText("剩余时间");  // once the map has loaded
    }
    /// Walks below the role, then taps it, until the challenge box shows.
    void walkUpTo(const Role::RoleBase& role) {
        // At most four rounds of six seconds each. A box that is already open skips the loop, and
        // one that never comes fails at the wait below.
        for (int walk = 0; walk < 4 && !pilot::showsText("附近的敌人"); ++walk) {
            const pf::Vec2 at = role.ui()->toWorld({0, 60});
            // The clamp keeps the tap 100 points from either side: a role at x = 40 is approached
            // by a tap at x = 100.
            pilot::tapAt({std::clamp(at.x, 100.0, pf::DESIGN_SIZE.width - 100), 160});
            step(3);
            // The position is worked out anew, because the walk may have shifted the role on
            // screen.
            pilot::tapAt(role.ui()->toWorld({0, 60}));
            step(3);
        }
        awaitText("附近的敌人");
    }
    // Gives null when nobody of that name is found, so callers must check before walking up.
    std::shared_ptr<Role::RoleUser> user(std::string_view name) {
        for (const auto& each : scene().roleManager.getUsersByArea(0, 3000)) {
            if (each->vo().name == name) return each;
        }
        return nullptr;
    }
    // Gives -1 while the guild's own list is absent or empty, which keeps that apart from a real
    // score of 0.
    int myScore() {
        const auto& mine = battle().myUnionInfo();
        return mine && !mine->empty() ? battle().unionMyList().front().score : -1;
    }
    // The handle toggles the panel, so call this only while it is folded.
    void openRanks() {
        tap("handle");
        awaitText("联盟公会");
        step(1);
    }
};

// Noon: the battle runs, and demo, at level 60 in a guild of level 6, is let in.
TEST_F(GuildBattleJourney, DemoEntersTheMapProtectedWithHisGuildsBuffReadsTheRulesAndLeaves) {
    enterBattle();
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::UNION_BATTLE);
    EXPECT_TRUE(pilot::showsText("公会战场"));
    EXPECT_TRUE(pilot::showsText("保护时间")) << "ten seconds from the entry";
    const auto safeZone = pilot::findOnScreen("safeZone");
    EXPECT_TRUE(safeZone && safeZone->isVisible()) << "the league arrives in its safe zone";
    EXPECT_TRUE(pilot::showsText("2%↑")) << "one of 星岚 was put off the map before demo came";
    step(10);
    EXPECT_FALSE(pilot::showsText("保护时间"));

    tap("玩法说明");
    awaitText("战斗失败的玩家有10秒钟的保护时间，\n不可以被其它玩家攻击。");  // its box ends the line at the phrase
    tap("btn_ok");
    step(0.5);

    tap("退出");
    awaitText("退出活动地图后，你的积分将会有损失，你确定要退出活动地图吗？");
    tap("btn_cancel");
    step(0.5);
    EXPECT_TRUE(isOpen(UNION_BATTLE_MAIN_VIEW.name)) << "cancel stays";
    tap("退出");
    step(0.5);
    tap("btn_ok");
    // Leaving is confirmed by the map changing, whichever map demo lands on.
    await("the town", [] { return worldStatus().mapId() != BATTLE_MAP; });
    EXPECT_FALSE(isOpen(UNION_BATTLE_MAIN_VIEW.name));
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::NONE);
}

// The score goes from 50 to 60 with the win and back to 50 with the loss, so both fights are
// checked against the one starting value.
TEST_F(GuildBattleJourney, DemoReadsTheRanksBeatsTheKingsManAndLosesToHisGuards) {
    enterBattle();
    openRanks();
    awaitText("苍穹之巅");
    awaitText("会长");
    const int before = myScore();
    EXPECT_EQ(before, 50);
    tap("handle");
    step(1);
    EXPECT_FALSE(pilot::showsText("联盟公会")) << "folded away";

    const auto enemy = user(ENEMY);
    ASSERT_TRUE(enemy);
    walkUpTo(*enemy);
    tap("挑战");
    test::leaveVerdict(*this);
    awaitView(UNION_BATTLE_MAIN_VIEW.name);
    // Waits for any change rather than for 60, so a wrong award fails at the exact check below
    // instead of timing out.
    await("the score", [&] { return myScore() != before; });
    EXPECT_EQ(myScore(), before + 10) << "a win";

    const auto guard = scene().roleManager.getMonsterById(1);
    ASSERT_TRUE(guard);
    walkUpTo(*guard);
    EXPECT_TRUE(pilot::showsText("王者守卫"));
    tap("挑战");
    test::leaveVerdict(*this);
    await("the protection", [] { return pilot::showsText("保护时间"); });
    EXPECT_EQ(myScore(), before) << "a loss";
    openRanks();
    EXPECT_TRUE(pilot::showsText(std::to_string(before)));
}

}  // namespace
}  // namespace gm
