/*
 * Checks the armory's tab of free heroes: which can be claimed, what a claim sends, and where the
 * link leads. The player's level and power are set before the tab opens, and the server's lists of
 * claimed heroes are laid over the states that follow from them.
 */
#include "model/armory/armory_routes.h"
#include "protocol/p39.pb.h"
#include "screens/armory/armory_hero_icon.h"
#include "screens/armory/armory_view.h"
#include "screens/armory/give_hero_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;
using Armory::UiArmoryHeroIcon;

struct FreeHeroes : test::TownTest {
    FreeHeroes() {
        player().level = 45;
        player().teamEstimate = 16000;
        openAllSystems();
    }

    Armory::GiveHeroView& open() {
        ARMORY_VIEW.open({.openId = ARMORY::ACTIVITY_ID::GIVE_HERO});
        step(1);
        return *dynamic_cast<Armory::GiveHeroView*>(findView("Armory.GiveHeroView"));
    }

    // Gives the states in table order: 0 for needs not met, 1 for ready to claim, 2 for claimed.
    std::vector<int> states(const Armory::GiveHeroView& tab) {
        std::vector<int> shown;
        for (const auto& icon : tab.icons()) shown.push_back(icon->armoryState());
        return shown;
    }
};

TEST_F(FreeHeroes, EachHeroShowsWhatClaimingItNeedsAndClaimedOnesStayClaimed) {
    auto& tab = open();
    // In table order: levels 11, 24, 40, 45, 48, ... and powers up to 15500 are met by level 45 and power 16000.
    EXPECT_THAT(states(tab), ElementsAre(1, 1, 1, 1, 0, 0, 0, 0));
    push<p39::sc_39000>("id_list: 1 id_list: 7");
    EXPECT_THAT(states(tab), ElementsAre(2, 2, 1, 1, 0, 0, 0, 0));
    step(1);
    EXPECT_EQ(tab.selectedPosition(), 3);  // the first that can be claimed

    // This list leaves out id 1, yet the first icon stays claimed: a later list adds to the claims
    // and takes none back.
    push<p39::sc_39000>("id_list: 7");
    EXPECT_EQ(tab.icons()[0]->armoryState(), UiArmoryHeroIcon::HAS_GET);
}

TEST_F(FreeHeroes, TheClaimButtonSendsTheIndexAndTheAnswerSaysWhy) {
    auto& tab = open();
    tab.getHeroBtn(2)->activate();
    EXPECT_THAT(sentTexts<p39::cs_39001>(), ElementsAre("id: 2"));
    push<p39::sc_39001>("ret: 4 id: 2");
    step(0.2);
    EXPECT_TRUE(showsText("已经领取过了"));
    // An index without a hero gives null, not an error.
    EXPECT_EQ(tab.getHeroBtn(99), nullptr);
}

TEST_F(FreeHeroes, TheLinkGoesToTheFirstCategory) {
    open();
    tap("前去获取");
    step(1);
    EXPECT_EQ(ARMORY_VIEW.find<Armory::ArmoryView>()->selectedActivity(), ARMORY::ACTIVITY_ID::HERO_CALL);
    EXPECT_EQ(findView("Armory.GiveHeroView"), nullptr);
}

}  // namespace
}  // namespace gm
