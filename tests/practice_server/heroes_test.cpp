/*
 * Checks what a player's collection of heroes goes through: dismissal one at a time (17002,
 * answered by 17006) or as a group (17031), the sale of further slots (17030), and what the demo
 * and a new account start with. Requests go through the client, while heroes, purse and line-ups
 * are set directly on the player, and results are read from both sides. One test also follows the
 * power pushes of a level-up.
 */
#include <gmock/gmock.h>

#include <set>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "protocol/p10.pb.h"
#include "protocol/p12.pb.h"
#include "protocol/p17.pb.h"
#include "tables/t_partner_template_table.h"

namespace practice {
namespace {

using namespace testing;
using Heroes = PracticeTest;

constexpr int GREY = 601002;

std::string idOf(Id64 id) {
    return "id " + text(id);
}

TEST_F(Heroes, DismissesOnlyAFreeHeroAndGivesItsSoul) {
    Player& player = client.signIn("ada");
    const Id64 spare = addHero(player, GREY, {.quality = 2, .level = 20}).id;
    const Id64 placed = addHero(player, GREY).id;
    player.lineUps[DEFAULT_LINE_UP].push_back({placed, 1});
    Hero& bound = addHero(player, GREY);
    // Only the hero's side of the contract is set, so contractOwner alone must bring the refusal.
    bound.contractOwner = {0, 1};

    EXPECT_EQ(client.ask<p17::sc_17006>(17002, idOf({7, 7})).result(), 1);
    EXPECT_EQ(client.ask<p17::sc_17006>(17002, idOf(placed)).result(), 2);
    EXPECT_EQ(client.ask<p17::sc_17006>(17002, idOf(bound.id)).result(), 3);

    const int64_t soulBefore = player.purse[SOUL];
    const auto& answer = client.ask<p17::sc_17006>(17002, idOf(spare));
    EXPECT_EQ(answer.result(), 0);
    ASSERT_GE(answer.items_size(), 1);
    // Soul comes last, as the client's text ends with it; star 1, quality 2 and level 20 give 2^1.7 * 100 + 20 =
    // 344.9, rounded down as the client's confirmation shows it.
    const auto& soul = answer.items(answer.items_size() - 1);
    EXPECT_EQ(soul.item_id().low(), static_cast<uint32_t>(SOUL));
    EXPECT_EQ(soul.count(), 344);
    EXPECT_EQ(player.purse[SOUL], soulBefore + 344);
    EXPECT_FALSE(findHero(player, spare));
    EXPECT_THAT(client.all<p17::sc_17000>(), Not(IsEmpty()));
}

TEST_F(Heroes, DismissesAGroupWhollyOrNotAtAllAndSumsTheAwards) {
    Player& player = client.signIn("ada");
    const Id64 first = addHero(player, GREY, {.quality = 2, .level = 20}).id;
    const Id64 second = addHero(player, GREY, {.quality = 2, .level = 20}).id;
    const Id64 purple = addHero(player, GREY, {.quality = 4}).id;  // the only one with a badge to return
    const Id64 placed = addHero(player, GREY).id;
    player.lineUps[DEFAULT_LINE_UP].push_back({placed, 1});
    Hero& bound = addHero(player, GREY);
    bound.contractOwner = {0, 1};
    const auto dismiss = [&](std::vector<Id64> ids) {
        std::string request;
        for (const Id64 id : ids) request += "ids " + text(id) + " ";
        return client.ask<p17::sc_17031>(17031, request);
    };

    // The free hero stands first in both requests, so a server that dismissed while still checking
    // would lose it before reaching the one that is refused. The codes are one higher than for a
    // single dismissal: 3 for a placed hero and 4 for a bound one.
    EXPECT_EQ(dismiss({first, placed}).ret(), 3);
    EXPECT_EQ(dismiss({first, bound.id}).ret(), 4);
    EXPECT_TRUE(findHero(player, first));

    const int64_t soulBefore = player.purse[SOUL];
    const auto answer = dismiss({first, second, purple});
    EXPECT_EQ(answer.ret(), 0);
    ASSERT_EQ(answer.items_size(), 2);
    EXPECT_EQ(answer.items(0).item_id().low(), 306001u);
    // The badge that only the last hero returns still comes before the soul; 2^1.7 * 100 + 20 twice and
    // 4^1.7 * 100, each rounded down.
    EXPECT_EQ(answer.items(1).item_id().low(), static_cast<uint32_t>(SOUL));
    // Rounding each hero before adding matters: 344 + 344 + 1055 is 1743, while the unrounded
    // 344.9 + 344.9 + 1055.6 would give 1745.
    EXPECT_EQ(answer.items(1).count(), 2 * 344 + 1055);
    EXPECT_EQ(player.purse[SOUL], soulBefore + 2 * 344 + 1055);
    EXPECT_FALSE(findHero(player, first));
    EXPECT_FALSE(findHero(player, second));
}

TEST_F(Heroes, SellsHeroSlotsRowByRowForCrystals) {
    Player& player = client.signIn("ada");
    player.purse[CRYSTAL] = 0;
    EXPECT_EQ(client.ask<p17::sc_17030>(17030).ret(), 2);
    player.purse[CRYSTAL] = 1'000'000;
    const int limit = player.heroLimit;
    EXPECT_EQ(client.ask<p17::sc_17030>(17030).ret(), 0);
    EXPECT_GT(player.heroLimit, limit);
    const auto& pushed = client.last<p10::sc_10008>();
    ASSERT_EQ(pushed.info_size(), 1);
    EXPECT_EQ(pushed.info(0).type(), 35);
    // The push carries the new limit itself, not the number of slots added.
    EXPECT_EQ(pushed.info(0).value().low(), static_cast<uint32_t>(player.heroLimit));
    // The condition does the buying, so the body is empty. It stops at the first refusal, and the
    // bound of 100 ends the loop if none comes.
    for (int bought = 0; bought < 100 && client.ask<p17::sc_17030>(17030).ret() == 0; ++bought) {
    }
    // Code 1 and not 2: the rows ran out before the crystals did.
    EXPECT_EQ(client.last<p17::sc_17030>().ret(), 1);
}

TEST_F(Heroes, TheDemoHoldsContractsAndEveryRace) {
    Player& demo = client.signIn("demo");
    EXPECT_EQ(demo.self.contracts.size(), 1u);
    std::set<int> races;
    int held = 0;
    for (const Hero& hero : demo.heroes) {
        races.insert(world.data.get(&tables::PartnerTemplate::id, hero.templateId).race);
        held += !hero.contractOwner.isZero();
    }
    // Two heroes are bound while the protagonist holds one contract, so the other is held by a
    // hero.
    EXPECT_EQ(held, 2);
    for (int race = 1; race <= 7; ++race) EXPECT_TRUE(races.contains(race)) << race;
}

// The power tip shows each power push's change on the newest total: a level-up whose skill came after a first push
// showed "312 ↑18" where the power had risen by 69.
TEST_F(Heroes, ALevelUpThatOpensASkillTellsItsPowerOnce) {
    // Small steps bring the player just to level 5, so that the single large gain below makes the
    // level-up under test.
    Player& player = client.signIn("newcomer");
    while (player.level() < 5) addExperience(player, 20);
    client.settle();
    // Drops the pushes of the climb so far; without it their totals would be counted below too.
    client.forget();
    addExperience(player, 1000);
    client.settle();
    // A set, because repeating the same total does no harm: only a second, different total would
    // show the rise in parts.
    std::set<std::int64_t> powers;
    for (const auto* push : client.all<p20::sc_12002>()) powers.insert(push->estimate());
    // Makes sure that the gain did open a skill, as otherwise a single total would prove nothing.
    EXPECT_THAT(client.arrivedIds(), Contains(17013)) << "a skill opened";
    EXPECT_EQ(powers.size(), 1u) << "the power rose once";
}

// The protagonist is kept in player.self and not among the heroes, so the list can be empty.
TEST_F(Heroes, ANewAccountStartsWithoutHeroes) {
    EXPECT_TRUE(client.signIn("nobody").heroes.empty());
}

}  // namespace
}  // namespace practice
