/*
 * Drives the hero screens as a player does, by tapping labels and widgets by name, and checks
 * which views open and close and what the hero data says afterwards. The fixture lends the three
 * tests its helpers: a tap at the middle of a widget or of a part of a contract row, the state of
 * a row, and the way to the protagonist's panel. Each test signs in for itself and then runs as
 * one chain, where a step starts from the screen that the one before it left, so steps cannot be
 * moved singly.
 */
#include "support/app/journey.h"

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/list_view.h"
#include "screens/hero/contract_view.h"
#include "screens/hero/hero_info_panel.h"
#include "screens/hero/pal_tip.h"

namespace gm {
namespace {

using namespace testing;
using Hero::CONSTRACTSTATE;

struct HeroViewsJourney : test::Journey {
    static Hero::HeroDataProxy& heroes() { return fw::getDataProxy<Hero::HeroDataProxy>(); }

    /// Taps the middle of a widget that the screen shows.
    void touch(std::string_view what) {
        const pf::Rect box = pilot::findOnScreen(what)->worldBox();
        // Half the size is added to the corner: a box at (100, 40) of 60 by 20 is tapped at (130,
        // 50).
        pilot::tapAt(box.origin() + box.size().center());
        step(0.5);
    }

    // Rows count from 1 and the list's items from 0, so row 1 is item 0. The part is sought inside
    // that item alone, so the same name in another row is not hit. The contract view must be open.
    void touchRow(int row, std::string_view part) {
        const auto list = fw::findView<Hero::ContractView>()->child<pf::ListView>("frame/ListViewContract");
        const pf::Rect box = list->item(row - 1)->findChild(std::string(part))->worldBox();
        pilot::tapAt(box.origin() + box.size().center());
        step(0.5);
    }

    // Reads the state from the view's data, not from its widgets, with rows counted from 1 as in
    // touchRow.
    CONSTRACTSTATE rowState(int row) const {
        return fw::findView<Hero::ContractView>()->rows().at(static_cast<size_t>(row - 1)).state;
    }

    // Needs a signed-in player: the list entry is found by the character's own name, which makes
    // the panel open on the protagonist.
    void openHeroScreen() {
        tap("英雄");
        awaitView(HERO_LIST_VIEW.name);
        step(1);
        tap(Util::getCharacterVO().name);
        awaitView(HERO_MAIN_PANEL.name);
        step(1);
    }
};

TEST_F(HeroViewsJourney, BrowsesTheCatalogueAndThePreview) {
    signIn("demo");
    step(1);
    tap("英雄");
    awaitView(HERO_LIST_VIEW.name);
    tap("图鉴");
    awaitView(HERO_PREVIEW_PANEL.name);
    step(1);
    tap("兽族");
    touch("head_602001");
    awaitView(HERO_INFO_PANEL.name);
    auto& preview = *fw::findView<HeroInfoPanel>();
    EXPECT_EQ(preview.currentTemplateId(), 602001);
    tap("nextBtn");
    EXPECT_EQ(preview.currentTemplateId(), 602002);
    tap("preBtn");
    touch("bg/main/bg/skill1");  // a skill of the template opens its tip
    awaitView(SKILL_TIPS_VIEW.name);
    // A tap near the corner, away from the tip, is what dismisses it.
    pilot::tapAt({20, 20});
    step(0.5);
    EXPECT_FALSE(SKILL_TIPS_VIEW.isOpen());

    tap("contactBtn");
    EXPECT_EQ(preview.visibleType(), HeroInfoPanel::VISIBLE_TYPE::CONTRACT);
    step(0.5);
    touch("bg/contract/bg/contractListView/contractItem/ImageHeadBg");
    awaitView(CONTRACT_DETAIL_VIEW.name);
    touch("LabelName");
    EXPECT_FALSE(CONTRACT_DETAIL_VIEW.isOpen());
    tap("detailBtn");
    EXPECT_EQ(preview.visibleType(), HeroInfoPanel::VISIBLE_TYPE::DETAIL);
    step(0.5);
    tap("detailBtn");
    step(0.5);

    tap("getBtn");
    awaitView(GET_HERO_VIEW.name);
    tap("英雄召唤");
    EXPECT_FALSE(GET_HERO_VIEW.isOpen());
    step(1);
    // Clears whatever the summoning left open, so that the info panel can be touched again. The
    // preview panel is not among the views spared, so backBtn must bring it up even if it was
    // closed here.
    for (const auto& view : fw::openViews()) {
        if (view->name() != HERO_INFO_PANEL.name && view->name() != fw::MAIN_VIEW_NAME &&
            view->name() != fw::SCENE_VIEW_NAME && view->name().find("Chat") == std::string::npos &&
            view->name() != HERO_LIST_VIEW.name) {
            view->closeView();
        }
    }
    step(0.5);
    touch("drawImg");
    awaitView(HERO_DRAW_VIEW.name);
    step(0.5);
    touch("drawBg");
    step(0.5);
    EXPECT_FALSE(HERO_DRAW_VIEW.isOpen());
    tap("backBtn");
    awaitView(HERO_PREVIEW_PANEL.name);
    EXPECT_TRUE(pilot::showsText("狼人卫士"));
}

TEST_F(HeroViewsJourney, CancelsSignsAndReplacesTheProtagonistsContracts) {
    signIn("demo");
    step(1);
    openHeroScreen();
    tap("契约");
    awaitView(Hero::CONTRACT_VIEW.name);
    // Everything below starts from a contract held in row 1, so the test stops here without one.
    ASSERT_EQ(rowState(1), CONSTRACTSTATE::ISCONSTRACT);

    touchRow(1, "labelClick");
    awaitView(HERO_CONTRACT_LIST_VIEW.name);
    step(1);
    tap("解约");
    awaitText("解约成功！");
    step(1);
    EXPECT_EQ(rowState(1), CONSTRACTSTATE::CANSIGNIN);

    // A row that is free to sign is entered by ImageAdd, while a bound one was entered by
    // labelClick.
    touchRow(1, "ImageAdd");
    awaitView(HERO_CONTRACT_LIST_VIEW.name);
    step(1);
    tap("签约");
    await("the contract holds again", [this] { return rowState(1) == CONSTRACTSTATE::ISCONSTRACT; });
    step(2);

    // Replacing with a hero that another holds asks first.
    touchRow(1, "labelClick");
    awaitView(HERO_CONTRACT_LIST_VIEW.name);
    step(1);
    tap("ruz  已签约");
    tap("更换");
    tap("btn_ok");
    // The size is tested before front() is called, since front() on an empty list is undefined.
    await("the new hero is bound", [this] {
        return rowState(1) == CONSTRACTSTATE::ISCONSTRACT && Util::getCharacterVO().contractList.size() == 1 &&
               heroes().getHeroById(Util::getCharacterVO().contractList.front())->contractOwner ==
                   PLAYER_AS_CONTRACT_OWNER;
    });

    // A contract without a hero leads to where one is found.
    for (int row = 2; row <= std::ssize(fw::findView<Hero::ContractView>()->rows()); ++row) {
        // Row 1 was bound just above, so the search starts at 2, and the first row without a hero
        // is enough. If no row is in that state, nothing is tapped.
        if (rowState(row) != CONSTRACTSTATE::NOHERO) continue;
        touchRow(row, "labelClick");
        awaitView(GET_HERO_VIEW.name);
        pilot::tapAt({20, 20});
        step(0.5);
        break;
    }
    touchRow(1, "ImageHeadBg");
    awaitView(CONTRACT_DETAIL_VIEW.name);
    touch("LabelName");
}

TEST_F(HeroViewsJourney, ShowsABoundHerosHolderAndAPartnersTip) {
    signIn("demo");
    step(1);
    openHeroScreen();
    // Gives the first hero that the player holds by contract, or an empty pointer, which the
    // assertion below catches before its id is read.
    const HeroPtr bound = [] {
        for (const HeroPtr& hero : heroes().getHeroListByRace()) {
            if (hero->contractOwner == PLAYER_AS_CONTRACT_OWNER) return hero;
        }
        return HeroPtr();
    }();
    ASSERT_TRUE(bound);
    // The panel stands on the protagonist, so it is closed and opened afresh with the bound hero's
    // id.
    HERO_MAIN_PANEL.close();
    step(0.5);
    HERO_MAIN_PANEL.open({.tabName = "info", .heroId = bound->id});
    step(1);
    // The same tab shows another view for a bound hero: the one that names his holder, whose
    // picture then leads to the holder's own contracts.
    tap("契约");
    awaitView(Hero::BE_CONTRACT_VIEW.name);
    EXPECT_TRUE(pilot::showsText(Util::getCharacterVO().name));
    tap("ImageOwner");
    awaitView(Hero::CONTRACT_VIEW.name);

    tap("属性");
    awaitView(Hero::DETAIL_VIEW.name);
    // Pal information is kept by template, so the first hero whose template has some will do for
    // the tip.
    const HeroPtr partner = [] {
        for (const HeroPtr& hero : heroes().getHeroListByRace()) {
            if (heroes().getHeroPalInfo(hero->templateId)) return hero;
        }
        return HeroPtr();
    }();
    ASSERT_TRUE(partner);
    // The event takes a place among the heroes, not an id, hence the lookup.
    sendStateEvent(HEROS_EVENT.GOTO_HERO_INDEX, *heroes().getHeroIndexById(partner->id));
    step(0.5);
    tap("palLable");
    EXPECT_TRUE(Hero::PalTip::getInstance().isShown());
    pilot::tapAt({20, 20});
    EXPECT_FALSE(Hero::PalTip::getInstance().isShown());
    // The tap that dismisses the tip must leave the panel beneath it open.
    EXPECT_TRUE(HERO_MAIN_PANEL.isOpen());

    sendStateEvent(HEROS_EVENT.GOTO_HERO_INDEX, Hero::PLAYER_INDEX);
    step(0.5);
    tap("skillRightBtn");
    tap("skillLeftBtn");
    touch("frame/skillPanel/skill1");
    // The skill's popup only informs from here: the skill bar's buttons are the skill tab's.
    awaitView("SkillFitView");
    awaitText("技能描述");
    EXPECT_FALSE(pilot::showsText("携带"));
}

}  // namespace
}  // namespace gm
