#include "model/mall/mall_routes.h"
#include "platform/widgets/edit_box.h"
#include "protocol/p14.pb.h"
#include "screens/mall/mall_gm_view.h"
#include "screens/mall/mall_item_view.h"
#include "screens/pack/bag_screens.h"
#include "tables/t_item_template_table.h"

namespace gm {
namespace {

using namespace testing;

struct GmGrant : test::BagScreens {
    Mall::MallGMView& open() {
        signIn("lev: 30");
        MALL_GM_VIEW.open();
        step(1);
        return *fw::findView<Mall::MallGMView>();
    }

    void search(std::string_view text) {
        fw::findView<Mall::MallGMView>()->child<pf::EditBox>("fg/input")->setText(text);
        tap("btn_search");
        step(1);
    }
};

TEST_F(GmGrant, SearchesIdsAndNamesLiterally) {
    auto& view = open();
    const int all = view.shownCount();
    EXPECT_GT(all, 900);
    search("3010");
    const auto holds3010 = [](const tables::ItemTemplate* item) {
        return item->template_id >= Mall::MallGMView::ITEM_ID_LOW_BOUND &&
               (std::to_string(item->template_id).find("3010") != std::string::npos ||
                item->name.find("3010") != std::string::npos);
    };
    const auto expected = std::ranges::count_if(tables::all<tables::ItemTemplate>(), holds3010);
    EXPECT_GT(expected, 1);
    EXPECT_EQ(view.shownCount(), expected) << "such as 301001 and 301002";
    for (const char* text : {"[", ".", "%", "(*)"}) {
        search(text);
        EXPECT_EQ(view.shownCount(), 0) << text;
    }
    search("");
    EXPECT_EQ(view.shownCount(), all);
}

TEST_F(GmGrant, GrantsUpTo999OfTheChosenTemplate) {
    open();
    search("101002");
    ASSERT_TRUE(showsText("精铁长剑"));
    tap("panel_upper/btn_buy");
    step(0.5);
    for (int more = 0; more < 1010; ++more) tap("BtnPlus");
    tap("btn_ok");
    EXPECT_THAT(sentTexts<p14::cs_14099>(), ElementsAre("template_id: 101002 num: 999"));
}

TEST_F(GmGrant, TheCountdownOfARushSale) {
    const std::vector<std::pair<int, std::string>> cases = {{59, "00:00:59"},    {3725, "01:02:05"},
                                                            {90061, "25:01:01"}, {36000, "10:00:00"},
                                                            {35999, "09:59:59"}, {0, "抢购已结束"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Mall::secondsToStrCountdown(seconds), text) << seconds;
}

}  // namespace
}  // namespace gm
