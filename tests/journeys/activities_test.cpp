#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/battle/battle_routes.h"
#include "model/core/world_status.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/open_service/open_service_routes.h"
#include "support/app/journey.h"

namespace gm {
namespace {

using ActivitiesJourney = test::Journey;

WorldBossVo& boss() {
    return fw::getDataProxy<Activity::ActivityDataProxy>().worldBossVO;
}

// The practice server's boss prepares on the hour and opens two minutes later; demo signs in on the hour.
TEST_F(ActivitiesJourney, TheVeteranFightsTheWorldBossAndLeaves) {
    signIn("demo");
    tap("activities");
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    pilot::drag({900, 320}, {300, 320}, [this] { step(0.05); });  // to the fifth column
    step(1);
    tap("column5/item_1/bg", 10);
    awaitText("活动时间:19:00-19:25");
    tap("column5/item_1/info");
    tap("上次战报");
    awaitView(WORLD_BOSS_LAST_REPORT_VIEW.name);
    awaitText("击杀奖励");
    tap("bg/closeBtn");
    tap("frame/close");
    tap("panel/close");
    await(
        "the boss to open", [] { return boss().state == ACTIVITY_STATE::OPEN; }, 200);
    open(std::string(ACTIVITY_VIEW.name) + " 8004");
    step(1);
    tap("column5/item_1/bg");
    awaitView(WORLD_BOSS_BATTLE_VIEW.name);
    await(
        "the boss map", [] { return worldStatus().mapId() == MAP_ID::WORLDBOSS; }, 30);
    step(2);
    tap("panelFindPath/autoBtn");
    awaitView(WORLD_BOSS_BATTLE_RESULT_VIEW.name, 180);
    tap("ImageContinue");
    await(
        "the countdown", [] { return boss().playerState == WorldBossVo::DEAD; }, 30);
    awaitText("复活倒计时");
    tap("取消寻怪");
    tap("立即复活");
    awaitText("复活成功");
    if (!pilot::findOnScreen("panelReportInfo/bg/currReportBtn")) tap("panelReportInfo/showBtn");
    awaitText("查看排行");
    tap("panelReportInfo/bg/inspireImg");
    awaitView(WORLD_BOSS_INSPIRE_VIEW.name);
    step(1);
    tap("bg/ImageTong/ImageGu");
    awaitView(WORLD_BOSS_INSPIRE_AWARD_VIEW.name);
    step(1);
    tap("bg/baoxiangBtn2");
    awaitText("恭喜你，获得了传说中龙族守护的宝藏");
    tap("bg/closeBtn");
    tap("panelReportInfo/bg/currReportBtn");
    awaitView(WORLD_BOSS_REPORT_VIEW.name);
    tap("bg/closeBtn");
    tap("exitBtn");
    await(
        "the town", [] { return worldStatus().checkIsMainTown(); }, 30);
}

TEST_F(ActivitiesJourney, TheVeteranTakesBackExperienceAndClaimsAContestAward) {
    signIn("demo");
    const auto& stored = fw::getDataProxy<Activity::ActivityDataProxy>().retrieveExpVo.storeExp;
    await("the stored experience", [&] { return stored() > 0; });
    open(std::string(ACTIVITY_VIEW.name) + " 6200");
    step(1);
    tap("column5/item_2/bg");
    awaitView(RETRIEVE_EXP_VIEW.name);
    step(1);
    tap("panel/panel_puple/btnGet");
    awaitText("确定花费50水晶找回120000点经验？");
    tap("btn_ok");
    await("the experience taken", [&] { return stored() == 0; });
    tap("panel/close");
    tap("open_service");
    awaitView(OPEN_SERVICE_VIEW.name);
    awaitText("冲级达人榜");
    tap("btnGet");
    const auto& contest = fw::getDataProxy<OpenServiceDataProxy>();
    await("the claim", [&] { return contest.actAwardList.contains(1) && contest.actAwardList.at(1).isOrderGot; });
    tap("frame/bg/rule");
    awaitText("开服第1天结束时");
}

TEST_F(ActivitiesJourney, TheVeteranFightsTodaysRaceTrialAndATreasureMode) {
    signIn("demo");
    open(RACE_TRIAL_VIEW.name);
    awaitText("兽族试炼(2/2)");
    tap("frame/item1");
    awaitText("每周一、六可参与人族试炼");
    tap("frame/item2/fightBtn");
    awaitView(RACE_TRIAL_PANEL_VIEW.name);
    step(1);
    tap("difficulty7");
    awaitText("该难度将在95等级开启！");
    tap("difficulty3");
    tap("panel/btnChallenge");
    if (pilot::findOnScreen("btn_ok")) tap("btn_ok");
    await(
        "the trial's battle", [] { return worldStatus().isBattleShown(); }, 30);
}

}  // namespace
}  // namespace gm
