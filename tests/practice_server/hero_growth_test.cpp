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
constexpr int AIVY = 601003;   // at star 1, quality 4 to 5 takes 50 stones and a purple hero of star 1, from level 30
constexpr int STONE = 317001;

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

TEST_F(HeroGrowth, EvolvesWithItsMaterialsAndRefusesInTheTablesOrder) {
    Player& player = client.signIn("ada");
    const Id64 aivy = addHero(player, AIVY, {.star = 1, .quality = 4, .level = 20}).id;
    const Id64 spare = addHero(player, AIVY, {.star = 1, .quality = 4, .level = 30}).id;
    const Id64 weak = addHero(player, AIVY, {.star = 1, .quality = 3, .level = 30}).id;
    const auto evolve = [&](Id64 id, std::optional<Id64> material = {}) {
        std::string request = "id " + text(id);
        if (material) request += " materials " + text(*material);
        return client.ask<p17::sc_17011>(17010, request);
    };

    EXPECT_EQ(evolve({7, 7}).result(), 1);
    EXPECT_EQ(evolve(aivy, spare).result(), 4);  // from level 50, the cap of its star and quality
    findHero(player, aivy)->level = 50;
    EXPECT_EQ(evolve(aivy, spare).result(), 2);  // no stones
    give(player, STONE, 50);
    EXPECT_EQ(evolve(aivy).result(), 2);
    EXPECT_EQ(evolve(aivy, weak).result(), 2);  // not purple
    EXPECT_EQ(evolve(aivy, aivy).result(), 2);  // itself

    const auto& done = evolve(aivy, spare);
    EXPECT_EQ(done.result(), 0);
    EXPECT_EQ(done.to_quality(), 5);
    EXPECT_EQ(countOf(player, STONE), 0);
    EXPECT_EQ(findHero(player, spare), nullptr);
    EXPECT_EQ(findHero(player, aivy)->quality, 5);

    // The protagonist's first step takes one stone, from level 10.
    give(player, STONE, 1);
    player.self.level = 10;
    EXPECT_EQ(evolve({}).result(), 0);
    EXPECT_EQ(player.self.quality, 2);
}

TEST_F(HeroGrowth, RaisesAProtagonistSkillByItsRowAndAnswersBeforeTheList) {
    Player& player = client.signIn("ada");
    player.self.level = 10;
    player.self.skills = {{10000101}, {10000201}};
    player.purse[SKILL_POINTS] = 2;
    const auto raise = [&](int id) { return client.ask<p17::sc_17012>(17012, "skill_id: " + std::to_string(id)); };
    EXPECT_EQ(raise(10000103).result(), 3);  // not the next level
    EXPECT_EQ(raise(10000203).result(), 3);
    EXPECT_EQ(raise(10000102).result(), 3);  // waits for a main task
    EXPECT_EQ(raise(10000202).result(), 4);  // three points
    player.purse[SKILL_POINTS] = 3;
    EXPECT_EQ(raise(10000202).result(), 0);
    EXPECT_EQ(player.self.skills[1].id, 10000202);
    EXPECT_EQ(player.purse[SKILL_POINTS], 0);
    EXPECT_EQ(raise(10000203).result(), 1);  // from level 20
}

TEST_F(HeroGrowth, PlacesOwnedSkillsInTheFreePositionsFromLevel35) {
    Player& player = client.signIn("ada");
    player.self.skills = {{10000101}, {10000201}, {10000301}, {10000401}, {10000501}};
    player.skillBar = {10000101, 0, 0, 0, 0};
    const auto place = [&](int position, int id) {
        return client
            .ask<p17::sc_17016>(17016, "position: " + std::to_string(position) + " skill_id: " + std::to_string(id))
            .result();
    };
    const auto carried = [&] { return std::vector<int>(player.skillBar.begin() + 2, player.skillBar.end()); };
    player.self.level = 34;
    EXPECT_EQ(place(3, 10000201), 1);
    player.self.level = 35;
    EXPECT_EQ(place(2, 10000201), 1);
    EXPECT_EQ(place(3, 10000101), 1);  // it stands in a fixed position already
    EXPECT_EQ(place(3, 10000601), 3);

    // The client asks for the place among the carried skills in ascending id; those after it move on.
    EXPECT_EQ(place(3, 10000201), 0);
    EXPECT_EQ(place(4, 10000501), 0);
    EXPECT_THAT(carried(), ElementsAre(10000201, 10000501, 0));
    EXPECT_EQ(place(4, 10000401), 0);
    EXPECT_THAT(carried(), ElementsAre(10000201, 10000401, 10000501));
    EXPECT_EQ(client.last<p17::sc_17017>().skill_bar_size(), 5);
    EXPECT_EQ(place(3, 10000301), 1);  // a full bar takes no other
    EXPECT_THAT(carried(), ElementsAre(10000201, 10000401, 10000501));

    // Taking one off closes the gap.
    EXPECT_EQ(place(4, 0), 0);
    EXPECT_THAT(carried(), ElementsAre(10000201, 10000501, 0));
    EXPECT_EQ(player.skillBar[0], 10000101);
}

}  // namespace
}  // namespace practice
