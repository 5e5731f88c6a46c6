/*
 * Drives the hero exchange, both as a tab of the hotel's main screen and as the list that opens by
 * itself. The player's level of 30 decides which stars open, which rows are listed and which cards
 * carry a button. Tests that need their own offers write the table before opening a screen. An
 * exchange takes a tap on the card and then an answer to the box, and only the first answer sends
 * cs_17200.
 */
#include <fmt/core.h>

#include "model/core/route.h"
#include "model/hero/hero_routes.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "screens/hotel/exchange_hero_view.h"
#include "screens/hotel/hotel_main_view.h"
#include "screens/hotel/hotel_tab_view.h"
#include "support/app/town_test.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

using namespace testing;

struct HeroExchange : test::TownTest {
    HeroExchange() {
        player().level = 30;
        openAllSystems();
    }

    // In the options the tests pass, the second number is the star: {2, 1} opens the exchange at
    // one star.
    HotelMainView& open(ViewOptions options = {}) {
        openView(HOTEL_MAIN_VIEW.name, options);
        step(1.5);
        return *HOTEL_MAIN_VIEW.find<HotelMainView>();
    }
};

TEST_F(HeroExchange, AStarAboveTheLevelStaysClosed) {
    auto& screen = open({2, 1});
    // The next star needs level 40, so the player of level 30 gets the notice and the screen keeps
    // star 1.
    tap("right");
    step(0.2);
    EXPECT_TRUE(showsText("40级开启"));
    EXPECT_EQ(screen.tab()->star(), 1);
}

TEST_F(HeroExchange, TheListReadsNoMoreThan999Rows) {
    std::string table = "id\tpartner_id\tquality\tshow_limit\tadd_limit\titem_cost\tcost_num\n";
    for (int id = 1; id <= 1000; ++id) {
        const int level = id < 1000 ? 40 : 1;  // only the row past the 999th is listed at level 30
        // The second pair of show_limit holds the level from which a row is listed: row 1 reads
        // [[_,0],[_,40]] and row 1000 reads [[_,0],[_,1]].
        table += fmt::format("{}\t601002\t4\t[[_,0],[_,{}]]\t[[_,0],[_,1]]\t306001\t3\n", id, level);
    }
    writeFile("res/tables/t_partner_summon_shop_table.tsv", table);
    EXCHANGE_HERO_VIEW.open();
    step(1);
    // Had row 1000 been read, it would stand here alone, since the 999 before it are hidden at
    // level 30.
    EXPECT_TRUE(EXCHANGE_HERO_VIEW.find<ExchangeHero::ExchangeHeroView>()->shown().empty());
}

TEST_F(HeroExchange, AConfirmedCardAsksForItsOffer) {
    open({2, 1});
    tap("exchange_1/card/exchange");
    step(0.1);
    EXPECT_TRUE(showsText("兑换[格雷]？"));
    // Answer 2 declines and answer 1 agrees. The count is checked in between, so the single
    // request at the end belongs to the second tap.
    answerBox(2);
    EXPECT_TRUE(sentTexts<p17::cs_17200>().empty());
    tap("exchange_1/card/exchange");
    answerBox(1);
    EXPECT_THAT(sentTexts<p17::cs_17200>(), ElementsAre("exchange_id: 1"));
}

TEST_F(HeroExchange, AButtonLooksReadyOnlyWhenTheBadgesCoverItsPrice) {
    static constexpr int BADGE = 306001;  // one-star badges; the first card costs 3
    const auto badges = [this](int amount) {
        // Each push names the same item id, low 9, so a new amount takes the place of the old one
        // instead of adding a second stack.
        push<p14::sc_14000>(fmt::format(
            "item_lists {{ id {{ low: 9 }} template_id: {} amount: {} bag_type: 1 is_exist: 1 }}", BADGE, amount));
    };
    const auto button = [] { return pilot::findOnScreen("exchange_1/card/exchange"); };
    // The first amount arrives before the screen opens and tests how the card is built; the later
    // ones arrive with it open and test how it is refreshed.
    badges(2);
    open({2, 1});
    EXPECT_TRUE(button()->isGrey());
    tap("exchange_1/card/exchange");
    step(0.1);
    EXPECT_TRUE(showsText("兑换[格雷]？")) << "it may still ask, and hear the server's refusal";
    answerBox(2);
    badges(3);
    step(0.1);
    EXPECT_FALSE(button()->isGrey()) << "the bag's update, the screen still open";
    badges(2);
    step(0.1);
    EXPECT_TRUE(button()->isGrey()) << "three were spent on another card";
}

TEST_F(HeroExchange, ACardsModelShowsItsHero) {
    open({2, 1});
    tap("exchange_1/card/area");
    step(0.5);
    EXPECT_TRUE(HERO_INFO_PANEL.isOpen());
    EXPECT_TRUE(showsText("格雷"));
}

TEST_F(HeroExchange, AStarWithoutAnAltarOpensTheHighestOpenOne) {
    // One star above the range, zero and a negative one: each must end on the highest open altar.
    for (const int star : {99, 0, -4}) {
        auto& screen = open({2, star});
        EXPECT_EQ(screen.star(), fw::getDataProxy<HotelDataProxy>().getAltarPageNum()) << star;
    }
}

/// The requirement line names the level, red when the level is short, green when only the honour is.
TEST_F(HeroExchange, AShortRequirementNamesTheLevelInItsColour) {
    // add_limit holds the honour and then the level. The first card asks for 500 and 4, so at
    // level 30 the honour alone is short and the line takes style 13. The second asks for 0 and
    // 50, so the level is short and the line takes style 11.
    writeFile("res/tables/t_partner_summon_shop_table.tsv",
              "id\tpartner_id\tquality\tshow_limit\tadd_limit\titem_cost\tcost_num\n"
              "1\t601002\t4\t[[_,0],[_,1]]\t[[_,500],[_,4]]\t306001\t3\n"
              "2\t601007\t4\t[[_,0],[_,1]]\t[[_,0],[_,50]]\t306001\t3\n");
    open({2, 1});
    for (const auto& [card, style] : {std::pair{"exchange_1", 13}, std::pair{"exchange_2", 11}}) {
        const auto need = pilot::findOnScreen(std::string(card) + "/card/need");
        ASSERT_TRUE(need) << card;
        // The colour belongs to the label, not to the node that the search returns. The cast is
        // unchecked, so the node named "need" has to be a label.
        const auto& label = static_cast<const pf::Label&>(*need);
        // Making one side a std::string compares the characters; two plain pointers would compare
        // addresses.
        EXPECT_EQ(label.text(), card == std::string("exchange_1") ? "等级需求：4" : "等级需求：50");
        EXPECT_EQ(label.textColor(), Util::colorWithId(style)) << card;
        EXPECT_FALSE(pilot::findOnScreen(std::string(card) + "/card/exchange")) << card;
    }
}

/// Offers whose requirements do not rise from row to row: each card is judged by its own.
struct ExchangeList : HeroExchange {
    // The base has set level 30 by now, and the table is written before a test opens the list. Row
    // 2 is listed but asks for level 50, row 3 below it asks for level 1, and row 4 is not listed
    // before level 40.
    ExchangeList() {
        writeFile("res/tables/t_partner_summon_shop_table.tsv",
                  "id\tpartner_id\tquality\tshow_limit\tadd_limit\titem_cost\tcost_num\n"
                  "1\t601002\t4\t[[_,0],[_,1]]\t[[_,0],[_,1]]\t306001\t3\n"
                  "2\t602001\t4\t[[_,0],[_,1]]\t[[_,0],[_,50]]\t306001\t3\n"
                  "3\t602002\t4\t[[_,0],[_,1]]\t[[_,0],[_,1]]\t306001\t3\n"
                  "4\t602008\t4\t[[_,0],[_,40]]\t[[_,0],[_,40]]\t306001\t3\n");
    }
};

TEST_F(ExchangeList, EachCardOffersItsExchangeByItsOwnRequirement) {
    EXCHANGE_HERO_VIEW.open();
    step(1);
    const auto* view = EXCHANGE_HERO_VIEW.find<ExchangeHero::ExchangeHeroView>();
    ASSERT_EQ(view->shown().size(), 3u);  // level 30 does not see the offer for level 40
    // Row 3 keeps its button although row 2 above it has none, which a search that stopped at the
    // first unmet requirement would get wrong.
    EXPECT_TRUE(pilot::findOnScreen("offer_3/card/exchange"));
    EXPECT_FALSE(pilot::findOnScreen("offer_2/card/exchange"));
    EXPECT_TRUE(showsText("等级要求："));

    tap("offer_3/card/exchange");
    step(0.1);
    EXPECT_TRUE(showsText("兑换英雄["));
    answerBox(2);
    EXPECT_TRUE(sentTexts<p17::cs_17200>().empty());
    tap("offer_3/card/exchange");
    answerBox(1);
    // The request carries the id from the table's row.
    EXPECT_THAT(sentTexts<p17::cs_17200>(), ElementsAre("exchange_id: 3"));
}

}  // namespace
}  // namespace gm
