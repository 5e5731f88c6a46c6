#include "framework/cache_manager.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/gift/gift_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/open_service/open_service_routes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/label.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/activity/activity_view.h"
#include "screens/activity/daily_entries.h"
#include "support/app/journey.h"
#include "support/app/newcomer.h"
#include "tables/t_daily_activity_table.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

WorldBossVo& boss() {
    return fw::getDataProxy<Activity::ActivityDataProxy>().worldBossVO;
}

Activity::ActivityDataProxy& activities() {
    return fw::getDataProxy<Activity::ActivityDataProxy>();
}

struct ActivitiesJourney : test::Journey {
    /// A box may hold gift packs, each of which asks to be opened once the box's popup has closed and its gains come
    /// out, one every 0.8 s: not now.
    void closeTheBox() {
        tap("bg/closeBtn");
        for (int gain = 0; gain < 4; ++gain) {
            step(1);
            if (isOpen(USE_GIFT_VIEW.name)) tap("Panel/ButtonCancel");
        }
    }

    /// The first silver inspire picks a box; the second asks for its price first.
    void inspireWithSilver() {
        for (const bool first : {true, false}) {
            tap("panelReportInfo/bg/inspireImg");
            awaitView(WORLD_BOSS_INSPIRE_VIEW.name);
            step(1);
            tap("bg/ImageYin/ImageGu");
            if (first) {
                awaitView(WORLD_BOSS_INSPIRE_AWARD_VIEW.name);
                step(1);
                tap("bg/baoxiangBtn1");
                awaitText("恭喜你");
                closeTheBox();
            } else {
                awaitText("是否花费");
                tap("btn_ok");
                await("the inspire popup closing", [this] { return !isOpen(WORLD_BOSS_INSPIRE_VIEW.name); });
            }
        }
    }

    void awaitTopFive() {
        await(
            "the top five",
            [] {
                const auto name = pilot::findOnScreen("reportListView/rank5/name");
                return name && !std::static_pointer_cast<pf::Label>(name)->text().empty();
            },
            20);
    }

    /// The picture of the daily list's entry of that system, scrolled into view.
    pf::WidgetPtr entry(int systemId) {
        auto* list = ACTIVITY_VIEW.find<Activity::ActivityView>();
        const auto picture = list ? list->getItemById(systemId) : nullptr;
        if (!picture) throw std::runtime_error("no entry for system " + std::to_string(systemId));
        step(0.5);
        return picture;
    }

    void closeBattleResult() {
        awaitView(BATTLE_RESULT_VIEW_NAME, 180);
        await("the result to close", [this] {
            pilot::tapAt({100, 100});
            return !isOpen(BATTLE_RESULT_VIEW_NAME);
        });
    }

    void tapEntry(int systemId) {
        pilot::tap(*entry(systemId));
        step(0.5);
    }

    /// Signs in a new player at that level, past the greetings.
    void signInNewPlayer(const std::string& account, int level) {
        test::signInAtLevel(*this, account, level);
        for (int tries = 0; tries < 20 && (isOpen("SystemOpenView") || isOpen("Levelup.LevelupDialogView")); ++tries) {
            pilot::tapAt({100, 100});
            step(1.5);
        }
    }
};

// The practice server's boss prepares on the hour and opens two minutes later; demo signs in on the hour.
TEST_F(ActivitiesJourney, TheVeteranFightsTheWorldBossAndLeaves) {
    signIn("demo");
    tap("activities");
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    tap("column5/item_1/bg", 10);  // all five columns are in view
    awaitText("活动时间:19:00-19:25");
    tap("column5/item_1/info");
    tap("上次战报");
    awaitView(WORLD_BOSS_LAST_REPORT_VIEW.name);
    awaitText("前回BOSS未被成功击杀！");  // the residents alone did not bring it down
    tap("bg/closeBtn");
    tap("frame/close");
    tap("panel/close");
    await(
        "the boss to open", [] { return boss().state == ACTIVITY_STATE::OPEN; }, 200);
    tap("activities");
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    tapEntry(SYSTEM_ID::WORLDBOSS);
    awaitView(WORLD_BOSS_BATTLE_VIEW.name);
    await(
        "the boss map", [] { return worldStatus().mapId() == MAP_ID::WORLDBOSS; }, 30);
    step(2);
    // He comes in beside the ranking panel that slides in over the map's left end, not under it.
    if (!pilot::findOnScreen("panelReportInfo/bg/currReportBtn")) tap("panelReportInfo/showBtn");
    step(1);
    const auto& me = *SceneManager::getInstance().roleManager.player();
    const pf::Skeleton& figure = *me.plugArmature->armature();
    const auto panel = pilot::findOnScreen("panelReportInfo/bg");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(figure.worldTransform().apply(figure.inkBox()).intersects(panel->worldBox()));
    EXPECT_FALSE(me.plugNick->ui()->worldBox().intersects(panel->worldBox()));
    tap("panelFindPath/autoBtn");
    // The automatic search fights again once the countdown ends: at every fall the box stands beside the fallen player,
    // not over him in the middle of the screen.
    for (int fall = 1; fall <= 2; ++fall) {
        awaitView(WORLD_BOSS_BATTLE_RESULT_VIEW.name, 180);
        tap("ImageContinue");
        await(
            "the countdown", [] { return boss().playerState == WorldBossVo::DEAD; }, 30);
        awaitText("复活倒计时");
        step(0.5);
        const auto box = pilot::findOnScreen("panelReviveInfo/box");
        ASSERT_TRUE(box) << "fall " << fall;
        EXPECT_FALSE(figure.worldTransform().apply(figure.inkBox()).intersects(box->worldBox())) << "fall " << fall;
        EXPECT_FALSE(me.plugNick->ui()->worldBox().intersects(box->worldBox())) << "fall " << fall;
    }
    tap("取消寻怪");
    const int crystals = Util::getCharacterVO().boundDiamond();
    tap("立即复活");
    awaitText("复活成功");
    await("the price the box names", [crystals] { return Util::getCharacterVO().boundDiamond() == crystals - 10; });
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
    closeTheBox();
    inspireWithSilver();
    awaitTopFive();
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
    tap("btn_ok");
    tap("frame/btnHandle");
    awaitView(HERO_ROAD_VIEW.name);
}

TEST_F(ActivitiesJourney, TheVeteranTakesBackHalfHisExperienceForFree) {
    signIn("demo");
    const auto& stored = activities().retrieveExpVo.storeExp;
    await("the stored experience", [&] { return stored() > 0; });
    tap("activities");
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    tapEntry(SYSTEM_ID::RETRIEVE_EXP);
    awaitView(RETRIEVE_EXP_VIEW.name);
    step(1);
    tap("panel/panel_white/btnGet");
    await("the experience taken", [&] { return stored() == 0; });
    EXPECT_FALSE(pilot::findOnScreen("btn_ok")) << "a free retrieval asks nothing";
}

TEST_F(ActivitiesJourney, TheVeteranFightsTodaysRaceTrial) {
    signIn("demo");
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    tap("activities");
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    tapEntry(SYSTEM_ID::RACE_TRIAL);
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
    closeBattleResult();
}

// Wednesday is the goblins' day: the pirates say when they come, and a won goblin fight spends one of two tries.
TEST_F(ActivitiesJourney, TheVeteranMeetsTheClosedPiratesAndSpendsAGoblinTry) {
    signIn("demo");
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    tap("activities");
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    tapEntry(SYSTEM_ID::TREASURE);
    awaitView(TREASURE_SEA_INFO_VIEW.name);
    awaitText("剩余:2/2");
    tap("pospanel/actImgCon2");
    awaitText("周二、四、六、日开启");
    tap("pospanel/actImgCon1");
    awaitView(TREASURE_SEA_PANEL_VIEW.name);
    step(1);
    tap("difficulty1");
    tap("panel/btnChallenge");
    if (pilot::findOnScreen("btn_ok")) tap("btn_ok");
    closeBattleResult();
    await(
        "a try spent",
        [] {
            const auto& modes = activities().treasureInfoList();
            return modes && modes->contains(1) && modes->at(1).remainTime == 1;
        },
        20);
}

// Level 6 opens the list but none of its entries: each is grey, says what it waits for, and a tap tells it. The boss,
// open when he signs in, offers him nothing, and no experience is kept for him.
TEST_F(ActivitiesJourney, ANewPlayerOfLevelSixIsToldWhyEachEntryIsClosed) {
    step(150);  // past the boss's opening
    signInNewPlayer("sixer", 6);
    EXPECT_FALSE(pilot::showsText(Util::fileText("worldboss", 30))) << "the boss's offer";
    tap("activities");
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    for (const auto* row : tables::all<tables::DailyActivity>()) {
        const auto tip = Activity::entryStateOf(*row).tip;
        ASSERT_TRUE(tip) << row->name;
        EXPECT_TRUE(entry(row->systemId)->childByName("grey_copy")) << row->name;
        EXPECT_TRUE(pilot::showsText(*tip)) << row->name << ": its condition";
        tapEntry(row->systemId);
        awaitText(*tip);
        EXPECT_TRUE(ACTIVITY_VIEW.isOpen()) << row->name;
        step(2.5);  // the toast goes, so that the next one is seen anew
    }
    EXPECT_FALSE(isOpen(RETRIEVE_EXP_VIEW.name));
    EXPECT_EQ(activities().retrieveExpVo.storeExp(), 0);
    EXPECT_FALSE(isOpen(WORLD_BOSS_BATTLE_VIEW.name));
}

}  // namespace
}  // namespace gm
