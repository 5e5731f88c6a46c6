/*
 * Drives the apple garden view as a player would, with the server's part played by the test. The
 * tests open the view first, push a 24001 state in protobuf text form, let time pass with step,
 * then read labels, shown messages and the requests recorded as sent. The identity in that state
 * decides the role on screen: 3 comes with a master, 2 with slaves of one's own. A tap that must
 * be refused is proved twice, by the message shown and by the request that was not sent.
 */
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/util.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p24.pb.h"
#include "screens/apple_garden/apple_garden_view.h"
#include "screens/apple_garden/release_notices.h"
#include "support/app/town_test.h"
#include "ui/choices/button_list.h"

#include <fmt/core.h>

namespace gm {
namespace {

using testing::IsEmpty;

// The numbers are picked for the checks: interact_cd 3 refuses acting cute for three seconds,
// sos_cd 90 reads 01:29 after one tick, and can_zb_times 7 is the count in Lab_MaiMeng_Val.
constexpr char WORKER[] = R"(identity: 3 shield_time: 0 can_capture_times: 10
    master { id { low: 5001 } interact_cd: 3 sos_cd: 90 can_zb_times: 7
             basic_info { lv: 60 career: 4 sex: 2 name: "千山雪" quality: 4 } }
    apple_info { lv: 1 exp: 0 up_exp: 100 create_num: 0 max_create: 5 leave_time: 0 })";

struct GardenScreens : test::TownTest {
    GardenScreens() { openAllSystems(); }

    // Looks the view up on each call and dereferences the result, so it may be used only while the
    // garden is open.
    AppleGarden::MainView& view() { return *APPLE_GARDEN_VIEW.find<AppleGarden::MainView>(); }
    // The path is relative to Pan_View and must name an existing label, since the result is
    // dereferenced directly.
    std::string label(const std::string& path) {
        return view().getLayer()->findChild<pf::Label>("Pan_View/" + path)->text();
    }
    void open() {
        APPLE_GARDEN_VIEW.open();
        step(0.5);
    }
};

TEST_F(GardenScreens, AWorkerSeesTheMasterAndTheCountdowns) {
    open();
    push<p24::sc_24001>(WORKER);
    // Just over one second, so that one tick has run: the call for help goes from 90 to 89, and
    // acting cute, from 3, is still blocked.
    step(1.05);
    EXPECT_TRUE(showsText("千山雪"));
    EXPECT_EQ(label("Pan_Slave/Btn_Sos/Lab_Time"), "01:29");
    EXPECT_EQ(fw::getDataProxy<AppleGarden::DataProxy>().appleGardenVo.masterVo.sosCd(), 89);
    EXPECT_EQ(label("Lab_MaiMeng_Val"), "7");
    tap("卖萌");
    step(0.1);
    EXPECT_TRUE(showsText("不要这么迫不及待的卖萌呀，你还要准备一下呢！"));
    EXPECT_THAT(sent<p24::cs_24013>(), IsEmpty());
    // Brings the time since the push to 3.15 seconds, past interact_cd 3, so the same tap now
    // sends the request.
    step(2);
    tap("卖萌");
    EXPECT_EQ(sent<p24::cs_24013>().size(), 1U);
}

TEST_F(GardenScreens, PickingWithNoAppleIsRefusedOnTheSpot) {
    open();
    // With create_num 0 there is nothing to pick, and the client refuses without asking the
    // server.
    push<p24::sc_24001>(
        R"(identity: 1 shield_time: 0 apple_info { lv: 1 exp: 0 up_exp: 100 create_num: 0 max_create: 5 })");
    step(0.2);
    tap("采摘");
    step(0.1);
    EXPECT_TRUE(showsText("已产苹果为0，请耐心等待！"));
    EXPECT_THAT(sent<p24::cs_24010>(), IsEmpty());
}

TEST_F(GardenScreens, TheAppleCountdownGrowsAnAppleAndStopsAtTheCap) {
    open();
    push<p24::sc_24001>(R"(identity: 1 shield_time: 0
        apple_info { lv: 1 exp: 0 up_exp: 100 create_num: 3 max_create: 5 leave_time: 2 })");
    // leave_time 2 has run out by now, so create_num 3 becomes 4. That is still below the cap of
    // 5, and the countdown starts over for the next apple.
    step(2.1);
    EXPECT_EQ(label("Lab_Apple_Val"), "4/5");
    EXPECT_TRUE(view().runs("tickAppleTime")) << "the next apple in ten minutes";
    // The restarted countdown writes its label on its first tick, so the text is empty here and
    // reads 10:00 a second later.
    EXPECT_EQ(label("Lab_Apple_Time"), "");
    step(1.05);
    EXPECT_EQ(label("Lab_Apple_Time"), "10:00");
    // Ten minutes take 600 ticks, each of which may overrun by a frame. 625 leaves 25 seconds for
    // that, about 0.04 a tick.
    step(625);  // each step waits a whole second, and the frame that completes it
    EXPECT_EQ(label("Lab_Apple_Val"), "5/5");
    EXPECT_FALSE(view().runs("tickAppleTime"));
}

// The lowest counts a server can send end the countdowns, as any count of none does.
TEST_F(GardenScreens, CountdownsFromTheLowestCountsEndAtOnce) {
    open();
    // A leave_time far below zero counts as run out and grows one apple, 3 to 4, just as a short
    // countdown would. It does not make up for the time below zero.
    push<p24::sc_24001>(R"(identity: 1 shield_time: -2147483648
        apple_info { lv: 1 exp: 0 up_exp: 100 create_num: 3 max_create: 5 leave_time: -2147483648 })");
    step(2.1);
    EXPECT_EQ(label("Lab_Apple_Val"), "4/5");
    // Turns the same open view into a worker's. With interact_cd 3 a tap after one tick is
    // refused; with the lowest count it must go through.
    push<p24::sc_24001>(R"(identity: 3 master { id { low: 5001 } interact_cd: -2147483648 sos_cd: -2147483648
        basic_info { lv: 60 sex: 2 name: "千山雪" } } apple_info { lv: 1 up_exp: 100 max_create: 5 })");
    step(1.05);
    tap("卖萌");
    EXPECT_EQ(sent<p24::cs_24013>().size(), 1U) << "a worker may act cute at once";
}

// Numbers at the ends of int give sums that hold rather than wrap: the most apples at the lowest, and a working
// worker's level at the lowest, against the player's.
TEST_F(GardenScreens, CountsAtTheEndsOfIntDoNotWrap) {
    open();
    // With a cap below create_num 0 the garden counts as full, so no countdown may be running
    // after the first one ends.
    push<p24::sc_24001>(R"(identity: 1 shield_time: 0
        apple_info { lv: 1 exp: 0 up_exp: 100 create_num: 0 max_create: -2147483648 leave_time: 1 })");
    step(2.1);
    EXPECT_FALSE(view().runs("tickAppleTime"));
    // Work began 3600 seconds ago, which makes one hour of pay. A plain subtraction of the
    // player's level from the lowest int would overflow and could turn a far weaker worker into a
    // far stronger one.
    push<p24::sc_24001>(fmt::format(R"(identity: 2 apple_info {{ lv: 1 up_exp: 100 max_create: 5 }}
        slaves {{ id {{ low: 61 }} type: 1 work_for: 1 fall_timestamp: {} start_work_time: {}
                  basic_info {{ lv: -2147483648 name: "小丙" }} }})",
                                    Util::getServerTime(), Util::getServerTime() - 3600));
    step(1.5);
    EXPECT_TRUE(showsText("获得金币：130")) << "an hour at half the gold, as for a worker far below";
}

// A server that sends no experience for the next level, or more experience than it, shows a full bar and stops.
TEST_F(GardenScreens, TheExperienceBarStopsWhateverTheServerSends) {
    open();
    // The three cases are a division by zero, 350 of 200, which is 175 percent, and an exact 200
    // of 200. Each must end at 100 with the lvlBar action finished.
    for (const char* tree : {"lv: 2 exp: 150 up_exp: 0", "lv: 2 exp: 350 up_exp: 200", "lv: 2 exp: 200 up_exp: 200"}) {
        push<p24::sc_24001>(fmt::format("identity: 1 shield_time: 0 apple_info {{ {} max_create: 5 }}", tree));
        step(5);
        EXPECT_EQ(view().getLayer()->findChild<pf::LoadingBar>("Pan_View/Pro_Lvl_Bar")->percent(), 100) << tree;
        EXPECT_FALSE(view().runs("lvlBar")) << tree;
    }
}

TEST_F(GardenScreens, TheRefreshButtonCountsDownBeforeItCanBeUsedAgain) {
    open();
    push<p24::sc_24001>(R"(identity: 1 shield_time: 0 apple_info { lv: 1 up_exp: 100 max_create: 5 })");
    step(0.2);
    tap("刷新");
    EXPECT_TRUE(showsText("2"));
    step(1.05);
    EXPECT_TRUE(showsText("1"));
    // The caption is a number during the countdown, so the button is found by its node name. The
    // request count stays at one.
    tap("Btn_Refresh");
    EXPECT_EQ(sent<p24::cs_24011>().size(), 1U);
    // In all 3.15 seconds after the first tap the caption is back, and a tap sends again.
    step(2.1);
    EXPECT_TRUE(showsText("刷新"));
    tap("刷新");
    EXPECT_EQ(sent<p24::cs_24011>().size(), 2U);
}

TEST_F(GardenScreens, ACapturedMasterIsConfirmedAndAFreePlayerIsNot) {
    open();
    push<p24::sc_24001>(R"(identity: 1 shield_time: 0 apple_info { lv: 1 up_exp: 100 max_create: 5 })");
    push<p24::sc_24002>(R"(result: true
        targets { id { low: 71 } identity: 2 type: 1 basic_info { lv: 50 name: "主人甲" } }
        targets { id { low: 72 } identity: 1 type: 2 basic_info { lv: 50 name: "守卫" } }
        targets { id { low: 73 } identity: 3 type: 1 master_id { low: 74 } basic_info { lv: 50 name: "小乙" } })");
    step(0.5);
    EXPECT_TRUE(showsText("主人信息")) << "a worker links to the master";
    const auto catchButton = [this](int cell) { return view().getCatchBtn(cell); };
    // Cells 2 and 3 send at once. Cell 1, with identity 2, sends nothing until its box is
    // answered, so the count stays at two in between.
    pilot::tap(*catchButton(2));
    pilot::tap(*catchButton(3));
    EXPECT_EQ(sent<p24::cs_24003>().size(), 2U);
    pilot::tap(*catchButton(1));
    EXPECT_EQ(sent<p24::cs_24003>().size(), 2U);
    answerBox(1);
    step(0.5);
    ASSERT_EQ(sent<p24::cs_24003>().size(), 3U);
    EXPECT_EQ(sent<p24::cs_24003>()[2].target().low(), 71U);
}

TEST_F(GardenScreens, AnIdleWorkersMenuOpensWhereTheFingerLeftTheWorkButton) {
    open();
    push<p24::sc_24001>(fmt::format(R"(identity: 2 apple_info {{ lv: 1 up_exp: 100 max_create: 5 }}
        slaves {{ id {{ low: 61 }} type: 1 fall_timestamp: {} start_work_time: 0 basic_info {{ lv: 40 name: "小丙" }} }})",
                                    Util::getServerTime()));
    step(0.5);
    const auto work = view().getWorkBtn(1);
    ASSERT_TRUE(work);
    const pf::Rect box = work->worldBox();
    // A fifth of the width from the left edge, well off the centre, so a menu placed at the
    // button's middle would fail the check below.
    const pf::Vec2 touched{box.x + box.width / 5, box.center().y};
    pilot::tapAt(touched);
    step(0.5);
    const auto forExp = Util::ButtonList::getButtonAtIndex(2);
    ASSERT_TRUE(forExp);
    EXPECT_EQ(forExp->parent()->position(), touched);
    pilot::tap(*forExp);
    step(0.5);
    ASSERT_EQ(sent<p24::cs_24005>().size(), 1U);
    EXPECT_EQ(sent<p24::cs_24005>()[0].target().low(), 61U);
    EXPECT_EQ(sent<p24::cs_24005>()[0].work_type(), 1);
    EXPECT_EQ(sent<p24::cs_24005>()[0].work_for(), 2);
}

TEST_F(GardenScreens, ReleaseNoticesNameTheOtherPlayersAsTheyTypedThem) {
    // The same release as the first one pushed below, built by hand to check the raw text. Both
    // names hold marks that rich text would take as a colour or a line break.
    AppleGarden::Release snatched{.type = AppleGarden::Release::Type::SNATCHED,
                                  .slaveId = {0, 5},
                                  .slaveName = "#R乙@e",
                                  .rescuerId = {0, 6},
                                  .rescuerName = "<br>丙"};
    open();
    push<p24::sc_24001>(R"(identity: 1 shield_time: 0 apple_info { lv: 1 up_exp: 100 max_create: 5 }
        free_slaves { type: 1 slave_id { low: 5 } slave_type: 1 slave_name: "#R乙@e" rescuer_id { low: 6 } rescuer_name: "<br>丙" }
        free_slaves { type: 5 slave_id { low: 7 } slave_type: 2 slave_name: "守卫" }
        free_slaves { type: 9 slave_id { low: 8 } })");
    step(0.5);
    EXPECT_TRUE(showsText("<br>丙抢夺了你的小苹果”#R乙@e。"));
    EXPECT_TRUE(showsText("你的苹果守卫开启护盾逃跑了。"));
    // Found at 0 means that the notice begins with the link; the 6 in it is the rescuer's id.
    EXPECT_EQ(AppleGarden::releaseNotice(snatched).find("@U@3@@3_6_0_@"), 0U) << "the rescuer's link opens his card";
}

TEST_F(GardenScreens, AHelpRequestDuringTheCooldownIsRefusedWithHoursAndMinutes) {
    open();
    push<p24::sc_24001>(WORKER);
    // Written straight into the proxy, as the 90 seconds of WORKER would never show hours. 3700
    // seconds are 1 hour, 1 minute and 40 seconds, so the few ticks before the tap leave the
    // minutes unchanged.
    fw::getDataProxy<AppleGarden::DataProxy>().appleGardenVo.masterVo.sosCd = 3700;
    step(0.2);
    tap("求救");
    step(0.5);
    push<p24::sc_24007>(R"(result: true targets { id { low: 81 } identity: 1 basic_info { lv: 40 name: "丁" } })");
    step(1);
    tap("Btn_Sos");
    step(0.1);
    EXPECT_TRUE(showsText("还需要1小时1分钟才能进行求救，请稍等！"));
    EXPECT_THAT(sent<p24::cs_24008>(), IsEmpty());
}

}  // namespace
}  // namespace gm
