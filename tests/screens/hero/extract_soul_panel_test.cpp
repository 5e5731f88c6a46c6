/*
 * Drives the panel that dismisses several heroes at once for soul, from a pushed roster through
 * ticks and the confirm box to the request and the server's answer. The fixture writes heroes as
 * protobuf text, pushes them, opens the panel and returns the live view. The delegate holds the
 * sorted list and its ticks by position from 0, while rows and cells on screen count from 1. Tests
 * therefore compare the delegate's flags with taps on cells, and depend on knowing the sort order.
 */
#include <gmock/gmock.h>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/check_box.h"
#include "protocol/p17.pb.h"
#include "screens/hero/hero_extract_soul_panel.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/hero_soul_item.h"
#include "ui/lists/circle_list_view.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int AIVY = 601003;

struct ExtractSoulPanel : test::HeroScreens {
    /// A spare hero of that quality; a star-1 quality-1 hero at level 10 yields 110 soul.
    static std::string spare(unsigned lowId, int quality, int level = 10, const std::string& more = {}) {
        // The text is one whole info entry, so calls can be joined with + into a roster. Doubled
        // braces come out as literal ones, and the extra text lands inside the entry, where it can
        // add fields such as a contract.
        return fmt::format(
            "info {{ id {{ high: 0 low: {} }} template_id: {} estimate: 100 is_in_team: true lv: {} star: 1 quality: "
            "{} {} }}",
            lowId, AIVY, level, quality, more);
    }

    // The roster goes in before the panel opens, so the panel starts with it. The reference points
    // into the open view and must not be used after a close.
    HeroExtractSoulPanel& open(const std::string& roster) {
        pushHeroes(roster);
        HERO_EXTRACT_SOUL_PANEL.open();
        step(1);
        return *fw::findView<HeroExtractSoulPanel>();
    }

    // With two heroes a row, list position p sits in row p / 2 + 1, cell p % 2 + 1. The cell
    // number goes into the path twice, as in cell2/backImg2.
    pf::Widget& cell(HeroExtractSoulPanel& panel, int row, int cell) {
        return *panel.listView().getItemByIndex(row)->child<pf::Widget>(fmt::format("cell{0}/backImg{0}", cell));
    }
    std::vector<bool> ticks(HeroExtractSoulPanel& panel) {
        std::vector<bool> flags;
        for (size_t i = 0; i < panel.delegate().list().size(); ++i) flags.push_back(panel.delegate().isSelected(i));
        return flags;
    }
};

TEST_F(ExtractSoulPanel, ListsOnlySpareHeroesLowestQualityFirstTwoARow) {
    HeroExtractSoulPanel& panel =
        open(spare(2, 3) + spare(3, 1) + spare(4, 5) + spare(5, 2) + spare(6, 1) +
             spare(7, 1, 10, "contract_owner { high: 0 low: 1 }") + spare(8, 1, 10, "contract { high: 0 low: 9 }"));
    // Position 0 still counts as spare, as hero 5 stays in the list; position 1 below takes hero 2
    // out of it.
    heroes.getHeroById({0, 5})->position = 0;
    std::vector<unsigned> order;
    for (const HeroPtr& hero : panel.delegate().list()) order.push_back(hero->id.low);
    EXPECT_THAT(order, ElementsAre(3, 6, 5, 2, 4));
    // Five heroes fill two rows and half of a third, whose second cell must be hidden and also
    // deaf to touches.
    EXPECT_EQ(panel.delegate().rowCount(), 3);
    EXPECT_FALSE(panel.listView().getItemByIndex(3)->child("cell2")->isVisible());
    EXPECT_FALSE(cell(panel, 3, 2).isTouchEnabled());

    // A hero on the line-up is left out too.
    heroes.getHeroById({0, 2})->position = 1;
    // The position was written straight into the hero, so the test itself has the delegate rebuild
    // its list.
    panel.delegate().collect();
    EXPECT_EQ(panel.delegate().list().size(), 4u);
}

TEST_F(ExtractSoulPanel, SelectAllTicksAHeroesQualityAndTheRosterClearsTicksButNotTheBoxes) {
    std::string roster;
    for (unsigned id = 2; id <= 12; ++id) roster += spare(id, id % 2 == 0 ? 1 : 2);  // six white, five green
    HeroExtractSoulPanel& panel = open(roster);
    // The sort puts the white heroes at positions 0 to 5 and the green ones at 6 to 10. Row 4,
    // cell 1 is position (4 - 1) * 2 = 6, the first green.
    pilot::tap(cell(panel, 4, 1));  // a green one by hand
    tap("allWhiteImg");
    // Ticking a whole quality adds to the ticks made by hand instead of replacing them.
    EXPECT_THAT(ticks(panel), ElementsAre(true, true, true, true, true, true, true, false, false, false, false));
    EXPECT_TRUE(panel.child<pf::CheckBox>("frame/allWhite")->isSelected());
    EXPECT_TRUE(showsText("+"));

    tap("allWhite");  // the box itself clears them, those ticked by hand too
    tap("allGreen");
    EXPECT_THAT(ticks(panel), ElementsAre(false, false, false, false, false, false, true, true, true, true, true));

    pushHeroes(roster);  // the roster's push tells the panel
    // Even an identical roster drops the ticks and blanks the soul sum, while the box keeps its
    // own state. A ticked box is thus no proof that heroes are selected.
    EXPECT_THAT(ticks(panel), Each(false));
    EXPECT_TRUE(panel.child<pf::CheckBox>("frame/allGreen")->isSelected());
    EXPECT_EQ(panel.child<pf::Label>("frame/soulAdd")->text(), "");
}

TEST_F(ExtractSoulPanel, TheConfirmBoxSpellsOutTheReturn) {
    // Badges are counts by level, with index 0 for level 1: {0, 1, 2} reads as one of level 2 and
    // two of level 3. Counts of zero are left out, soul comes last, and purple or orange heroes
    // add a second line.
    const std::vector<std::pair<DismissalReturn, std::string>> cases = {
        {{.soul = 320}, "解雇后所选英雄消失，可获得320魂力值，是否确定解雇？"},
        {{.soul = 50, .essence = 7, .badges = {0, 1, 2}},
         "解雇后所选英雄消失，可获得培养精华x7、2级徽章x1、3级徽章x2、50魂力值，是否确定解雇？"},
        {{.soul = 9, .badges = {3, 0, 1}}, "解雇后所选英雄消失，可获得1级徽章x3、3级徽章x1、9魂力值，是否确定解雇？"},
        {{.purple = 2, .orange = 1, .soul = 1},
         "解雇后所选英雄消失，可获得1魂力值，是否确定解雇？\n（所选英雄有2个紫色、1个橙色英雄）"},
        {{.orange = 1, .soul = 1}, "解雇后所选英雄消失，可获得1魂力值，是否确定解雇？\n（所选英雄有1个橙色英雄）"},
    };
    for (const auto& [gains, text] : cases) EXPECT_EQ(HeroExtractSoulPanel::confirmText(gains), text);
}

TEST_F(ExtractSoulPanel, DismissesTheTickedAndRollsTheSoulUp) {
    HeroExtractSoulPanel& panel = open(spare(2, 1) + spare(3, 4) + spare(4, 1));
    tap("fireBtn");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("请选择英雄"));
    // Sorted by quality the list is 2, 4, 3, so these cells are heroes 2 and 3. Hero 3, of quality
    // 4, is the purple one in the warning.
    pilot::tap(cell(panel, 1, 1));
    pilot::tap(cell(panel, 2, 1));
    tap("fireBtn");
    EXPECT_THAT(shown.boxText(), HasSubstr("（所选英雄有1个紫色英雄）"));
    shown.answer(1);
    EXPECT_THAT(sentTexts<p17::cs_17031>(), ElementsAre("ids { high: 0 low: 2 } ids { high: 0 low: 3 }"));

    push<p17::sc_17031>("ret: 4");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("所选英雄中有签约英雄"));
    // A refusal leaves the ticks as they were, so the player can correct the choice.
    EXPECT_THAT(ticks(panel), ElementsAre(true, false, true));

    player().setSoul(600);
    push<p17::sc_17031>(
        "ret: 0 items { item_id { high: 0 low: 16 } count: 600 } items { item_id { high: 0 low: 302999 } count: 3 }");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("解雇成功，获得了600魂力值。培养精华x3、"));
    // The first sample must fall strictly between 0 and 600, which shows that the number rolls;
    // the second finds it at rest on the player's soul.
    step(0.05);
    EXPECT_GT(panel.shownSoul(), 0);
    EXPECT_LT(panel.shownSoul(), 600);
    step(3);
    EXPECT_EQ(panel.shownSoul(), 600);
    player().setSoul(100);  // spent elsewhere: shown at once
    fw::sendStateEvent(GLOBAL_EVENT.CHARACTER_UPDATE_INFO);
    step(0.05);
    EXPECT_EQ(panel.shownSoul(), 100);
}

TEST_F(ExtractSoulPanel, RefusalsAndTheEmptyState) {
    open(spare(2, 1));
    for (const auto& [ret, text] :
         std::vector<std::pair<int, std::string>>{{3, "所选英雄中有上阵英雄"}, {5, "所选英雄中有正在打工的英雄"}}) {
        push<p17::sc_17031>(fmt::format("ret: {}", ret));
        EXPECT_THAT(shown.takeToasts(), ElementsAre(text));
    }
    // A result without a text of its own stays silent.
    push<p17::sc_17031>("ret: 9");
    EXPECT_TRUE(shown.takeToasts().empty());
    HERO_EXTRACT_SOUL_PANEL.close();
    step(1);

    // Reusing id 2 turns the one spare hero into a bound one. Pushes merge by id, so another id
    // would leave hero 2 listed.
    HeroExtractSoulPanel& empty = open(spare(2, 1, 10, "contract { high: 0 low: 9 }"));
    EXPECT_TRUE(empty.child("frame/tipLabel")->isVisible());
    EXPECT_FALSE(empty.child("frame/fireBtn")->isVisible());
    EXPECT_FALSE(empty.child("frame/allWhite")->isVisible());
}

TEST_F(ExtractSoulPanel, ALevelAboveItsCapShowsItselfAsTheCap) {
    // The number after the slash is the larger of cap and level: max(12, 20) gives 20, max(55, 20)
    // gives 55.
    HeroExtractSoulPanel& panel = open(spare(2, 1, 55) + spare(3, 1, 12));
    EXPECT_TRUE(showsText("Lv.55/55"));
    EXPECT_TRUE(showsText("Lv.12/20"));
    EXPECT_EQ(panel.getGuideTargetByChildIndex({.indexList = {1}, .param = std::to_string(AIVY)}).front().get(),
              &cell(panel, 1, 1));
}

}  // namespace
}  // namespace gm::Hero
