// Summoning, and the hero board that shows it.
#include "model/armory/armory_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/dungeons/dungeons_command.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_routes.h"
#include "protocol/p16.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p39.pb.h"
#include "support/model/model_test.h"
#include "tables/t_armory_give_recommend_table.h"

namespace gm {
namespace {

using namespace testing;
using namespace ARMORY::ACTIVITY_ID;

// The board is told of free draws and waiting heroes by event, so both proxies exist from the
// start of each test.
struct Summoning : test::ModelTest {
    HotelDataProxy& hotel = fw::getDataProxy<HotelDataProxy>();
    Armory::ArmoryDataProxy& board = fw::getDataProxy<Armory::ArmoryDataProxy>();
};

TEST_F(Summoning, ShowsEachDrawAndCountsDownTheFreeOnes) {
    openSystems({SYSTEM_ID::HERO_CALL});
    hotel.askFreeTimes();
    hotel.net().send_17100({2, SummonType::ST_BATCH_GOLD});
    EXPECT_THAT(sentIds(), ElementsAre(17102, 17100));
    EXPECT_THAT(sentTexts<p17::cs_17100>(), ElementsAre("altar_star: 2 summon_type: ST_BATCH_GOLD"));

    // The same count arrives twice on purpose: together with the draws below, it yields three
    // notices, not one for every message.
    push<p17::sc_17102>("free_times: 1");
    push<p17::sc_17102>("free_times: 1");
    // Two single draws follow one free chance, so the counter has to stop at 0 and not go to -1.
    // Each result carries its full price, the free draw included: 250 for one and 2500 for a batch
    // of ten.
    for (const char* type : {"ST_BATCH", "ST_BATCH_GOLD", "ST_ONCE", "ST_ONCE"}) {
        push<p17::sc_17100>(std::string("result: true altar_star: 1 partners { partner_id: 601001 } summon_type: ") +
                            type);
    }
    const auto costs = [](int cost) { return Field(&SummonResult::costValue, cost); };
    EXPECT_THAT(opened(EXTRACT_AWARD_VIEW), ElementsAre(costs(2500), costs(1250000), costs(250), costs(250)));
    EXPECT_EQ(hotel.freeTime().get(), 0);
    EXPECT_THAT(events(MAIN_STATE_EVENT.NOTIC_ARMORY_UPDATE), ElementsAre(true, false, false));
}

TEST_F(Summoning, TellsRefusals) {
    // Eight codes give seven toasts. Taking the toasts empties the list, so the next count starts
    // from zero.
    for (int code = 0; code <= 7; ++code) push<p17::sc_17200>("retcode: " + std::to_string(code));
    EXPECT_THAT(shown.takeToasts(), SizeIs(7));
    for (int code : {2, 3, 4, 5, 7}) push<p17::sc_17100>("fail_reason: " + std::to_string(code));
    EXPECT_THAT(shown.takeToasts(), SizeIs(4));
    push<p17::sc_17100>("fail_reason: 1");
    EXPECT_THAT(shown.boxText(), HasSubstr("水晶"));
    // The first box is answered before the next refusal arrives, so that the text read afterwards
    // belongs to the new box.
    shown.answer(2);
    push<p17::sc_17100>("fail_reason: 6");
    EXPECT_THAT(shown.boxText(), HasSubstr("金币"));

    // No altar has star 9, so even a successful answer opens no award view.
    push<p17::sc_17100>("result: true altar_star: 9");
    EXPECT_THAT(opened(EXTRACT_AWARD_VIEW), IsEmpty());
}

TEST_F(Summoning, OpensEachStarByItsOwnLevelAndChapter) {
    // The chapter push belongs to the dungeons module, whose command has to be there to take it
    // in.
    fw::globalCommand<Dungeons::DungeonsCommand>();
    player().level = 60;
    EXPECT_EQ(hotel.getAltarPageNum(), 1);
    // Level and chapter are both needed. At 60 without the chapter the altar has one page, with it
    // three, and at 59 it falls back to one although the chapter stays done.
    push<p16::sc_16001>("chapter_list { chapter_id: 2007 state: 2 }");
    EXPECT_EQ(hotel.getAltarPageNum(), 3);
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_NOTICE_ARMORY_VIEW), Contains(FieldsAre(HERO_ALLIANCE, true)));
    player().level = 59;
    EXPECT_EQ(hotel.getAltarPageNum(), 1);

    hotel.setExcHeroStar(2);
    // Heroes are counted from 1, so the number of heroes is itself the index of the last one. A
    // star without heroes has not even a first.
    EXPECT_TRUE(hotel.getExcHeroByIdx(hotel.getExchangeHeroNum()));
    hotel.setExcHeroStar(9);
    EXPECT_FALSE(hotel.getExcHeroByIdx(1));
}

TEST_F(Summoning, MarksTheBoardWhileAFreeHeroWaits) {
    player().level = 11;
    push<p39::sc_39000>();
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_NOTICE_ARMORY_VIEW), ElementsAre(FieldsAre(GIVE_HERO, true)));
    EXPECT_FALSE(board.hasCanGetAwardArmory()) << "the activity is still closed";
    openSystems({SYSTEM_ID::GIVE_HERO});

    board.net().send39001(1);
    EXPECT_THAT(sentTexts<p39::cs_39001>(), ElementsAre("id: 1"));
    // Five answers leave three toasts: hero 999 is unknown and code 5 has none, while code 8 falls
    // back to showing its number. The claim of hero 7 does not clear the mark, which hero 1 still
    // keeps up until the list names it.
    for (const char* answer : {"ret: 0 id: 7", "ret: 0 id: 999", "ret: 2", "ret: 8", "ret: 5"})
        push<p39::sc_39001>(answer);
    EXPECT_THAT(shown.toasts, ElementsAre("你成功领取英雄格雷", "战力不足", "错误码：8"));
    EXPECT_TRUE(shown.box);
    EXPECT_TRUE(board.hasCanGetAwardArmory());
    push<p39::sc_39000>("id_list: 1");
    EXPECT_FALSE(board.hasCanGetAwardArmory());

    EXPECT_EQ(board.getRecommendHeroDataByLvlPower(44, 99999).hero_id, 603003);
    // When no row fits the level and power, the last row is returned. The addresses are compared
    // because the result must be that very object, not an equal one.
    EXPECT_EQ(&board.getRecommendHeroDataByLvlPower(0, 0), board.armoryGiveHeroVo.armoryRecommendDataList.back());
}

}  // namespace
}  // namespace gm
