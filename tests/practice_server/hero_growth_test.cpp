#include <gmock/gmock.h>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p17.pb.h"

namespace practice {
namespace {

using namespace testing;
using HeroGrowth = PracticeTest;

constexpr int GREY = 601002;
constexpr int SMALL = 302002;  // 50 experience for 50 gold

std::string feed(Id64 id, int templateId, int amount) {
    return "id " + text(id) + " item { template_id: " + std::to_string(templateId) +
           " amount: " + std::to_string(amount) + " }";
}

TEST_F(HeroGrowth, FeedsPotionsClimbingToTheCapAndRefusesWhatIsShort) {
    Player& player = client.signIn("ada");
    Hero& hero = addHero(player, GREY, {.star = 1, .quality = 1, .level = 10});  // 175 to the cap of 20
    const Id64 id = hero.id;
    give(player, SMALL, 10);
    player.purse[GOLD] = 1000;
    player.purse[TRADE_GOLD] = 0;

    EXPECT_EQ(client.ask<p17::sc_17007>(17003, feed({7, 7}, SMALL, 1)).result(), 1);
    EXPECT_EQ(client.ask<p17::sc_17007>(17003, feed(id, SMALL, 11)).result(), 2);
    EXPECT_EQ(client.ask<p17::sc_17007>(17003, feed(id, 302999, 1)).result(), 2);  // no potion
    player.purse[GOLD] = 100;
    EXPECT_EQ(client.ask<p17::sc_17007>(17003, feed(id, SMALL, 3)).result(), 4);
    player.purse[GOLD] = 1000;

    // 13 + 14 + 15 reach 13 with 8 over.
    EXPECT_EQ(client.ask<p17::sc_17007>(17003, feed(id, SMALL, 1)).result(), 0);
    EXPECT_EQ(findHero(player, id)->level, 13);
    EXPECT_EQ(findHero(player, id)->exp, 8);
    EXPECT_EQ(countOf(player, SMALL), 9);
    EXPECT_EQ(player.purse[GOLD], 950);
    // Far past the cap: what exceeds it is lost, and the cap refuses more.
    EXPECT_EQ(client.ask<p17::sc_17007>(17003, feed(id, SMALL, 9)).result(), 0);
    EXPECT_EQ(findHero(player, id)->level, 20);
    EXPECT_EQ(findHero(player, id)->exp, 0);
    give(player, SMALL, 1);
    EXPECT_EQ(client.ask<p17::sc_17007>(17003, feed(id, SMALL, 1)).result(), 3);
}

}  // namespace
}  // namespace practice
