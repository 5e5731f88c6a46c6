/*
 * Checks what depends on the clock: the offset between server and device, the turn of the day, the
 * wording of durations and time stamps, and triggers that wait for a view. The runtime's clock is
 * set or stepped by hand, so results are exact.
 */
#include "model/core/game_server_data_proxy.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/core/view_trigger.h"
#include "support/runtime_test.h"

namespace gm {
namespace {

using namespace testing;
using namespace TimeText;

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

class Time : public test::RuntimeTest {
public:
    GameServer::GameServerDataProxy& server = fw::getDataProxy<GameServer::GameServerDataProxy>();

    // Moves the clock to one minute past local midnight, then asks. Asking has an effect: the date
    // is remembered, so a second call for the same day gives false.
    bool isNewDayOn(int year, int month, int day) {
        clock.set(clock.fromLocal({year, month, day, 0, 1}));
        step();
        return server.isNewDayCome();
    }
};

TEST_F(Time, TheServerClockKeepsItsOffset) {
    const std::int64_t start = Util::getDeviceTime();
    EXPECT_EQ(Util::getServerTime(), start);
    server.updateDeltaTime(start + 30);
    step(2.5);
    // The 2.5 seconds count as 2, since server time is in whole seconds: 30 + 2 is 32.
    EXPECT_EQ(Util::getServerTime(), start + 32);
}

TEST_F(Time, AnyLaterDateIsANewDayOnce) {
    // The first question has no earlier date to compare with, so it only sets the mark. A skip of
    // several days counts once, and a date before the mark is not new.
    EXPECT_FALSE(isNewDayOn(2025, 12, 30));
    EXPECT_TRUE(isNewDayOn(2025, 12, 31));
    EXPECT_FALSE(isNewDayOn(2025, 12, 31));
    EXPECT_TRUE(isNewDayOn(2026, 1, 1));
    EXPECT_TRUE(isNewDayOn(2026, 1, 5));
    EXPECT_FALSE(isNewDayOn(2025, 6, 1));
}

TEST_F(Time, DurationsChangeUnitAtTheirBounds) {
    // Whole hours are dropped here, while the next format lets hours run past 24 and shows a
    // negative time as zero.
    EXPECT_EQ(formatMMSS(HOUR + 125), "02:05");
    EXPECT_EQ(formatTimeToDDMMSS(100 * HOUR + 5), "100:00:05");
    EXPECT_EQ(formatTimeToDDMMSS(-1), "00:00:00");
    EXPECT_EQ(formatDDMM(59) + formatDDMM(25 * HOUR + 61), "0分钟25小时1分钟");

    // The minute bound belongs to the lower step, as 60 still reads as within a minute. Hours and
    // days begin exactly at their bounds.
    const std::tuple<int, const char*, const char*> cases[] = {
        {60, "1分钟内", "剩1分钟"},     {61, "1分钟前", "剩1分钟"},        {HOUR - 1, "59分钟前", "剩59分钟"},
        {HOUR, "1小时前", "剩1小时"},   {DAY - 1, "23小时前", "剩23小时"}, {DAY, "1天前", "剩1天"},
        {30 * DAY, "很久以前", "剩1月"}};
    for (const auto& [seconds, ago, left] : cases) {
        EXPECT_EQ(timeToString(seconds), ago);
        EXPECT_EQ(leftTimeToString(seconds), left);
    }
    // Months have 30 days, and from twelve of them on there is no text.
    EXPECT_EQ(leftTimeToString(360 * DAY), std::nullopt);
}

TEST_F(Time, TimeStampsShowInTheLocalZone) {
    const std::int64_t stamp = clock.fromLocal({2015, 3, 7, 9, 5, 3});
    EXPECT_EQ(formatTimeToData(stamp), "2015-03-07 09:05");
    EXPECT_EQ(formatTimeToData(stamp, FORMAT_TYPE::CHN), "2015年03月07 09:05");
    EXPECT_EQ(formatTimeToDataII(stamp) + formatCurTimeToDDMMSS(stamp), "2015年03月07日09:05:03");

    // The clock starts at twelve, so a stamp 60 seconds short of a day old shows as 12:01.
    const std::int64_t noon = Util::getServerTime();
    EXPECT_EQ(timeToString2(noon - DAY + 60), "12:01");
    EXPECT_EQ(timeToString2(noon - 7 * DAY + 1), "6天前");
    EXPECT_EQ(timeToString2(noon - 7 * DAY), "很久以前");
    // Zero is no time here but the mark of a player who is online. A stamp in the future counts as
    // just now, and half an hour already reads as one hour.
    EXPECT_EQ(passTime(0).text, "在线");
    EXPECT_EQ(passTime(noon - 30).text, "1分钟内");
    EXPECT_EQ(passTime(noon + 2 * HOUR).text, "1分钟内");
    EXPECT_EQ(passTime(noon - 10 * 60).text, "10分钟前");
    EXPECT_EQ(passTime(noon - 10 * 60).type, LastSeen::Type::RECENTLY);
    EXPECT_EQ(passTime(noon - HOUR / 2).text, "1小时前");
    EXPECT_EQ(passTime(noon - 72 * HOUR).text, "72小时前");
    EXPECT_EQ(passTime(noon - 72 * HOUR - 1).text, "超过3天");
}

TEST_F(Time, ViewTriggersWaitForTheirViewOrForTheGracePeriod) {
    std::string ran;
    ViewTrigger& triggers = ViewTrigger::getInstance();
    triggers.addTrigger("NeverOpens", [&] { ran += "a"; });
    triggers.addTrigger("NeverOpens", [&] {
        ran += "b";
        // Adds a trigger from inside a running one, for another view.
        triggers.addTrigger("Dialog", [&] { ran += "e"; });
    });
    triggers.addTrigger("Dialog", [&] { ran += "c"; });
    triggers.addTrigger("Dialog", [&] { ran += "d"; });
    step(0.4);
    triggers.addView("Dialog");
    EXPECT_EQ(ran, "");
    step(6);
    // Triggers whose view never came run newest first once the grace period is over. Those of
    // Dialog are held back, because `addView` announced it, until `execTriggers` runs them in the
    // order added.
    EXPECT_EQ(ran, "ba");
    triggers.execTriggers("Dialog");
    EXPECT_EQ(ran, "bacde");
}

TEST_F(Time, AViewTriggerWaitsWhileTheWallClockIsSetBack) {
    bool ran = false;
    ViewTrigger::getInstance().addTrigger("NeverOpens", [&] { ran = true; });
    // With the clock a minute back the wait looks negative, so nothing may run. Once it is
    // restored, two seconds in all have passed, which is enough.
    clock.advance(-60);
    step(1);
    EXPECT_FALSE(ran);
    clock.advance(60);
    step(1);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace gm
