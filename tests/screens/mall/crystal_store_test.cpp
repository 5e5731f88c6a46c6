/*
 * Drives the crystal store from sign-in to purchase and checks its rows, its count picker and the
 * requests it sends. Opening it asks for the day's limited offers, and the pushed answer fills in
 * their remaining counts. A purchase passes a check of the purse at the row's button and another
 * at the picker's confirm before cs_14041 goes out. Two purses are kept apart throughout,
 * recharged and bound crystals, and a price is paid from one of them. One test builds the store's
 * cells by hand, without the screen.
 */
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/mall/mall_routes.h"
#include "pilot/driver/hand.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "protocol/p14.pb.h"
#include "screens/mall/crystal_store_item.h"
#include "screens/mall/mall_item_view.h"
#include "screens/pack/bag_screens.h"
#include "tables/t_mall_items_table.h"
#include "ui/icons/item_icon.h"

namespace gm {
namespace {

using namespace testing;

// The limited pack with three left today. It is listed only when the server names it, so a test
// that passes an empty list gets a store without it.
constexpr const char* GOLD_PACK_TODAY = "mall_list { mall_item_id: 420001 is_purchase_limited: true remaining_num: 3 }";

/// Whether each item icon under the node takes touches, in tree order.
std::vector<bool> iconTouches(const pf::Node& node) {
    // Walks depth first and goes on below an icon too, so an icon comes before those nested in it
    // and the order matches the layout.
    std::vector<bool> found;
    for (const pf::NodePtr& child : node.children()) {
        if (const auto icon = std::dynamic_pointer_cast<Util::UIItemIcon>(child))
            found.push_back(icon->item()->isTouchEnabled());
        const std::vector<bool> below = iconTouches(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

struct CrystalStore : test::BagScreens {
    // The player's fields are protobuf text: diamond fills the recharged purse and bind_dm the
    // bound one. The sign-in comes before the opening because level and sex choose the rows.
    void open(const std::string& player, const std::string& entries = GOLD_PACK_TODAY) {
        signIn(player);
        UNIVERSAL_SHOP_PANEL.open();
        EXPECT_THAT(sent<p14::cs_14040>(), SizeIs(1));
        push<p14::sc_14040>(entries);
        step(1);
    }

    void search(std::string_view text) {
        tap("input");
        pilot::type(text);
        // A tap away from the field, between the typing and the search.
        pilot::tapAt({568, 600});
        step();
        tap("搜索");
        step(1);
    }
};

TEST_F(CrystalStore, ListsTodaysOffersForTheLevelWithTheirRemainingCount) {
    open("lev: 1 sex: 1 diamond: 300 bind_dm: 40");
    EXPECT_THAT(texts(), IsSupersetOf({"水晶商店", "金币袋 （今日剩余数量：3）", "大金币袋", "300", "40"}));
    EXPECT_THAT(texts(), Not(Contains("宝石袋")));
    EXPECT_FALSE(showsText("成长礼包")) << "level 7";
}

TEST_F(CrystalStore, LeavesOutTheLimitedPackWhenTheServerDoesNotListIt) {
    open("lev: 1", "");
    EXPECT_TRUE(showsText("大金币袋"));
    EXPECT_FALSE(showsText("金币袋 （今日剩余数量：3）"));
}

TEST_F(CrystalStore, BuysTheCountPickedAndShowsTheAnswer) {
    open("lev: 1 diamond: 300");
    tap("item_2/canBuyPanel/button_get");
    step(0.5);
    // The picker starts at a count of one, so the total is the price of a single pack and the
    // request below says buy_num 1.
    EXPECT_TRUE(showsText("共需花费100水晶"));
    tap("btn_ok");
    EXPECT_THAT(sentTexts<p14::cs_14041>(), ElementsAre("mall_item_id: 420002 buy_num: 1"));
    push<p14::sc_14041>("result: 1 mall_item_id: 420002");
    EXPECT_THAT(shown.takeToasts(), Contains("购买成功"));
}

// The bound-crystal lock on a price is named as such in the picker ("共需花费50水晶" read as the recharged kind).
TEST_F(CrystalStore, ThePickersTotalNamesTheRowsOwnCurrency) {
    const std::pair<const char*, const char*> cases[] = {{"item_1/canBuyPanel/button_get", "共需花费100绑定水晶"},
                                                         {"item_2/canBuyPanel/button_get", "共需花费100水晶"}};
    // 300 of each kind cover both prices of 100, so neither row is turned away before its picker
    // opens.
    open("lev: 1 diamond: 300 bind_dm: 300");
    for (const auto& [button, total] : cases) {
        tap(button);
        step(0.5);
        EXPECT_TRUE(showsText(total)) << button;
        // The picker has to go before the next row's button can be tapped.
        tap("btn_close");
        step(0.5);
    }
}

TEST_F(CrystalStore, AnAnswerUpdatesTheRemainingCountEvenWhenRefused) {
    open("lev: 1 bind_dm: 1000");
    // Result 7 refuses the purchase, yet the row takes over its remaining count of 0. After that a
    // tap is turned down on the client, with a toast and no request.
    push<p14::sc_14041>("result: 7 mall_item_id: 420001 remaining_num: 0");
    EXPECT_THAT(shown.takeToasts(), Contains("该商品已售罄"));
    EXPECT_TRUE(showsText("金币袋 （今日剩余数量：0）"));
    tap("item_1/canBuyPanel/button_get");
    EXPECT_THAT(shown.takeToasts(), Contains("该商品已售罄"));
    EXPECT_THAT(sent<p14::cs_14041>(), IsEmpty());
}

TEST_F(CrystalStore, TooFewCrystalsOfferARechargeAndSendNothing) {
    // One crystal short of the price of 100; the 500 bound ones do not count towards it.
    open("lev: 1 diamond: 99 bind_dm: 500");
    tap("item_2/canBuyPanel/button_get");
    step(0.5);
    EXPECT_EQ(shown.boxText(), "水晶不足，是否前往充值？");
    EXPECT_THAT(sent<p14::cs_14041>(), IsEmpty());
}

// Bound crystals do not pay a recharged price, even though both together would cover it.
TEST_F(CrystalStore, TheConfirmChecksThePurseOfTheRowsOwnCurrencyAgain) {
    open("lev: 1 diamond: 300");
    tap("item_2/canBuyPanel/button_get");
    step(0.5);
    // The picker opened with 300 crystals in the purse, so a drop to 50 can be noticed only by a
    // second check at the confirm.
    Util::getCharacterVO().rechargingDiamond = 50;
    Util::getCharacterVO().boundDiamond = 500;
    tap("btn_ok");
    step(0.5);
    EXPECT_EQ(shown.boxText(), "水晶不足，是否前往充值？");
    EXPECT_THAT(sent<p14::cs_14041>(), IsEmpty());
}

TEST_F(CrystalStore, ResultTextsByCode) {
    open("lev: 1");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"result: 2 mall_item_id: 420002", "包裹已满，请先清理包裹"},
        {"result: 5 mall_item_id: 420002", "水晶不足"},
        {"result: 8 mall_item_id: 420002", "未通关章节"},
        {"result: 42 mall_item_id: 420002", "购买失败，请稍后再试"},
    };
    for (const auto& [answer, text] : cases) {
        push<p14::sc_14041>(answer);
        // Exactly one toast for each answer: takeToasts has to hand over this case's toast alone,
        // with none left from the case before.
        EXPECT_THAT(shown.takeToasts(), ElementsAre(text)) << answer;
    }
}

TEST_F(CrystalStore, SearchFindsWhatTheListHidesForTheOtherSexLiterally) {
    open("lev: 40 sex: 1");
    // The list leaves the dress out for sex 1, while a search by name finds it all the same.
    EXPECT_FALSE(showsText("公主长裙"));
    search("长裙");
    EXPECT_TRUE(showsText("公主长裙"));
    EXPECT_FALSE(showsText("王子礼服"));
    // As a pattern, an opening bracket without its partner would be malformed. Taken as plain
    // characters it matches no name, and the rows of the last search remain.
    search("[长");
    EXPECT_THAT(shown.takeToasts(), Contains("输入的道具名称不存在，请重新输入"));
    EXPECT_TRUE(showsText("公主长裙")) << "the shown store stays";
}

TEST_F(CrystalStore, TheLevelDiscountHalvesTheGemPackInThePicker) {
    open("lev: 41 bind_dm: 3");
    search("宝石袋");
    tap("item_1/canBuyPanel/button_get");
    step(0.5);
    // Level 41 falls in the half-price range, so one pack costs 0.5. The total for one is rounded
    // up to a whole crystal, 1.
    EXPECT_THAT(texts(), IsSupersetOf({"共需花费1绑定水晶", "0.5", "(40~43级半价优惠哦!)"}));
    // Nine presses from a count of one would reach 10, but the count stops at what the purse can
    // pay: 3 / 0.5 = 6.
    for (int more = 0; more < 9; ++more) tap("BtnPlus");
    tap("btn_ok");
    EXPECT_THAT(sentTexts<p14::cs_14041>(), ElementsAre("mall_item_id: 10007 buy_num: 6"))
        << "three bound crystals buy six at half price";
}

// Both kinds of cell switch the touches of their item icons with those of their buy buttons.
TEST_F(CrystalStore, ACellsTouchesSwitchItsItemIconsToo) {
    signIn("lev: 1");
    const auto* offer = tables::find(&tables::MallItems::mall_item_id, 420002);
    // The two cell classes are used here through the same method names, so a generic lambda serves
    // both. Handing over the same offer twice fills both halves of the cell, hence two icons in
    // each list.
    const auto check = [offer](auto& cell, const pf::Widget& widget) {
        cell.setData(offer, offer);
        cell.setTouchEnabled(false);
        EXPECT_THAT(iconTouches(widget), ElementsAre(false, false));
        cell.setTouchEnabled(true);
        EXPECT_THAT(iconTouches(widget), ElementsAre(true, true));
    };
    const auto crystalWidget = pf::loadLayout("ui/new_crystal_store_item.json");
    // The widget is declared before the cell that works on it, so it is destroyed after the cell.
    Mall::CrystalStoreItem crystalCell(*crystalWidget);
    check(crystalCell, *crystalWidget);
    const auto mallWidget = pf::loadLayout("ui/new_mall_items.json");
    Mall::MallItemView mallCell(*mallWidget);
    check(mallCell, *mallWidget);
}

TEST_F(CrystalStore, AnEmptySearchAsksForAName) {
    open("lev: 1");
    // Nothing has been typed, so the search has to ask for a name instead of reporting that no
    // item was found.
    tap("bg/searchBtn");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("请输入要查找的道具名称"));
}

}  // namespace
}  // namespace gm
