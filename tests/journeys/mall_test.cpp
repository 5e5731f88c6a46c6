/*
 * Drives the shop screens by taps as the account "demo" and checks the results in the client's own
 * data. The first test buys with a daily limit, by search and with an emptied purse; the second
 * opens the shop from a hero's empty equipment cell and backs out. The purse is emptied on the
 * practice server, so the test must wait for the client to catch up before it goes on.
 */
#include "support/app/journey.h"

#include "model/charge/charge_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_routes.h"
#include "model/mall/mall_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/edit_box.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/server.h"
#include "screens/hero/hero_main_panel.h"

namespace gm {
namespace {

struct MallJourney : test::Journey {
    static int countOf(int templateId) {
        return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(templateId);
    }

    /// Taps the buy button of the offer whose name reads `name`.
    void buy(std::string_view name) {
        // The name is only a text inside the offer, so climb its parents to the slot that also
        // holds the buy button. A name outside both slots ends at null.
        pf::Node* slot = pilot::findOnScreen(name).get();
        while (slot && slot->name() != "item_1" && slot->name() != "item_2") slot = slot->parent();
        ASSERT_NE(slot, nullptr) << name;
        pilot::tap(*slot->child("canBuyPanel/button_get"));
        step(0.5);
    }

    // The count starts at 1, so pick(10) taps plus nine times and then confirms.
    void pick(int count) {
        for (int more = 1; more < count; ++more) tap("BtnPlus", 1);
        tap("btn_ok");
    }

    void search(std::string_view text) {
        std::static_pointer_cast<pf::EditBox>(pilot::findOnScreen("inputBg/input"))->setText("");
        tap("input");
        pilot::type(text);
        pilot::tapAt({568, 620});
        step();
        tap("搜索");
        step(1);
    }
};

TEST_F(MallJourney, BuysFromTheCrystalStoreUntilThePackIsSoldOutAndIsSentToRechargeWithoutCrystals) {
    signIn("demo");
    step(1);
    tap("mall");
    awaitView("UniversalShopPanel");
    step(1);

    buy("金币袋 （今日剩余数量：10）");
    pick(10);
    awaitText("金币袋 （今日剩余数量：0）");
    awaitText("您获得了“金币袋”，是否立即使用？");
    tap("取消");
    // The offer's text carries the remaining count, so after ten of ten are bought it must be
    // looked up with 0.
    buy("金币袋 （今日剩余数量：0）");
    awaitText("该商品已售罄");

    // Taken before the purchase, so that packs and crystals already owned don't matter: two packs
    // at 100 each must cost exactly 200.
    const int bigPacks = countOf(420002);
    const int crystals = Util::getCharacterVO().rechargingDiamond.get();
    search("大金币袋");
    buy("大金币袋");
    awaitText("共需花费100水晶");
    pick(2);
    awaitText("购买成功");
    awaitText("您获得了“大金币袋”，是否立即使用？");
    // Declining to use them leaves both packs in the bag for the count below.
    tap("取消");
    await("two packs in the bag", [&] { return countOf(420002) == bigPacks + 2; });
    EXPECT_EQ(Util::getCharacterVO().rechargingDiamond.get(), crystals - 200);

    search("长裙");
    EXPECT_TRUE(pilot::showsText("公主长裙")) << "found, though the list leaves it out for a man";

    practice::Player& demo = *server().world().findByAccount("demo");
    // Both kinds go, each by its whole balance, as the wait below needs their sum to be 0.
    for (const int crystal : {practice::CRYSTAL, practice::BOUND_CRYSTAL})
        ASSERT_TRUE(practice::take(demo, crystal, demo.purse[crystal]));
    await("a purse without crystals", [] {
        return Util::getCharacterVO().rechargingDiamond.get() + Util::getCharacterVO().boundDiamond.get() == 0;
    });
    search("大金币袋");
    buy("大金币袋");
    awaitText("水晶不足，是否前往充值？");
    tap("btn_ok");
    awaitView(CHARGE_VIEW.name);
}

TEST_F(MallJourney, TheBurnStoreOfAnEmptyEquipmentCellClosesByItsBackButton) {
    signIn("demo");
    step(1);
    tap("hero");
    awaitView(HERO_LIST_VIEW.name);
    step(1);
    tap("虚空行者");  // a young hero, with room in his outfit
    awaitView(HERO_MAIN_PANEL.name);
    step(1);
    const auto& cells = HERO_MAIN_PANEL.find<Hero::HeroMainPanel>()->strip()->getCellList();
    const auto empty = std::ranges::find_if(cells, [](const auto& cell) { return !cell.item; });
    // Must hold before the iterator is dereferenced for its widget.
    ASSERT_NE(empty, cells.end()) << "a hero with an empty equipment cell";
    pilot::tap(*empty->widget);
    awaitView(UNIVERSAL_SHOP_PANEL.name);
    step(1);
    EXPECT_TRUE(pilot::showsText("燃烧商店"));
    tap("backBtn");
    step(1);
    EXPECT_FALSE(UNIVERSAL_SHOP_PANEL.isOpen());
    // The hero's panel must take taps again once the shop is gone; the question is left
    // unanswered, so nothing is confirmed.
    tap("解雇");
    awaitText("是否确定解雇");
}

}  // namespace
}  // namespace gm
