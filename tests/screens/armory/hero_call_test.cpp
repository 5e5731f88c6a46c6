/*
 * Plays the hero summoning tab and the view of its results from the outside: server messages set
 * free draws, stones and results, buttons are tapped by name, and the tests compare prompts,
 * labels and the requests sent. A paid draw goes through a box that names the price, and its
 * request leaves only after answer 1. A pushed result opens the award view, whose hero popups must
 * be dismissed before the buttons for another draw appear. Steps of simulated time let views,
 * rolls and scrolling settle in between.
 */
#include "screens/armory/hero_call.h"

#include <fmt/format.h>

#include "model/armory/armory_routes.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_events.h"
#include "model/hotel/hotel_routes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p32.pb.h"
#include "screens/armory/armory_view.h"
#include "screens/armory/tile_strip.h"
#include "screens/hotel/extract_award_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;

struct HeroCallScreens : test::TownTest {
    HeroCallScreens() {
        // A test about a newcomer or a locked altar lowers this level before it opens the board.
        player().level = 60;
        player().boundDiamond = 20000;
        openAllSystems();
    }

    void openBoard(std::optional<int> star = std::nullopt) {
        // Without a star the choice of altar is left to the board, so the free-draw test matches
        // only the summon type of its request.
        ARMORY_VIEW.open({.altarStar = star});
        step(1);
    }

    /// What the open tab shows in a label of its own.
    std::string shown(std::string_view path) {
        // A path reads one label of this tab, where showsText() would be content with the same
        // words elsewhere on the screen. The tab must be open, as the view is used as soon as it
        // is found.
        return dynamic_cast<fw::View*>(findView("Armory.HeroCall"))->child<pf::Label>(path)->text();
    }

    HotelDataProxy& hotel = fw::getDataProxy<HotelDataProxy>();
};

TEST_F(HeroCallScreens, AnActivityOutOfReachSaysWhichAndOpensOnSummoning) {
    ARMORY_VIEW.open({.openId = 999});
    EXPECT_TRUE(showsText("等级未达到或活动未开启！openId = 999"));
    step(1);
    EXPECT_EQ(ARMORY_VIEW.find<Armory::ArmoryView>()->selectedActivity(), ARMORY::ACTIVITY_ID::HERO_CALL);
}

TEST_F(HeroCallScreens, TheBoardOpensOnSummoningAndAFreeDrawGoesWithoutABox) {
    push<p17::sc_17102>("free_times: 1");
    openBoard();
    EXPECT_EQ(ARMORY_VIEW.find<Armory::ArmoryView>()->selectedActivity(), ARMORY::ACTIVITY_ID::HERO_CALL);
    tap("call_once");
    EXPECT_FALSE(isBoxOpen());
    EXPECT_THAT(sentTexts<p17::cs_17100>(), ElementsAre(HasSubstr("summon_type: ST_ONCE")));
}

// The first draw that the guide asks of a newcomer is the day's free one, and the tab says so beside the price.
TEST_F(HeroCallScreens, ANewcomerSeesTheFreeDrawBesideThePrice) {
    player().level = 3;
    push<p17::sc_17102>("free_times: 1");
    openBoard(1);
    EXPECT_EQ(shown("call/once/price"), "250");
    EXPECT_EQ(shown("call/once/free_caption"), "今日免费：");
    EXPECT_EQ(shown("call/once/free_count"), "1");
}

TEST_F(HeroCallScreens, PaidDrawsAskFirstAndCancelSendsNothing) {
    openBoard(1);
    tap("call_once");
    step(0.1);
    EXPECT_TRUE(showsText("是否花费250个绑定水晶进行1次召唤？"));
    // Answer 2 is the box's cancel and answer 1 its consent.
    answerBox(2);
    EXPECT_TRUE(sentTexts<p17::cs_17100>().empty());

    tap("call_gold");
    step(0.1);
    EXPECT_TRUE(showsText("是否花费1250000个交易金币进行12次召唤？必出一个紫色英雄"));
    answerBox(1);
    EXPECT_THAT(sentTexts<p17::cs_17100>(), ElementsAre("altar_star: 1 summon_type: ST_BATCH_GOLD"));
}

// Each stone stands for one single draw's price inside a batch, and ten pay for all of it; the altar's discount (half,
// at star 1 here) applies to what crystals still pay.
TEST_F(HeroCallScreens, StonesPayTheirShareOfADraw) {
    // At star 1 a single draw costs 250 crystals and a batch 2500 before the discount. Three
    // stones take off 750, which leaves 1750, and half of that is the 875 asked. Trade gold has no
    // discount: nine stones of 125000 leave 125000 of 1250000, and the tenth leaves no gold to ask
    // for.
    const struct {
        const char* button;
        int stones;
        const char* asked;
    } cases[] = {
        {"call_once", 1, "是否花费1个一星灵魂石进行1次召唤？"},
        {"call_batch", 3, "是否花费875（原价：1750）个绑定水晶和3个一星灵魂石进行12次召唤？"},
        {"call_gold", 9, "是否花费125000个交易金币和9个一星灵魂石进行12次召唤？"},
        {"call_gold", 10, "是否花费10个一星灵魂石进行12次召唤？"},
    };
    openBoard(1);
    for (const auto& [button, stones, asked] : cases) {
        SCOPED_TRACE(std::string(button) + " with " + std::to_string(stones));
        // The item id stays the same, so each push sets the stack's amount and does not add to it:
        // the second case must see 3 stones, not 4.
        push<p14::sc_14000>(
            fmt::format("item_lists {{ id {{ low: 9 }} template_id: 308001 amount: {} bag_type: 1 is_exist: 1 "
                        "quality: 4 }}",
                        stones));
        tap(button);
        step(0.1);
        EXPECT_TRUE(showsText(asked));
        // Each box is declined, which lets the last line prove that asking alone sends nothing.
        answerBox(2);
        step(1);
    }
    EXPECT_TRUE(sentTexts<p17::cs_17100>().empty());
}

// The stone count is grouped by thousands when the tab opens and on bag changes, and written plain on a star change.
// Beside a discounted price the full one is struck through, across its own text; the single draw, which the discount
// leaves alone, shows its price plain.
TEST_F(HeroCallScreens, TheFullPriceIsStruckThroughBesideItsDiscount) {
    openBoard(2);
    const auto& tab = *dynamic_cast<fw::View*>(findView("Armory.HeroCall"));
    const auto struck = [&](std::string_view path) {
        // A missing strike line and a hidden one both count as not struck.
        const auto line = tab.child<pf::Label>(path)->childByName("strike");
        return line && line->isShown();
    };
    ASSERT_TRUE(struck("call/batch/price"));
    EXPECT_FALSE(struck("call/once/price"));
    const auto price = tab.child<pf::Label>("call/batch/price");
    const pf::Rect text = price->worldBox(), across = price->childByName("strike")->worldBox();
    // The line is measured against the text and not the label's box, which may be wider than its
    // words.
    EXPECT_NEAR(across.width, price->textSize().width, 1);
    EXPECT_GE(across.x, text.x - 1);
    EXPECT_NEAR(across.center().y, text.center().y, 2);
}

TEST_F(HeroCallScreens, TheStoneCountIsPlainAfterAStarChange) {
    const auto stones = [this](int amount) {
        push<p14::sc_14000>(
            fmt::format("item_lists {{ id {{ low: 9 }} template_id: 308001 amount: {} bag_type: 1 is_exist: 1 "
                        "quality: 4 }}",
                        amount));
    };
    stones(1234);
    openBoard(1);
    EXPECT_EQ(shown("call/purse/stone_count"), "1,234");
    // A tap on a tile writes the count anew even for the altar the board was opened on, and this
    // path puts in no separator; the bag change below brings it back without reopening the tab.
    tap("tile1/bg");
    EXPECT_EQ(shown("call/purse/stone_count"), "1234");
    stones(2345);
    EXPECT_EQ(shown("call/purse/stone_count"), "2,345");
}

TEST_F(HeroCallScreens, AStarBelowOneCountsAsNone) {
    openBoard(-4);
    EXPECT_FALSE(showsText("开启-4星召唤"));
    tap("call_gold");
    answerBox(1);
    // The request must carry the altar that the proxy names, so a star of -4 reaches neither the
    // server nor the caption.
    EXPECT_THAT(sentTexts<p17::cs_17100>(),
                ElementsAre(HasSubstr("altar_star: " + std::to_string(hotel.getAltarPageNum()))));
}

TEST_F(HeroCallScreens, TheLuckRollFollowsTheLatestTarget) {
    openBoard();
    player().luckPoint = 600;
    sendStateEvent(HOTEL_EVENT.ADD_LUCK_POINT);
    // So short a step leaves the roll to 600 under way when the target becomes 900. A roll that
    // went on to its old target could leave 600 in the label after the two seconds.
    step(0.05);
    player().luckPoint = 900;
    sendStateEvent(HOTEL_EVENT.ADD_LUCK_POINT);
    step(2);
    EXPECT_EQ(shown("call/luck/luck"), "900");
}

TEST_F(HeroCallScreens, TheTileStripStaysWithinItsEnds) {
    openBoard(1);
    auto* tab = dynamic_cast<fw::View*>(findView("Armory.HeroCall"));
    const auto strip = tab->child<pf::ScrollView>("call/tiles");
    step(0.5);
    EXPECT_DOUBLE_EQ(strip->contentPosition().x, 0);
    EXPECT_DOUBLE_EQ(tab->child("call/tiles/tile1")->worldBox().x, strip->worldBox().x);
    EXPECT_DOUBLE_EQ(strip->contentSize().width, 3 * Armory::TILE_WIDTH);
    tap("next");
    step(0.5);
    // The content's offset runs from 0 at the left end down to the strip's width less the
    // content's: a strip of 500 over 900 of tiles would end at -400.
    EXPECT_DOUBLE_EQ(strip->contentPosition().x, strip->width() - strip->contentSize().width);
    tap("prev");
    step(0.5);
    EXPECT_DOUBLE_EQ(strip->contentPosition().x, 0);

    // A strip that shows every tile does not move.
    strip->setContentSize({strip->width(), strip->height()});
    // Content and strip are now equally wide, so both ends lie at offset 0.
    tap("next");
    step(0.5);
    EXPECT_DOUBLE_EQ(strip->contentPosition().x, 0);
}

// The lock stood on the last character of the altar's name.
TEST_F(HeroCallScreens, ALockedAltarsLockLeavesItsNameClear) {
    player().level = 3;
    openBoard(1);
    auto* tab = dynamic_cast<fw::View*>(findView("Armory.HeroCall"));
    for (const int star : {2, 3}) {
        const auto tile = tab->child("call/tiles/tile" + std::to_string(star));
        const auto lock = tile->child("lock");
        ASSERT_TRUE(lock->isVisible());
        std::shared_ptr<pf::Label> name;
        for (const auto& child : tile->children()) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(child);
            if (label && label->text().ends_with("星召唤")) name = label;
        }
        ASSERT_TRUE(name);
        const pf::Size words = name->textSize();
        const pf::Vec2 middle = name->worldBox().center();
        // Takes the words as centred in their label: in a box 100 wide that starts at 0, a text 60
        // wide covers 20 to 80. The label's whole box could touch the lock even where the words do
        // not.
        const pf::Rect drawn{middle - pf::Vec2(words.width / 2, words.height / 2), words};
        EXPECT_FALSE(lock->worldBox().intersects(drawn)) << "altar " << star;
    }
}

struct DrawResult : HeroCallScreens {};

TEST_F(DrawResult, EachHeroWaitsForItsPopupAndTheButtonsComeLast) {
    push<p17::sc_17100>(R"(altar_star: 1 summon_type: ST_ONCE result: true
        items { item_id { low: 302001 } count: 2 } partners { partner_id: 601001 quality: 2 })");
    step(1.5);
    EXPECT_TRUE(ACQUIRE_HERO_VIEW.isOpen());
    EXPECT_FALSE(showsText("再抽1次"));

    tap("ok_btn");
    step(0.5);
    EXPECT_FALSE(ACQUIRE_HERO_VIEW.isOpen());
    EXPECT_TRUE(showsText("再抽1次"));
    EXPECT_TRUE(showsText("微型经验药水"));
    // The repeat takes altar and kind from the result on show, and no box has to be answered
    // before it is sent.
    tap("再抽1次");
    EXPECT_FALSE(EXTRACT_AWARD_VIEW.isOpen());
    EXPECT_EQ(eventCount(HOTEL_EVENT.ADD_LUCK_POINT), 1);
    EXPECT_THAT(sentTexts<p17::cs_17100>(), ElementsAre("altar_star: 1 summon_type: ST_ONCE"));
}

// The twelve-draw of crystals shows the altar's discount and the twelve-draw of trade gold its full price; both leave
// the essence out of what they show.
TEST_F(DrawResult, BatchesDropTheEssenceAndOnlyTheCrystalBatchIsDiscounted) {
    for (const auto& [type, price] : {std::pair{"ST_BATCH", "2000"}, std::pair{"ST_BATCH_GOLD", "1250000"}}) {
        SCOPED_TRACE(type);
        push<p17::sc_17100>(fmt::format(R"(altar_star: 2 summon_type: {} result: true
            items {{ item_id {{ low: 302009 }} count: 1 }} items {{ item_id {{ low: 302001 }} count: 2 }})",
                                        type));
        step(0.1);
        const auto& view = *EXTRACT_AWARD_VIEW.find<ExtractAwardView>();
        // Fatal, since front() below needs at least one result; two items were pushed, and only
        // 302001 may be left.
        ASSERT_EQ(std::ssize(view.results()), 1);
        EXPECT_EQ(view.results().front().templateId, 302001);
        step(2);
        EXPECT_TRUE(showsText("再抽12次"));
        EXPECT_EQ(view.child<pf::Label>("view/cost_panel/cost_count")->text(), price);
    }
}

// On the main task that teaches summoning, the new hero's OK leaves the town: the exchange and the draw close with it.
TEST_F(DrawResult, TheSummoningTaskClosesTheDrawWithTheNewHero) {
    push<p32::sc_32000>("task_list { type: 1 taskid: 9 times: 1 times_cm: 0 name: '招募英雄' }");
    HOTEL_MAIN_VIEW.open({});
    push<p17::sc_17100>(R"(altar_star: 1 summon_type: ST_ONCE result: true
        items { item_id { low: 302001 } count: 2 } partners { partner_id: 601001 quality: 2 })");
    step(1.5);
    // Both views must be seen open first, or their being closed after the OK would prove nothing.
    ASSERT_TRUE(ACQUIRE_HERO_VIEW.isOpen());
    ASSERT_TRUE(HOTEL_MAIN_VIEW.isOpen());
    tap("ok_btn");
    step(0.5);
    EXPECT_FALSE(ACQUIRE_HERO_VIEW.isOpen());
    EXPECT_FALSE(EXTRACT_AWARD_VIEW.isOpen());
    EXPECT_FALSE(HOTEL_MAIN_VIEW.isOpen());
}

TEST_F(DrawResult, CopiesStopAtTheSlotsAndUnknownResultsAreReported) {
    push<p17::sc_17100>(R"(altar_star: 1 summon_type: ST_ONCE result: true
        items { item_id { low: 999999 } count: 1 } partners { partner_id: 601001 quality: 1 count: 100000 })");
    step(0.1);
    // The 100000 copies must not make 100000 results: the view holds 3 in all, and the two popups
    // dismissed below are enough to bring the buttons.
    EXPECT_EQ(std::ssize(EXTRACT_AWARD_VIEW.find<ExtractAwardView>()->results()), 3);
    for (int popup = 0; popup < 2; ++popup) {
        step(1.5);
        tap("ok_btn");
    }
    step(0.5);
    EXPECT_TRUE(showsText("再抽1次"));
    takeReports();
}

}  // namespace
}  // namespace gm
