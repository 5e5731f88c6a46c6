/*
 * Checks the fixed battle codes against the tables they have to match, and the places of the units
 * on the field. The places are computed without data, while the code tests load the real pack. A
 * new kind, trigger or scene type in the tables therefore shows up here before a battle meets a
 * code it does not know.
 */
#include "battle/rules/fight_config.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/io/file_system.h"
#include "tables/t_buff_template_table.h"
#include "tables/t_combat_table.h"

namespace gm::Fight::Config {
namespace {

using testing::AnyOf;
using testing::UnorderedElementsAre;

// Lines and columns count from 1, so 0 and 5 lie outside even the larger grid, and both are tried
// in each position. SIDE_ALL is no place to stand, so it gives no offset either.
TEST(UnitPose, MirrorsTheLeftSideAndKnowsNoSlotOutsideTheGrid) {
    EXPECT_EQ(unitPose(STYLE_3_3, SIDE_LEFT, 2, 1), (SlotOffset{-176, -58}));
    EXPECT_EQ(unitPose(STYLE_4_4, SIDE_RIGHT, 4, 4), (SlotOffset{486, -140}));
    EXPECT_FALSE(unitPose(STYLE_3_3, SIDE_ALL, 1, 1));
    for (const int outside : {0, 5}) {
        EXPECT_FALSE(unitPose(STYLE_4_4, SIDE_LEFT, outside, 1));
        EXPECT_FALSE(unitPose(STYLE_4_4, SIDE_LEFT, 1, outside));
    }
}

class BattleCodes : public testing::Test {
protected:
    // Declared before the data manager, which is built from it; swapping the two would hand over
    // files not yet constructed.
    pf::FileSystem files = pf::FileSystem::forPack(pf::packFolder());
    fw::ConfigDataManager data{files};
};

// The sets have to be equal, so the test fails both for a row with an unlisted kind and for a
// listed kind without a row. The views point into the rows, which the fixture's manager keeps
// until the test ends.
TEST_F(BattleCodes, TheBuffRowsUseEveryKindAndTriggerAndNoOther) {
    std::set<std::string_view> kinds;
    std::set<std::string_view> triggers;
    for (const auto* buff : data.all<tables::BuffTemplate>()) {
        kinds.insert(buff->buff_type);
        triggers.insert(buff->trigger_type);
        EXPECT_THAT(buff->target, AnyOf(BUFF_TARGET_FIGHTER, BUFF_TARGET_BE_ATTACKER, BUFF_TARGET_ALL));
    }
    EXPECT_THAT(kinds, UnorderedElementsAre(
                           BUFF_TYPE_ATTR, BUFF_TYPE_SHIELD, BUFF_TYPE_DIZZ, BUFF_TYPE_MULTIPLE, BUFF_TYPE_SUCK_BLOOD,
                           BUFF_TYPE_SACRIFICE, BUFF_TYPE_OPPHURT, BUFF_TYPE_CRIT, BUFF_TYPE_DIE, BUFF_TYPE_SHIELD_GOD,
                           BUFF_TYPE_DISPERSE, BUFF_TYPE_CLEAN, BUFF_TYPE_NOTHING, BUFF_TYPE_LINK, BUFF_TYPE_SUMMON,
                           BUFF_TYPE_RACE_DAMAGE, BUFF_TYPE_UNBEATABLE, BUFF_TYPE_RESTRAINT, BUFF_TYPE_TRANSFORM,
                           BUFF_TYPE_SILENCE, BUFF_TYPE_DIZZ_LMM, BUFF_TYPE_RELIVE, BUFF_TYPE_DEATH_ANGRY,
                           BUFF_TYPE_COLLECT_SOUL, BUFF_TYPE_ANGRY));
    EXPECT_THAT(triggers, UnorderedElementsAre(BUFF_TRIGGER_TYPE_FIGHT_RATE, BUFF_TRIGGER_TYPE_ENTER_SCENE,
                                               BUFF_TRIGGER_TYPE_BEATK_RATE, BUFF_TRIGGER_TYPE_FIGHT_ATK_CNT,
                                               BUFF_TRIGGER_TYPE_FIGHT_HP, BUFF_TRIGGER_TYPE_ON_DIE,
                                               BUFF_TRIGGER_TYPE_CHANGE_ROUND));
}

TEST_F(BattleCodes, EachFeaturesCombatHasItsSceneType) {
    // One combat id stands for each feature. The battle goes by the type in its row, so a changed
    // type would start the feature as another kind of scene.
    const std::pair<int, int> combats[] = {{1, SCENE_TYPE_WORLD_BOSS}, {2, SCENE_TYPE_ARENA},
                                           {4, SCENE_TYPE_PVP},        {5, SCENE_TYPE_APPLE},
                                           {8, SCENE_TYPE_TREASURE},   {9, SCENE_TYPE_5VE},
                                           {99, SCENE_TYPE_RSYZ},      {1001, SCENE_TYPE_TEAM},
                                           {10001, SCENE_TYPE_DARK},   {20001, SCENE_TYPE_NORMAL_BATTLE}};
    for (const auto& [id, type] : combats) {
        EXPECT_EQ(data.get(&tables::Combat::id, id).type, type) << "combat " << id;
    }
}

}  // namespace
}  // namespace gm::Fight::Config
