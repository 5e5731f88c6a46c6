/*
 * Checks the damage of an attack, from the bare formulas up to hits that land. Most tests only
 * calculate, which leaves the hp untouched, so cases can follow each other on the same units.
 * Those about shields used up, prices paid or deaths strike instead, which applies the result to
 * the targets and the attacker. The random factor of the first target is held at its lowest, so
 * that its figures come out exact.
 */
#include "battle/rules/damage_buffs.h"
#include "battle/rules/expr_define.h"
#include "rules_fixture.h"

namespace test {
namespace {

using namespace gm::ExprDefine;
using testing::ElementsAre;

// The base is attack less defence, times a percentage, plus a flat part, times a factor out of
// 10000: 1000 * 1.5 + 500 = 2000, and 10300 makes it 2060.
TEST(DamageFormulas, GiveTheWorkedFigures) {
    EXPECT_DOUBLE_EQ(fightCalcBase(1000, 900, 100, 0, 10000), 100);
    EXPECT_DOUBLE_EQ(fightCalcBase(1000, 899, 100, 0, 10000), 101);
    EXPECT_DOUBLE_EQ(fightCalcBase(1000, 0, 150, 500, 10300), 2060);
    EXPECT_DOUBLE_EQ(fightCalcDamageDesc(200, 50, 25), 225);
    // The curve gives 242 at level 10 and 756 at level 20.
    EXPECT_NEAR(fightCalcCritcal(121, 10, 189, 20), 2500, 1e-6);
    // Each rating is divided by the curve at its own level: 378 / 756 - 242 / 242 = -0.5. The
    // difference may go below zero but is capped at 8000 above. The damage limit rounds up and
    // stops at the largest int.
    EXPECT_NEAR(fightCalcBlock(378, 20, 242, 10), -5000, 1e-6);
    EXPECT_EQ(fightCalcCritcal(1e6, 1, 0, 1), 8000);
    EXPECT_EQ(fightCalcDamageLimit(100.2), 101);
    EXPECT_EQ(fightCalcDamageLimit(1e12), 2147483647);

    std::vector<std::pair<int, int>> pairs;
    for (int attacker = 0; attacker <= 9; ++attacker) {
        for (int attacked = 0; attacked <= 9; ++attacked) {
            if (restrains(attacker, attacked)) pairs.emplace_back(attacker, attacked);
        }
    }
    // A ring in which each race beats the one below it and 1 beats 5; 0 and the numbers above 5
    // take no part.
    EXPECT_EQ(pairs, (decltype(pairs){{1, 5}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}));
}

/// The player's attack deals 100.
class Damage : public RulesTest {
protected:
    Damage() { standSmall(); }
};

// lostHp is signed, a loss being negative, and flags is the sum of the hit's marks as logged. With
// 1000 hp, a 3 percent shield takes 30 of the 100 and leaves -70; the 24.5 percent cut leaves
// 75.5, counted as 75. The last value of race_damage tells attacker from attacked, so the third
// row changes nothing. Each buff is ended before the next case, or their effects would add up.
TEST_F(Damage, EachBuffChangesTheHitAsItsKindSays) {
    struct Case {
        int on;
        std::string_view type;
        std::string_view values;
        double lostHp;
        int flags;
    };
    unit(11).vo().race = 3;
    for (const Case& each : std::vector<Case>{{1, "crit", "[]", -150, 4},
                                              {1, "multiple", "[]", -200, 64},
                                              {1, "sacrifice", "[30,45]", -145, 0},
                                              {1, "race_damage", R"([3,"v",20,1])", -120, 0},
                                              {1, "race_damage", R"([4,"v",20,1])", -100, 0},
                                              {1, "race_damage", R"([3,"v",20,2])", -100, 0},
                                              {11, "race_damage", R"([9,"%",24.5,2])", -75, 0},
                                              {11, "nothing", "[]", 0, 32},
                                              {11, "unbeatable", "[1,100,0]", 0, 0},
                                              {11, "unbeatable", "[2,100,0]", -100, 0},
                                              {11, "unbeatable", "[3,100,2]", -100, 0},
                                              {11, "shield", R"(["%",0.03])", -70, 1},
                                              {11, "shield", R"(["patk",2])", 0, 1},
                                              {11, "die", "[]", -2000, 8},
                                              {11, "shield_god", "[]", 0, 16}}) {
        SCOPED_TRACE(std::string(each.type) + std::string(each.values));
        const auto buff = put(each.on, each.type, each.values);
        EXPECT_EQ(calculate(1, {11}).resultOf(unit(11))->lostHp, each.lostHp);
        EXPECT_EQ(lastAction().detail_list(1).para3(), each.flags);
        buff->finalize();
    }
}

// 300 - 100 = 200, doubled to 400. The void that stops a physical hit doubles a magic one, and the
// huge pdef shows that the physical defence is left out.
TEST_F(Damage, MagicMeetsMagicDefenceAndDoublesOnAVoid) {
    skillOf(1).attackType = 2;
    attrOf(1).matk = 300;
    attrOf(11).mdef = 100;
    attrOf(11).pdef = 5000;
    put(11, "nothing");
    EXPECT_EQ(strike(1, {11}).lostHp, -400);
}

// Later steps may cancel the damage but must not wipe the marks of earlier ones. The holy shield
// wins over certain death, and both stay noted. Each buff is ended before the next check, so that
// it cannot zero that one too.
TEST_F(Damage, StepsThatMeetKeepTheirOwnMarks) {
    unit(1).vo().race = 2;
    unit(11).vo().race = 1;
    const auto voided = put(11, "nothing");
    Hit hit = *calculate(1, {11}).resultOf(unit(11));
    EXPECT_EQ(hit.lostHp, 0);
    EXPECT_TRUE(hit.nothing);
    EXPECT_EQ(hit.restraint, 1) << "the restraint is noted whatever the damage";
    EXPECT_FALSE(hit.crit || hit.block);
    voided->finalize();

    const auto doomed = put(11, "die");
    const auto holy = put(11, "shield_god");
    hit = *calculate(1, {11}).resultOf(unit(11));
    EXPECT_EQ(hit.lostHp, 0);
    EXPECT_TRUE(hit.mustDie && hit.shieldGod);
    doomed->finalize();
    holy->finalize();

    put(1, "suck_blood", "[50]");
    EXPECT_EQ(calculate(1, {11}).resultOf(unit(11))->suckBlood, unit(1).vo().maxHp()) << "no more than the hp cap";
}

// Only the first target's factor is fixed. The second draws its own between 1 and 1.03, so its
// loss lies between 100 and 103.
TEST_F(Damage, ASkillThatFillsItsCountStrikesEachOfEnoughTargetsWhole) {
    skillOf(1).targetCount = 2;
    skillOf(1).targetCountLimit = 0;
    const auto use = calculate(1, {11, 12});
    EXPECT_EQ(use.resultOf(unit(11))->lostHp, -100);
    EXPECT_NEAR(use.resultOf(unit(12))->lostHp, -101.5, 1.5) << "its own factor, but no share";
}

// 100 + 45 - 150 would be a gain of 5, and a negative target count could turn the sign as well;
// both stop at 0. The target starts at 500, since at full hp a heal would not show.
TEST_F(Damage, NeverHealsTheEnemy) {
    unit(11).vo().setCurHp(500);
    put(1, "sacrifice", "[30,45]");
    attrOf(11).damageDesc = 150;
    EXPECT_EQ(strike(1, {11}).lostHp, 0);

    attrOf(11).damageDesc = 0;
    skillOf(1).targetCount = -3;
    skillOf(1).targetCountLimit = 0;
    EXPECT_EQ(strike(1, {11}).lostHp, 0);
    EXPECT_EQ(hpOf(11), 500);
}

TEST_F(Damage, DrawsFactorBlockAndCritAndNothingOnceItIsZero) {
    // Takes the number that follows the calculation, rewinds to the same seed and counts how many
    // come before it. The limit of 10 keeps a mismatch from looping forever.
    const auto drawsOf = [&](int target) {
        calculate(1, {target});
        const auto next = random.next();
        calculate(1, {2});  // A comrade takes no draw, so this only rewinds the generator.
        int draws = 0;
        while (draws < 10 && random.next() != next) ++draws;
        return draws;
    };
    EXPECT_EQ(drawsOf(11), 3);
    put(11, "nothing");
    EXPECT_EQ(drawsOf(11), 1);
}

// Both chances are capped at 8000 of 10000 and drawn apart, so 0.8 * 0.8 gives about 640 of 1000.
// The use is built by hand because calculate() would seed again and repeat one hit. The tolerance
// covers the factor from 1 to 1.03 and the rounding.
TEST_F(Damage, BlockAndCritMayBothHappenUpToFourTimesInFive) {
    attrOf(1).cri = attrOf(11).block = 1e6;
    int crits = 0;
    int both = 0;
    for (int i = 0; i < 1000; ++i) {
        gm::FightData::SkillUse use{held(1), {held(11)}, unit(1).vo().skillList.front()};
        gm::FightCaculate::caculate(use);
        const Hit& hit = *use.resultOf(unit(11));
        crits += hit.crit;
        both += hit.crit && hit.block;
        const double expected = 100 * (hit.crit ? 1.5 : 1) * (hit.block ? 2.0 / 3 : 1);
        ASSERT_NEAR(-hit.lostHp, expected * 1.015, expected * 0.015 + 1);
    }
    EXPECT_NEAR(crits, 800, 40);
    EXPECT_NEAR(both, 640, 50);
}

// The older shield pays first: its 50 are used up and the newer gives 50 of its 150. The next hit
// takes exactly the remaining 100, and an empty pool ends the shield at once.
TEST_F(Damage, ShieldsTakeItInTurnAndBreakWhenUsedUp) {
    const auto first = put(11, "shield", R"(["v",50])");
    const auto second = std::static_pointer_cast<gm::FightBuffer::BuffShield>(put(11, "shield", R"(["v",150])"));
    EXPECT_EQ(strike(1, {11}).lostHp, 0);
    EXPECT_TRUE(first->hasFinal());
    EXPECT_EQ(second->pool(), 100);

    EXPECT_EQ(strike(1, {11}).lostHp, 0);
    EXPECT_TRUE(second->hasFinal());
}

// The attacker pays 300, is hurt for 100 and steals 50: 1000 becomes 650. A hit stopped by the
// holy shield steals nothing but still costs both, which leaves 250.
TEST_F(Damage, TheAttackerPaysIsHurtAndHealsWhenTheHitLands) {
    unit(1).vo().race = 2;
    unit(11).vo().race = 1;
    put(1, "sacrifice", "[300,100]");
    put(1, "suck_blood", "[0.25]");
    put(11, "opp_hurt", R"([2,"%",0.3,0.2])");
    strike(1, {11});
    EXPECT_THAT(lastDetails(), ElementsAre("action: 1 id: 1 para1: 10000101",
                                           "action: 2 id: 11 para1: -250 para2: 750 para3: 0 para4: 300 para5: 100 "
                                           "para6: 50 para8: 1"));
    EXPECT_EQ(hpOf(1), 650);

    put(11, "shield_god");
    const Hit hit = strike(1, {11});
    EXPECT_EQ(hit.suckBlood, 0);
    EXPECT_EQ(hpOf(1), 250);

    // What it steals does not raise an attacker that has just fallen.
    strike(1, {12});
    EXPECT_EQ(hpOf(1), 0);
}

// Two entries of one target share a result of 200, logged for each entry but landed once: 12 goes
// from 1000 to 800, not 600. The logged hp left is not cut at zero, hence 150 - 200 = -50.
TEST_F(Damage, ARepeatedTargetHasOneSharedResultThatLandsOnce) {
    skillOf(1).targetCount = 2;
    skillOf(1).targetCountLimit = 0;
    unit(11).vo().setCurHp(150);
    strike(1, {11, 11});
    const std::string hit = "action: 2 id: 11 para1: -200 para2: -50 para3: 0";
    EXPECT_THAT(lastDetails(), ElementsAre("action: 1 id: 1 para1: 10000101", hit, hit));

    strike(1, {12, 12});
    EXPECT_EQ(hpOf(12), 800);
    strike(1, {2});
    EXPECT_EQ(lastDetails()[1], "action: 2 id: 2 para1: 0 para2: 1000 para3: 0");
}

// The link halves the hit: 11 loses 50 each time and 12 falls at the first. The second hit is
// still halved for 11, and the fallen 12 must not report its death again.
TEST_F(Damage, ALinkSharesTheHitAndADeathInItCountsOnce) {
    int deaths = 0;
    const auto counting = manager().unitDied.observe([&] { ++deaths; });
    unit(12).vo().setCurHp(30);
    put(11, "link", R"("hp_per_low|2|1")");
    strike(1, {11});
    strike(1, {11});
    EXPECT_EQ(hpOf(11), 900);
    EXPECT_EQ(hpOf(12), 0);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace test
