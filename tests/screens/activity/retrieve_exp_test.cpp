#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "protocol/p40.pb.h"
#include "screens/activity/retrieve_exp_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct Retrieval : test::TownTest {
    Retrieval() {
        openSystems({SYSTEM_ID::RETRIEVE_EXP});
        RETRIEVE_EXP_VIEW.open();
        step(0.5);
    }
};

TEST_F(Retrieval, EachKindReturnsItsShareRoundedUp) {
    push<p40::sc_40100>("store_exp: 7 spend_diamond { type: 1 spend: 0 } spend_diamond { type: 3 spend: 50 }");
    step();
    EXPECT_TRUE(showsText("4(50%)"));
    EXPECT_TRUE(showsText("5(70%)"));
    EXPECT_TRUE(showsText("7(100%)"));
    tap("panel/panel_green/btnGet");
    ASSERT_EQ(sent<p40::cs_40101>().size(), 1U) << "a kind without a price is free and asks nothing";
    EXPECT_EQ(sent<p40::cs_40101>()[0].type(), 2U);
    tap("panel/panel_puple/btnGet");
    step(0.5);
    EXPECT_TRUE(showsText("确定花费50水晶找回7点经验？"));
    answerBox(1);
    step(0.5);
    EXPECT_EQ(sent<p40::cs_40101>().size(), 2U);
}

TEST_F(Retrieval, NothingStoredDisablesEveryKind) {
    push<p40::sc_40100>("store_exp: 0");
    step();
    tap("panel/panel_white/btnGet");
    EXPECT_TRUE(sent<p40::cs_40101>().empty());
    EXPECT_TRUE(showsText("您当前为VIP0，经验+0%。"));
}

}  // namespace
}  // namespace gm
