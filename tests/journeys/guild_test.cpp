/*
 * Plays the guild's screens by taps as demo against the practice server, and checks both the texts
 * shown and the client's own guild data. A test signs in, opens a window, drives it by visible
 * texts or widget names, then waits until the server's answer has changed the Union data proxy or
 * the screen. Steps within a test depend on each other, since member counts, offices and crystals
 * carry over from one to the next. Where taps cannot bring about the needed state, the test
 * changes the server's world directly.
 */
#include "model/battle/battle_routes.h"
#include "model/core/world_status.h"
#include "model/friend/friend_routes.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/widgets/edit_box.h"
#include "practice_server/features.h"
#include "practice_server/rules/goods.h"
#include "practice_server/server.h"
#include "support/app/battle_journey.h"
#include "support/app/journey.h"

namespace gm {
namespace {

struct GuildJourney : test::Journey {
    static const Union::UnionDataProxy& guild() { return fw::getDataProxy<Union::UnionDataProxy>(); }
    // Demo has no guild between leaving one and joining or founding another, so both counts give 0
    // then instead of reaching through a missing guild.
    static std::size_t applicants() { return guild().hasUnion() ? guild().myUnion()->applyList->size() : 0; }
    static std::size_t members() { return guild().hasUnion() ? guild().myUnion()->memberList->size() : 0; }

    // Ends once the header shows ten of fifty members, the number from which the later kick counts
    // down to nine.
    void openGuild() {
        signIn("demo");
        step(1);
        tap("guild");
        awaitView(UNION_MAIN_VIEW.name);
        awaitText("星岚（10/50）");
    }
    void manage(std::string_view entry) {
        tap("公会管理");
        step(0.3);
        tap(entry);
        step(0.3);
    }
    /// Leaves through both boxes, paying bound crystals to keep the contribution.
    void leave() {
        tap("退出公会");
        step(0.5);
        tap("btn_ok");
        step(0.5);
        tap("btn_ok");
        awaitText("你成功退出了公会或已被踢出");
        step(0.5);
        // This third btn_ok closes the notice of leaving; the two before it answered the
        // confirmation boxes.
        tap("btn_ok");
        awaitText("推荐公会");
        step(0.5);  // the advice list blocks touches while it builds its rows
    }
    void search(std::string_view key) {
        tap("查找公会");
        step(0.5);
        const auto input = pilot::findOnScreen("ImageInput/input");
        // The field is emptied first, so that a second search in the same window does not start
        // from the earlier key.
        dynamic_cast<pf::EditBox&>(*input).setText("");
        tap("ImageInput/input");
        pilot::type(key);
        tap("ButtonSearch");
    }
    /// The server's demo keeps that many bound crystals, and tells the client.
    void keepCrystals(int64_t count) {
        // Only the difference is moved: with 500 held and 199 wanted, 301 are taken; with 199 held
        // and 200 wanted, 1 is given; an equal count changes nothing. The closing step gives the
        // client time to hear of it.
        practice::Player& demo = test::serverSelf(*this);
        const int64_t held = practice::countOf(demo, practice::BOUND_CRYSTAL);
        if (held > count) ASSERT_TRUE(practice::take(demo, practice::BOUND_CRYSTAL, held - count));
        if (held < count) practice::give(demo, practice::BOUND_CRYSTAL, count - held);
        step(0.5);
    }
    /// The row's menu opens from a touch beside the name, which would open the card.
    void onRow(std::string_view level, std::string_view action) {
        // The level text picks out the row, so it must belong to a single member on screen. The
        // action is confirmed with btn_ok, and callers wait for the outcome themselves.
        tap(level);
        step(0.3);
        tap(action);
        step(0.3);
        tap("btn_ok");
        step(0.5);
    }
};

TEST_F(GuildJourney, DemoDecidesOnApplicantsChangesTheSettingsAndCallsADismissalOff) {
    openGuild();
    manage("入会申请");
    awaitView(UNION_APPLY_VIEW.name);
    awaitText("苍穹之翼");
    // Read before the approval, which must both shorten the applicants' list and lengthen the
    // members'. Three applicants are expected at the start: one approved leaves 2, one refused
    // leaves 1, and refusing all leaves 0.
    const std::size_t before = members();
    tap("同意");
    await("the approval", [&] { return applicants() == 2 && members() == before + 1; });
    tap("拒绝");
    await("the refusal", [&] { return applicants() == 1; });
    tap("全部拒绝");
    tap("btn_ok");
    await("the rest refused", [&] { return applicants() == 0; });
    tap("ButtonBack");
    awaitView(UNION_MAIN_VIEW.name);

    manage("公会设置");
    awaitView(UNION_SETTING_VIEW.name);
    tap("更换会徽");
    step(0.5);
    tap("cell4");
    step(0.5);
    tap("确定");
    await("the new badge", [&] { return guild().myUnion()->iconId() == 4; });

    // A dismissal is first only pending, and the guild lives on meanwhile, which is what lets the
    // next entry call it off.
    manage("解散公会");
    tap("btn_ok");
    awaitText("（待解散）");
    manage("取消解散");
    tap("btn_ok");
    await("the dismissal called off", [&] { return !guild().myUnion()->waitDismiss(); });
}

TEST_F(GuildJourney, AMembersAndAnApplicantsNamesOpenTheirCards) {
    openGuild();
    tap("公会成员");
    awaitText("Lv.47");
    const Union::MemberPtr member = guild().myUnion()->memberList->at(1);
    tap(member->nickName);
    awaitView(FRIEND_DETAIL.name);
    step(0.5);
    EXPECT_TRUE(pilot::showsText(member->nickName));
    EXPECT_TRUE(pilot::showsText("Lv." + std::to_string(*member->lvl)));
    EXPECT_TRUE(pilot::showsText("星岚"));
    // The card has to be closed here, or the later wait for the same view would be met at once by
    // this one.
    FRIEND_DETAIL.close();

    manage("入会申请");
    awaitView(UNION_APPLY_VIEW.name);
    awaitText("苍穹之翼");
    tap("苍穹之翼");
    awaitView(FRIEND_DETAIL.name);
    step(0.5);
    EXPECT_TRUE(pilot::showsText("苍穹之翼"));
}

TEST_F(GuildJourney, DemoChangesOfficesHandsOverLeavesJoinsAnotherGuildAndFoundsHisOwn) {
    openGuild();
    tap("公会成员");
    awaitText("Lv.47");
    onRow("Lv.47", "降职为会员");
    awaitText("Lv.47");
    // Gives back the office just taken away, so that the next appointment to it, for Lv.46, finds
    // no room and is refused.
    onRow("Lv.47", "任命为元老");
    onRow("Lv.46", "任命为副会长");
    awaitText("职位人数过多");
    onRow("Lv.47", "踢除");
    await("the kick", [&] { return members() == 9; });
    onRow("Lv.45", "转让会长");
    // Handing over the lead makes demo a plain member, and it is as such that he leaves.
    await("the new leader", [&] { return guild().myUnion()->myMember()->job() == Union::Config::JOB_MEMBER; });
    leave();

    // The two guilds answer differently: the first keeps the application open, so it can be
    // withdrawn, while the second admits him at once and its count goes from 12 to 13.
    search("月影");
    awaitText("月影山庄 (8 / 40) ");
    tap("申请");
    awaitText("取消申请");
    tap("取消申请");
    awaitText("申请");
    search("烈焰");
    awaitText("烈焰军团 (12 / 45) ");
    tap("申请");
    awaitText("你已成功加入烈焰军团");
    awaitText("烈焰军团（13/45）");
    leave();

    // One crystal short of the price of 200, so the founding is refused. The form keeps its names,
    // and after the top-up the same button is enough.
    keepCrystals(199);
    tap("创建公会");
    step(0.5);
    tap("ImageName/input");
    pilot::type("晨风");
    tap("ImageShortName/input");
    pilot::type("晨");
    tap("ButtonCreate");
    awaitText("水晶不足，是否前往充值？");
    step(0.5);
    tap("btn_cancel");
    step(0.5);
    keepCrystals(200);
    tap("ButtonCreate");
    awaitText("确认要花费 200 水晶，创建名为 晨风的公会吗？");
    step(0.5);
    tap("btn_ok");
    awaitText("晨风（1/25）");

    manage("修改宣言");
    step(0.5);
    tap("body_input");
    pilot::type("管理员");
    tap("btn_ok");
    awaitText("公会宣言中不能包含敏感词汇");
}

// demo's posts: one working, one ended, one idle with a job of quality 4, and the others without a job.
TEST_F(GuildJourney, DemoDrawsAJobPutsAHeroToWorkEndsTheWorkAndCollects) {
    openGuild();
    tap("UnionWork");
    awaitView(UNION_WORK_VIEW.name);
    awaitText("打工已结束");
    // A reference to the live list, so the waits below see each change from the server; the id is
    // copied because the draw replaces it.
    const auto& posts = guild().myUnion()->workList;
    const int qualityFour = posts.at(3).id;
    tap("刷新");
    awaitText("当前工种为高品质工种，产出丰厚，您确定要重新刷新吗？");
    step(0.5);
    tap("btn_cancel");  // the second button, which is OK here
    await("a new job", [&] { return posts.at(3).id != qualityFour || posts.at(3).status != Union::WorkVo::IDLE; });

    // The drawn job decides whether a carried hero suits it, so both outcomes are accepted.
    if (pilot::findOnScreen("canWork")) {
        tap("canWork");
        awaitView("HeroHeroSingleListView");
        step(1);
        tap("backPic");
        await("a hero at work", [&] { return posts.at(3).status == Union::WorkVo::WORKING; });
    } else {
        tap("noWork");
        awaitText("携带英雄中没有满足打工条件的英雄");
    }
    step(2);

    tap("领取");
    await("the ended post collected", [&] { return posts.at(2).status != Union::WorkVo::WORKING; });
    step(2);  // the effect's cover takes the touches while it plays
    tap("结束打工");
    step(0.5);
    tap("btn_cancel");  // OK
    await("the work ended", [&] { return posts.at(1).status != Union::WorkVo::WORKING; });
}

TEST_F(GuildJourney, DemoFostersTheBeastWaitsOutItsCoolingAndMayNotHireItOutsideTheKingGuild) {
    openGuild();
    tap("世界神兽");
    awaitText("普通培养");
    tap("普通培养");
    tap("btn_ok");
    awaitText("你为神兽增加了10点经验。");
    step(0.5);
    // Tapped half a second after the first fostering, well inside its cooling time.
    tap("普通培养");
    awaitText("冷却时间未到，请稍后再试。");
    tap("雇佣神兽");
    awaitText("只有王者公会才可以雇佣神兽");
}

// Each win pushes the trial before the verdict; the automatic challenges follow ten seconds after each won battle.
TEST_F(GuildJourney, DemoWinsATrialLevelByHandAndTwoAutomaticallyThenStops) {
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    openGuild();
    tap("UnionTrial");
    awaitView(UNION_TRIAL_VIEW.name);
    awaitText("第1关");
    const auto& trial = guild().unionTrial;
    // Nothing is tapped while a battle runs. The 30 seconds for its start also cover the
    // ten-second countdown of an automatic challenge, and the level is checked before the verdict
    // is tapped away.
    const auto winAndReturn = [&](int level) {
        await(
            "the battle", [] { return worldStatus().inBattle() == BattleState::STATE_FIGHTING; }, 30);
        awaitView(BATTLE_RESULT_VIEW_NAME, 180);
        await("the level passed", [&] { return trial.currentLevel() == level; });
        step(2);
        pilot::tapAt({100, 100});
        awaitView(UNION_TRIAL_VIEW.name);
    };
    tap("ButtonChallenge");
    winAndReturn(1);
    tap("LabelAuto");
    awaitText("10");
    winAndReturn(2);
    winAndReturn(3);
    tap("LabelAuto");
    // Longer than the ten-second countdown, so a challenge still pending would have begun by now.
    step(12);
    EXPECT_NE(worldStatus().inBattle(), BattleState::STATE_FIGHTING) << "unticked, no further challenge";
    EXPECT_EQ(trial.currentLevel(), 3);
}

// The battle runs, and demo, at level 60 in a guild of level 6, may enter; the map's overlay opens.
TEST_F(GuildJourney, DemoReadsTheBattleIntroductionAndIsLetIntoTheBattle) {
    // Done before signing in, so that the battle is already running when demo opens the guild.
    practice::bringGuildBattleForward(server().world());
    openGuild();
    tap("UnionBattle");
    awaitText("活动规则：");
    tap("btn_cancel");
    step(0.5);
    EXPECT_FALSE(pilot::showsText("活动介绍"));
    EXPECT_TRUE(UNION_MAIN_VIEW.isOpen()) << "cancel only closes the box";

    tap("UnionBattle");
    awaitText("活动规则：");
    tap("btn_ok");
    awaitView(UNION_BATTLE_MAIN_VIEW.name);
    EXPECT_FALSE(UNION_MAIN_VIEW.isOpen());
    EXPECT_GT(guild().unionBattleVo.activeTime(), 0) << "the protection's end";
}

TEST_F(GuildJourney, DemoReadsTheBossRulesOfBothStagesAndAReward) {
    signIn("demo");
    step(1);
    UNION_BOSS_RULE_VIEW.open();  // as the boss map's rule button does
    awaitText("奎尔丹那斯岛");
    awaitText("沙虫");
    tap("第二关卡");
    awaitText("太阳之井");
    awaitText("赤翼");
    EXPECT_FALSE(pilot::showsText("沙虫"));
    // The box is recognised by the texts it adds, whichever item the reward is.
    const auto before = pilot::visibleTexts().size();
    tap("rewardItem2");
    await("the item's box", [&] { return pilot::visibleTexts().size() > before; });
    pilot::tapAt({20, 20});
    step(0.5);
    tap("bg/close");
    step(0.5);
    EXPECT_FALSE(UNION_BOSS_RULE_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
