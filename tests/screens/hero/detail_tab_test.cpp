/*
 * Tests the detail tab, the partner tip it opens, and the picker that hands one hero back through
 * a callback. What the tab shows depends on the index: the protagonist has a skill bar in pages,
 * while another hero may have a partner label that opens the tip. The tip is one shared instance
 * and not a child of the tab, so the tests check that it goes away both on a touch and when its
 * tab closes.
 */
#include <gmock/gmock.h>

#include "model/hero/hero_events.h"
#include "model/hero/hero_info_events.h"
#include "model/hero/hero_routes.h"
#include "pilot/driver/hand.h"
#include "screens/hero/detail_view.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/hero_single_list_view.h"
#include "screens/hero/pal_tip.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int AIVY = 601003;  // magic, and RUZ's partner
constexpr int GREY = 601002;  // in no combination

using DetailTab = test::HeroScreens;
using Picker = test::HeroScreens;

TEST_F(DetailTab, ShowsTheProtagonistsSkillBarByPages) {
    player().skillbar = {1000101, 1000201, 0, 0, 0, 0};
    DETAIL_VIEW.open({.index = PLAYER_INDEX});
    DetailView& tab = *fw::findView<DetailView>();
    // Kept before any paging, so that the way back can be compared with the exact starting place
    // and a drift would show.
    const double home = tab.child("frame/skillPanel")->x();
    EXPECT_TRUE(showsText("物攻："));
    EXPECT_FALSE(tab.child("frame/details/palLable")->isVisible());
    EXPECT_FALSE(tab.child("frame/skillLeftBtn")->isVisible());

    tap("skillRightBtn");
    // Turning the page moves the whole panel to the left and hides the skills that leave the
    // visible part.
    EXPECT_DOUBLE_EQ(tab.child("frame/skillPanel")->x(), home - DetailView::PAGE_SHIFT);
    EXPECT_TRUE(tab.child("frame/skillPanel/skill6")->isVisible());
    EXPECT_FALSE(tab.child("frame/skillPanel/skill1")->isVisible());
    tap("skillLeftBtn");
    EXPECT_DOUBLE_EQ(tab.child("frame/skillPanel")->x(), home);
    EXPECT_TRUE(tab.child("frame/skillRightBtn")->isVisible());
}

TEST_F(DetailTab, AYoungProtagonistGetsTheSkillBarAndTheContractsUnlockTip) {
    openSystems({1011});
    player().skillbar = {1000101, 0, 0, 0, 0, 0};
    HERO_MAIN_PANEL.open({.index = PLAYER_INDEX});
    step(1);
    ASSERT_TRUE(DETAIL_VIEW.isOpen());
    tap("skillRightBtn");
    EXPECT_TRUE(fw::findView<DetailView>()->child("frame/skillLeftBtn")->isVisible());
    // The contract system was not opened, so the tap explains the level needed and leaves the
    // detail tab where it is.
    tap("契约");
    EXPECT_THAT(shown.toasts, ElementsAre("主角达到36级开启英雄契约"));
    EXPECT_TRUE(DETAIL_VIEW.isOpen());
}

TEST_F(DetailTab, ShowsAHerosAttackKindFuryAndPartner) {
    // The first hero has a partner and the second is in no combination, so both sides of the
    // label's visibility can be checked on one open tab.
    pushHeroes(hero(2, 100, "", AIVY) + hero(3, 50, "", GREY));
    DETAIL_VIEW.open({.index = *heroes.getHeroIndexById({0, 2})});
    DetailView& tab = *fw::findView<DetailView>();
    EXPECT_TRUE(showsText("法攻："));
    EXPECT_TRUE(showsText("法攻资质："));
    EXPECT_TRUE(showsText("怒气"));
    EXPECT_TRUE(tab.child("frame/details/palLable")->isVisible());

    tap("palLable");
    EXPECT_TRUE(PalTip::getInstance().isShown());
    EXPECT_TRUE(showsText("搭档"));
    // The next touch only closes the tip.
    pilot::tapAt({20, 20});
    EXPECT_FALSE(PalTip::getInstance().isShown());

    // Moving the tab to another hero must take back what the one before had shown: first the
    // partner label, then the magic attack caption.
    tab.updateInfo(*heroes.getHeroIndexById({0, 3}));
    EXPECT_FALSE(tab.child("frame/details/palLable")->isVisible());
    tab.updateInfo(PLAYER_INDEX);
    EXPECT_TRUE(showsText("物攻："));
}

TEST_F(DetailTab, ThePartnerTipGoesWithATabThatAnEventCloses) {
    openSystems({1011, 1013});
    pushHeroes(hero(2, 100, "", AIVY));
    HERO_MAIN_PANEL.open({.index = *heroes.getHeroIndexById({0, 2})});
    step(1);
    tap("palLable");
    ASSERT_TRUE(PalTip::getInstance().isShown());
    // The tab closes through an event and not through a touch, so the touch that would normally
    // close the tip does not happen.
    sendStateEvent(HEROS_EVENT.HERO_CHANGE_TAB, std::string("evolve"));
    step(1);
    EXPECT_FALSE(DETAIL_VIEW.isOpen());
    EXPECT_FALSE(PalTip::getInstance().isShown());
}

TEST_F(DetailTab, ThePartnerTipTakesTheLevelOfALearnedCombinedSkillBeyondTheFifth) {
    // Five skills of lower or equal show index come first; the combined skill at level 5 is the sixth.
    const std::string skills =
        "skill { skill_id: 20020103 } skill { skill_id: 20020203 } skill { skill_id: 20030103 } "
        "skill { skill_id: 20030203 } skill { skill_id: 20040103 } skill { skill_id: 20010305 }";
    // A search that stopped at the first five skills would miss 20010305 and fall back to the text
    // of level 1.
    pushHeroes(hero(2, 100, skills));
    DETAIL_VIEW.open({.index = *heroes.getHeroIndexById({0, 2})});
    tap("palLable");
    ASSERT_TRUE(PalTip::getInstance().isShown());
    EXPECT_TRUE(showsText("348"));  // the level-5 description; level 1 reads 280
    EXPECT_FALSE(showsText("280"));
}

TEST_F(DetailTab, PlacesThePartnerTipWhereTheScreenHasRoom) {
    const pf::Size screen{1136, 640};
    const pf::Size label{100, 30};
    // Positions count upwards, and the tip here is 550 wide and 150 high. At y 300 its top is 300
    // + 150 + 15 = 465, which fits under 640; at y 500 it would be 665, so the tip goes beside the
    // label, half a label's width away: 100 + 50 = 150. At x 1000 there is no room on the right,
    // so it ends at the label's left edge: 1000 - 50 - 550 = 400.
    const std::pair<pf::Vec2, pf::Vec2> cases[] = {
        {{100, 300}, {100, 300 + 150 + 15}},    // above
        {{100, 500}, {150, 500}},               // to the right, hanging down
        {{1000, 300}, {1000 - 550 - 50, 450}},  // to the left, rising
        {{1000, 600}, {1000 - 550 - 50, 600}},  // to the left, hanging down
        {{560, 100}, {560, 100 - 15}},          // below
    };
    for (const auto& [at, corner] : cases) EXPECT_EQ(PalTip::place(at, label, 150, screen), corner) << at.x;
}

TEST_F(Picker, SelectsTheFirstAndCallsBackOnceWithThePick) {
    // Hero 3 is held by the player and hero 4 by hero 2, so the two rows name different holders.
    pushHeroes(hero(2, 300) + hero(3, 200, "contract_owner { high: 0 low: 1 }") +
               hero(4, 100, "contract_owner { high: 0 low: 2 }", GREY));
    std::vector<Id64> picks;
    HERO_SINGLE_LIST_VIEW.open(
        {.heroes = heroes.getHeroListByRace(), .callback = [&](Id64 id) { picks.push_back(id); }});
    step(1);
    EXPECT_TRUE(showsText("小岚  已签约"));
    EXPECT_TRUE(showsText("ruz  已签约"));
    // A hero that is already bound can still be picked here; the picker returns the id and closes,
    // and leaves any refusal to its caller.
    sendStateEvent(HERO_INFO_EVENT.SELECT_CONTRACT_HERO_LIST_ITEM, Id64{0, 4});
    EXPECT_THAT(picks, ElementsAre(Id64{0, 4}));
    EXPECT_FALSE(HERO_SINGLE_LIST_VIEW.isOpen());
}

TEST_F(Picker, OffersWaysToMoreHeroesOnlyForAnEmptyMaterialList) {
    // The title speaks of materials, yet the block with ways to get heroes depends on the material
    // flag alone.
    HERO_SINGLE_LIST_VIEW.open({.title = "满足材料条件的英雄列表"});
    EXPECT_FALSE(fw::getViewByName(HERO_SINGLE_LIST_VIEW.name)->child("frame/matrail")->isVisible());

    HERO_SINGLE_LIST_VIEW.open({.material = true});
    tap("heroBtn");
    EXPECT_EQ(eventCount(HEROS_EVENT.CLOSE_MAIN_PANEL), 1);
    EXPECT_FALSE(HERO_SINGLE_LIST_VIEW.isOpen());
    EXPECT_THAT(viewNames(), Contains("HeroListView"));
}

}  // namespace
}  // namespace gm::Hero
