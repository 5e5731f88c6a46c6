/*
 * Checks the grant screen, the mall's item cell and the countdown text of a rush sale. The screen
 * is driven from the search field to the message that asks for an item, with the expected number
 * of matches worked out from the item table. The cell is built alone from its layout and fed one
 * entry after another, so each result depends on the entries before it. The countdown is a plain
 * function and needs no screen.
 */
#include "model/mall/mall_routes.h"
#include "pilot/driver/screen.h"
#include "platform/layout/layout.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "protocol/p14.pb.h"
#include "screens/mall/mall_gm_view.h"
#include "screens/mall/mall_item_view.h"
#include "screens/pack/bag_screens.h"
#include "support/scripted_peer.h"
#include "tables/t_item_template_table.h"
#include "tables/t_mall_items_table.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

using namespace testing;

struct GmGrant : test::BagScreens {
    // The reference is good only while the screen stays open.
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
    // Kept to show at the end that an empty search brings back the full list.
    const int all = view.shownCount();
    EXPECT_GT(all, 900);
    search("3010");
    // Repeats the rule of the search on the table itself: the id must reach the lower bound, and
    // the text must occur in the id's digits or in the name.
    const auto holds3010 = [](const tables::ItemTemplate* item) {
        return item->template_id >= Mall::MallGMView::ITEM_ID_LOW_BOUND &&
               (std::to_string(item->template_id).find("3010") != std::string::npos ||
                item->name.find("3010") != std::string::npos);
    };
    const auto expected = std::ranges::count_if(tables::all<tables::ItemTemplate>(), holds3010);
    // Without this, a text that matches nothing would let the comparison below pass with 0 on both
    // sides.
    EXPECT_GT(expected, 1);
    EXPECT_EQ(view.shownCount(), expected) << "such as 301001 and 301002";
    // These characters have a special meaning in search patterns. Read as a pattern, "." would
    // match every item; read literally, none of the texts occurs in an id or a name.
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
    // The count starts at 1, so 1010 taps would reach 1011 without a limit. The message must hold
    // 999.
    for (int more = 0; more < 1010; ++more) tap("BtnPlus");
    tap("btn_ok");
    EXPECT_THAT(sentTexts<p14::cs_14099>(), ElementsAre("template_id: 101002 num: 999"));
}

// The layout's labels give their places to labels in the cell's styles; a limit without a count changes nothing.
TEST_F(GmGrant, ACellsNameIsStyledAndItsLimitFollowsOnlyACount) {
    signIn("lev: 30");
    const auto* offer = tables::find(&tables::MallItems::mall_item_id, 420002);
    ASSERT_NE(offer, nullptr);
    const auto widget = pf::loadLayout("ui/new_mall_items.json");
    // Declared after `widget`, so the cell is destroyed before the layout it was built on.
    Mall::MallItemView cell(*widget);
    cell.setData(offer, nullptr);
    const auto slot = widget->child("panel_upper");
    // The layout's own label is hidden, and the name is then found by its text in another label
    // whose colour comes from style 1.
    EXPECT_FALSE(slot->findDescendant("lbl_item_name")->isVisible());
    const auto name = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen(offer->item_name, slot.get()));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->textColor(), Common::UIStyle::fromID(1).fontColor);

    const auto buy = std::dynamic_pointer_cast<pf::Widget>(slot->findDescendant("btn_buy"));
    ASSERT_NE(buy, nullptr);
    const auto limit = slot->findDescendant("panel_purchase_limitation");
    // Every call works on the same cell, so what one entry sets is still there when the next
    // arrives. `entry` lives only for the length of the call.
    const auto apply = [&](const std::string& text) {
        const auto entry = test::message<p14::mall_info>(text);
        cell.setExtraInfo(offer, &entry, nullptr, nullptr);
    };
    apply("is_purchase_limited: true remaining_num: 0");
    EXPECT_TRUE(limit->isVisible());
    EXPECT_FALSE(buy->isEnabled());
    // Relies on the entry before it: the button is still disabled from the count of 0. After an
    // entry with 2 left, the same text would leave it enabled.
    apply("is_purchase_limited: true");
    EXPECT_TRUE(limit->isVisible());
    EXPECT_FALSE(buy->isEnabled()) << "no count leaves the last one";
    apply("is_purchase_limited: true remaining_num: 2");
    EXPECT_TRUE(buy->isEnabled());
    // The limit stays visible from the earlier entries.
    apply("is_snapping: false");
    EXPECT_TRUE(limit->isVisible()) << "an entry neither limited nor on sale changes nothing";
}

TEST_F(GmGrant, TheCountdownOfARushSale) {
    // 3725 is 1 x 3600 + 2 x 60 + 5. 90061 is 25 hours, 1 minute and 1 second, so hours run past
    // 24 and never turn into days. 36000 and 35999 lie on either side of the point where the hour
    // needs a leading zero, and 0 gives the closing text.
    const std::vector<std::pair<int, std::string>> cases = {{59, "00:00:59"},    {3725, "01:02:05"},
                                                            {90061, "25:01:01"}, {36000, "10:00:00"},
                                                            {35999, "09:59:59"}, {0, "抢购已结束"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Mall::secondsToStrCountdown(seconds), text) << seconds;
}

}  // namespace
}  // namespace gm
