/*
 * Feeds the ranking lists through server pushes and counts the requests that reading them sends
 * while a test clock moves. The tests fix the interval at 300 seconds: a read at 300 uses the
 * stored list, a read at 301 asks again.
 */
#include "model/rank/rank_data_proxy.h"
#include "protocol/p36.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Ranks = test::ModelTest;

TEST_F(Ranks, ReadingAListAsksForItOnceInFiveMinutes) {
    auto& ranks = fw::getDataProxy<Rank::RankDataProxy>();
    EXPECT_THAT(ranks.estimateList().get(), IsEmpty());
    push<p36::sc_36010>("type: 1 ranks {user_name: '甲' level: 60} ranks {}");
    push<p36::sc_36010>("type: 7 ranks {user_name: '乙'}");

    clock.advance(300);
    const Rank::RankBaseVo second = ranks.estimateList()->at(1);
    // The second entry came without fields: its order is its place in the push, and its unset
    // level reads as 1.
    EXPECT_EQ(second.order, 2);
    EXPECT_EQ(second.level, 1);
    EXPECT_EQ(ranks.levelList()->at(0).name, "乙");
    clock.advance(1);
    ranks.estimateList();
    ranks.levelList();
    // levelList is first read at 300, so at 301 only estimateList, asked at 0, is due.
    EXPECT_THAT(sentTexts<p36::cs_36010>(), ElementsAre("type: 1", "type: 2", "type: 1"));
}

TEST_F(Ranks, ThePowerListGoesByTheClockAndTheLevelListByTheFrame) {
    auto& ranks = fw::getDataProxy<Rank::RankDataProxy>();
    step();
    ranks.estimateList();
    ranks.levelList();
    clearSent();

    clock.advance(301);  // no frame has read the clock since
    ranks.estimateList();
    ranks.levelList();
    EXPECT_THAT(sentTexts<p36::cs_36010>(), ElementsAre("type: 1"));
    step();
    ranks.levelList();
    EXPECT_THAT(sentTexts<p36::cs_36010>(), ElementsAre("type: 1", "type: 2"));
}

}  // namespace
}  // namespace gm
