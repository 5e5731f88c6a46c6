/*
 * Trains heroes in two ways: learning a skill for soul, once with 12200 or five times with 12201,
 * and rolling attributes with 12100, which 12101 then saves. Rolls and learning gains are random,
 * so the tests check ranges and sums, and write a known roll into the hero where exact results are
 * needed.
 */
#include <gmock/gmock.h>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p12.pb.h"

namespace practice {
namespace {

using namespace testing;
using HeroTraining = PracticeTest;

constexpr int AIVY = 601003;  // star 1, quality 1: life to 300, attack to 100, the defences to 60
constexpr int ESSENCE = 302999;

std::string learning(Id64 id, int skillId) {
    return "id " + text(id) + " skill_id: " + std::to_string(skillId);
}

TEST_F(HeroTraining, LearnsASkillForSoulUntilItRisesAndRefusesPastTheStarsCap) {
    Player& player = client.signIn("ada");
    Hero& hero = addHero(player, AIVY, {.star = 1, .quality = 1, .level = 10});
    const Id64 id = hero.id;
    const int first = hero.skills.front().id;
    EXPECT_EQ(client.ask<p20::sc_12200>(12200, learning(id, first)).ret(), 4);
    // A skill that the hero does not have gets the same code as an unknown hero.
    EXPECT_EQ(client.ask<p20::sc_12200>(12200, learning(id, first + 1)).ret(), 8);
    EXPECT_EQ(client.ask<p20::sc_12200>(12200, learning({7, 7}, first)).ret(), 8);

    player.purse[SOUL] = 1000;
    int steps = 0;
    // The count of 10 only keeps a failing test from looping for ever; at the lowest rate of 1,
    // four steps of 10 already make the 40.
    while (findHero(player, id)->skills.front().id == first && steps < 10) {
        const auto answer = client.ask<p20::sc_12200>(12200, learning(id, first));
        ASSERT_EQ(answer.ret(), 0);
        EXPECT_THAT(answer.result().cri_rate(), AnyOf(1, 2, 3, 5));
        EXPECT_EQ(answer.result().skill_exp(), 10 * answer.result().cri_rate());
        ++steps;
    }
    EXPECT_EQ(findHero(player, id)->skills.front().id, first + 1);  // 40 progress at most four steps away
    // Progress beyond the need is dropped: rates of 3 and then 5 make 30 + 50 = 80, and the next
    // level still starts at 0.
    EXPECT_EQ(findHero(player, id)->skills.front().exp, 0);
    EXPECT_EQ(player.purse[SOUL], 1000 - 100 * steps);

    // The division clears the id's last two digits, so an id ending in 01 becomes one ending in
    // 05. At least 600 soul is left here, so the refusal comes from the star's cap and not from
    // the price.
    findHero(player, id)->skills.front().id = first / 100 * 100 + 5;
    EXPECT_EQ(client.ask<p20::sc_12200>(12200, learning(id, first / 100 * 100 + 5)).ret(), 9);
}

TEST_F(HeroTraining, LearnsFiveTimesOnlyWithSoulForAllFive) {
    Player& player = client.signIn("ada");
    Hero& hero = addHero(player, AIVY, {.star = 3, .quality = 1, .level = 10});
    const Id64 id = hero.id;
    const int first = hero.skills.front().id;
    // Enough for four learnings at 100 each, yet the request is refused as a whole.
    player.purse[SOUL] = 499;
    EXPECT_EQ(client.ask<p20::sc_12201>(12201, learning(id, first)).ret(), 4);
    player.purse[SOUL] = 500;
    const auto answer = client.ask<p20::sc_12201>(12201, learning(id, first));
    EXPECT_EQ(answer.ret(), 0);
    EXPECT_EQ(answer.result_size(), 5);
    EXPECT_EQ(player.purse[SOUL], 0);
}

TEST_F(HeroTraining, TrainsByTypeWithinTheLimitsAndSavesTheRoll) {
    Player& player = client.signIn("ada");
    const Id64 id = addHero(player, AIVY, {.star = 1, .quality = 1, .level = 10}).id;
    const auto train = [&](Id64 who, int type, int crystal = 0) {
        return client.ask<p20::sc_12100>(
            12100, "id " + text(who) + " type: " + std::to_string(type) + " use_crystal: " + std::to_string(crystal));
    };
    EXPECT_EQ(train({7, 7}, 1).ret(), 7);
    EXPECT_EQ(train(id, 10).ret(), 4);
    EXPECT_EQ(train(id, 4).ret(), 4);  // five trainings from level 40
    EXPECT_EQ(train(id, 1).ret(), 1);
    player.purse[BOUND_CRYSTAL] = 3;
    player.purse[CRYSTAL] = 0;
    // One crystal stands in for two essence, and the three held are one too few.
    EXPECT_EQ(train(id, 1, 1).ret(), 3);  // 8 essence missing: 4 crystals
    give(player, ESSENCE, 2);
    const auto rolled = train(id, 1, 1);  // 6 missing: 3 crystals
    ASSERT_EQ(rolled.ret(), 0);
    EXPECT_EQ(countOf(player, ESSENCE), 0);
    EXPECT_EQ(countOf(player, BOUND_CRYSTAL), 0);
    // A copy of the roll, which waits in unsavedTraining and reaches trained only by a save.
    const Training roll = findHero(player, id)->unsavedTraining;
    EXPECT_EQ(rolled.result().hp(), roll.hp);
    EXPECT_THAT((std::vector{roll.hp, roll.attack, roll.pdef, roll.mdef}), Each(Ge(0)));  // from nothing
    EXPECT_LE(roll.hp, 300);

    const auto save = [&](Id64 who) { return client.ask<p20::sc_12101>(12101, "id " + text(who)).ret(); };
    EXPECT_EQ(save({7, 7}), 7);
    // A roll can also lower an attribute: 10 + 5 gives 15 and 10 - 1 gives 9. Saving uses the roll
    // up, so the second save finds none and gets 6.
    findHero(player, id)->unsavedTraining = {5, -1, 0, 2};
    findHero(player, id)->trained = {10, 10, 0, 0};
    EXPECT_EQ(save(id), 0);
    EXPECT_EQ(findHero(player, id)->trained.hp, 15);
    EXPECT_EQ(findHero(player, id)->trained.attack, 9);
    EXPECT_EQ(save(id), 6);

    // With every attribute at its limit the training is refused, although the essence for it is
    // there.
    findHero(player, id)->trained = {300, 100, 60, 60};
    give(player, ESSENCE, 8);
    EXPECT_EQ(train(id, 1).ret(), 5);
}

}  // namespace
}  // namespace practice
