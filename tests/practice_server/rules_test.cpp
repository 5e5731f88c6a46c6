/*
 * Checks the game's rules from two sides: tests call rule functions such as `give` and `take`
 * directly on the server's `Player`, or send the client's requests, and then compare the server's
 * state with what the client was told. After a direct call, `settle` is needed before the client
 * has the resulting pushes. Expected values come partly from the game's tables, so those checks
 * follow the data when it changes.
 */
#include <gmock/gmock.h>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "protocol/p10.pb.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "tables/t_item_props_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_system_open_template_table.h"

namespace practice {
namespace {

using namespace testing;
using Rules = PracticeTest;

constexpr int A_GEM = 400001;
constexpr int A_GIFT = 800008;

TEST_F(Rules, TheVeteranHasSomethingToShowEverywhere) {
    Player& player = client.signIn("demo");
    // This and the next pushes came with the sign-in. They must be read before the first `ask`,
    // which empties the inbox.
    EXPECT_EQ(client.last<p10::sc_10007>().lev(), 60);
    EXPECT_EQ(client.last<p20::sc_12003>().opened_list_size(),
              int(world.data.all<tables::SystemOpenTemplate>().size()));
    EXPECT_GE(client.last<p17::sc_17000>().info_size(), 10);
    EXPECT_GE(client.last<p14::sc_14000>().item_lists_size(), 30);
    EXPECT_EQ(client.ask<p19::sc_19000>(19000).info_size(), 5);
    EXPECT_GT(freeCells(player), 0);
    EXPECT_LT(teamPower(*residents(world).front()), teamPower(player));
    EXPECT_LT(teamPower(*residents(world).front()), teamPower(*residents(world).back()));
}

TEST_F(Rules, ExperienceBringsLevelsSkillsAndFeatures) {
    std::vector<int> levels;
    // Added before the experience is given, and holds `levels` by reference. It runs once for each
    // level, even when a single gift brings several.
    world.hooks.levelGained.add([&](Player&, int level) { levels.push_back(level); });
    Player& player = client.signIn("ada");
    // 10 reaches level 2 and 30 more level 3; the 7 left over stay as experience. Two levels
    // gained bring two skill points.
    give(player, EXPERIENCE, 10 + 30 + 7);
    client.settle();
    EXPECT_THAT(levels, ElementsAre(2, 3));
    EXPECT_EQ(player.self.exp, 7);
    EXPECT_EQ(countOf(player, SKILL_POINTS), 2);
    EXPECT_THAT(client.last<p17::sc_17013>().skill_list(), ElementsAre(10000201));
    EXPECT_THAT(client.last<p20::sc_12004>().open_list(),
                AllOf(Contains(207), Not(Contains(101)), Not(Contains(1012))));

    reachTask(player, 7);
    client.settle();
    EXPECT_THAT(client.last<p20::sc_12004>().open_list(), Contains(1012));

    // Far more than all levels need, so the level must stop at the highest. The 64-bit one is
    // needed, as shifting an `int` by 40 is undefined.
    give(player, EXPERIENCE, int64_t{1} << 40);
    EXPECT_EQ(player.level(), HIGHEST_LEVEL);
    // Level alone does not open this feature: it is still closed at the highest level and opens
    // with the stage passed below.
    EXPECT_FALSE(player.openSystems.contains(7001));
    passStage(player, 29410, 1);
    EXPECT_TRUE(player.openSystems.contains(7001));
}

TEST_F(Rules, ACostIsTakenWholeOrNotAtAll) {
    Player& player = client.signIn("ada");
    // Replaces the whole purse, so nothing a new role starts with can blur the sums.
    player.purse = {{GOLD, 100}, {TRADE_GOLD, 50}};
    give(player, A_GEM, 3);
    // Entries for the same item must be added up: each 2 is covered by the 3 gems, but together
    // they ask for 4. The gold listed before them must not be taken either.
    EXPECT_FALSE(take(player, {{GOLD, 10}, {A_GEM, 2}, {A_GEM, 2}}));
    // Trade gold also pays for gold, so 120 needs 20 of it; with the 40 asked for outright that
    // makes 60, and only 50 are there.
    EXPECT_FALSE(take(player, {{GOLD, 120}, {TRADE_GOLD, 40}}));
    EXPECT_FALSE(take(player, GOLD, -5));
    EXPECT_EQ(countOf(player, GOLD), 150);

    // Gold goes first: all 100 of it, then 20 trade gold, which leaves the 30 that the client is
    // told of.
    EXPECT_TRUE(take(player, {{GOLD, 120}, {A_GEM, 3}}));
    client.settle();
    EXPECT_EQ(client.last<p10::sc_10008>().info(0).type(), TRADE_GOLD);
    EXPECT_EQ(client.last<p10::sc_10008>().info(0).value().low(), 30u);
    EXPECT_EQ(client.last<p14::sc_14000>().item_lists(0).is_exist(), 0);
}

TEST_F(Rules, SellingPaysOnceAndOnlyForWhatIsThere) {
    Player& player = client.signIn("ada");
    const std::string id = text(addToBag(player, A_GEM, 5).id);
    const int price = world.data.get(&tables::ItemTemplate::template_id, A_GEM).sell_copper;
    const int64_t gold = countOf(player, GOLD);
    // More than the stack of 5, nothing, and less than nothing: none may pay or remove a gem.
    for (const char* count : {"6", "0", "-1"}) {
        EXPECT_EQ(client.ask<p14::sc_14003>(14003, "id" + id + "num: " + count).result(), 0) << count;
    }
    EXPECT_EQ(client.ask<p14::sc_14003>(14003, "id" + id + "num: 2").copper_num(), 2 * price);
    // The same stack is named twice but pays once, for the 3 gems left after selling 2. Together
    // the two sales make the 5 prices checked below.
    EXPECT_EQ(client.ask<p14::sc_14002>(14002, "id_list" + id + "id_list" + id).copper_num(), 3 * price);
    EXPECT_EQ(countOf(player, GOLD), gold + 5 * price);
    EXPECT_EQ(countOf(player, A_GEM), 0);
}

TEST_F(Rules, AGiftOpensIntoItsDropAndAGemDoesNot) {
    Player& player = client.signIn("demo");
    player.items.clear();
    const int dropId = world.data.get(&tables::ItemProps::template_id, A_GIFT).use_quality.integer();
    // Rolls the gift's drop once just to learn which item to count; nothing is given to the player
    // here.
    const int content = rollDrop(world, dropId).at(0).templateId;
    const int64_t before = countOf(player, content);
    EXPECT_EQ(client.ask<p14::sc_14004>(14004, "num: 1 id" + text(addToBag(player, A_GEM).id)).reason(), 4);
    EXPECT_EQ(client.ask<p14::sc_14004>(14004, "num: 1 id" + text(addToBag(player, A_GIFT).id)).result(), 1);
    EXPECT_EQ(countOf(player, A_GIFT), 0);
    // Asks only for an increase, since the amount is not compared with the earlier roll.
    EXPECT_GT(countOf(player, content), before);
}

TEST_F(Rules, CellsOpenByLevelOrForCrystal) {
    Player& player = client.signIn("ada");
    player.self.level = 11;
    player.purse[BOUND_CRYSTAL] = 35;
    // At level 11 two more cells are free, so 3 are refused whole and not cut down to 2.
    EXPECT_EQ(client.ask<p14::sc_14012>(14012, "cell_num: 3").result(), 0);
    EXPECT_EQ(client.ask<p14::sc_14012>(14012, "cell_num: 2").result(), 1);
    EXPECT_EQ(client.ask<p14::sc_14013>(14013, "cell_num: 4").result(), 2);
    // Three cells cost 30 of the 35 bound crystals, leaving 5; the refused request for four has
    // taken nothing. With the two free cells that makes 5 new ones.
    EXPECT_EQ(client.ask<p14::sc_14013>(14013, "cell_num: 3").result(), 1);
    EXPECT_EQ(client.last<p14::sc_14011>().total_num(), STARTING_CELLS + 5);
    EXPECT_EQ(countOf(player, BOUND_CRYSTAL), 5);
}

TEST_F(Rules, ARemovedHeroLeavesTheLineUpAndItsEquipment) {
    Player& player = client.signIn("demo");
    // Copied, because the removal below takes this entry out of the line-up.
    const Id64 hero = player.lineUps[DEFAULT_LINE_UP].back().heroId;
    // Put on by hand, so that the removal has a worn item to return to the bag.
    Item& worn = player.items.front();
    worn.place = ItemPlace::WornByHero;
    worn.wearer = hero;
    removeHero(player, hero);
    client.settle();
    EXPECT_FALSE(client.last<p17::sc_17000>().info(0).is_in_team());
    EXPECT_EQ(client.last<p19::sc_19000>().info_size(), 4);
    EXPECT_EQ(worn.place, ItemPlace::Bag);
}

}  // namespace
}  // namespace practice
