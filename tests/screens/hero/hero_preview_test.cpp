/*
 * Exercises the catalogue of hero templates and the preview of a single one, which the catalogue's
 * heads, hero links and direct routes open. The race given on opening fixes the list that the
 * preview steps through, and its back button returns to the catalogue with the race kept. Both
 * suite names stand for one fixture and merely group the tests.
 */
#include <gmock/gmock.h>

#include "platform/widgets/list_view.h"
#include "screens/hero/hero_info_panel.h"
#include "screens/hero/hero_preview_panel.h"
#include "screens/hero/hero_templates.h"
#include "screens/hero/hero_view_screens.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/text/rich_text_links.h"

namespace gm {
namespace {

using namespace testing;
using Catalogue = test::HeroViewScreens;
using Preview = test::HeroViewScreens;
using Visible = HeroInfoPanel::VISIBLE_TYPE;

TEST_F(Catalogue, ShowsTheRaceByStarAndReturnsToItFromThePreview) {
    addHero(2, GREY);
    HERO_PREVIEW_PANEL.open();
    step(1);
    EXPECT_TRUE(showsText("初始1星"));
    EXPECT_TRUE(showsText("/53"));
    EXPECT_TRUE(showsText("1"));

    // Grey is not of this race, so his absence shows that the filter works, here and again after
    // coming back from the preview.
    tap("水族");
    EXPECT_FALSE(showsText("格雷"));
    tap("head_601007");
    EXPECT_THAT(viewNames(), ElementsAre("HeroInfoPanel"));
    EXPECT_EQ(open<HeroInfoPanel>()->currentTemplateId(), FISHLING);

    tap("backBtn");
    step();
    EXPECT_THAT(viewNames(), ElementsAre("HeroPreviewPanel"));
    EXPECT_FALSE(showsText("格雷"));
    EXPECT_TRUE(showsText("小鱼人"));
}

TEST_F(Catalogue, LaysOutEachStarInRowsOfFiveUnderItsTitle) {
    HERO_PREVIEW_PANEL.open();
    const auto list = open<Hero::HeroPreviewPanel>()->child<pf::ListView>("bg/listview");
    ASSERT_EQ(list->itemCount(), 5);
    // Eight templates of the first star make two rows; the sixth starts the lower one.
    const pf::NodePtr first = list->item(0);
    // The height is title, gap, two rows and margin: 34 + 5 + 290 + 30 = 359. Heads stand 175
    // apart across, which puts the third at 100 + 2 * 175 = 450, and the lower row is 145 down, at
    // 245 - 145 = 100.
    EXPECT_EQ(first->size(), (pf::Size{900, 34 + 5 + 2 * 145 + 30}));
    EXPECT_EQ(first->findChild("head_601001")->position(), (pf::Vec2{100, 245}));
    EXPECT_EQ(first->findChild("head_601003")->position(), (pf::Vec2{450, 245}));
    EXPECT_EQ(first->findChild("head_602002")->position(), (pf::Vec2{100, 100}));
}

TEST_F(Preview, RoundsTheLevelOneValuesHalfUpAndShowsOneDecimalOfAptitude) {
    tables::PartnerTemplate magician{};
    // Attack type 2 takes the magic figures. The physical constant of 999 is there to stand out if
    // the wrong column were read.
    magician.attack_type = 2;
    tables::PartnerGrowth growth{};
    growth.hp_const = 836;
    growth.hp = 29.8;
    growth.matk_const = 100;
    growth.matk = 0.5;
    growth.patk_const = 999;
    growth.hp_aptitude = 2;
    growth.speed_const = 250;
    const Hero::LevelOneValues values = Hero::levelOneValues(magician, growth);
    EXPECT_EQ(values.attackCaption, "法攻：");
    // Constant and growth are added before rounding: 836 + 29.8 = 865.8 gives 866. The attack is
    // exactly 100.5 and must give 101, where rounding half to even would give 100.
    EXPECT_EQ(values.hp, 866);
    EXPECT_EQ(values.attack, 101);
    EXPECT_EQ(values.hpAptitude, "(资质2.0)");
    EXPECT_EQ(values.speed, 250);
    EXPECT_EQ(values.speedWord, "(一般)");
}

TEST_F(Preview, StepsThroughItsRaceAndResetsTheQuality) {
    HERO_INFO_PANEL.open({.templateId = FISHLING, .quality = 4, .race = 3, .showBack = true});
    HeroInfoPanel& panel = *open<HeroInfoPanel>();
    EXPECT_FALSE(panel.child("preBtn")->isVisible());
    tap("nextBtn");
    EXPECT_EQ(panel.currentTemplateId(), 603001);
    tap("preBtn");
    EXPECT_EQ(panel.currentTemplateId(), FISHLING);
    // Opened at quality 4, but stepping to another template and back leaves quality 1.
    EXPECT_EQ(panel.quality(), 1);

    // Seven steps from the first template reach the last one of the race, where the next button
    // disappears as the previous one did at the start.
    for (int index = 0; index < 7; ++index) tap("nextBtn");
    EXPECT_EQ(panel.currentTemplateId(), 604001);
    EXPECT_FALSE(panel.child("nextBtn")->isVisible());
    EXPECT_TRUE(panel.child("backBtn")->isVisible());
}

TEST_F(Preview, FlipsOncePerLockAndGivesWayToTheOtherPanel) {
    HERO_INFO_PANEL.open({.templateId = GREY});
    HeroInfoPanel& panel = *open<HeroInfoPanel>();
    tap("contactBtn");
    // The second tap falls within the lock of the first turn and is ignored; if it counted, the
    // panel would turn back to the portrait.
    tap("contactBtn");
    EXPECT_EQ(panel.visibleType(), Visible::CONTRACT);
    EXPECT_TRUE(showsText("并肩作战"));

    step(0.4);
    // Once the lock is over, the other button swaps the contract for the details directly. Tapping
    // the button of the side already shown goes back to the portrait.
    tap("detailBtn");
    EXPECT_EQ(panel.visibleType(), Visible::DETAIL);
    EXPECT_FALSE(panel.child("bg/contract")->isVisible());
    EXPECT_TRUE(showsText("1星"));
    step(0.4);
    tap("detailBtn");
    EXPECT_EQ(panel.visibleType(), Visible::DRAW);

    // The turn runs from the back to the front.
    EXPECT_LT(panel.child("bg/draw")->scaleX(), 0);
    step(0.3);
    EXPECT_DOUBLE_EQ(panel.child("bg/draw")->scaleX(), 1);
}

TEST_F(Preview, ShowsTheMagicAttackAndGoesToThePartnersOwner) {
    HERO_INFO_PANEL.open({.templateId = AIVY, .race = 1});
    HeroInfoPanel& panel = *open<HeroInfoPanel>();
    EXPECT_TRUE(showsText("法攻："));
    EXPECT_FALSE(showsText("物攻："));
    EXPECT_FALSE(showsText("该英雄暂无搭档"));

    tap("head_601001");
    EXPECT_EQ(panel.currentTemplateId(), RUZ);
    EXPECT_EQ(panel.quality(), 2);
    EXPECT_TRUE(showsText("物攻："));
    // The partner's head rebuilt the list for all races.
    for (int index = 0; index < 20; ++index) tap("nextBtn");
    // Dividing by 1000 keeps the leading digits, so 602003 gives 602. The check holds once the
    // steps have left the ids that begin with 601.
    EXPECT_NE(panel.currentTemplateId() / 1000, 601);
}

TEST_F(Preview, OpensForAListedTemplateOnlyAndAHeroLinkForAQualityItCanHave) {
    // The third part of a link is the template and the fourth the quality. Qualities 9 and 0 are
    // refused just like an unknown template, each with the same toast.
    const std::pair<std::string, bool> links[] = {
        {"4_2_601002_3", true},
        {"4_2_601002_9", false},
        {"4_2_601002_0", false},
        {"4_2_999999_1", false},
    };
    for (const auto& [link, opens] : links) {
        followLink(link);
        EXPECT_EQ(HERO_INFO_PANEL.isOpen(), opens) << link;
        // Closed after each link, so that a panel opened by one cannot pass for the result of the
        // next.
        HERO_INFO_PANEL.close();
        step();
    }
    EXPECT_THAT(shown.toasts, ElementsAre("暂无该英雄的资料", "暂无该英雄的资料", "暂无该英雄的资料"));

    // Grey exists but is not in the list of race 3, so the preview stays closed.
    HERO_INFO_PANEL.open({.templateId = GREY, .race = 3});
    EXPECT_FALSE(HERO_INFO_PANEL.isOpen());
}

}  // namespace
}  // namespace gm
