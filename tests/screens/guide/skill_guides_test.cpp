/*
 * Plays campaign combats through the running app and checks when a skill guide or a skill
 * announcement opens over the battle, and what lets the battle go on. A test sets the player's
 * level and the cache, enters a combat by its id, waits for a round and then taps or drags what
 * the guide marks. The battle's lock links the views to the fight: it is held while a guide or
 * announcement shows, and closing the last one or finishing the battle releases it. Cache entries
 * record what has been shown and outlast a battle, so they must be set or deleted before the
 * combat is entered.
 */
#include "framework/cache_manager.h"
#include "model/battle/battle_routes.h"
#include "model/guide/fight_guide_config.h"
#include "model/guide/guide_routes.h"
#include "platform/skeleton/skeleton.h"
#include "protocol/p32.pb.h"
#include "scene/role/role_base.h"
#include "screens/battle/fight_view_manager.h"
#include "screens/battle/skill_bar/skill_bar_view.h"
#include "screens/battle/skill_bar/skill_button.h"
#include "support/app/battle_screens_test.h"
#include "tables/t_skill_template_table.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

constexpr int FIRST_BATTLE = 20001;   // announces the first skill at level 1
constexpr int SECOND_BATTLE = 20101;  // points at the first skill in its first round
constexpr int THIRD_BATTLE = 20107;   // announces the third skill in its second round, at level 6
// A guide's cache key is the view's name, the combat's id, an @ and the round: the guide of round
// 3 in combat 20107 is kept under GuideFightSkillBarView20107@3. An entry under the key keeps that
// guide from opening.
constexpr char SECOND_BATTLE_KEY[] = "GuideFightSkillBarView20101@1";
constexpr char THIRD_BATTLE_FIRST_KEY[] = "GuideFightSkillBarView20107@1";
constexpr char SLIDE_GUIDE_KEY[] = "2showSlideGuide";

// Helpers that read the battle through its manager and the skill bar found by name, so they hold
// no state of their own between fights.
struct SkillGuides : test::BattleScreensTest {
    static fw::CacheManager& cache() { return fw::CacheManager::getInstance(); }
    static bool locked() { return manager().fightGuideLock(); }
    // Skill buttons count from 1. A missing bar or button reads as not showing, so a test that
    // expects false should first make sure that the battle is up.
    static bool firstSkillShows() {
        auto* bar = dynamic_cast<Fight::FightSkillBarView*>(findView(FIGHT_SKILL_BAR_VIEW_NAME));
        const auto* button = bar ? bar->getSkillButtonByIndex(1) : nullptr;
        return button && button->skillIcon().isVisible();
    }
    /// Whether the skill that the open guide marks can be used now; nothing when it marks no skill.
    static std::optional<bool> markedSkillIsUsable() {
        const auto target = pilot::findOnScreen("guide_target");
        auto* bar = dynamic_cast<Fight::FightSkillBarView*>(findView(FIGHT_SKILL_BAR_VIEW_NAME));
        if (!target || !bar) return std::nullopt;
        for (int index = 1; index <= 3; ++index) {
            const auto* button = bar->getSkillButtonByIndex(index);
            // The guide's target is matched to a button by place: the button whose box holds the
            // target's centre is the marked one, and a grey icon means that it can't be used now.
            // Comparing the result with true therefore fails both for a grey skill and for a guide
            // that marks none of the three.
            if (button && button->container()->worldBox().contains(target->worldBox().center()))
                return !button->skillIcon().iconGray();
        }
        return std::nullopt;
    }
    // The slide guide is not counted here; tests that reach it ask its view directly.
    static bool guideShows() { return GUIDE_SKILL_BAR_VIEW.isOpen() || NEW_SKILL_OPEN_VIEW.isOpen(); }

    /// The player with the first three skills of the player's career, and fury for all of them.
    static p13::BattleUnit skilledPlayer() {
        auto unit = test::ownPlayer("cur_fury: 40");
        // The list is emptied first, so that the unit carries these three skills alone, in the
        // order of their show_index.
        unit.clear_skill_list();
        using Skill = tables::SkillTemplate;
        for (int number = 1; number <= 3; ++number) {
            unit.add_skill_list()->set_skill_id(tables::get(&Skill::career, 4, &Skill::show_index, number).id);
        }
        return unit;
    }

    /// Fights a campaign combat until its first round has begun, against one enemy on the slide guide's cell.
    void fight(int combatId, int level) {
        // The level has to be in place before the combat starts, since it decides what opens:
        // combat 20001 announces its skill at level 1 and not at level 2.
        player().level = level;
        const auto enemy = test::monster(2, 2, 3, "cur_hp: 100000 attr { hp: 100000 }");
        enter({skilledPlayer(), enemy}, "id: " + std::to_string(combatId));
        runUntil([] { return manager().vo().curFightRound >= 1; });
        // The round's start alone is not enough: the callers look for an open guide as soon as
        // this returns.
        step(0.2);
    }
};

TEST_F(SkillGuides, TheFirstCombatAnnouncesAtLevelOneAndOthersGuideUpToLevelSixtyFour) {
    struct Case {
        int combatId;
        int level;
        bool skillBarGuide;
        bool announcement;
    };
    // The pairs stand on both sides of each limit: level 1 announces and 2 does not, level 64
    // still guides and 65 does not. The last row is a combat without either, at a level where
    // combat 20101 does guide.
    const Case cases[] = {
        {FIRST_BATTLE, 1, false, true},   {FIRST_BATTLE, 2, false, false},   {SECOND_BATTLE, 10, true, false},
        {SECOND_BATTLE, 64, true, false}, {SECOND_BATTLE, 65, false, false}, {test::COMBAT::NORMAL, 10, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "combat " << each.combatId << " at level " << each.level);
        // Combat 20101 comes up three times. Without this, the guide shown at level 10 would count
        // as seen and the case at level 64 would find none.
        cache().delData(SECOND_BATTLE_KEY);
        cache().delData(*FightGuide::newSkillOpenTag(1));
        fight(each.combatId, each.level);
        EXPECT_EQ(GUIDE_SKILL_BAR_VIEW.isOpen(), each.skillBarGuide);
        EXPECT_EQ(NEW_SKILL_OPEN_VIEW.isOpen(), each.announcement);
        EXPECT_EQ(locked(), each.skillBarGuide || each.announcement) << "the battle waits while a guide shows";
        finish("result: 1");
        EXPECT_FALSE(guideShows() || locked()) << "the battle's end takes its guide away";
    }
}

// The girl's box stands above the fighters and the skill bar, where it hides neither the player nor what it explains.
TEST_F(SkillGuides, TheGirlsBoxStandsClearOfTheFightersAndTheSkills) {
    fight(SECOND_BATTLE, 10);
    ASSERT_TRUE(GUIDE_SKILL_BAR_VIEW.isOpen());
    step(1);
    const pf::Rect box = pilot::findOnScreen("guide_girl")->worldBox();
    const pf::Skeleton& figure = *manager().playerUnit()->role()->plugArmature->armature();
    // The pose's box is in the figure's own space, so it is carried into world space before it is
    // compared with the girl's box.
    EXPECT_FALSE(box.intersects(figure.worldTransform().apply(figure.poseBox()))) << "the player";
    EXPECT_FALSE(box.intersects(pilot::findOnScreen("skillbar")->worldBox())) << "the skills";
    EXPECT_LE(box.top(), pf::DESIGN_SIZE.height);
}

TEST_F(SkillGuides, AGuideCutShortNeverShowsAgain) {
    fight(SECOND_BATTLE, 10);
    ASSERT_TRUE(GUIDE_SKILL_BAR_VIEW.isOpen());
    const int round = manager().vo().curFightRound;
    // Three seconds pass without a tap; the round must not move while the guide holds the lock.
    step(3);
    EXPECT_EQ(manager().vo().curFightRound, round) << "the battle stands still";
    finish("result: 1");
    EXPECT_FALSE(guideShows());
    EXPECT_FALSE(locked()) << "leaving the battle closed the guide and released the battle";

    // The cache is left as it is on purpose: the first guide was never tapped, yet having been
    // open is enough to keep it from showing again.
    fight(SECOND_BATTLE, 10);
    EXPECT_FALSE(guideShows());
    EXPECT_FALSE(locked());
}

TEST_F(SkillGuides, TheFirstSkillShowsInTheBarOnlyOnceItHasBeenAnnounced) {
    fight(FIRST_BATTLE, 1);
    ASSERT_TRUE(NEW_SKILL_OPEN_VIEW.isOpen());
    // The tag is already saved while the announcement is still open, so the tag alone does not
    // mean that the skill shows in the bar.
    EXPECT_TRUE(cache().getData(*FightGuide::newSkillOpenTag(1)));
    EXPECT_FALSE(firstSkillShows()) << "the announcement shows it first";
    tap("点击继续");
    runUntil([] { return GUIDE_SKILL_BAR_VIEW.isOpen(); });
    EXPECT_TRUE(firstSkillShows());
    EXPECT_FALSE(NEW_SKILL_OPEN_VIEW.isOpen());
    EXPECT_TRUE(locked()) << "the announcement's follow-up holds the battle in turn";
    step(1);
    tap("guide_target");
    EXPECT_FALSE(locked());
}

TEST_F(SkillGuides, TheSecondBattleGuidesThreeRoundsInARow) {
    fight(SECOND_BATTLE, 2);
    // The view must be closed after each tap, or the next wait for an open guide would be met at
    // once by the old one.
    const auto tapTheGuide = [this] {
        step(1);
        EXPECT_EQ(markedSkillIsUsable(), true) << "in round " << manager().vo().curFightRound;
        tap("guide_target");
        EXPECT_FALSE(GUIDE_SKILL_BAR_VIEW.isOpen());
    };
    ASSERT_TRUE(GUIDE_SKILL_BAR_VIEW.isOpen()) << "round 1 points at the first skill";
    tapTheGuide();
    runUntil([] { return NEW_SKILL_OPEN_VIEW.isOpen(); }, 60);
    EXPECT_EQ(manager().vo().curFightRound, 2) << "round 2 announces the second skill";
    tap("点击继续");
    runUntil([] { return GUIDE_SKILL_BAR_VIEW.isOpen(); });
    tapTheGuide();
    runUntil([] { return GUIDE_SKILL_BAR_VIEW.isOpen(); }, 60);
    EXPECT_EQ(manager().vo().curFightRound, 3) << "round 3 points at a skill again";
    tapTheGuide();
    EXPECT_FALSE(locked());
}

TEST_F(SkillGuides, TheThirdSkillLandsOnceAsTheSlideGuideAndThenAsNothingMore) {
    // With the first round's guide marked as seen, the battle runs on to its second round without
    // a tap.
    cache().setData(THIRD_BATTLE_FIRST_KEY, ".");
    fight(THIRD_BATTLE, 6);
    runUntil([] { return NEW_SKILL_OPEN_VIEW.isOpen(); }, 60);
    EXPECT_EQ(manager().vo().curFightRound, 2);
    tap("点击继续");
    runUntil([] { return GUIDE_SLIDE_VIEW.isOpen(); });
    EXPECT_TRUE(cache().getData(SLIDE_GUIDE_KEY));
    EXPECT_TRUE(locked());

    // Meanwhile nothing but the third skill takes a touch: not automatic play, and not the first skill.
    auto* bar = dynamic_cast<Fight::FightSkillBarView*>(findView(FIGHT_SKILL_BAR_VIEW_NAME));
    ASSERT_TRUE(bar);
    const bool automatic = bar->isAutoFight();
    pilot::tap("btnauto");
    pilot::tapAt(bar->getSkillButtonByIndex(1)->container()->worldBox().center());
    EXPECT_EQ(bar->isAutoFight(), automatic);
    EXPECT_TRUE(GUIDE_SLIDE_VIEW.isOpen());

    // Only the third skill, dropped on the marked enemy, lets the battle go on.
    const auto skill = fw::getViewByName(FIGHT_SKILL_BAR_VIEW_NAME)->getGuideTargetByChildIndex({{1}, "3"});
    ASSERT_FALSE(skill.empty());
    const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
    // The cell is given as row and column counted from 1, while the list of cells counts from 0.
    const pf::Vec2 enemy = FightViewManager::getInstance().rightSideRectList()[row - 1][col - 1].center();
    // The callback moves the app on by 0.02 during the drag, so that the battle follows the finger
    // on its way.
    pilot::drag(skill.front()->worldBox().center(), enemy, [this] { step(0.02); });
    EXPECT_FALSE(GUIDE_SLIDE_VIEW.isOpen());
    EXPECT_FALSE(locked());
    runUntil([] { return GUIDE_SKILL_BAR_VIEW.isOpen(); }, 60);
    step(1);
    EXPECT_EQ(markedSkillIsUsable(), true) << "round 3 marks a skill that is ready";
    tap("guide_target");
    finish("result: 1");

    // Announced again, the skill lands and nothing follows: its row names no guide.
    cache().delData(*FightGuide::newSkillOpenTag(3));
    fight(THIRD_BATTLE, 6);
    runUntil([] { return NEW_SKILL_OPEN_VIEW.isOpen(); }, 60);
    tap("点击继续");
    runUntil([] { return !NEW_SKILL_OPEN_VIEW.isOpen(); });
    // Time for a follow-up to open, so that its absence means something.
    step(0.5);
    EXPECT_FALSE(GUIDE_SLIDE_VIEW.isOpen() || GUIDE_SKILL_BAR_VIEW.isOpen());
    EXPECT_FALSE(locked());
}

TEST_F(SkillGuides, AGuideThatMarksASkillWaitsForTheRoundInWhichItIsReady) {
    player().level = 20;
    auto unit = skilledPlayer();
    // Takes back the 40 fury that skilledPlayer gives. This is also why the test enters the combat
    // itself: fight() would bring a unit with full fury for its skills.
    unit.set_cur_fury(0);
    enter({unit, test::monster(2, 2, 3, "cur_hp: 100000 attr { hp: 100000 }")}, "id: 20301");
    runUntil([] { return manager().vo().curFightRound >= 1; });
    step(0.5);
    EXPECT_FALSE(GUIDE_SKILL_BAR_VIEW.isOpen()) << "the third skill lacks fury in the first round";
    EXPECT_FALSE(locked());

    runUntil([] { return GUIDE_SKILL_BAR_VIEW.isOpen(); }, 90);
    // Only a later round is asked for, not a certain one: the guide comes when the skill is ready.
    EXPECT_GT(manager().vo().curFightRound, 1);
    step(1);
    EXPECT_EQ(markedSkillIsUsable(), true);
    tap("guide_target");
    EXPECT_FALSE(locked());
}

// In the third battle the player may leave the fight to automatic play once the third skill is his: the guide of
// round 3 then lets the battle go on, and shows when he takes the skills back.
TEST_F(SkillGuides, AGuideThatMarksASkillWaitsWhileTheBattlePlaysItself) {
    cache().setData(THIRD_BATTLE_FIRST_KEY, ".");
    // The third skill counts as announced, so round 2 opens nothing and the guide of round 3 is
    // the next to come.
    cache().setData(*FightGuide::newSkillOpenTag(3), ".");
    fight(THIRD_BATTLE, 6);
    auto* bar = dynamic_cast<Fight::FightSkillBarView*>(findView(FIGHT_SKILL_BAR_VIEW_NAME));
    ASSERT_TRUE(bar && !bar->isAutoFight());
    tap("btnauto");
    ASSERT_TRUE(bar->isAutoFight());
    // Round 3 has to be over, as the guide would have opened in it. Its key must still be unset
    // afterwards, since a guide held back is not a guide shown.
    runUntil([] { return manager().vo().curFightRound >= 4; }, 90);
    EXPECT_FALSE(GUIDE_SKILL_BAR_VIEW.isOpen());
    EXPECT_FALSE(cache().getData("GuideFightSkillBarView20107@3")) << "the guide is still to come";

    tap("btnauto");
    runUntil([] { return GUIDE_SKILL_BAR_VIEW.isOpen(); }, 30);
    step(1);
    EXPECT_EQ(markedSkillIsUsable(), true);
    tap("guide_target");
    EXPECT_FALSE(locked());
}

TEST_F(SkillGuides, ASkillAboveThePlayersLevelIsNotAnnouncedButCountsAsShown) {
    // Level 5 is one short of the level at which this combat announces the third skill.
    cache().setData(THIRD_BATTLE_FIRST_KEY, ".");
    fight(THIRD_BATTLE, 5);
    runUntil([] { return manager().vo().curFightRound == 3; }, 60);
    EXPECT_TRUE(cache().getData(*FightGuide::newSkillOpenTag(3)));
    // The slide guide follows the announcement, so with none made its key stays unset although the
    // skill's own tag is saved.
    EXPECT_FALSE(cache().getData(SLIDE_GUIDE_KEY));
}

// During the main task that teaches team play, a team-mate's unit plays by itself and the player's own does not.
TEST_F(SkillGuides, DuringTheTeamPlayTaskOnlyTheTeamMatesUnitPlaysByItself) {
    push<p32::sc_32000>("task_list { type: 1 taskid: 80 times: 1 times_cm: 0 name: '并肩作战' }");
    for (const bool isTeamMate : {false, true}) {
        SCOPED_TRACE(isTeamMate ? "a team-mate's unit" : "the player's own unit");
        // The two runs differ only in pc_info, which makes the unit a team-mate's.
        const auto name = isTeamMate ? std::string("pc_info { nick_name: '队友' }") : std::string();
        enter({test::ownPlayer(name), test::monster(2, 2, 3)}, "id: " + std::to_string(test::COMBAT::NORMAL));
        tap("skillbar/btnauto");
        // For the team-mate's unit the tap on the automatic play button brings up the notice that
        // another player is acting; for the player's own unit it must not appear.
        EXPECT_EQ(showsText("其他玩家正在操作，请稍作等待"), isTeamMate);
        finish("result: 1");
    }
}

}  // namespace
}  // namespace gm
