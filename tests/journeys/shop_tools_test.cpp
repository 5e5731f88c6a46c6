// The developers' screens of the shops against the practice server, opened by view name as nothing in the game opens
// them: the game master's grant and the market.
#include "model/mall/mall_routes.h"
#include "model/market/market_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "support/app/journey.h"

namespace gm {
namespace {

constexpr int POTION = 302001;  // 微型经验药水, which stacks

struct ShopTools : test::Journey {
    static int countOf(int templateId) {
        return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(templateId);
    }

    /// Drags the picker's thumb past the end of its bar, to the largest count.
    void pickTheMost() {
        const pf::Rect thumb = pilot::visibleBox(*pilot::findOnScreen("BtnSlider"));
        const pf::Vec2 from{thumb.x + thumb.width / 2, thumb.y + thumb.height / 2};
        pilot::drag(from, {from.x + 600, from.y}, [&] { step(0.05); });
        step(0.5);
    }
};

TEST_F(ShopTools, TheGameMasterGrants999OfASearchedTemplate) {
    signIn("demo");
    step(1);
    open(MALL_GM_VIEW.name);
    awaitView(MALL_GM_VIEW.name);
    step(1);
    tap("input");
    pilot::type(std::to_string(POTION));
    pilot::tapAt({568, 620});
    step();
    tap("搜索");
    awaitText("微型经验药水");
    const int potions = countOf(POTION);
    tap("panel_upper/btn_buy");
    step(0.5);
    pickTheMost();
    awaitText("999");
    tap("btn_ok");
    await("999 potions more", [&] { return countOf(POTION) == potions + 999; });
}

TEST_F(ShopTools, TheMarketFoldsItsCategoriesAndRefreshesTheOpenOne) {
    signIn("demo");
    step(1);
    open(MARKET_VIEW.name);
    awaitView(MARKET_VIEW.name);
    step(1);
    EXPECT_FALSE(pilot::showsText("Lv.23"));
    tap("分类1");
    awaitText("Lv.23");
    tap("图腾");
    step(0.5);
    EXPECT_FALSE(pilot::showsText("Lv.23")) << "one category open at a time";
    tap("刷新");
    awaitText("武器二");
    EXPECT_FALSE(pilot::showsText("图腾")) << "the open category took the second set";
    tap("武器二");
    step(0.5);
    tap("分类1");
    awaitText("Lv.23");
}

}  // namespace
}  // namespace gm
