// The arena against the practice server: its master opens it, challenges win and lose cups, and the opponents,
// encouragement and challenges are paid for.
#include <fmt/core.h>

#include "framework/cache_manager.h"
#include "journeys/contest_steps.h"
#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_routes.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "protocol/p23.pb.h"
#include "screens/arena/arena_view.h"
#include "ui/icons/item_icon.h"

namespace gm {
namespace {

constexpr int ESSENCE = 302999;

// Every test starts signed in as demo, because the constructor runs before the test body.
struct ArenaJourney : test::Journey {
    ArenaJourney() { signIn("demo"); }

    static Arena::ArenaDataProxy& arena() { return fw::getDataProxy<Arena::ArenaDataProxy>(); }

    void openByTheMaster() {
        test::walkToKeeper(*this, NPC_ID::ARENA, ARENA_VIEW.name);
        awaitText("LV.");
    }

    /// Fights it out automatically, or flees at the first turn, which loses. Answers the change of cups.
    int challenge(int slot, bool flee) {
        // A score that is not there yet counts as 0, here and in the return below, so an empty
        // optional never gets dereferenced.
        const int before = arena().newArenaScore.value_or(0);
        // Set before the tap that starts the fight: 1 lets the fight run without further taps,
        // while -1 leaves the turn to the player, which the flight below needs in order to see the
        // skill prompt.
        fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", flee ? -1 : 1);
        tap(fmt::format("item{}/Label_Click_Bg", slot));
        if (flee) {
            await(
                "the turn", [] { return pilot::showsText("请选择主角技能"); }, 60);
            tap("escapeBtn");
            tap("btn_ok");
            awaitText("逃跑成功");
            // A flight passes no verdict view here, so the end is told by the battle no longer
            // being shown.
            await("the arena again", [] { return !worldStatus().isBattleShown(); });
            step(2);
        } else {
            // Either verdict ends the wait, so a lost fight returns its change of cups instead of
            // running into the time limit.
            await(
                "the verdict", [this] { return isOpen(BATTLE_RESULT_VIEW_NAME) || isOpen(FIGHT_FAIL_VIEW_NAME); }, 300);
            step(2);  // the win effect, then the awards pop in
            // Looked up before leaveVerdict moves on from the screen. The isOpen check comes
            // first, so after a defeat the result view is not looked up and the flag becomes
            // false.
            victoryShowedEssence =
                isOpen(BATTLE_RESULT_VIEW_NAME) && showsEssence(*findView(BATTLE_RESULT_VIEW_NAME)->getLayer());
            test::leaveVerdict(*this);
        }
        return arena().newArenaScore.value_or(0) - before;
    }

    /// The training essence that a challenge brings, among the awards of the victory screen.
    static bool showsEssence(const pf::Node& node) {
        // The cast gives null for any node that is not an item icon. A node that does not match
        // still has its children searched, depth first, and the search stops at the first match.
        const auto* icon = dynamic_cast<const Util::UIItemIcon*>(&node);
        if (icon && icon->itemId() == ESSENCE && icon->isShown()) return true;
        return std::ranges::any_of(node.children(), [](const pf::NodePtr& child) { return showsEssence(*child); });
    }

    // Holds the answer of the last challenge that was fought out; a flight leaves it as it was.
    bool victoryShowedEssence = false;
};

// The three challenges are one win and two flights, taking leftTimes from 3 to 0. The purchase
// then brings it to 1.
TEST_F(ArenaJourney, AWinAndALossMoveTheCupsAndSpendTheChallengesUntilOneIsBought) {
    openByTheMaster();
    EXPECT_TRUE(pilot::showsText("2500"));
    ASSERT_EQ(arena().leftTimes, 3);
    const int won = challenge(1, false);
    EXPECT_GT(won, 0) << "the weakest opponent stands in the first slot";
    EXPECT_TRUE(victoryShowedEssence) << "the victory screen lists the essence that the win brought";
    EXPECT_TRUE(pilot::showsText(std::to_string(*arena().newArenaScore))) << "the cups shown roll to the new count";
    EXPECT_LT(challenge(1, true), 0) << "fleeing loses";
    EXPECT_TRUE(pilot::showsText(std::to_string(*arena().newArenaScore)));
    challenge(2, true);
    EXPECT_EQ(arena().leftTimes, 0);

    // With no challenges left the tap brings a notice instead of a fight, and it is closed before
    // the buy button is tapped.
    tap("item1/Label_Click_Bg");
    awaitText("今日挑战次数已用完");
    tap("btn_ok");
    const int crystals = Util::getCharacterVO().boundDiamond();
    tap("Button_Buy");
    awaitText("是否花费5水晶购买1次挑战次数？(每天首次购买半价优惠哦!)");
    tap("btn_ok");
    await("a bought challenge", [] { return arena().leftTimes == 1; });
    awaitText("购买成功，获得挑战次数1次");
    // The balance is waited for rather than read once, so it may change after the message has
    // appeared.
    await("the price paid", [crystals] { return Util::getCharacterVO().boundDiamond() == crystals - 5; });
}

TEST_F(ArenaJourney, RefreshesFreeThenForCrystalsAndEncouragesUpToTheCap) {
    openByTheMaster();
    tap("刷新对手");
    // The number is what remains: the first refresh leaves 1, the second removes the text, and the
    // third asks for 2 crystals.
    awaitText("免费刷新：1");
    tap("刷新对手");
    await("the free refreshes spent", [] { return !pilot::showsText("免费刷新：1"); });
    tap("刷新对手");
    awaitText("是否花费2水晶，刷新挑战对手？");
    tap("btn_ok");
    // Two free refreshes and the paid one make 3.
    await("the paid refresh", [] { return ARENA_VIEW.find<Arena::ArenaView>()->arenaData()->refresh_cnt() == 3; });
    tap("鼓舞");
    awaitText("是否花费2水晶鼓舞");
    // Ticked before confirming, so that the taps in the loop below raise the bonus without a
    // question each time.
    tap("不再提示");
    tap("btn_ok");
    awaitText("鼓舞+10% ↑");
    // The first encouragement gave 10%, so this runs from 20% to 200%. The tap after the loop is
    // the twenty-first and meets the cap.
    for (int more = 2; more <= 20; ++more) {
        tap("鼓舞");
        awaitText(fmt::format("鼓舞+{}% ↑", 10 * more));
    }
    tap("鼓舞");
    awaitText("鼓舞已达上限");
}

TEST_F(ArenaJourney, ClaimsTheWaitingBandAndReplaysAKeptRecord) {
    openByTheMaster();
    tap("Reward_Pos");
    tap("领取");
    awaitText("领取成功！");
    await("the chest gone", [] { return !ARENA_VIEW.find<Arena::ArenaView>()->showsRewardChest(); });

    tap("Button_ZhanBao");
    awaitView(DEFIANT_RECORD_VIEW.name);
    tap("record3/frame_layer/Label_Check");
    awaitText("没有战报");
    EXPECT_FALSE(pilot::findOnScreen("record4/frame_layer/Label_Check")) << "a record without a replay offers none";
    tap("record1/frame_layer/Label_Check");
    awaitView("Fight.FightReplayView", 300);
    tap("ButtonExit");
    await("the records again", [] { return !worldStatus().isBattleShown(); });
}

TEST_F(ArenaJourney, TheRankArrowsReachTheLowestBandAndTheThrone) {
    openByTheMaster();
    tap("Button_Rank");
    awaitText("银杯一级");
    // Five taps lead down from the band shown first to the lowest, where the arrow to go further
    // disappears.
    for (const char* band : {"银杯二级", "银杯三级", "铜杯一级", "铜杯二级", "铜杯三级"}) {
        tap("ImgPre");
        awaitText(band);
    }
    EXPECT_FALSE(pilot::findOnScreen("ImgPre"));
    while (!pilot::showsText("王座")) {
        tap("ImgNext");
        // Gives the next band time to show before the loop looks for the throne again; otherwise
        // it could tap once too often.
        step(1);
    }
    EXPECT_TRUE(pilot::showsText("175000+"));
    EXPECT_FALSE(pilot::findOnScreen("ImgNext"));
}

}  // namespace
}  // namespace gm
