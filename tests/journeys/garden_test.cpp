// The apple garden against the practice server: the veteran's tree and workers, captures fought in the apple scene,
// shields, and a newcomer's life as a worker.
#include <algorithm>
#include "framework/view.h"

#include "journeys/contest_steps.h"
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "platform/widgets/widget.h"

namespace gm {
namespace {

constexpr int GARDEN_KEEPER = 6;

struct GardenJourney : test::Journey {
    static AppleGarden::Vo& garden() { return fw::getDataProxy<AppleGarden::DataProxy>().appleGardenVo; }
    static int workers() { return static_cast<int>(garden().slavesVo().size()); }

    /// Walks to the garden's keeper in town and taps him.
    void openGarden() {
        test::walkToKeeper(*this, GARDEN_KEEPER, APPLE_GARDEN_VIEW.name);
        step(1);
    }
    void tapCatch(int cell) {
        tap("Pan_View/Img_Left_Con/Img_Left_Con/Img_Cell_" + std::to_string(cell) + "/Pan_Info/Btn_Catch");
    }
    /// Refreshes the recommendations until their first, the free player, is `name`.
    void refreshUntilFree(std::string_view name) {
        const auto offered = [&] {
            const auto& targets = garden().recommendList();
            return !targets.empty() && targets.front().name == name;
        };
        for (int tries = 0; tries < 4 && !offered(); ++tries) {
            tap("Btn_Refresh");
            step(3.5);
        }
        ASSERT_TRUE(offered()) << name << " is not offered";
    }
    /// Wins the fight and declines to set the new worker to work.
    void winTheCapture(int workersBefore) {
        test::leaveVerdict(*this);
        tap("取消");
        await("the new worker", [&] { return workers() == workersBefore + 1; });
        step(1);
    }
};

TEST_F(GardenJourney, TheVeteranPicksRefreshesReleasesCapturesAndShields) {
    signIn("demo");
    openGarden();
    awaitText("停止打工");
    tap("Btn_Pick");
    awaitText("采摘成功，获得4个苹果！");
    step(3);
    tap("Btn_Pick");
    awaitText("已产苹果为0，请耐心等待！");

    tap("Btn_Refresh");
    awaitText("2");
    step(1.1);
    awaitText("1");
    step(2.2);
    awaitText("刷新");

    const auto working = [] {
        return std::ranges::count_if(garden().slavesVo(), [](const auto& worker) { return !worker.isFree(); });
    };
    tap("打工");
    tap("获得金币");
    await("both at work", [&] { return working() == 2; });
    step(2);
    tap("停止打工");
    await("one at work", [&] { return working() == 1; });
    step(2);

    for (int released = 0; released < 2; ++released) {
        tap("释放");
        tap("btn_ok");
        awaitText("你释放了");
        await("one worker fewer", [&] { return workers() == 1 - released; });
        step(3);
    }

    // A worker: his master must be beaten first. Asked, the veteran first thinks better of it, then fights.
    tapCatch(3);
    awaitText("你需要战胜TA的主人云深处");
    tap("btn_cancel");
    step(1);
    tapCatch(3);
    awaitText("你需要战胜TA的主人云深处");
    tap("btn_ok");
    winTheCapture(0);
    EXPECT_EQ(garden().slavesVo().front().name, "北境守望");

    openGarden();
    tapCatch(2);  // a master, who gives up his other worker
    awaitText("进行PK吗？");
    tap("btn_ok");
    winTheCapture(1);

    openGarden();
    refreshUntilFree("云深处");  // without workers, a free player again
    tapCatch(1);
    winTheCapture(2);

    openGarden();
    tap("Btn_Hudun");
    tap("btn_ok");
    awaitText("成功使用护盾");
    step(3);
    // The garden record that comes with the shield starts the protection, which hides the button.
    EXPECT_FALSE(pilot::findOnScreen("Btn_Hudun")) << "a protected player has no shield to open";
}

TEST_F(GardenJourney, TheFoldOfTheListSurvivesReopening) {
    signIn("demo");
    openGarden();
    tap("Img_Hide_Btn");
    step(1);
    const auto left = [] {
        return fw::getViewByName(APPLE_GARDEN_VIEW.name)->getLayer()->findChild("Pan_View/Img_Left_Con/Img_Left_Con");
    };
    EXPECT_EQ(left()->x(), -214);
    tap("Btn_Close");
    step(1);
    openGarden();
    EXPECT_EQ(left()->x(), -214);
    EXPECT_FALSE(pilot::findOnScreen("Btn_Catch")) << "the folded list is out of sight";
}

// Without workers and without a shield, the veteran is taken by a resident ten minutes after signing in.
TEST_F(GardenJourney, ACapturedVeteranActsCuteCallsForHelpAndRevolts) {
    signIn("demo");
    openGarden();
    for (int released = 0; released < 2; ++released) {
        tap("释放");
        tap("btn_ok");
        await("one worker fewer", [&] { return workers() == 1 - released; });
        step(3);
    }
    tap("Btn_Close");
    await(
        "a worker", [] { return garden().identity() == AppleGarden::Identity::WORKER; }, 700);
    openGarden();
    awaitText("苍穹之翼");
    tap("卖萌");
    await("the cool-down", [] { return garden().masterVo.maiMengCd() > 0; });
    step(1);
    tap("卖萌");
    awaitText("不要这么迫不及待的卖萌呀，你还要准备一下呢！");
    step(3);
    tap("求救");
    awaitView(APPLE_SOS_VIEW.name);
    awaitText("林间鹿");
    step(2);
    tap("Btn_Sos");
    awaitText("请稍等！");
    tap("View/close");
    step(2);
    tap("反抗");
    test::leaveVerdict(*this);
    if (garden().identity() != AppleGarden::Identity::WORKER) return;  // the revolt was won

    step(600);
    // Ten minutes bring the level race's result, which waits for its reward to be taken.
    if (pilot::findOnScreen("领取奖励")) tap("领取奖励");
    step(2);
    openGarden();
    tap("求救");
    awaitView(APPLE_SOS_VIEW.name);
    awaitText("林间鹿");
    step(2);
    tap("Btn_Sos");
    await("the list closed", [this] { return !isOpen(APPLE_SOS_VIEW.name); });
    await(
        "freed by the helper", [] { return garden().identity() != AppleGarden::Identity::WORKER; }, 40);
}

}  // namespace
}  // namespace gm
