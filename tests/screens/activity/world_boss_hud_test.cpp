/*
 * Checks the world boss fight from the welcome to the result. The first two tests run plain
 * functions with numbers; the rest share a fixture that reports an open boss and then welcomes the
 * player, which brings up the HUD. From there pushes move the fight on: health, ranking, death and
 * revival, and the end. The HUD, the boss's bar in the scene and the result are separate pieces
 * with their own lifetimes, and several tests check that one does not cover or outlive another
 * wrongly.
 */
#include <fmt/core.h>

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/audio_manager.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "platform/audio/audio.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p11.pb.h"
#include "protocol/p22.pb.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/activity/boss_bar.h"
#include "screens/activity/world_boss_battle_view.h"
#include "screens/activity/world_boss_result_view.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"

namespace gm {
namespace {

using testing::ElementsAre;

// The health is split over three bars, each worth a third of the maximum in whole numbers, and the
// first value belongs to the top bar. For 250 of 300 the segment is 100, so the lower two are full
// and the top holds 50. Health above the maximum or below zero is clamped. A maximum of 2 gives a
// segment of 0, which must yield empty bars instead of a division by zero; 301 still gives 100,
// and the odd point must not overfill a bar.
TEST(BossBar, DrainsTheTopBarFirstAndNeverOverfills) {
    struct Case {
        int hp;
        int maxHp;
        int segment;
        std::array<int, 3> values;
    };
    for (const Case& c :
         {Case{250, 300, 100, {50, 100, 100}}, Case{150, 300, 100, {0, 50, 100}}, Case{0, 300, 100, {0, 0, 0}},
          Case{400, 300, 100, {100, 100, 100}}, Case{-5, 300, 100, {0, 0, 0}}, Case{2, 2, 0, {0, 0, 0}},
          Case{1, 0, 0, {0, 0, 0}}, Case{301, 301, 100, {100, 100, 100}}}) {
        const auto fill = Activity::splitHealth(c.hp, c.maxHp);
        EXPECT_EQ(fill.segment, c.segment) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(fill.values, c.values) << c.hp << "/" << c.maxHp;
    }
}

// Places count from 1 and stand 100 apart, centred on the given x. Two awards around 455 therefore
// stand at 405 and 505, and a full row starts at 355. Every third place starts a new row: the
// fourth drops from 250 to 150 and the seventh to 50.
TEST(BossResult, AwardsStandInRowsOfThreeEachHundredLower) {
    using View = Activity::WorldBossBattleResultView;
    EXPECT_EQ(View::awardPlace(1, 1, 455), pf::Vec2(455, 250));
    EXPECT_EQ(View::awardPlace(1, 2, 455), pf::Vec2(405, 250));
    EXPECT_EQ(View::awardPlace(2, 2, 455), pf::Vec2(505, 250));
    EXPECT_EQ(View::awardPlace(4, 9, 455), pf::Vec2(355, 150));
    EXPECT_EQ(View::awardPlace(7, 9, 455), pf::Vec2(355, 50)) << "the third row does not cover the second";
}

struct BossHud : test::TownTest {
    BossHud() {
        player().level = 60;
        openAllSystems();
        boss().isFirstLogin = false;  // no invitation box
        // The boss must be known before the welcome below. Its maximum of 300 is what later health
        // pushes are shown against, and the 10 is the bonus the HUD prints as +10%.
        push<p22::sc_22000>("boss_id: 1 state: 1 maxHp: 300 hp: 300 level: 50 buff_value: 10");
        step();
        // This welcome opens the HUD. The player is still in town at this point, because no map
        // change has come yet.
        push<p22::sc_22001>("result: 0");
        step(0.5);
    }
    static WorldBossVo& boss() { return fw::getDataProxy<Activity::ActivityDataProxy>().worldBossVO; }
    // The result of the lookup is dereferenced unchecked, so call this only while the HUD is open.
    Activity::WorldBossBattleView& hud() { return *WORLD_BOSS_BATTLE_VIEW.find<Activity::WorldBossBattleView>(); }
    std::string label(const std::string& path) { return hud().child<pf::Label>(path)->text(); }
    /// On the boss's map, with the boss and its bar at 150 of 300.
    void meetTheBossAtHalfHealth() {
        enterMap(MAP_ID::WORLDBOSS);
        // The monster is pushed after the map is entered, so that it belongs to the boss's map and
        // not to the town.
        push<p11::sc_11010>("monster_list { monster_id: 1 template_id: 19 pos_x: 900 }");
        step(0.5);
        // 150 left of the 300 set by the fixture, which the bar writes as "150/300".
        push<p22::sc_22011>("boss_id: 1 hp: 150 damage: 150");
        step();
    }
    // The entries are appended to the message as text, so an empty string makes a valid ranking
    // without rows.
    void rank(const std::string& entries) {
        push<p22::sc_22009>("boss_id: 1 " + entries);
        step(0.5);
    }
};

TEST_F(BossHud, NamesTheBossMapEvenBeforeThePlayerIsMoved) {
    ASSERT_TRUE(WORLD_BOSS_BATTLE_VIEW.isOpen());
    EXPECT_EQ(label("panelMapInfo/mapname"), "巨龙巢穴");
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::WORLD_BOSS);
    EXPECT_EQ(label("panelReportInfo/bg/rankingValueLb"), "仍需努力");
    EXPECT_EQ(label("panelReportInfo/bg/allAddValueLb"), "+10%");
    enterMap(MAP_ID::WORLDBOSS);
    EXPECT_TRUE(WORLD_BOSS_BATTLE_VIEW.isOpen());
    // Leaving for another map closes the HUD and clears the activity state; arriving on the boss's
    // map did neither.
    enterMap(FIRST_TOWN);
    EXPECT_FALSE(WORLD_BOSS_BATTLE_VIEW.isOpen());
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::NONE);
}

// Two taps on the challenge before the server moves the player bring two welcomes.
TEST_F(BossHud, ASecondWelcomeKeepsTheHudAndTheBossFightable) {
    const Activity::WorldBossBattleView* first = &hud();
    push<p22::sc_22001>("result: 0");
    step(0.5);
    // Comparing addresses shows that the same view was kept. A closed and reopened one would also
    // pass a check of isOpen.
    EXPECT_EQ(&hud(), first);
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::WORLD_BOSS);
}

TEST_F(BossHud, RanksFiveRowsAndSlidesInOnTheFirstEntries) {
    rank("");
    EXPECT_FALSE(hud().isReportShown()) << "an empty ranking leaves the panel out";
    // Drops the events raised so far, so that the count below covers only what the first entries
    // set off.
    clearEvents();
    rank(R"(rank_award { name: "#R甲#n" damage: 100000000 } rank_award { name: "乙" damage: 99999999 }
            rank_award { name: "丙" damage: 5 })");
    EXPECT_TRUE(hud().isReportShown());
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_CURRENT_REPORT), 1) << "its timer asks at once";
    EXPECT_EQ(label("panelReportInfo/bg/reportListView/rank1/name"), "#R甲#n") << "a name stays as typed";
    // Damage is capped at eight digits: 100000000 becomes 99999999 with a plus in front, while
    // exactly 99999999 in the next row has no plus.
    EXPECT_EQ(label("panelReportInfo/bg/reportListView/rank1/value"), "+99999999");
    EXPECT_EQ(label("panelReportInfo/bg/reportListView/rank2/value"), "99999999");
    // Three entries fill three of the five rows; the rest show the placeholder name and a damage
    // of 0.
    EXPECT_EQ(label("panelReportInfo/bg/reportListView/rank4/name"), "暂无");
    EXPECT_EQ(label("panelReportInfo/bg/reportListView/rank5/value"), "0");
    rank(R"(rank_award { name: "丁" damage: 7 })");
    EXPECT_EQ(label("panelReportInfo/bg/reportListView/rank1/name"), "丁") << "each answer replaces the rows";
}

TEST_F(BossHud, DeadPlayersCountDownAndReviveEarlyOnlyWithCrystals) {
    // The cooldown is an absolute server time, not a length. It ends 12 seconds from now, so after
    // a step of 1.1 the label reads 00:11.
    push<p22::sc_22002>(fmt::format("boss_id: 1 state: 2 cd_time: {}", Util::getServerTime() + 12));
    step(1.1);
    EXPECT_TRUE(hud().child("panelReviveInfo")->isVisible());
    // A dead player must not walk. The block has to be lifted again when the countdown ends, or he
    // would stay stuck on the map.
    EXPECT_FALSE(worldStatus().mapCanMove());
    EXPECT_EQ(label("panelReviveInfo/box/leftTimeLb"), "00:11");
    const pf::Rect cost = hud().child("panelReviveInfo/box/costLb")->worldBox();
    EXPECT_FALSE(cost.intersects(hud().child("panelReviveInfo/box/reviveBtn")->worldBox()))
        << "the price above its button";
    EXPECT_FALSE(cost.intersects(hud().child("panelReviveInfo/box/leftTimeLb")->worldBox()));
    // Both kinds of crystal are set, so that 9 is all he has and the early revival is refused
    // without an event.
    player().rechargingDiamond = 0;
    player().boundDiamond = 9;
    tap("立即复活");
    EXPECT_TRUE(showsText("水晶不足，无法提前复活！"));
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_REVIVE), 0);
    // Together with the 1.1 before, 14.1 seconds have passed, well beyond the 12 of the cooldown.
    step(13);
    EXPECT_FALSE(hud().child("panelReviveInfo")->isVisible()) << "the countdown ends it without a push";
    EXPECT_EQ(boss().playerState, WorldBossVo::NORMAL);
    EXPECT_TRUE(worldStatus().mapCanMove());
}

// The player falls beside the boss, under the middle of the screen where the box first stood: it stands clear of his
// figure and name and of the boss's bar, at every fall and not only the first, and the fight's gold floats clear of its
// words and button.
TEST_F(BossHud, TheReviveBoxLeavesTheFallenPlayerInViewAndTheGainsLeaveItClear) {
    meetTheBossAtHalfHealth();
    const auto& player = *SceneManager::getInstance().roleManager.player();
    // The target is a point in world coordinates, while setPosition works in the parent's space,
    // hence the conversion.
    player.ui()->setPosition(player.ui()->parent()->toLocal({500, 200}));
    step();
    const pf::Vec2 feet = player.ui()->toWorld({});
    // The figure is taken as 100 wide and 140 high, standing on the middle of his feet, and is
    // then joined with his name plate.
    const pf::Rect fallen = pf::Rect(feet.x - 50, feet.y, 100, 140).united(player.plugNick->ui()->worldBox());
    // The bar hangs in the scene's role layer and not in the HUD, so it has to be looked up there.
    const pf::Rect bar = SceneManager::getInstance().roleManager.layer()->child("barPanel")->worldBox();
    // Measured anew on each call, because the box moves away from its first place during the test.
    const auto box = [&] { return hud().child("panelReviveInfo/box")->worldBox(); };
    // A precondition: if the box did not cover him at first, the checks in the loop would pass
    // without it ever moving.
    ASSERT_TRUE(box().intersects(fallen)) << "he lies under the box's own place";
    for (int fall = 1; fall <= 2; ++fall) {
        // The fight's end brings the fall under its result, which closes before the box is seen.
        WORLD_BOSS_BATTLE_RESULT_VIEW.open({.damage = 19203});
        step(0.5);
        push<p22::sc_22002>(fmt::format("boss_id: 1 state: 2 cd_time: {}", Util::getServerTime() + 20));
        step(1.1);
        WORLD_BOSS_BATTLE_RESULT_VIEW.close();
        step();
        ASSERT_TRUE(hud().child("panelReviveInfo")->isVisible()) << "fall " << fall;
        EXPECT_FALSE(box().intersects(fallen)) << "fall " << fall;
        EXPECT_FALSE(box().intersects(bar)) << "fall " << fall;
        for (const char* path : {"exitBtn", "panelMapInfo", "panelFindPath"}) {
            EXPECT_FALSE(box().intersects(hud().child(path)->worldBox())) << path << ", fall " << fall;
        }
        // The lower left and upper right corners both lie on the screen, which means the whole box
        // does.
        EXPECT_TRUE(pf::Rect({}, pf::DESIGN_SIZE).contains(box().origin()));
        EXPECT_TRUE(pf::Rect({}, pf::DESIGN_SIZE).contains({box().right(), box().top()}));
        // The second fall is left standing, because the check of the gains below needs the box on
        // screen.
        if (fall == 2) break;
        // State 1 means alive again. It closes the box, so the next round starts from a fresh
        // fall.
        push<p22::sc_22002>("boss_id: 1 state: 1");
        step();
        ASSERT_FALSE(hud().child("panelReviveInfo")->isVisible());
    }

    prompts().gainedItem(RESOURCE::GOLD, 1920);
    // Gathered on each call, so the gains are compared with where the words and button are at that
    // moment. Only these count, not the whole box.
    const auto words = [&] { return test::wordsAndButtons(*hud().child("panelReviveInfo/box")); };
    EXPECT_THAT(test::expectGainsClearOf(*this, words, 1.5), ElementsAre("获得金币x1920"));
    push<p22::sc_22002>("boss_id: 1 state: 1");
    step();
    EXPECT_FALSE(hud().child("panelReviveInfo")->isVisible());
}

TEST_F(BossHud, TheEndRemovesTheBossAndItsBarAndKeepsTheMapsName) {
    meetTheBossAtHalfHealth();
    ASSERT_FALSE(SceneManager::getInstance().getMonsterList().empty());
    // State 0 ends the activity. The boss and its bar go at once, but the HUD stays because the
    // player is still on the map.
    push<p22::sc_22012>("boss_id: 1 state: 0");
    step();
    EXPECT_TRUE(SceneManager::getInstance().getMonsterList().empty());
    EXPECT_FALSE(showsText("150/300"));
    EXPECT_EQ(label("panelMapInfo/mapname"), "巨龙巢穴");
    EXPECT_TRUE(WORLD_BOSS_BATTLE_VIEW.isOpen());
}

// Between the exit and the server's move, the boss still stands under its bar.
TEST_F(BossHud, TheBarOutlastsTheHudUntilTheMapChanges) {
    meetTheBossAtHalfHealth();
    // The exit closes the HUD and raises one event, but the map changes only when the test does it
    // below. Until then the bar must stay with its boss.
    tap("exitBtn");
    step();
    EXPECT_FALSE(WORLD_BOSS_BATTLE_VIEW.isOpen());
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_EXIT_MAP), 1);
    EXPECT_TRUE(showsText("150/300"));
    enterMap(FIRST_TOWN);
    EXPECT_FALSE(showsText("150/300"));
}

TEST_F(BossHud, TheResultOfALostFightPausesTheMusicToo) {
    const auto& device = pf::Engine::current().service<pf::Audio>();
    Common::AudioManager::getInstance().playMusicWithId("music_pve");
    // Music has to be playing first, or the silence checked at the end would prove nothing.
    ASSERT_TRUE(device.isMusicPlaying());
    WORLD_BOSS_BATTLE_RESULT_VIEW.open({.damage = 120});
    step(0.5);
    ASSERT_TRUE(WORLD_BOSS_BATTLE_RESULT_VIEW.isOpen());
    EXPECT_FALSE(device.isMusicPlaying());
}

}  // namespace
}  // namespace gm
