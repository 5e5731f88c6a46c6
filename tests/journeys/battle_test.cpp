#include "framework/view.h"
#include "model/battle/battle_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "practice_server/rules/battle_extras.h"
#include "support/app/battle_journey.h"
#include "support/battle/battle_units.h"

namespace gm {
namespace {

using test::COMBAT::NORMAL;

struct BattleJourney : test::Journey {
    BattleJourney() { signIn("demo"); }

    static bool mayChoose() { return pilot::showsText("请选择主角技能"); }
    void leaveVictory() {
        awaitView(BATTLE_RESULT_VIEW_NAME, 180);
        step(2);
        pilot::tapAt({100, 100});
        awaitText("背包");
    }
};

TEST_F(BattleJourney, FightsByHand) {
    test::startBattle(*this, {.combatId = NORMAL}, false);
    int choices = 0;
    while (stepUntil([&] { return mayChoose() || isOpen(BATTLE_RESULT_VIEW_NAME); }, 60) && mayChoose()) {
        const auto freeSkill = findView(FIGHT_SKILL_BAR_VIEW_NAME)->getOpenTargetByChildIndex(1);
        pilot::tap(*freeSkill);
        ASSERT_FALSE(mayChoose());
        ++choices;
    }
    EXPECT_GT(choices, 0);
    leaveVictory();
}

TEST_F(BattleJourney, FightsAutomaticallyAndBuysFromTheMerchant) {
    const auto potions = [] { return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(302001); };
    test::startBattle(*this, {.combatId = NORMAL, .extra = practice::sendMerchant}, false);
    tap("btnauto");
    tap("Panel_item1/Button_buy", 180);
    const int before = potions();
    tap("确定");
    await("the goods", [&] { return potions() == before + 5; });
    tap("ButtonClose");
    leaveVictory();
}

TEST_F(BattleJourney, FightsTheServersRoundsAndPlaysTheSlotMachine) {
    test::startBattle(*this, {.combatId = test::COMBAT::TEAM, .extra = practice::sendSlotMachine});
    tap("BtnStar", 300);
    tap("BtnClose", 20);
    leaveVictory();
}

TEST_F(BattleJourney, Flees) {
    test::startBattle(*this, {.combatId = NORMAL}, false);
    await("the turn", mayChoose, 60);
    tap("escapeBtn");
    tap("btn_ok");
    awaitText("逃跑成功");
    awaitText("背包");
    await("the server to let go", [this] { return !practice::isInBattle(test::serverSelf(*this)); });
}

// Quick taps on the flee button, every tenth of a second for twenty seconds of a fight, each question answered at
// once: every tap while the turn is open asks; between turns the button lies under its disc and takes none, as the
// rules want.
TEST_F(BattleJourney, EveryTapOnTheFleeButtonDuringATurnAsks) {
    test::startBattle(*this, {.combatId = NORMAL}, false);
    await("the turn", mayChoose, 60);
    const pf::Vec2 button = pilot::findOnScreen("escapeBtn")->worldBox().center();
    int asked = 0, between = 0;
    for (int tick = 0; tick < 200 && !isOpen(BATTLE_RESULT_VIEW_NAME); ++tick) {
        const bool turn = mayChoose();
        pilot::tapAt(button);
        step(0.05);
        const bool asks = pilot::showsText("你确定逃跑吗？");
        EXPECT_EQ(asks, turn) << "tap " << tick;
        if (asks) {
            ++asked;
            tap("btn_cancel");
        } else {
            ++between;
        }
        step(0.05);
    }
    EXPECT_GT(asked, 0);
    EXPECT_GT(between, 0);
}

// A tap on the flee button right after answering the question, in the same frame or while the answered box is still
// leaving, asks again: the leaving box takes no touch and keeps no new box out.
TEST_F(BattleJourney, AFleeTapRightAfterCancellingAsksAgain) {
    test::startBattle(*this, {.combatId = NORMAL}, false);
    await("the turn", mayChoose, 60);
    const pf::Vec2 button = pilot::findOnScreen("escapeBtn")->worldBox().center();
    for (const double gap : {0.0, 1.0 / 60, 2.0 / 60}) {
        tap("escapeBtn");
        ASSERT_TRUE(pilot::showsText("你确定逃跑吗？"));
        pilot::tap("btn_cancel");
        if (gap > 0) step(gap);
        pilot::tapAt(button);
        step(0.5);
        EXPECT_TRUE(pilot::showsText("你确定逃跑吗？")) << "after " << gap << " s";
        tap("btn_cancel");
        step(0.5);
        ASSERT_FALSE(pilot::showsText("你确定逃跑吗？"));
        ASSERT_TRUE(mayChoose());
    }
}

}  // namespace
}  // namespace gm
