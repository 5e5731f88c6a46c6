// The rows that formulas make: the values that the server shares, and the links that only an id rule states.
#include <gtest/gtest.h>

#include <set>

#include "platform/io/file_system.h"
#include "tables/t_combat_table.h"
#include "tables/t_duplicate_template_table.h"
#include "tables/t_equip_godcast_table.h"
#include "tables/t_equip_strengthen_table.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_monster_battle_template_table.h"
#include "tables/t_partner_lv_exp_table.h"

namespace tables {
namespace {

class FormulaRows : public testing::Test {
protected:
    // Declared before the manager, which is built from it; members are initialised in the order of
    // declaration.
    pf::FileSystem files = pf::FileSystem::forPack(pf::packFolder());
    fw::ConfigDataManager data{files};
};

TEST_F(FormulaRows, ExperienceCurvesPassThroughTheirFixedPoints) {
    // Starting below zero lets the first level cost 0. After that each level must cost strictly
    // more than the one before, which relies on the rows being stored by level.
    int previous = -1;
    for (const auto* level : data.all<ExpTemplate>()) {
        EXPECT_GT(level->exp, previous) << "level " << level->level;
        previous = level->exp;
    }
    EXPECT_EQ(data.get(&ExpTemplate::level, 52).exp, 222882);
    EXPECT_EQ(data.get(&ExpTemplate::level, 52).total_exp, 1712525);

    const std::pair<int, int> heroLevels[] = {{3, 5}, {22, 50}, {25, 130}, {31, 500}, {41, 2700}, {50, 6300}};
    for (const auto& [level, exp] : heroLevels) {
        EXPECT_EQ(data.get(&PartnerLvExp::star, 1, &PartnerLvExp::level, level).exp, exp) << "level " << level;
    }
}

TEST_F(FormulaRows, EquipmentCostsFollowTheirRules) {
    const std::pair<int, int> steps[] = {{1, 9}, {20, 1605}, {21, 3092}, {41, 16815}, {56, 31365}};
    for (const auto& [level, gold] : steps) {
        const auto& step = data.get(&EquipStrengthen::equip_place, 1, &EquipStrengthen::strengthen_level, level);
        EXPECT_EQ(step.cost_copper, gold) << "level " << level;
    }
    // The cost is compared as text, so even an added space would fail.
    EXPECT_EQ(data.get(&EquipGodcast::equip_id, 105004).cost_item, "{{321202,600},{321102,1200},{321002,2400}}");
}

TEST_F(FormulaRows, EveryStageHasACombatWithAFirstWave) {
    std::set<int> waves;
    for (const auto* monster : data.all<MonsterBattleTemplate>()) {
        // Dropping the last digit leaves the stage and the wave. Stage 1001 looks for 10 * 1001 +
        // 1 = 10011 below, which any monster with an id from 100110 to 100119 provides.
        waves.insert(monster->id / 10);
    }
    for (const auto* stage : data.all<DuplicateTemplate>()) {
        // find() gives a null pointer where get() would throw, so one missing combat does not hide
        // the next.
        EXPECT_TRUE(data.find(&Combat::id, stage->id)) << "stage " << stage->id;
        EXPECT_TRUE(waves.contains(10 * stage->id + 1)) << "stage " << stage->id;
    }
}

}  // namespace
}  // namespace tables
