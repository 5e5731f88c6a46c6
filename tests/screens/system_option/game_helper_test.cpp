/*
 * Drives the encyclopedia panel as a player would, through taps on visible words and text put into
 * its search box, and judges it by the page it then shows. A page is a pair of category and entry,
 * both taken from the panel itself. Every test starts from the panel that the fixture has just
 * opened. The search tests ask the search function for the expected pages where they can, so that
 * they check the walk through the results rather than a copied list.
 */
#include "model/system_option/system_option_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/edit_box.h"
#include "screens/system_option/game_helper_panel.h"
#include "screens/system_option/helper_search.h"
#include "support/app/town_test.h"
#include "tables/t_player_skill_template_table.h"
#include "tables/t_skill_template_table.h"

namespace gm {
namespace {

using GameHelper::Page;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct Encyclopedia : test::TownTest {
    Encyclopedia() {
        GAME_HELPER_PANEL.open();
        step(0.5);
    }

    // Looked up anew on each call and dereferenced, so the panel must be open.
    GameHelperPanel& view() { return *GAME_HELPER_PANEL.find<GameHelperPanel>(); }
    void typeText(const std::string& text) {
        view().getLayer()->findChild<pf::EditBox>("bg/inputBg/editBox")->setText(text);
    }
    Page search() {
        tap("搜索");
        step(0.2);
        // With no page shown this gives {0, 0} rather than reading an empty optional.
        return view().shownPage().value_or(Page{0, 0});
    }
};

TEST_F(Encyclopedia, OpensOnTheHeroRacesWithTheirTables) {
    EXPECT_EQ(view().shownPage(), (Page{2, 1}));
    EXPECT_TRUE(showsText("种族名称"));
    EXPECT_TRUE(showsText("1.人族"));
    EXPECT_FALSE(showsText("0.冒险者")) << "races 0 and 9 are left out of the table";
}

TEST_F(Encyclopedia, TheProtagonistSkillsShowTheLevelsThatOpenThem) {
    tap("主角技能");
    step(0.2);
    ASSERT_EQ(view().shownPage(), (Page{2, 2}));
    const auto skills = GameHelper::protagonistSkills();
    ASSERT_GE(skills.size(), 2U);
    // The level is read from the skill's own table row, so the test holds when the table's numbers
    // change.
    const auto* second = tables::find(&tables::PlayerSkillTemplate::id, skills[1]->id);
    ASSERT_TRUE(second);
    EXPECT_THAT(texts(), AllOf(Contains("1"), Contains(std::to_string(second->req_level))))
        << "the first opens at level 1 without a lookup";
    // Contains compares whole texts: the bare number passes the check above, and the same number
    // with its unit fails here.
    EXPECT_THAT(texts(), Not(Contains(std::to_string(second->req_level) + "级")));
}

TEST_F(Encyclopedia, FoldingACategoryKeepsThePageAndUnfoldingShowsItsFirstEntry) {
    tap("装备");
    step(0.2);
    EXPECT_EQ(view().shownPage(), (Page{3, 1}));
    EXPECT_TRUE(showsText("装备部位"));
    // Another category is open now, so this tap unfolds the heroes and shows entry 1; the next tap
    // on the same words folds them again.
    tap("英雄");
    step(0.2);
    EXPECT_EQ(view().shownPage(), (Page{2, 1}));
    EXPECT_TRUE(showsText("主角技能"));
    tap("英雄");
    step(0.2);
    EXPECT_EQ(view().shownPage(), (Page{2, 1})) << "folding leaves the page";
    EXPECT_FALSE(showsText("主角技能"));
    tap("资源");
    step(0.2);
    // This category is a page by itself, with entry 0 instead of a first entry.
    EXPECT_EQ(view().shownPage(), (Page{GameHelper::RESOURCE_CATEGORY, 0}));
}

TEST_F(Encyclopedia, TheSearchWalksItsResultsAndThenSearchesAgain) {
    const auto found = GameHelper::search("种族");
    ASSERT_GE(found.size(), 3U);
    typeText("种族");
    EXPECT_EQ(search(), found[0]);
    typeText("图腾");
    // The first press already used found[0]. With three results, presses two and three give
    // found[1] and found[2], and the fourth searches the new text.
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_EQ(search(), found[i]) << "a changed text that was not confirmed keeps the old results";
    EXPECT_EQ(search(), GameHelper::search("图腾").front()) << "then the new text is searched";
}

TEST_F(Encyclopedia, APageFoundLowInTheColumnIsScrolledIntoSight) {
    typeText("图腾");
    ASSERT_EQ(search(), (Page{1, 4}));
    const auto row = pilot::findOnScreen("60级以上");
    ASSERT_TRUE(row);
    // A row cut off by the column's edge would have a visible box smaller than its world box.
    EXPECT_EQ(pilot::visibleBox(*row), row->worldBox()) << "the chosen page's row is wholly in sight";
}

TEST_F(Encyclopedia, ARaceNameYieldsTheRacesEntryOnceForItsTextAndOnceForTheRace) {
    EXPECT_THAT(GameHelper::search("克制"), ElementsAre(Page{2, 1}, Page{2, 1})) << "a description, then no totem";
    EXPECT_THAT(GameHelper::search("神选者"), ElementsAre(Page{2, 1}, Page{4, 2})) << "race 9 is searched";
}

TEST_F(Encyclopedia, AnEmptyOrUnknownTextIsRefused) {
    tap("搜索");
    step(0.1);
    EXPECT_TRUE(showsText("请输入要查找的内容"));
    // Signs with a meaning in search patterns must count as plain text that is not found.
    typeText("(%");
    tap("搜索");
    step(0.1);
    EXPECT_TRUE(showsText("搜索的内容不存在"));
    // Neither refusal moves the panel from the page it opened on.
    EXPECT_EQ(view().shownPage(), (Page{2, 1}));
}

}  // namespace
}  // namespace gm
