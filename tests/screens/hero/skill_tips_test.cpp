/*
 * Checks the skill tips view and the text that compares a skill's values before and after an
 * upgrade. The view is opened by route with a skill id, its availability and a level, so no roster
 * is needed. The upgrade text is tested without screens, on a row filled by hand.
 */
#include <gmock/gmock.h>

#include "model/hero/hero_routes.h"
#include "pilot/driver/hand.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/skill_entries.h"
#include "screens/hero/skill_tips_view.h"
#include "tables/t_skill_template_table.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int SINGLE_3 = 20010203;  // 裂空斩, whose combined form is 星光裂空斩
constexpr int COMBINED_3 = 20010303;
constexpr int SINGLE_TOP = 20010210;

using SkillTips = test::HeroScreens;

TEST_F(SkillTips, ACombinedSkillListsTheSingleEffectFirstWhicheverFormItShows) {
    // Either form's id must lead to both effects with the same values, and the view closes after
    // each round so the next opening starts afresh.
    for (const int shown : {SINGLE_3, COMBINED_3}) {
        SKILL_TIPS_VIEW.open({.skillId = shown, .available = true, .level = 3});
        EXPECT_TRUE(showsText("Lv.3/10"));
        EXPECT_TRUE(showsText("【单人效果】：对前排单个敌人造成224%")) << shown;
        EXPECT_TRUE(showsText("【合体效果】：对前排单个敌人造成314%")) << shown;
        EXPECT_TRUE(showsText("升级描述"));
        SKILL_TIPS_VIEW.close();
    }
}

// The value before stands right-aligned in eight places; the value after follows the arrow as it stands.
TEST(SkillUpgradeText, PadsTheValueBeforeAndNotTheValueAfter) {
    tables::SkillTemplate row;
    row.upgrade_des = {{"伤害", tables::Cell(224.5), tables::Cell(231.5)},
                       {"治疗", tables::Cell(80.0), tables::Cell(96.0)}};
    // The number 224.5 takes five of the eight places, so three spaces of padding join the two
    // that follow the colon.
    EXPECT_EQ(upgradeText(row), "伤害:     224.5     →     #G231.5#n<br>治疗:        80     →     #G96#n");
    // The flag drops the fraction of the value before, 224.5 to 224, and leaves 231.5 after it
    // alone.
    EXPECT_EQ(upgradeText(row, true), "伤害:       224     →     #G231.5#n<br>治疗:        80     →     #G96#n");
}

TEST_F(SkillTips, AnUnopenedSkillTellsItsQualityAndTheTopLevelSaysSo) {
    // Without a level given, an unavailable skill shows its opening condition in place of the
    // upgrade text.
    SKILL_TIPS_VIEW.open({.skillId = SINGLE_3, .available = false});
    EXPECT_TRUE(showsText("开启条件"));
    EXPECT_TRUE(showsText("品质自动开启。"));
    EXPECT_FALSE(showsText("升级描述"));
    pilot::tapAt({20, 20});  // on the dark backdrop
    EXPECT_FALSE(SKILL_TIPS_VIEW.isOpen());

    SKILL_TIPS_VIEW.open({.skillId = SINGLE_TOP, .available = true, .level = 10});
    EXPECT_TRUE(showsText("已升到最大等级"));
    EXPECT_EQ(SkillTipsView::openingQuality(99999901), 1);  // in no growth row: white
}

}  // namespace
}  // namespace gm::Hero
