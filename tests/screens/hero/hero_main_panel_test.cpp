/*
 * Exercises the hero screen as the host of the strip and the tabs: which hero it opens on, which
 * tabs it lets in, how a hero is dismissed and where the window stands during a battle. The panel
 * keeps a hero id, a roster index and a tab name, while the strip keeps its own shown hero, and
 * the tests check how far the two agree. Rosters, levels and unlocks are set before the panel
 * opens. Later changes of hero go through gotoIndex, with PLAYER_INDEX for the player.
 */
#include "screens/hero/hero_main_panel.h"
#include "model/core/unlocks.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "platform/widgets/widget.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/hero_tab_view.h"
#include "support/ui/gain_watch.h"
#include "ui/popup_layers.h"
#include "ui/toolkit_prompts.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int CONTRACT_SYSTEM = 1015;

struct HeroScreen : test::HeroScreens {
    HeroMainPanel& open(HeroMainArgs arguments = {}) {
        HERO_MAIN_PANEL.open(std::move(arguments));
        step(1);
        shown.takeToasts();  // until the attribute tab is built, its "not open yet"
        return *HERO_MAIN_PANEL.find<HeroMainPanel>();
    }
};

TEST_F(HeroScreen, ShowsTheHeroThatTheCallerNamedWhateverTheSortDoes) {
    pushHeroes(hero(1, 100) + hero(2, 300));
    // Computed before the screen sorts the roster by power, which puts hero 2 first.
    const int staleIndex = heroes.getHeroIndexById({0, 2}).value();
    // The index and the id name different heroes once the roster is sorted, and the id wins.
    HeroMainPanel& screen = open({.index = staleIndex, .heroId = Id64{0, 2}});
    EXPECT_EQ(screen.heroId(), (Id64{0, 2}));
    EXPECT_EQ(screen.strip()->getHeroInfo().id(), (Id64{0, 2}));
    EXPECT_EQ(screen.rosterIndex(), heroes.getHeroIndexById({0, 2}));

    // An id that the roster does not hold leads to the player, and the index beside it is not used
    // in its place.
    HeroMainPanel& gone = open({.index = 3, .heroId = Id64{0, 9}});
    EXPECT_EQ(gone.rosterIndex(), PLAYER_INDEX);
    EXPECT_TRUE(gone.strip()->getHeroInfo().isMe());
}

TEST_F(HeroScreen, RefusesTheTabsThatDoNotFitTheShownOne) {
    HeroMainPanel& screen = open();
    // The screen opens on the player, so this tab is refused for who is shown, while the next one
    // is refused because its system is locked. Neither refusal may move the shown tab.
    tap("升级");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("主角无法使用经验药水升级。"));
    tap("契约");
    EXPECT_THAT(shown.takeToasts(), ElementsAre(Util::getSystemOpenTip(CONTRACT_SYSTEM).value()));
    EXPECT_EQ(screen.tabName(), "info");
    tap("closeBtn");
    EXPECT_FALSE(HERO_MAIN_PANEL.isOpen());
    // The strip is a view of its own, so closing the panel has to take it down as well.
    EXPECT_FALSE(findView(Common::HeroInfoView::VIEW_NAME));
}

TEST_F(HeroScreen, AYoungHerosContractTabSaysWhatOpensItAsTheOtherLockedTabsDo) {
    player().level = 9;
    pushHeroes(hero(2, 100, "", RUZ, 9));
    HeroMainPanel& screen = open({.index = *heroes.getHeroIndexById({0, 2})});
    for (const char* tab : {"培养", "契约"}) {
        tap(tab);
        EXPECT_THAT(shown.takeToasts(), ElementsAre(HasSubstr("开启英雄"))) << tab;
        EXPECT_EQ(screen.tabName(), "info");
    }
}

// The refusal of a locked tab floats over the hero window, whose rows leave no lane clear of words for its whole rise:
// while it holds it stands in the gap between the hero's description and his skills, and only its fading rise crosses
// a line.
TEST_F(HeroScreen, ALockedTabsRefusalStandsClearOfTheWindowsWordsWhileItHolds) {
    // Replaces the recording prompts with the ones that draw, since the test needs a toast with a
    // place on screen.
    runtime().install<Prompts, ToolkitPrompts>();
    player().level = 9;
    pushHeroes(hero(2, 100, "", RUZ, 9));
    HERO_MAIN_PANEL.open({.index = *heroes.getHeroIndexById({0, 2})});
    step(1);
    // Gathered before the tap, so that the toast is not counted among the words it must keep clear
    // of.
    const test::Boxes words = test::wordsAndButtons(*HERO_MAIN_PANEL.find()->getLayer());
    // Makes sure that the skill text is really among the boxes; without it the check could pass
    // over a window with too few words.
    ASSERT_TRUE(std::ranges::any_of(words, [](const auto& thing) { return thing.first.starts_with("战斗开始时"); }));
    tap("培养");
    // Expecting more than zero keeps the check from passing when no toast was measured.
    EXPECT_GT(test::expectToastsClearOf(*this, words, 0.7), 0);
}

TEST_F(HeroScreen, KeepsTheShownTabForATabNameItDoesNotKnow) {
    HeroMainPanel& screen = open();
    sendStateEvent(HEROS_EVENT.HERO_CHANGE_TAB, std::string("nosuchtab"));
    step(1);
    EXPECT_EQ(screen.tabName(), "info");
    // The name alone would not reveal a switch that closed the old tab's view before failing to
    // find the new one.
    EXPECT_TRUE(DETAIL_VIEW.isOpen());
}

TEST_F(HeroScreen, DismissesASpareHeroAndTellsWhatItGave) {
    pushHeroes(hero(1, 100));
    open({.heroId = Id64{0, 1}});
    tap("解雇");
    EXPECT_THAT(shown.boxText(), AllOf(StartsWith("解雇后所选英雄消失，可获得"), EndsWith("魂力值，是否确定解雇？")));
    shown.answer(1);
    // The request goes out after the confirmation and names the hero by id.
    EXPECT_THAT(sentTexts<p17::cs_17002>(), ElementsAre("id { high: 0 low: 1 }"));

    // Five answers give four toasts, because result 9 has no text and stays silent. The soul in
    // the first toast is the count of its item, 50.
    for (const char* answer :
         {"result: 0 items { item_id { low: 16 } count: 50 }", "result: 1", "result: 2", "result: 3", "result: 9"}) {
        push<p17::sc_17006>(answer);
    }
    EXPECT_THAT(shown.takeToasts(),
                ElementsAre("解雇成功，获得了50魂力值。", "解雇失败，找不到这名英雄",
                            "出战中的英雄不能解雇，请先让其下阵", "英雄已签约其他英雄或被其他英雄签约"));
}

TEST_F(HeroScreen, KeepsTheProtagonistAndBoundOrPlacedHeroesFromDismissal) {
    // The owner 0_1 is the player's own id, so the label names the player and the dismiss button
    // is gone.
    pushHeroes(hero(1, 100, "contract_owner { high: 0 low: 1 }"));
    HeroMainPanel& screen = open({.heroId = Id64{0, 1}});
    EXPECT_TRUE(showsText("被小岚签约"));
    EXPECT_FALSE(showsText("解雇"));
    screen.gotoIndex(PLAYER_INDEX);
    EXPECT_FALSE(showsText("解雇"));
    EXPECT_TRUE(screen.strip()->getHeroInfo().isMe());
}

TEST_F(HeroScreen, TurnsTheContractTabWithTheShownHero) {
    openSystems({CONTRACT_SYSTEM});
    pushHeroes(hero(11, 300) + hero(12, 100, "contract_owner { high: 0 low: 11 }") +
               hero(13, 100, "contract_owner { high: 5 low: 0 }"));
    HeroMainPanel& screen = open({.heroId = Id64{0, 12}});
    tap("契约");
    EXPECT_EQ(screen.tabName(), "beContract");
    // The owner of the shown hero decides between the two contract tabs: 12 has one and gets
    // beContract, 11 holds a hero but has no owner and gets contract. The change comes with the
    // hero, without another tap on the tab.
    screen.gotoIndex(heroes.getHeroIndexById({0, 11}));
    EXPECT_EQ(screen.tabName(), "contract");
    screen.gotoIndex(heroes.getHeroIndexById({0, 12}));
    EXPECT_EQ(screen.tabName(), "beContract");
    // An owner with a low half of 0 binds no one, here as in the roster.
    screen.gotoIndex(heroes.getHeroIndexById({0, 13}));
    EXPECT_EQ(screen.tabName(), "contract");
    screen.gotoIndex(PLAYER_INDEX);
    EXPECT_EQ(screen.tabName(), "contract");
}

TEST_F(HeroScreen, ShowsAHiddenBoundHeroWhenOpenedOnItButLeavesItOutOfTheStrip) {
    player().setContractHeroNoShow(true);
    pushHeroes(hero(11, 300) + hero(12, 100, "contract_owner { high: 0 low: 1 }"));
    HeroMainPanel& screen = open({.heroId = Id64{0, 12}});
    EXPECT_EQ(screen.heroId(), (Id64{0, 12}));
    // The panel finds the hero in the roster, which still holds it, while the strip works on the
    // filtered list of the player and hero 11. The two therefore show different heroes here.
    EXPECT_EQ(screen.rosterIndex(), heroes.getHeroIndexById({0, 12}));
    // The strip has no head for it, and falls back to its first member.
    EXPECT_TRUE(screen.strip()->getHeroInfo().isMe());
    EXPECT_EQ(screen.strip()->memberCount(), 2);
}

TEST_F(HeroScreen, GivesTheGuideOnlyTheTargetsOfTheShownTab) {
    HeroMainPanel& screen = open();
    // The first number picks the kind of target and the text an entry within it. Index 6 is the
    // close button and needs no text; the indices in the loop give nothing while the attribute tab
    // is shown.
    EXPECT_EQ(screen.getGuideTargetByChildIndex({{1}, "6"}), fw::View::Targets{screen.getSystemOpenGuideTargets()[6]});
    EXPECT_EQ(screen.getGuideTargetByChildIndex({{6}}), fw::View::Targets{screen.getCloseBtn()});
    for (const int index : {2, 3, 4, 5, 7, 8, 9, 10, 11}) {
        EXPECT_THAT(screen.getGuideTargetByChildIndex({{index}, "1"}), IsEmpty()) << index;
    }
}

TEST_F(HeroScreen, OverABattleStandsOnItsTopLayerWithoutTheBackButton) {
    // The battle begins before the panel opens, so that the panel finds it running when it is
    // placed on a layer.
    beginBattle();
    HeroMainPanel& screen = open();
    EXPECT_TRUE(screen.getLayer()->isInside(*getFightLayerByName(FIGHT_TOP_LAYER)));
    EXPECT_FALSE(screen.child("bg/backBtn")->isVisible());
}

}  // namespace
}  // namespace gm::Hero
