/*
 * Fights whole combats to see when the skill bar's guide opens: at level 2 in combat 20101 it
 * opens once, and holds the battle until its target is tapped.
 */
#include "framework/cache_manager.h"
#include "model/guide/guide_routes.h"
#include "support/app/battle_screens_test.h"

namespace gm {
namespace {

using test::monster;
using test::ownPlayer;

constexpr char SECOND_COMBAT[] = "id: 20101";

struct FightGuides : test::BattleScreensTest {
    void fight(const std::string& combat) {
        enter({ownPlayer(), monster(11, 2, 1)}, combat);
        step(3);  // past the walk-in, to the first check of the round
    }
};

TEST_F(FightGuides, AGuidedRoundPointsAtASkillOnceAndHoldsTheBattleMeanwhile) {
    player().level = 2;
    fight(SECOND_COMBAT);
    ASSERT_TRUE(GUIDE_SKILL_BAR_VIEW.isOpen());
    EXPECT_TRUE(manager().fightGuideLock());
    // The mark that the guide was shown is kept as soon as it opens, before the tap; its key
    // carries the combat's id, 20101.
    EXPECT_TRUE(fw::CacheManager::getInstance().getData("GuideFightSkillBarView20101@1"));
    step(1);
    ASSERT_TRUE(shows("guide_target"));

    tap("guide_target");
    EXPECT_FALSE(GUIDE_SKILL_BAR_VIEW.isOpen());
    EXPECT_FALSE(manager().fightGuideLock());
    finish("result: 1");

    fight(SECOND_COMBAT);
    EXPECT_FALSE(GUIDE_SKILL_BAR_VIEW.isOpen()) << "each guide shows once";
}

TEST_F(FightGuides, NoGuideForAVeteranOrForTheFirstCombatPastLevelOne) {
    // Each pair changes one condition of the guided fight: level 65 in the same combat, then level
    // 2 in combat 20001.
    for (const auto& [level, combat] : {std::pair{65, SECOND_COMBAT}, {2, "id: 20001"}}) {
        player().level = level;
        fight(combat);
        EXPECT_FALSE(GUIDE_SKILL_BAR_VIEW.isOpen()) << level;
        EXPECT_FALSE(NEW_SKILL_OPEN_VIEW.isOpen()) << level;
        finish("result: 1");
    }
}

}  // namespace
}  // namespace gm
