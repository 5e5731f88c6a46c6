/*
 * Exchanges one of the first goods in each store, and checks that an attempt without the currency
 * is refused in that store's own words. Taps drive the client's screens, while balances are
 * emptied or filled directly on the practice server. The waits read the client's copy of a
 * balance, so they also prove that the server's change has reached it. A refusal is tried only
 * after that change has had time to arrive, or the client would still count the old balance.
 */
#include "journeys/contest_steps.h"
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/mall/mall_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/goods.h"
#include "practice_server/server.h"
#include "support/app/journey.h"

namespace gm {
namespace {

constexpr int GARDEN_KEEPER = 6;  // in the first town

struct ExchangeJourney : test::Journey {
    practice::Player& demo() { return *server().world().findByAccount("demo"); }

    void openStore(std::string_view tab) {
        tap(tab);
        step(1);
    }

    /// Exchanges one of the first goods, and waits until the server has taken the price.
    void exchangeOne(const std::function<int64_t()>& balance) {
        // Any drop counts as payment, so the helper needs no price. `balance` is a function
        // because it must be read again at each check.
        const int64_t before = balance();
        tap("item_1/canBuyPanel/button_get");
        step(0.5);
        tap("btn_ok");
        await("the price paid", [&] { return balance() < before; });
    }

    /// Empties a currency on the server, which pushes the new balance.
    void spendAll(int currency) {
        ASSERT_TRUE(practice::take(demo(), currency, demo().purse[currency]));
        step(1);
    }
};

// The stores are visited in turn within one open panel. The first two refuse with a message alone;
// the last two offer to leave for the place that yields the currency, which is cancelled so that
// the panel stays.
TEST_F(ExchangeJourney, ExchangesInEachStoreAndIsRefusedWhenItsCurrencyIsSpent) {
    signIn("demo");
    step(1);
    tap("mall");
    awaitView(UNIVERSAL_SHOP_PANEL.name);
    step(1);
    // A reference, so the lambdas below see each new balance.
    const CharacterVO& player = Util::getCharacterVO();

    openStore("祭坛商店");
    exchangeOne([&] { return int64_t{player.luckPoint}; });
    spendAll(practice::LUCK);
    tap("item_1/canBuyPanel/button_get");
    awaitText("幸运值不足，可前往“酒馆-祭坛”获得");

    openStore("好人商店");
    exchangeOne([&] { return int64_t{player.friendShipPoint}; });
    spendAll(practice::KINDNESS);
    tap("item_1/canBuyPanel/button_get");
    awaitText("好心值不足，可通过帮助他人挑战组队地下城获得");

    openStore("燃烧商店");
    // The sum falls whichever of these tokens the goods cost.
    exchangeOne([&] { return int64_t{player.burnMoney(4)} + player.burnMoney(3) + player.burnMoney(2); });
    for (const int token :
         {practice::CRUSADE_TOKEN_1, practice::CRUSADE_TOKEN_2, practice::CRUSADE_TOKEN_3, practice::CRUSADE_TOKEN_4}) {
        spendAll(token);
    }
    tap("item_1/canBuyPanel/button_get");
    awaitText("不足，是否前往燃烧远征获取");
    tap("btn_cancel");
    step(0.5);
    ASSERT_TRUE(UNIVERSAL_SHOP_PANEL.isOpen());

    openStore("战役商店");
    // Medals are an item in the bag, not a balance of the character, so they are counted by
    // template and taken without `spendAll`.
    const auto medals = [] {
        return int64_t{fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(303006)};
    };
    ASSERT_TRUE(practice::take(demo(), 303006, practice::countOf(demo(), 303006)));
    await("no medals", [&] { return medals() == 0; });
    tap("item_1/canBuyPanel/button_get");
    awaitText("猎人勋章不足，是否前往战役副本，获取猎人勋章");
    tap("btn_cancel");
    step(0.5);
    ASSERT_TRUE(UNIVERSAL_SHOP_PANEL.isOpen());
    practice::give(demo(), 303006, 2000);  // enough for the dearest goods on show
    // The count was zero before the gift, so exactly 2000 shows that it has arrived whole.
    await("the medals", [&] { return medals() == 2000; });
    exchangeOne(medals);
}

TEST_F(ExchangeJourney, ExchangesTheGardensApplesAndIsRefusedWhenTheyRunShort) {
    signIn("demo");
    step(1);
    test::walkToKeeper(*this, GARDEN_KEEPER, APPLE_GARDEN_VIEW.name);  // his screen asks for the garden's record
    step(1);
    tap("兑换");
    awaitView(UNIVERSAL_SHOP_PANEL.name);
    step(1);
    const auto apples = [] { return int64_t{fw::getDataProxy<AppleGarden::DataProxy>().getAppleCount()}; };
    ASSERT_EQ(apples(), 30);
    awaitText("600");  // gold for an apple, at the garden's level 2
    exchangeOne(apples);
    // `exchangeOne` has waited until the client saw the price taken, so the client's count is what
    // the server still holds, and spending that many leaves none.
    ASSERT_TRUE(practice::spendApples(demo(), apples()));
    await("no apples", [&] { return apples() == 0; });
    tap("item_1/canBuyPanel/button_get");
    awaitText("小苹果不足，可采摘或升级苹果园获得更多小苹果！");
}

TEST_F(ExchangeJourney, ExchangesInTheGuildStoreAndIsRefusedWhenTheContributionIsSpent) {
    signIn("demo");  // leads 星岚
    step(1);
    tap("mall");
    awaitView(UNIVERSAL_SHOP_PANEL.name);
    step(1);
    const CharacterVO& player = Util::getCharacterVO();
    openStore("公会商店");
    exchangeOne([&] { return int64_t{player.guildDonate}; });
    awaitText("兑换成功");
    // The contribution lies in the purse like luck and kindness, so the same helper empties it.
    spendAll(practice::GUILD_CONTRIBUTION);
    tap("item_1/canBuyPanel/button_get");
    awaitText("贡献度不足，无法兑换");
}

}  // namespace
}  // namespace gm
