#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "battle/rules/fight_unit.h"
#include "battle/rules/formation.h"
#include "framework/view.h"
#include "model/battle/battle_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "practice_server/rules/battle_extras.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/roles.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "screens/battle/panels/boss_hp_view.h"
#include "screens/star/star_places.h"
#include "support/app/battle_journey.h"
#include "support/battle/battle_units.h"
#include "tables/t_combat_table.h"
#include "tables/t_guide_task_special_table.h"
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
    int side = 0, row = 0, col = 0;
    pf::Rect figure, nick, bar;
};

pf::Rect boxOfParts(const pf::Node& node) {
    pf::Rect box = node.worldBox();
    for (const auto& part : node.children()) box = box.united(part->worldBox());
    return box;
}

std::vector<Looks> standingFighters() {
    std::vector<Looks> found;
    for (const auto& unit : FightManager::getInstance().allUnits()) {
        const auto& role = unit->role();
        if (unit->isDead() || !role->plugArmature) continue;
        found.push_back({unit->vo().name, unit->side(), unit->vo().row, unit->vo().col,
                         Fight::inkOf(*role->plugArmature->armature()), role->plugNick->ui()->worldBox(),
                         boxOfParts(*role->plugAttrBar->ui())});
    }
    return found;
}

/// The box round a figure's pictures is a rectangle: two figures whose boxes share a strip this wide stand side by
/// side, the tip of a weapon or a wing beside the other.
constexpr double SIDE_BY_SIDE = 10;

/// Each name or bar of a fighter that lies on another's figure, name or bars, and each figure on another's figure, of
/// the pairs in which a fighter of `side` stands.
std::vector<std::string> crowding(const std::vector<Looks>& fighters, int side) {
    std::vector<std::string> found;
    for (const auto& one : fighters) {
        for (const auto& other : fighters) {
            if (&one == &other || (one.side != side && other.side != side)) continue;
            const auto parts = {std::pair("name", one.nick), {"bars", one.bar}, {"figure", one.figure}};
            for (const auto& [what, box] : {std::pair("name", other.nick), {"bars", other.bar}}) {
                for (const auto& [part, covered] : parts) {
                    if (box.intersects(covered))
                        found.push_back(fmt::format("{}'s {} on {}'s {}", other.name, what, one.name, part));
                }
            }
            const pf::Rect shared = one.figure.intersection(other.figure);
            if (&one < &other && shared.width > SIDE_BY_SIDE && shared.height > SIDE_BY_SIDE) {
                found.push_back(fmt::format("{}'s figure on {}'s ({:.0f} x {:.0f})", other.name, one.name, shared.width,
                                            shared.height));
            }
        }
    }
    return found;
}

/// What crowds the foes of each wave, each set up as the battle's first against `own`, once all stand in their slots.
std::vector<std::string> crowdedWaves(BattleJourney& journey, int combat, const std::vector<practice::Team>& waves,
                                      const std::string& what, const practice::Team& own = {}) {
    std::vector<std::string> found;
    for (std::size_t index = 0; index < waves.size(); ++index) {
        test::startBattle(journey, {.combatId = combat, .own = own, .waves = {waves[index]}}, false);
        journey.step(4);
        for (const auto& line : crowding(standingFighters(), Fight::Config::SIDE_RIGHT)) {
            found.push_back(fmt::format("{} wave {}: {}", what, index + 1, line));
        }
    }
    return found;
}

// Every wave that the combat table holds: each chapter's stages and second fights, the guided fights of 1-2 and 1-6
// among them, the dark abyss's and the world boss.
TEST_F(BattleJourney, NoFoeOfAnyWaveOfTheTablesLiesOnAnother) {
    auto& world = server().world();
    for (const auto* combat : tables::all<tables::Combat>()) {
        const auto waves = practice::wavesOf(world, combat->id);
        for (const auto& line : crowdedWaves(*this, combat->id, waves, fmt::format("combat {}", combat->id))) {
            ADD_FAILURE() << line;
        }
    }
}

// The huge bosses: the dragon of 1-6's second fight, of the world boss and of 10-7, the cult master of 4-10, the frost
// dragon of 9-10, and the lava king and the abyss dragon on the server's grid. Each head stays below the boss's bar and
// the round and wave panels, and once he has walked in, his figure, name and bars lie inside the screen.
TEST_F(BattleJourney, AHugeBossStandsBelowTheTopPanels) {
    for (const int combat : {120107, 1, 21007, 20410, 20910, 10025, 10035}) {
        test::startBattle(*this, {.combatId = combat, .waves = {practice::wavesOf(server().world(), combat).back()}},
                          false);
        step(4);
        const auto boss = FightManager::getInstance().bossUnit();
        ASSERT_NE(boss, nullptr) << "combat " << combat;
        double head = 0;  // the highest over a second and a half of his idle sway
        for (int moment = 0; moment < 6; ++moment, step(0.25)) {
            const auto& role = *boss->role();
            const pf::Rect figure = Fight::inkOf(*role.plugArmature->armature());
            head = std::max(head, figure.top());
            for (const auto& [what, box] : {std::pair("figure", figure), {"plates", Fight::platesOf(role)}}) {
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= pf::DESIGN_SIZE.width &&
                            box.top() <= pf::DESIGN_SIZE.height)
                    << "combat " << combat << ": " << boss->vo().name << "'s " << what << " leaves the screen";
            }
        }
        std::vector<std::pair<std::string, pf::NodePtr>> panels{
            {"boss bar", fw::findView<Fight::FightBossHpView>()->child("frame")}};
        for (const auto* name : {"waveBg", "roundBg"}) panels.emplace_back(name, pilot::findOnScreen(name));
        for (const auto& [name, panel] : panels) {
            if (!panel || !panel->isVisible()) continue;
            EXPECT_LT(head, panel->worldBox().y)
                << "combat " << combat << ": " << boss->vo().name << " reaches the " << name;
        }
    }
}

// The monsters that the server picks by level: the crusade's waves of three with a boss in every third, the arena's
// robots and the tower's, team dungeons' and guild battle's waves of five, on the client's and the server's grid.
TEST_F(BattleJourney, NoMonsterThatTheServerPicksLiesOnAnother) {
    auto& world = server().world();
    for (const int combat : {test::COMBAT::CRUSADE, test::COMBAT::TEAM}) {
        for (int level = 5; level <= 100; level += 5) {
            std::vector<practice::Team> waves;
            for (const auto& [count, boss] : {std::pair(3, false), {3, true}, {5, false}, {5, true}}) {
                waves.push_back(practice::monstersOfLevel(world, level, count, boss));
            }
            for (const auto& line :
                 crowdedWaves(*this, combat, waves, fmt::format("combat {} level {}", combat, level))) {
                ADD_FAILURE() << line;
            }
        }
    }
}

// Each resident's line-up of five, as the arena and the guild battle bring it, on the other side of the field. Five on
// the board's seven places always stand a hero in the row below another, a few points from his feet and right under his
// name and bars: the one is drawn a little smaller, and the other's plates hang over his own head.
TEST_F(BattleJourney, AResidentsLineUpStandsClear) {
    for (practice::Player* resident : practice::residents(server().world())) {
        const auto team = practice::teamOf(*resident);
        EXPECT_EQ(team.size(), 5U) << resident->name;
        for (const auto& line : crowdedWaves(*this, test::COMBAT::ARENA, {team}, resident->name)) {
            ADD_FAILURE() << line;
        }
    }
}

// The dark abyss's team fight: two members join the demo's five on the server's grid, where rows stand 70 points apart.
// The first row hangs its plates over its heads, clear of the second and the third; each member takes the place where
// he crowds the team least, the second the front of the bottom row, and all seven stand clear.
TEST_F(BattleJourney, ATeamsMembersJoinWhereTheyCrowdNobody) {
    auto team = practice::teamOf(test::serverSelf(*this));
    for (practice::Player* resident : practice::residents(server().world()) | std::views::take(2)) {
        practice::join(team, practice::fighterUnit(*resident, resident->self));
    }
    test::startBattle(*this, {.combatId = 10001, .own = team}, false);
    step(4);
    for (const auto& line : crowding(standingFighters(), Fight::Config::SIDE_LEFT)) ADD_FAILURE() << line;
}

/// What crowds the player's side once the battle's fighters stand in their slots, the team placed on these line-up
/// places.
std::vector<std::string> crowdedLineUp(BattleJourney& journey, practice::Team team, const std::vector<int>& places) {
    team.resize(places.size());
    for (std::size_t index = 0; index < places.size(); ++index) {
        team[index].set_line((places[index] - 1) % 4 + 1);
        team[index].set_column((places[index] - 1) / 4 + 1);
    }
    test::startBattle(journey, {.combatId = 20101, .own = team}, false);
    journey.step(4);
    return crowding(standingFighters(), Fight::Config::SIDE_LEFT);
}

// A new role's protagonist, with the heroes that the line-up's guides bring to their places, stands clear of them.
TEST_F(BattleJourney, ANewRolesGuidedLineUpStandsClear) {
    const auto& fresh = practice::createRole(server().world(), "crowd", "新来的", 1);
    std::vector<int> places{fresh.lineUps[practice::DEFAULT_LINE_UP].front().place};
    for (const auto* drag : tables::all<tables::GuideTaskSpecial>()) {
        const int place = Star::starPos2ServerPos(drag->cfg_param_2);
        if (std::ranges::find(places, place) == places.end()) places.push_back(place);
    }
    ASSERT_EQ(places.size(), 3U);
    auto team = practice::teamOf(test::serverSelf(*this));
    std::ranges::stable_partition(team,
                                  [](const auto& unit) { return unit.type() == Fight::Config::UNIT_TYPE_PLAYER; });
    EXPECT_THAT(crowdedLineUp(*this, team, places), testing::IsEmpty());
}

// The demo's five, as the practice server places a veteran's heroes: ruz, at the top of the middle column, hung his
// bars on 艾薇's head in front of him, and hangs them over his own.
TEST_F(BattleJourney, AVeteransLineUpStandsClear) {
    test::startBattle(*this, {.combatId = 20101}, false);
    step(4);
    const auto fighters = standingFighters();
    ASSERT_EQ(std::ranges::count(fighters, Fight::Config::SIDE_LEFT, &Looks::side), 5);
    EXPECT_THAT(crowding(fighters, Fight::Config::SIDE_LEFT), testing::IsEmpty());
}

}  // namespace
}  // namespace gm
