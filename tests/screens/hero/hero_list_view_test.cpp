#include "screens/hero/hero_list_view.h"
#include "model/hero/hero_routes.h"
#include "platform/widgets/label.h"
#include "screens/hero/hero_main_panel.h"
#include "screens/hero/hero_screens.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr char EMPTY_NOTICE[] = "这一族还没有英雄，快去招募吧";

struct HeroList : test::HeroScreens {
    ListView& open(int race = 0) {
        HERO_LIST_VIEW.open({race});
        step(1);
        return *HERO_LIST_VIEW.find<ListView>();
    }
};

TEST_F(HeroList, ShowsANewPlayerAloneAmongTheHumansAndNoOneElsewhere) {
    ListView& list = open();
    EXPECT_TRUE(showsText("小岚"));
    EXPECT_FALSE(showsText(EMPTY_NOTICE));
    tap("人族");
    EXPECT_EQ(list.heroList().size(), 1u);
    EXPECT_TRUE(showsText("小岚"));
    for (const char* race : {"兽族", "水族", "龙族"}) {
        tap(race);
        EXPECT_TRUE(list.heroList().empty()) << race;
        EXPECT_TRUE(showsText(EMPTY_NOTICE)) << race;
    }
    // The count is of the slots that heroes take, and the protagonist takes none.
    EXPECT_THAT(texts(), IsSupersetOf({"英雄栏位", "0/50"}));

    tap("全部");
    tap("小岚");
    ASSERT_TRUE(HERO_MAIN_PANEL.isOpen());
    step(1);
    shown.takeToasts();
    tap("升级");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("主角无法使用经验药水升级。"));
}

TEST_F(HeroList, CardsNameWhoSignedAHeroAndTheBoxHidesTheSignedInTheRaceShown) {
    openSystems({1015});
    constexpr int RED_WOLF = 602003;  // a beast
    pushHeroes(hero(2, 300) + hero(3, 200, "contract_owner { high: 0 low: 1 }", RED_WOLF) +
               hero(4, 100, "contract_owner { high: 0 low: 2 }", RED_WOLF));
    ListView& list = open();
    // The protagonist's card has no cap and no contract; a signed hero names the player or the hero who holds it.
    EXPECT_THAT(texts(),
                IsSupersetOf<std::string>({fmt::format("Lv.{}", player().level.get()), "小岚  已签约", "ruz  已签约"}));

    tap("兽族");
    ASSERT_EQ(list.heroList().size(), 2u);
    EXPECT_EQ(list.heroList().front()->id, (Id64{0, 3}));
    tap("checkBoxHide");
    EXPECT_TRUE(list.heroList().empty());
    EXPECT_EQ(list.race(), 2);
    EXPECT_TRUE(showsText(EMPTY_NOTICE));
}

TEST_F(HeroList, OpensTheTouchedCardsHeroEvenAfterTheRosterChanged) {
    pushHeroes(hero(1, 100) + hero(2, 300));
    open();
    // The list does not follow roster pushes; the hero screen sorts hero 1 ahead of hero 2 as it opens.
    pushHeroes(hero(1, 900));
    tap("300");  // the card of hero 2, which still shows its old power
    const auto* screen = HERO_MAIN_PANEL.find<HeroMainPanel>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->heroId(), (Id64{0, 2}));
    EXPECT_FALSE(HERO_LIST_VIEW.isOpen());
}

TEST_F(HeroList, BackFromTheHeroScreenReopensTheRaceLastChosen) {
    open();
    tap("兽族");
    tap("closeBtn");
    HERO_MAIN_PANEL.open();
    step(1);
    tap("backBtn");
    step(1);
    EXPECT_EQ(HERO_LIST_VIEW.find<ListView>()->race(), 2);
    EXPECT_EQ(open().race(), 0);
}

TEST_F(HeroList, CountsHiddenHeroesAndRedensOnlyBeyondTheLimit) {
    player().setContractHeroNoShow(true);
    pushHeroes(hero(11, 100) + hero(12, 100, "contract_owner { high: 0 low: 11 }"));
    for (const auto& [limit, quality] : {std::pair(2, 1), std::pair(1, 6)}) {
        player().heroLimit = limit;
        ListView& list = open();
        EXPECT_EQ(list.heroList().size(), 2u);  // the protagonist and the unbound hero
        const auto count = list.child<pf::Label>("leftUpPanel/heroNum");
        EXPECT_EQ(count->text(), fmt::format("2/{}", limit));
        EXPECT_EQ(count->textColor(), Common::UIStyle::qualityColor(quality)) << limit;
    }
}

}  // namespace
}  // namespace gm::Hero
