/*
 * Tests the market's folding category menu and the proposal command that lives as long as its
 * screen. The menu tests tap titles and the refresh button, then compare the texts on screen with
 * the rows held for the open category. The proposal test pushes answers, sends through the command
 * that the data proxy points to, and checks that this pointer is cleared after the screen closes.
 */
#include "screens/market/market_view.h"
#include "model/market/market_command.h"
#include "model/market/market_data_proxy.h"
#include "model/market/market_routes.h"
#include "platform/widgets/label.h"
#include "protocol/p38.pb.h"
#include "screens/screens.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using namespace testing;

struct MarketScreen : test::ModelTest {
    MarketScreen() { registerScreens(); }

    Market::MarketView& open() {
        signIn("lev: 30");
        MARKET_VIEW.open();
        step(1);
        return *fw::findView<Market::MarketView>();
    }

    // Counts the rows in the menu's data, not the widgets in view. The open category is found by
    // comparing the text of the selected title with the group titles, so the first group with that
    // title wins. Gives 0 when no category is open.
    static int rowsOf(const Market::MarketView& view) {
        const auto* title = view.menu().selectedTitle();
        for (const auto& group : view.menu().groupData()) {
            if (title && title->ui()->child<pf::Label>("LabName")->text() == group.title)
                return std::ssize(group.items);
        }
        return 0;
    }
};

TEST_F(MarketScreen, FoldsItsCategoriesAndRefreshesTheOpenOne) {
    auto& view = open();
    EXPECT_THAT(texts(), IsSupersetOf({"分类1", "图腾", "武器"}));
    // The categories start folded, so only their titles show.
    EXPECT_FALSE(showsText("Lv.19"));
    tap("分类1");
    step(0.5);
    EXPECT_THAT(texts(), IsSupersetOf({"金币", "Lv.19", "Lv.21", "Lv.23"}));
    tap("图腾");
    step(0.5);
    // Opening a second category also moves the selection that `rowsOf` reads.
    EXPECT_EQ(rowsOf(view), 9) << "the same three totems, three times";
    EXPECT_FALSE(showsText("Lv.23")) << "one category open at a time";
    tap("刷新");
    step(0.5);
    EXPECT_TRUE(showsText("武器二"));
    // The refresh replaces the nine rows instead of adding to them, and a second refresh leaves
    // the same three.
    EXPECT_EQ(rowsOf(view), 3);
    tap("刷新");
    EXPECT_EQ(rowsOf(view), 3);
}

TEST_F(MarketScreen, ARefusedProposalIsToldByItsCode) {
    open();
    push<p28::sc_38001>("result: 3");
    // Result 0 raises no toast, so the single refusal is all that remains to be taken.
    push<p28::sc_38001>("result: 0");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("水晶不足，无法购买戒指"));
    fw::getDataProxy<Market::MarketDataProxy>().net->send38001({0, 9}, 700001, "嫁给我", 12, 3, "voice");
    // Only the friend and the ring appear in the message; the words and the recording passed above
    // do not.
    EXPECT_THAT(sentTexts<p28::cs_38001>(), ElementsAre("friend_id { high: 0 low: 9 } ring_templateId: 700001"));
    MARKET_VIEW.close();
    // The pointer is checked after a step, once the close has taken effect. From then on `net` is
    // null.
    step();
    EXPECT_EQ(fw::getDataProxy<Market::MarketDataProxy>().net, nullptr) << "the command ends with the screen";
}

}  // namespace
}  // namespace gm
