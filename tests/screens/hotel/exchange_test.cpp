#include "model/core/route.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_routes.h"
#include "protocol/p17.pb.h"
#include "screens/hotel/hotel_main_view.h"
#include "screens/hotel/hotel_tab_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;

struct HeroExchange : test::TownTest {
    HeroExchange() {
        player().level = 30;
        openAllSystems();
    }

    HotelMainView& open(ViewOptions options = {}) {
        openView(HOTEL_MAIN_VIEW.name, options);
        step(1.5);
        return *HOTEL_MAIN_VIEW.find<HotelMainView>();
    }
};

TEST_F(HeroExchange, AStarAboveTheLevelStaysClosed) {
    auto& screen = open({2, 1});
    tap("right");
    step(0.2);
    EXPECT_TRUE(showsText("40级开启"));
    EXPECT_EQ(screen.tab()->star(), 1);
}

TEST_F(HeroExchange, AConfirmedCardAsksForItsOffer) {
    open({2, 1});
    tap("exchange_1/card/exchange");
    step(0.1);
    EXPECT_TRUE(showsText("兑换[格雷]？"));
    answerBox(2);
    EXPECT_TRUE(sentTexts<p17::cs_17200>().empty());
    tap("exchange_1/card/exchange");
    answerBox(1);
    EXPECT_THAT(sentTexts<p17::cs_17200>(), ElementsAre("exchange_id: 1"));
}

TEST_F(HeroExchange, AStarWithoutAnAltarOpensTheHighestOpenOne) {
    for (const int star : {99, 0, -4}) {
        auto& screen = open({2, star});
        EXPECT_EQ(screen.star(), fw::getDataProxy<HotelDataProxy>().getAltarPageNum()) << star;
    }
}

}  // namespace
}  // namespace gm
