/*
 * Plays the underground city's boss panel against pushed server messages: which tier and boss the
 * player's level selects, when a team may start, and how the automatic start is switched on, holds
 * the choice and ends. openCity() sets the level before opening the window, because the panel
 * picks its boss from the level as it opens. Team and passed bosses arrive through push(),
 * requests are read back from the sent messages, and autoBeginState in the data proxy outlives the
 * window, so the tests check it after closing.
 */
#include "model/core/constants.h"
#include "model/core/unlocks.h"
#include "model/core/view_controller.h"
#include "model/team/team_data_proxy.h"
#include "model/undertown/undertown_data_proxy.h"
#include "model/undertown/undertown_routes.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/check_box.h"
#include "protocol/p41.pb.h"
#include "screens/undertown/team_boss_view.h"
#include "screens/undertown/undertown_view.h"
#include "support/app/town_test.h"

namespace gm::Undertown {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A full team of three in which only the leader is a real player: enough for a city boss, but
// refused by the guild copy because of the mirrors.
constexpr char LEADER_AND_TWO_MIRRORS[] = R"(team_info {team_id: 5 match_type: 2
    user_list {id {low: 1001} nickname: "小岚" is_leader: 1 pos: 1 lvl: 60}
    user_list {id {low: 2} nickname: "镜一" pos: 2 lvl: 60 is_mirror: 1}
    user_list {id {low: 3} nickname: "镜二" pos: 3 lvl: 60 is_mirror: 1}})";

struct UndertownScreens : test::TownTest {
    UndertownScreens() { openAllSystems(); }

    void openCity(int level) {
        player().level = level;
        UNDERTOWN_VIEW.open();
        step(1);
    }
    // The wait after the tap gives a tip or a box time to appear before the next check.
    void press(std::string_view what) {
        tap(what);
        step(0.3);
    }
    TeamBoss::TeamBossView& boss() const { return *UNDERTOWN_VIEW.find<UndertownView>()->bossView(); }
    UndertownDataProxy& city() const { return fw::getDataProxy<UndertownDataProxy>(); }
    /// The scale of the boss option that shows the text.
    static double optionScale(std::string_view text) {
        // The text is a child somewhere inside its option, so the walk goes up to the first check
        // box around it. With no such text or no check box the result is 0, which fails the scale
        // checks instead of crashing.
        for (pf::Node* node = pilot::findOnScreen(text).get(); node; node = node->parent()) {
            if (dynamic_cast<pf::CheckBox*>(node)) return node->scale();
        }
        return 0;
    }
};

TEST_F(UndertownScreens, TheTiersAndTheChosenBossFollowThePlayersLevel) {
    openCity(45);
    EXPECT_TRUE(showsText("地下城"));
    EXPECT_FALSE(showsText("高级地下城"));
    EXPECT_TRUE(showsText("兽王奥格"));
    EXPECT_EQ(boss().selectedDuplicateId(), 11);
    UNDERTOWN_VIEW.close();
    step(0.2);

    // Level 63 lies between the options Lv.62 and Lv.64, so the lower one is chosen. The window
    // was closed first so that it opens anew with the new level.
    openCity(63);
    EXPECT_EQ(UNDERTOWN_VIEW.find<UndertownView>()->selectedTier(), 2);
    EXPECT_TRUE(showsText("鲨齿")) << "the last boss of level 62 or below";
    EXPECT_EQ(boss().selectedDuplicateId(), 22);
    tap("Lv.67");
    // At 0.05 s the old option is still shrinking; the further 0.2 s lets both options reach their
    // final scales.
    step(0.05);
    EXPECT_GT(optionScale("Lv.62"), TeamBoss::TeamBossView::OPTION_SCALE_MIN) << "the old choice shrinks, not snaps";
    step(0.2);
    EXPECT_DOUBLE_EQ(optionScale("Lv.62"), TeamBoss::TeamBossView::OPTION_SCALE_MIN);
    EXPECT_DOUBLE_EQ(optionScale("Lv.67"), TeamBoss::TeamBossView::OPTION_SCALE_MAX);
    EXPECT_EQ(boss().selectedDuplicateId(), 24);
    EXPECT_TRUE(showsText("（今日奖励次数0/8）"));
}

TEST_F(UndertownScreens, TheLeaderStartsOnlyWithThreePresentAndTheGuildCopyRefusesMirrors) {
    openCity(45);
    press("开始");
    EXPECT_TRUE(showsText("你没有创建队伍。"));
    push<p41::sc_41000>(R"(team_info {team_id: 5 user_list {id {low: 1001} nickname: "小岚" is_leader: 1 pos: 1}
                                                user_list {id {low: 2} nickname: "阿青" pos: 2}})");
    // Two present is one short of three, so a tip appears and no start is sent; the single request
    // checked further down comes from the full team.
    press("开始");
    EXPECT_TRUE(showsText("队伍人数不足3人，无法进入副本。"));
    push<p41::sc_41000>(LEADER_AND_TWO_MIRRORS);
    press("开始");
    EXPECT_THAT(sentTexts<p41::cs_41101>(), ElementsAre("dup_id: 11"));
    UNDERTOWN_VIEW.close();

    UNION_DUPLICATE.open();
    step(1);
    press("开始");
    EXPECT_TRUE(showsText("队伍中有镜像，无法进入副本。"));
    EXPECT_THAT(sent<p41::cs_41202>(), IsEmpty());
}

TEST_F(UndertownScreens, TheAutomaticStartNeedsAPassedBossHoldsTheChoiceAndEndsOnlyWithConsent) {
    push<p41::sc_41000>(LEADER_AND_TWO_MIRRORS);
    openCity(63);
    press("checkBox");
    EXPECT_TRUE(showsText("通关本关BOSS后才能自动开始"));
    // Boss 22 is the one chosen at level 63, so this push alone lifts the refusal met just before.
    push<p41::sc_41100>("left_award_cnt: 8 pass_dups: 22");
    step(0.2);
    EXPECT_TRUE(showsText("已通关"));
    press("checkBox");
    EXPECT_TRUE(boss().isCountingDown());
    press("Lv.64");
    EXPECT_TRUE(showsText("请先取消自动开始"));
    EXPECT_EQ(boss().selectedDuplicateId(), 22);
    // The countdown sends the start by itself, and the refused tap on Lv.64 must not have changed
    // its boss.
    step(10);
    EXPECT_THAT(sentTexts<p41::cs_41101>(), ElementsAre("dup_id: 22")) << "ten seconds on, the same boss";

    press("close_btn");
    EXPECT_TRUE(showsText("关闭界面会取消“自动开始”功能，是否继续？"));
    // Answer 2 keeps both the window and the automatic start; answer 1 closes the window and
    // switches it off.
    answerBox(2);
    EXPECT_TRUE(UNDERTOWN_VIEW.isOpen());
    EXPECT_TRUE(city().autoBeginState);
    press("close_btn");
    answerBox(1);
    step(0.2);
    EXPECT_FALSE(UNDERTOWN_VIEW.isOpen());
    EXPECT_FALSE(city().autoBeginState);
}

}  // namespace
}  // namespace gm::Undertown

namespace gm::Undertown {
namespace {

// Unlike UndertownScreens it opens no systems, so the team system is still locked for this player.
struct NewcomerInTown : test::TownTest {};

TEST_F(UndertownScreens, ACityWithNoOpenTierSaysWhenItOpensAndAnAutomaticStartLeftOnEnds) {
    openCity(20);
    EXPECT_TRUE(showsText("等级达到32级后\n开放地下城"));
    EXPECT_EQ(boss().selectedDuplicateId(), std::nullopt);
    UNDERTOWN_VIEW.close();
    step(0.2);

    // Set directly in the proxy while the window is closed, to stand for a flag left over from
    // earlier.
    city().autoBeginState = true;
    openCity(45);
    EXPECT_FALSE(city().autoBeginState) << "a panel built with it on starts with it off";
    EXPECT_EQ(boss().selectedDuplicateId(), 11);
}

TEST_F(NewcomerInTown, SeesNoTeamButtonAndTheHallsLinkGivesTheOpenTip) {
    step(1);
    EXPECT_FALSE(showsText("组队"));
    const auto tip = Util::getSystemOpenTip(SYSTEM_ID::TEAM_DUN);
    ASSERT_TRUE(tip);
    GlobalViewCtl::openViewByNameInCondition("TeamHallView");
    step(0.3);
    EXPECT_TRUE(showsText(*tip));
    EXPECT_FALSE(UNDERTOWN_VIEW.isOpen());
}

}  // namespace
}  // namespace gm::Undertown
