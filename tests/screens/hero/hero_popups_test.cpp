/*
 * Exercises the small hero popups: where to get a hero, its portrait, the altar's heroes and the
 * contract boxes. Each is opened through its route with a template, a star or a contract, then
 * tapped, and the outcome is read from the open routes, the view names, the toasts and the events
 * sent.
 */
#include <gmock/gmock.h>

#include "model/hero/hero_events.h"
#include "pilot/driver/hand.h"
#include "screens/hero/all_hero_view.h"
#include "screens/hero/contract_rows.h"
#include "screens/hero/get_hero_view.h"
#include "screens/hero/hero_view_screens.h"

namespace gm {
namespace {

using namespace testing;
using Popups = test::HeroViewScreens;

TEST_F(Popups, TurnSourcesIntoLinks) {
    // A number in braces at the end makes the entry a link: {22} leaves the visible text and
    // becomes the 22 in 1_22. Entries without braces, the empty one included, pass through
    // unchanged.
    const std::pair<std::string, std::string> entries[] = {
        {"1星英雄召唤{22}", "@U@3@@1_22@1星英雄召唤@e#26"},
        {"碎片合成", "碎片合成"},
        {"", ""},
    };
    for (const auto& [entry, markup] : entries) EXPECT_EQ(GetHeroView::textConvert(entry), markup) << entry;
}

TEST_F(Popups, GetHeroClosesOnItsLinkAndBesideIt) {
    GET_HERO_VIEW.open({.templateId = GREY, .quality = 6});
    EXPECT_TRUE(showsText("橙色"));
    tap("英雄召唤");
    EXPECT_FALSE(GET_HERO_VIEW.isOpen());

    GET_HERO_VIEW.open({.templateId = GREY});
    pilot::tapAt({20, 20});
    EXPECT_FALSE(GET_HERO_VIEW.isOpen());
}

TEST_F(Popups, ThePortraitTurnsBackBeforeClosing) {
    // A template that does not exist must not open the view at all.
    HERO_DRAW_VIEW.open({.templateId = 999999});
    EXPECT_FALSE(HERO_DRAW_VIEW.isOpen());

    HERO_DRAW_VIEW.open({.templateId = GREY});
    step(0.1);
    tap("drawBg");
    // The tap starts the turn back, which is still running after 0.2 s and has closed the view by
    // 0.4 s.
    step(0.2);
    EXPECT_TRUE(HERO_DRAW_VIEW.isOpen());
    step(0.2);
    EXPECT_FALSE(HERO_DRAW_VIEW.isOpen());
}

TEST_F(Popups, TheAltarsHeroesOpenTheHeroScreenOrThePreview) {
    addHero(2, GREY);
    ALL_HERO_VIEW.open({.star = 1});
    EXPECT_TRUE(showsText("一星祭坛英雄"));
    // Eight heads make two rows of four.
    const auto& view = *fw::findView<Common::AllHeroView>();
    EXPECT_EQ(view.child("frameLayer/heroes")->findDescendant("head_601001")->position(), (pf::Vec2{75, 165}));
    EXPECT_EQ(view.child("frameLayer/heroes")->findDescendant("head_602001")->position(), (pf::Vec2{75, 55}));
    // The owned hero's head opens the hero screen over the list, while the head of one not owned,
    // below, opens the preview.
    tap("head_601002");
    EXPECT_THAT(viewNames(), AllOf(Contains("HeroMainPanel"), Contains("Common.AllHeroView")));
    HERO_MAIN_PANEL.close();
    step();
    tap("head_601003");
    EXPECT_THAT(viewNames(), ElementsAre("HeroInfoPanel", "Common.AllHeroView"));
}

TEST_F(Popups, TheContractDetailClosesOnAnyTap) {
    CONTRACT_DETAIL_VIEW.open({.contract = findContract(1, GREY)});
    EXPECT_TRUE(showsText("生命+600"));
    tap("LabelName");
    EXPECT_FALSE(CONTRACT_DETAIL_VIEW.isOpen());
}

TEST_F(Popups, GoingToTheHeroRaisesOrSummonsIt) {
    CONTRACT_GOTO_VIEW.open({.contract = findContract(1, GREY)});
    tap("ButtonGo");
    EXPECT_FALSE(CONTRACT_GOTO_VIEW.isOpen());
    EXPECT_THAT(shown.toasts, ElementsAre(HasSubstr("开启")));

    // With a hero id the button also asks the main panel to close, once, and leads to the hero
    // list instead of a toast.
    CONTRACT_GOTO_VIEW.open({.contract = findContract(1, GREY), .heroId = Id64{0, 2}});
    tap("ButtonGo");
    EXPECT_EQ(eventCount(HEROS_EVENT.CLOSE_MAIN_PANEL), 1);
    EXPECT_THAT(viewNames(), Contains("HeroListView"));
}

}  // namespace
}  // namespace gm
