/*
 * Checks the overlay of the two union boss maps by playing the server: a test pushes protobuf
 * text, steps the simulated time, then reads labels, visibility, the player's walking and the
 * requests sent. The fixture sets the activity to state 1 before each test body, and a stage has
 * to be entered before the overlay's nodes can be read. Battles are begun and ended through the
 * base fixture, which lets a test tell work held back until a battle's end from work done at once.
 */
#include <fmt/core.h>

#include "framework/game/state.h"
#include "model/core/character_data_proxy.h"
#include "model/core/main_state_events.h"
#include "model/core/town_links.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p11.pb.h"
#include "protocol/p30.pb.h"
#include "scene/role/map_player.h"
#include "scene/role/role_monster.h"
#include "scene/scene_manager.h"
#include "screens/union/union_boss_battle_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

constexpr int FIRST_STAGE_MAP = 885036;
constexpr int SECOND_STAGE_MAP = 885037;

struct UnionBossMap : test::TownTest {
    // The activity has to be in state 1 before a stage is entered; in state 2 the overlay closes
    // as soon as it opens. The first state comes through 30302 here, while the tests change it
    // later through 30303.
    UnionBossMap() {
        player().level = 60;
        push<p30::sc_30302>("act_state: 1");
        step(0.2);
    }
    // Returns the proxy's own object by reference, so a test reads the state as it stands now,
    // even after the overlay has been closed and opened again.
    static Union::UnionBossVo& boss() { return fw::getDataProxy<Union::UnionDataProxy>().unionBossVo; }
    // Looks the overlay up anew on each call, so the helpers below hold no pointer across a
    // closing. They dereference the result without a check and need an open overlay.
    Union::UnionBossBattleView* hud() { return UNION_BOSS_BATTLE_VIEW.find<Union::UnionBossBattleView>(); }
    static bool walking() { return SceneManager::getInstance().roleManager.player()->moving(); }
    pf::NodePtr node(const std::string& path) { return hud()->child(path); }
    std::string label(const std::string& path) { return hud()->child<pf::Label>(path)->text(); }
    bool shown(const std::string& path) { return node(path)->isVisible(); }

    // Sends the entry answer first and changes the map afterwards. Any stage but 1 leads to the
    // second map: enterStage(-1) pushes "cur_stage: -1" and still enters 885037.
    void enterStage(int stage) {
        push<p30::sc_30305>(fmt::format("result: 0 cur_stage: {}", stage));
        step(0.2);
        enterMap(stage == 1 ? FIRST_STAGE_MAP : SECOND_STAGE_MAP, 300);
    }
    void placeMonsters(const std::string& list) {
        push<p11::sc_11010>(list);
        step(0.2);
    }
    // Template 11 stands at 600 and template 12 at 900, so 11 is the leftmost. The boss details
    // name a boss by its template id, while the exit message 30311 names it by its monster_id,
    // here 1 and 2.
    void placeBosses() {
        placeMonsters(
            "monster_list { monster_id: 1 template_id: 11 pos_x: 600 } "
            "monster_list { monster_id: 2 template_id: 12 pos_x: 900 }");
        push<p30::sc_30309>("boss_info { id: 11 num: 3 buff: 1 } boss_info { id: 12 num: 0 buff: 0 }");
        step(0.2);
    }
    // The message carries a moment of the server's clock, not a length: 3 puts it three seconds
    // ahead, 0 makes it already reached. The step is kept short so that the countdown still shows
    // its first number afterwards.
    void loseFight(int secondsToWait) {
        push<p30::sc_30310>(fmt::format("result: 2 active_time: {}", Util::getServerTime() + secondsToWait));
        step(0.1);
    }
};

TEST_F(UnionBossMap, TheFirstStageCountsKillsAndTheEndOfTheActivityClosesIt) {
    enterStage(1);
    ASSERT_NE(hud(), nullptr);
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::UNION_BOSS);
    EXPECT_EQ(label("panelMapInfo/mapname"), "奎尔丹那斯岛");
    EXPECT_TRUE(shown("panelKillInfo"));
    EXPECT_FALSE(shown("panelMonster"));
    EXPECT_EQ(label("panelKillInfo/uKillNum"), "0/150");
    // The two counts come in separate messages and feed separate labels: 37 goes in front of the
    // 150, and 4 stands alone.
    push<p30::sc_30304>("union_kill_all_num: 37");
    push<p30::sc_30308>("self_kill_num: 4");
    step(0.1);
    EXPECT_EQ(label("panelKillInfo/uKillNum"), "37/150");
    EXPECT_EQ(label("panelKillInfo/mKillNum"), "4");

    // Kept only to compare identity. The next entry message comes without a change of map, so the
    // panels have to swap inside the overlay that is already open.
    const auto* first = hud();
    push<p30::sc_30305>("result: 0 cur_stage: 2");
    step(0.2);
    EXPECT_EQ(hud(), first) << "the second entry keeps the overlay";
    EXPECT_TRUE(shown("panelMonster"));
    EXPECT_FALSE(shown("panelKillInfo"));

    push<p30::sc_30303>("act_state: 0");
    step(0.2);
    EXPECT_FALSE(UNION_BOSS_BATTLE_VIEW.isOpen());
    // Exactly one leave request: the end of the activity and the closing it causes must not each
    // send their own.
    EXPECT_EQ(sent<p30::cs_30306>().size(), 1U);
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::NONE);
}

TEST_F(UnionBossMap, AnOverlayOpenedOutsideTheActivityClosesAtOnceAndTheExitLeaves) {
    push<p30::sc_30303>("act_state: 2");
    step(0.1);
    enterStage(1);
    EXPECT_FALSE(UNION_BOSS_BATTLE_VIEW.isOpen());
    EXPECT_EQ(sent<p30::cs_30306>().size(), 1U);

    // Without this the second entry would be turned away like the first. The sent requests add up
    // over the test, so the exit button brings the count from 1 to 2.
    push<p30::sc_30303>("act_state: 1");
    enterStage(1);
    tap("exitBtn");
    step(0.2);
    EXPECT_FALSE(UNION_BOSS_BATTLE_VIEW.isOpen());
    EXPECT_EQ(sent<p30::cs_30306>().size(), 2U);
}

TEST_F(UnionBossMap, TheRulesOpenOnTheStageShownAndNotBeforeOne) {
    enterStage(-1);
    tap("panelMapInfo/ruleBtn");
    step(0.3);
    EXPECT_FALSE(UNION_BOSS_RULE_VIEW.isOpen());
    // The stage reaches the open overlay by this message alone; the button must then use the new
    // stage and not the one known at opening.
    push<p30::sc_30305>("result: 0 cur_stage: 2");
    step(0.2);
    tap("panelMapInfo/ruleBtn");
    step(0.5);
    ASSERT_TRUE(UNION_BOSS_RULE_VIEW.isOpen());
    EXPECT_TRUE(showsText("太阳之井"));
}

TEST_F(UnionBossMap, AutoWalksWaitForAFreeMonsterAndAWinDuringABattleWaitsForItsEnd) {
    enterStage(1);
    tap("自动寻怪");
    step(0.1);
    EXPECT_TRUE(hud()->isAutoFightMonster());
    EXPECT_TRUE(shown("panelFindPath/cancleBtn")) << "no monster yet: the buttons swap, nothing walks";
    placeMonsters("monster_list { monster_id: 7 template_id: 1 pos_x: 1200 }");
    step(0.5);
    EXPECT_TRUE(walking()) << "the new list starts the walk";

    // The request to walk and the win both arrive inside the battle. Neither may move the player
    // before endBattle, which then has to start the walk without another tap.
    beginBattle();
    fw::sendStateEvent(UNION_EVENT.UNION_BOSS_AUTO_FIND_PATH);
    SceneManager::getInstance().stopAotuFight();
    push<p30::sc_30310>("result: 1 active_time: 0");
    step(0.1);
    EXPECT_FALSE(walking()) << "nothing walks during a battle";
    endBattle();
    step(0.2);
    EXPECT_TRUE(walking());

    tap("取消寻怪");
    step(0.1);
    EXPECT_FALSE(hud()->isAutoFightMonster());
    EXPECT_TRUE(shown("panelFindPath/autoBtn"));
}

TEST_F(UnionBossMap, ALostFightCountsDownWithTheMapLockedThenWalksOn) {
    enterStage(1);
    tap("自动寻怪");
    step(0.1);
    loseFight(3);
    EXPECT_TRUE(shown("panelInfo/cdTime1"));
    EXPECT_TRUE(shown("panelInfo/cdTip1"));
    EXPECT_EQ(label("panelInfo/cdTime1"), "3");
    step(1);
    EXPECT_EQ(label("panelInfo/cdTime1"), "2");
    EXPECT_FALSE(worldStatus().mapCanMove());
    tap("取消寻怪");
    EXPECT_TRUE(showsText("CD时间中，不可点击"));
    EXPECT_TRUE(hud()->isAutoFightMonster()) << "the cancel is refused while reviving";
    // In the test above a new list starts the walk at once; during the wait the same list must
    // not.
    placeMonsters("monster_list { monster_id: 7 template_id: 1 pos_x: 1200 }");
    EXPECT_FALSE(walking());
    // At least 1.3 seconds have passed since the loss, so 2.2 more lead beyond the three.
    step(2.2);
    EXPECT_FALSE(shown("panelInfo/cdTime1"));
    EXPECT_FALSE(boss().isReviveState);
    EXPECT_TRUE(worldStatus().mapCanMove());
    EXPECT_TRUE(walking()) << "the walk goes on by itself";

    loseFight(0);
    EXPECT_FALSE(shown("panelInfo/cdTime1")) << "a wait already over shows nothing";
}

TEST_F(UnionBossMap, ATapOnTheLockedMapWhileRevivingEndsTheAutomaticWalk) {
    enterStage(1);
    tap("自动寻怪");
    loseFight(2);
    step(1);
    // Sends the event for a tap on the locked map directly. The cancel button is refused during
    // the wait, but this tap does switch the automatic walk off.
    fw::sendStateEvent(MAIN_STATE_EVENT.MAP_UNABLE_MOVE_CLICK_EVENT);
    step(0.1);
    EXPECT_TRUE(showsText("复活中，不可行动"));
    EXPECT_FALSE(hud()->isAutoFightMonster());
    placeMonsters("monster_list { monster_id: 7 template_id: 1 pos_x: 1200 }");
    step(2);
    EXPECT_FALSE(walking()) << "it does not resume after the wait";
}

TEST_F(UnionBossMap, TheWayOnIsAnnouncedAndPointedAtOnlyInTheFirstStageAndAfterABattle) {
    enterStage(1);
    beginBattle();
    placeMonsters("monster_list { monster_id: 50 template_id: 18 pos_x: 2600 }");
    EXPECT_FALSE(isBoxOpen()) << "the message waits for the battle's end";
    endBattle();
    step(0.5);
    EXPECT_TRUE(showsText("地图二层已经开启，BOSS闪亮登场！"));
    const auto passNpc = SceneManager::getInstance().roleManager.getMonsterById(50);
    ASSERT_NE(passNpc, nullptr);
    EXPECT_NE(passNpc->ui()->childByName("passHand"), nullptr);
    // Exactly one of the two may hold, so the check works wherever the view of the map happens to
    // stand.
    EXPECT_EQ(passNpc->visible(), !shown("arrowPanel/arrow")) << "the arrow points at a way out of sight";
    // The box has to be answered here, or the last check of this test would still find it open.
    answerBox(1);
    step(0.5);

    push<p30::sc_30305>("result: 0 cur_stage: 2");
    step(0.2);
    placeMonsters("monster_list { monster_id: 51 template_id: 18 pos_x: 2000 }");
    step(0.5);
    EXPECT_FALSE(isBoxOpen()) << "a way on in the second stage is no news";
}

// A boss that leaves outside a battle changes the panel at once; during one, when the battle's screens have closed.
TEST_F(UnionBossMap, TheBossPanelFollowsTheLeftmostBossAndAnExitOutsideABattleAtOnce) {
    enterStage(2);
    placeBosses();
    EXPECT_EQ(hud()->currShowMonsterID(), 11);
    EXPECT_EQ(label("panelMonster/bg/bossName"), "赤翼");
    EXPECT_EQ(label("panelMonster/bg/num"), "3");
    EXPECT_EQ(label("panelMonster/bg/bossState1"), "首领受到伤害+500%");
    EXPECT_EQ(label("panelMonster/bg/bossState2"), "玩家受到伤害-20%");

    // Monster 1 is the boss of template 11, so template 12 becomes the leftmost. Its buff of 0
    // turns the state line into the one for a boss nobody has beaten.
    push<p30::sc_30311>("monster_ids: 1");
    step(1);
    EXPECT_EQ(label("panelMonster/bg/bossName"), "深渊骑士");
    EXPECT_EQ(label("panelMonster/bg/bossState1"), "尚无人击败该首领");

    // The third boss stands at 1000, to the right of the one at 900, so its arrival alone must not
    // change the panel.
    placeMonsters("monster_list { monster_id: 3 template_id: 13 pos_x: 1000 }");
    push<p30::sc_30309>("boss_info { id: 12 num: 0 buff: 0 } boss_info { id: 13 num: 1 buff: 2 }");
    step(0.2);
    beginBattle();
    push<p30::sc_30311>("monster_ids: 2");
    step(1);
    EXPECT_EQ(label("panelMonster/bg/bossName"), "深渊骑士") << "not during the battle";
    endBattle();
    step(1);
    EXPECT_EQ(label("panelMonster/bg/bossName"), "霜龙");
    push<p30::sc_30311>("monster_ids: 3");
    step(1);
    EXPECT_EQ(label("panelMonster/bg/bossName"), "霜龙") << "the last boss stays when none is left";
}

// What the activity queued elsewhere for the end of a battle survives the overlay's closing.
TEST_F(UnionBossMap, ClosingTakesBackOnlyTheOverlaysOwnWorkAfterTheBattle) {
    enterStage(1);
    tap("自动寻怪");
    beginBattle();
    bool othersRan = false;
    // The flag is captured by reference and lives until the test ends, so it is still there when
    // endBattle runs the callback.
    fw::currentState().pushToFightCBList([&othersRan] { othersRan = true; });
    push<p30::sc_30310>("result: 1 active_time: 0");
    step(0.1);
    hud()->closeView();
    step(0.1);
    endBattle();
    step(0.2);
    EXPECT_TRUE(othersRan);
    EXPECT_FALSE(walking());
}

TEST_F(UnionBossMap, TheBossPanelFoldsAndEveryOpeningStartsUnfolded) {
    enterStage(2);
    placeBosses();
    // Taken before the fold, so the check measures the shift of 216 to the left and not a fixed
    // position.
    const double x = node("panelMonster/bg")->x();
    tap("panelMonster/bg/click");
    step(0.5);
    EXPECT_DOUBLE_EQ(node("panelMonster/bg")->x(), x - 216);
    EXPECT_TRUE(shown("panelMonster/bg/right"));
    EXPECT_FALSE(shown("panelMonster/bg/left"));
    EXPECT_EQ(boss().EXTETND_BTN_STATE, Union::UnionBossVo::FOLDED);

    // The fold state is kept in the proxy's object, not in the overlay, so a new opening has to
    // reset it.
    tap("exitBtn");
    step(0.2);
    enterStage(2);
    EXPECT_EQ(boss().EXTETND_BTN_STATE, Union::UnionBossVo::EXTENDED);
    EXPECT_TRUE(shown("panelMonster/bg/left"));
}

TEST_F(UnionBossMap, TheWalkButtonsMakeRoomForTheUnfoldedButtonBar) {
    enterStage(1);
    // The reference matters: a copy would leave the bar's own value as it was. No step follows the
    // assignments, so the panel has to answer without time passing.
    auto& bar = MainButtonBar::getInstance().isExtend;
    bar = true;
    EXPECT_FALSE(shown("panelFindPath"));
    bar = false;
    EXPECT_TRUE(shown("panelFindPath"));
    EXPECT_LT(node("panelFindPath/autoBtn")->x(), 1000);
}

}  // namespace
}  // namespace gm
