#include "battle/rules/fight_unit.h"
#include "framework/view.h"
#include "model/battle/battle_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/skeleton/skeleton.h"
#include "practice_server/rules/battle_extras.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "support/app/battle_journey.h"
#include "support/battle/battle_units.h"
#include "ui/models/armature.h"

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

/// What of a standing fighter must stay in view: its figure, its name and its bars.
struct Looks {
    std::string name;
    pf::Rect figure, nick, bar;
};

pf::Rect boxOfParts(const pf::Node& node) {
    pf::Rect box = node.worldBox();
    for (const auto& part : node.children()) box = box.united(part->worldBox());
    return box;
}

std::vector<Looks> standingFoes() {
    std::vector<Looks> found;
    for (const auto& unit : FightManager::getInstance().allUnits()) {
        const auto& role = unit->role();
        if (unit->isDead() || unit->side() != Fight::Config::SIDE_RIGHT || !role->plugArmature) continue;
        const pf::Skeleton& figure = *role->plugArmature->armature();
        found.push_back({unit->vo().name, figure.worldTransform().apply(figure.poseBox()),
                         role->plugNick->ui()->worldBox(), boxOfParts(*role->plugAttrBar->ui())});
    }
    return found;
}

/// No foe's name or bars lie on another foe's figure, name or bars once they stand in their slots.
void expectFoesClearOfEachOther(BattleJourney& journey, int combat, std::size_t count) {
    test::startBattle(journey, {.combatId = combat}, false);
    journey.step(2.5);
    const auto foes = standingFoes();
    EXPECT_EQ(foes.size(), count);
    for (const auto& one : foes) {
        for (const auto& other : foes) {
            if (&one == &other) continue;
            for (const auto& [what, box] : {std::pair("name", other.nick), {"bars", other.bar}}) {
                for (const auto& [part, covered] :
                     {std::pair("figure", one.figure), {"name", one.nick}, {"bars", one.bar}}) {
                    EXPECT_FALSE(box.intersects(covered))
                        << other.name << "'s " << what << " on the " << part << " of " << one.name;
                }
            }
        }
    }
}

// The first chapter's fights of three, stage 1-2 and the pack of wolves in 1-3.
TEST_F(BattleJourney, TheBoarsAndTheWolfShowTheirNamesAndBars) {
    expectFoesClearOfEachOther(*this, 20101, 3);
}

TEST_F(BattleJourney, APackOfWolvesShowsTheirNamesAndBars) {
    expectFoesClearOfEachOther(*this, 120102, 3);
}

}  // namespace
}  // namespace gm
