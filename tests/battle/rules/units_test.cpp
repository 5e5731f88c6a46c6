/*
 * Checks how battle units keep their records, die, revive, take turns, choose skills and find
 * targets. Apart from one check of a bare skill row, a test stands up a line-up from short text
 * fields, fetches units by id and changes their records through vo(). It then reads the outcome
 * from the record, the role on the stage, the manager or the static rule classes. Manager, battle
 * and random generator are shared through the fixture, so the steps within a test build on each
 * other. What depends on time or rounds needs step(), nextRound() or flush() before it is read.
 */
#include "battle/flow/top_unit.h"
#include "battle/rules/acting_order.h"
#include "battle/rules/target_rules.h"
#include "battle/timeline/script.h"
#include "platform/skeleton/skeleton.h"
#include "rules_fixture.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/chat.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/battle_roles.h"
#include "scene/role/role_base.h"
#include "support/battle/battle_units.h"
#include "tables/t_skill_template_table.h"
#include "ui/models/armature.h"

namespace test {
namespace {

using namespace gm::FightPlugin;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Ids = std::vector<int>;
using Units = RulesTest;

TEST_F(Units, RecordsKeepHpAndFuryInRange) {
    stand({ownPlayer("cur_fury: 80 total_fury: 50 mirror_image: 1"), bossMonster(11, 2, 1)});
    auto& vo = unit(1).vo();
    EXPECT_EQ(vo.name, "小岚(镜像)");
    EXPECT_EQ(vo.curFury(), 50);
    EXPECT_EQ(manager().bossUnit(), held(11));

    // A change of the maximum carries the current hp along by the difference. Going from 1200 to
    // 400 takes 800 away, and 500 - 800 would be negative, so the hp stops at 1: a lower maximum
    // never kills.
    vo.setCurHp(299.5);
    vo.setMaxHp(1200);
    EXPECT_EQ(vo.curHp(), 500);
    vo.setMaxHp(400);
    EXPECT_EQ(vo.curHp(), 1);
    // Fury does not follow by the difference as hp does. The maximum grows from 50 to 120, which
    // would make 30 into 100, yet the unit is expected to end up full at 120.
    vo.setCurFury(30);
    vo.setMaxFury(120);
    EXPECT_EQ(vo.curFury(), 120);
}

// A revival is heard by whoever follows the hp, also when it leaves the hp as it was.
TEST_F(Units, ARevivalIsAnnouncedEvenWhenTheHpStays) {
    standSmall();
    auto& vo = unit(2).vo();
    vo.setCurHp(10);
    int heard = 0;
    const auto following = vo.curHp.observe([&] { ++heard; });
    unit(2).relive(10);
    EXPECT_EQ(heard, 1);
    // This revival really changes the hp, from 10 to the maximum. It must still be heard once and
    // not twice, for the change and for the revival.
    unit(2).relive();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(vo.curHp(), vo.maxHp());
}

// A revival never stands a unit up at 0 hp, nor brings back one that escaped.
TEST_F(Units, ARevivalLeavesNoUnitStandingDead) {
    standSmall();
    unit(11).vo().setCurHp(0);
    // The figure needs this second to fade out. Without the assertion below, the later check for
    // visibility could pass on a unit that had never vanished.
    step(1);
    ASSERT_FALSE(unit(11).visible());
    unit(11).relive(0);
    EXPECT_EQ(unit(11).vo().curHp(), 1);
    EXPECT_TRUE(unit(11).visible());

    // Nobody lowers this unit's hp: the escape alone makes it count as dead, and relive() must not
    // undo that.
    unit(12).vo().escape = true;
    unit(12).relive();
    EXPECT_TRUE(unit(12).isDead());
}

// A fallen fighter fades; his name and bars go first, so that one who walks through his spot or falls beside him does
// not read as one name with his ("野狼狼"). Revived, he shows them again.
TEST_F(Units, AFallenFightersNameAndBarsGoBeforeHisFigure) {
    standSmall();
    const gm::Role::RoleBase& role = *unit(11).role();
    unit(11).vo().setCurHp(0);
    // The moment has to fall within the fade: late enough for name and bars to be gone, early
    // enough for the figure to show. After a full second the unit is invisible altogether, as the
    // test above relies on.
    step(0.4);
    EXPECT_GT(role.plugArmature->armature()->opacity(), 0) << "the figure still fading";
    EXPECT_EQ(role.plugNick->ui()->opacity(), 0);
    EXPECT_EQ(role.plugAttrBar->ui()->opacity(), 0);
    unit(11).relive();
    EXPECT_EQ(role.plugNick->ui()->opacity(), 255);
    EXPECT_EQ(role.plugAttrBar->ui()->opacity(), 255);
}

// Buffs name the record's own numbers first, then its attributes.
TEST_F(Units, BuffsNameTheRecordsNumbers) {
    standSmall();
    auto& vo = unit(2).vo();
    EXPECT_EQ(vo.attribute("lvl"), vo.lvl);
    EXPECT_EQ(vo.attribute("curRound"), vo.curRound());
    EXPECT_EQ(vo.attribute("patk"), vo.baseAttr.patk);
    // An unknown name yields no value rather than 0, so a caller can tell a missing attribute from
    // an empty one.
    EXPECT_EQ(vo.attribute("unknown"), std::nullopt);
    // Whole-numbered fields drop the fraction: 30.7 becomes 30, not 31.
    vo.setAttribute("lvl", 30.7);
    vo.setAttribute("star", 5);
    EXPECT_EQ(vo.lvl, 30);
    EXPECT_EQ(vo.star, 5);
}

// A skill row that leaves out the fewest targets needs as many as it aims at.
TEST(SkillRecords, WithoutTheirLeastCountNeedTheirWholeCount) {
    tables::SkillTemplate row;
    row.id = 30000101;
    row.target_count = 3;
    EXPECT_EQ(gm::FightVo::FightUnitSkillVo(row, 1).targetCountLimit, 3);
    // A 0 that is written in the row is kept as 0. Only a field left out falls back to the count,
    // so the two must stay distinguishable.
    row.target_count_limit = 0;
    EXPECT_EQ(gm::FightVo::FightUnitSkillVo(row, 1).targetCountLimit, 0);
}

TEST_F(Units, ACrusadeBossDaresThePlayerToSkipAheadUntilTheLastWave) {
    stand({ownPlayer(), bossMonster(11, 2, 1)}, "id: 99 wave: 2 wave_cnt: 5");
    const auto dare = [&](int id) { return unit(id).role()->plugChat->msg(); };
    EXPECT_EQ(dare(11), std::nullopt);
    step(2.1);
    EXPECT_EQ(dare(11), "3回合内战胜我可跳至第5波");

    // The same wait as before, so that the silence comes from wave 5 being the last and not from
    // looking too early.
    manager().newWave(5, {bossMonster(12, 2, 1)});
    step(2.1);
    EXPECT_EQ(dare(12), std::nullopt);
}

// Slots of a row stand 110 points apart: the type icons and bars of neighbours keep a clear gap, which the glow of a
// full fury bar does not close.
TEST_F(Units, NeighboursBarsInNineAgainstNineKeepAGap) {
    constexpr double LEAST_GAP = 12;
    enterNineAgainstNine(*this, 0);
    const auto barsOf = [](const gm::FightUnit::FightUnitBase& unit) {
        const auto* role = dynamic_cast<gm::Role::RoleFightDemo*>(unit.role());
        // The first part replaces the empty box instead of being united with it, so the result
        // covers the parts and nothing else.
        pf::Rect box;
        for (const auto& part : role->plugAttrBar->ui()->children())
            box = box.isEmpty() ? part->worldBox() : box.united(part->worldBox());
        return box;
    };
    int pairs = 0;
    for (const auto& one : manager().allUnits()) {
        for (const auto& other : manager().allUnits()) {
            const auto& a = one->vo();
            const auto& b = other->vo();
            // The loops meet every two units in both orders. Asking for the next higher column
            // lets each neighbouring pair through once.
            if (a.side != b.side || a.row != b.row || b.col != a.col + 1) continue;
            ++pairs;
            const pf::Rect first = barsOf(*one);
            const pf::Rect second = barsOf(*other);
            // Only one of the two differences can be positive, whichever bar lies further left, so
            // the larger one is the gap. If the bars overlap, both are negative and the check
            // fails.
            EXPECT_GE(std::max(second.x - first.right(), first.x - second.right()), LEAST_GAP)
                << a.name << " and " << b.name;
        }
    }
    // 3 rows x 2 pairs x 2 sides. The count also keeps the test from passing when the loops find
    // no pair to measure.
    EXPECT_EQ(pairs, 12) << "two pairs in each row of each side";
}

// The player leads in spite of a speed of 1, then comes 14 with 101. Among the four without a
// speed of their own the camp decides first, so hero 2 goes ahead from row 3. The monsters follow
// by row, then column: 13 (1,1), 11 (1,2), 12 (2,1).
TEST_F(Units, ActByPlayerSpeedCampRowAndColumn) {
    stand({monster(11, 1, 2), monster(12, 2, 1), monster(13, 1, 1), hero(2, 3, 1),
           monster(14, 3, 3, "attr { speed: 101 }"), ownPlayer("attr { speed: 1 }")});
    EXPECT_THAT(idsOf(manager().actingOrder()), ElementsAre(1, 14, 2, 13, 11, 12));
}

// The unit before has a handle whose tree still runs: who may start now?
TEST_F(Units, StartDuringAnAttackOnlyAsAComradeOfOneSpeedOnceItsHitsHaveLanded) {
    standSmall();
    attrOf(1).order = attrOf(2).order = attrOf(11).order = 50;
    attrOf(12).order = 40;
    const auto handle = gm::FightData::FightHandle::create();
    handle->fightUnit = held(1);
    handle->effectNode = gm::Script::delay(5);
    unit(1).handle = handle;
    const auto hit = std::make_shared<Hit>();
    handle->caculateList[&unit(11)] = hit;
    const auto mayStart = [&](int id) { return LocateFighter::enablePlayNext(handle.get(), &unit(id)); };

    EXPECT_FALSE(mayStart(2)) << "a comrade of one speed waits for the hits";
    EXPECT_FALSE(mayStart(11)) << "an enemy of one speed waits for the animation";
    EXPECT_FALSE(mayStart(12)) << "another speed waits for the animation";
    hit->hpHasBeenSet = true;
    EXPECT_TRUE(mayStart(2));
    EXPECT_FALSE(mayStart(11));
    EXPECT_FALSE(mayStart(12));

    // The handle is aged by hand instead of stepping the clock, so its tree is still running and
    // only the age can free the others.
    handle->createTime -= HANDLE_EXPR_TIME;
    EXPECT_FALSE(mayStart(12)) << "a handle as old as the expiry time still plays";
    handle->createTime -= 1;
    EXPECT_TRUE(mayStart(11)) << "an older one counts as ended";
    EXPECT_TRUE(mayStart(12));

    // The handle has expired by now, so this refusal comes from the null unit alone. A missing
    // handle or attacker outranks it: the two calls below pass null as well and are let through.
    EXPECT_FALSE(LocateFighter::enablePlayNext(handle.get(), nullptr));
    handle->fightUnit = nullptr;
    EXPECT_TRUE(LocateFighter::enablePlayNext(handle.get(), nullptr)) << "a handle without an attacker holds nobody";
    EXPECT_TRUE(LocateFighter::enablePlayNext(nullptr, nullptr));
}

TEST_F(Units, AnAttackClosesTheRoundOfThoseBeforeItInTheOrder) {
    standSmall();
    ASSERT_THAT(idsOf(manager().actingOrder()), ElementsAre(1, 2, 12, 11));
    const auto roundsAfterAttackOf = [&](int id) {
        // Every call starts from 0, so a round seen afterwards was written by this attack and not
        // by an earlier one.
        for (const auto& each : manager().actingOrder()) each->vo().curRound = 0;
        LocateFighter::syncUnitRound(unit(id));
        std::vector<int> rounds;
        for (const auto& each : manager().actingOrder()) rounds.push_back(each->vo().curRound());
        return rounds;
    };
    const int round = battle().curRound();
    // Units 1 and 2 come before 12 and get the battle's round. The attacker itself and 11 behind
    // it keep 0.
    EXPECT_THAT(roundsAfterAttackOf(12), ElementsAre(round, round, 0, 0));
    EXPECT_THAT(roundsAfterAttackOf(1), ElementsAre(0, 0, 0, 0));
    battle().sceneType = SCENE_TYPE_PVP;
    EXPECT_THAT(roundsAfterAttackOf(11), ElementsAre(0, 0, 0, 0)) << "the server keeps the rounds";
}

// Unit 1 is the own player although it belongs to camp 2, so that camp is shown on the left, along
// with whatever its hero summons. Sides do not touch the order: after the own player, 8 and 9 of
// camp 1 act before 2 of camp 2.
TEST_F(Units, InPvpTheOwnPlayerStandsLeftAndTheFirstCampStillActsFirst) {
    stand({ownPlayer("id: 9 proto_id { low: 77 }"), hero(8, 1, 1), ownPlayer("camp: 2"), hero(2, 1, 1, "camp: 2")},
          "id: 4");
    EXPECT_EQ(unit(1).side(), SIDE_LEFT);
    EXPECT_EQ(manager().ownPlayerUnit(), held(1));
    EXPECT_THAT(idsOf(manager().actingOrder()), ElementsAre(1, 8, 9, 2));
    put(2, "summon", R"(["110001_3_3"])");
    EXPECT_EQ(unit(100001).side(), SIDE_LEFT);
}

// The player carries the same foreign proto_id as unit 9 in the test above, which was not taken
// for the own player there. In a battle with id 5 it is.
TEST_F(Units, InTheAppleGardenTheClientCommandsTheHelper) {
    stand({ownPlayer("proto_id { low: 77 }"), monster(11, 1, 1)}, "id: 5");
    EXPECT_EQ(manager().ownPlayerUnit(), held(1));
    EXPECT_TRUE(manager().isUnderMyControl());
}

TEST_F(Units, ChooseTheDearestSkillThatTheyMayUse) {
    constexpr int DEAR = 10000301;
    stand({ownPlayer("cur_fury: 16 skill_list { skill_id: 10000301 }"), hero(2, 1, 1), monster(11, 2, 1)});
    EXPECT_FALSE(unit(1).enableFight());
    choices().autoTimeUp = true;
    EXPECT_EQ(unit(1).fightSkill()->id, PLAYER_ATTACK);
    // autoTimeUp is still set, so automatic fighting wins over the fallback to the plain attack.
    choices().autoFight = true;
    EXPECT_EQ(unit(1).fightSkill()->id, DEAR);

    const auto silence = put(1, "slience");
    EXPECT_EQ(unit(1).fightSkill()->id, PLAYER_ATTACK);
    silence->finalize();
    // The cooldown of 1 blocks the skill for this round, and nextRound() below clears it. The
    // silence has to be ended first, or it would be the reason for the plain attack.
    skillOf(1).setCd(1);
    EXPECT_EQ(unit(1).fightSkill()->id, PLAYER_ATTACK);
    nextRound();
    // From here the skill also needs a living companion. Hero 2 fills that place, so his death
    // below takes the skill away again.
    skillOf(1).unionFriendIds = {601001};
    EXPECT_EQ(unit(1).fightSkill()->id, DEAR);
    unit(2).vo().setCurHp(0);
    EXPECT_EQ(unit(1).fightSkill()->id, PLAYER_ATTACK);
}

// A passive skill only adds to other skills: when the time runs out, the cheapest skill that can be used is taken.
TEST_F(Units, RunningOutOfTimePassesOverAPassiveSkill) {
    stand({ownPlayer("skill_list { skill_id: 20010401 }"), monster(11, 2, 1)});
    // If the skill were not passive, the choice below would prove nothing about passive ones.
    ASSERT_TRUE(unit(1).vo().skillList.back()->isPassive);
    choices().autoTimeUp = true;
    EXPECT_EQ(unit(1).fightSkill()->id, PLAYER_ATTACK);
}

TEST_F(Units, StarsFallWithRoundsOrWithDeaths) {
    const auto rating = [&] { return std::pair(battle().curStar(), battle().limitRound); };
    const BattleUnits units{ownPlayer(), hero(2, 1, 1), hero(3, 3, 1), monster(11, 2, 1)};
    stand(units, "star_eval { round: 10 star: 1 } star_eval { round: 5 star: 2 } star_eval { round: 0 star: 3 }");
    // An entry takes over only once its round has passed: round 5 still gives 3 stars, round 6
    // gives 2. limitRound is the round up to which the present stars hold, and 30 once the last
    // entry is reached.
    for (const auto& [round, stars, limit] : {std::tuple(0, 3, 5), {5, 3, 5}, {6, 2, 10}, {10, 2, 10}, {11, 1, 30}}) {
        battle().setCurRound(round);
        manager().plugStar().flush();
        EXPECT_EQ(rating(), std::pair(stars, limit)) << round;
    }

    stand(units,
          "star_type: 2 star_eval { round: 2 star: 1 } star_eval { round: 1 star: 2 } star_eval { round: 0 star: 3 }");
    // Only the own side's deaths count. Monster 11 changes nothing, the first own loss still gives
    // 3 stars, the second 2 and the third 1.
    for (const auto& [dying, stars, limit] : {std::tuple(11, 3, 1), {2, 3, 1}, {3, 2, 2}, {1, 1, 30}}) {
        unit(dying).vo().setCurHp(0);
        EXPECT_EQ(rating(), std::pair(stars, limit)) << dying;
    }

    // A lone entry gives nothing below its threshold; no entry, nothing at all.
    for (const std::string table : {"star_eval { round: 4 star: 2 }", ""}) {
        stand(units, table);
        for (const int round : {0, 4, 5, 30}) {
            battle().setCurRound(round);
            manager().plugStar().flush();
            const bool rated = !table.empty() && round >= 5;
            EXPECT_EQ(rating(), rated ? std::pair(2, 30) : std::pair(0, 0)) << table << " " << round;
        }
    }
}

TEST_F(Units, AHighlightLiftsAUnitUntilItEnds) {
    standSmall();
    const int usual = unit(11).role()->ui()->zOrder();
    TopUnit highlight({{SIDE_RIGHT, 2, 1}, {SIDE_RIGHT, 3, 3}});
    EXPECT_EQ(unit(11).role()->ui()->zOrder(), 9100);
    highlight.finalize();
    EXPECT_EQ(unit(11).role()->ui()->zOrder(), usual);
}

/// An enemy's id is its row and column. 21 is dead.
class Targets : public RulesTest {
protected:
    // Living enemies stand at (1,2), (1,3), (2,2), (3,1) and (3,2). The own side has nobody in row
    // 2. The expected ids below follow from these gaps and from the low hp values.
    Targets() {
        stand({ownPlayer("line: 1"), hero(2, 1, 2, "cur_hp: 500"), hero(3, 3, 1, "cur_hp: 200"), monster(12, 1, 2),
               monster(13, 1, 3, "cur_hp: 10"), monster(21, 2, 1, "cur_hp: 0"), monster(22, 2, 2, "cur_hp: 20"),
               monster(31, 3, 1), monster(32, 3, 2)});
    }

    Ids by(const std::string& rule, int count, int limit = 1, int fighter = 1) {
        return idsOf(LocateBeAttacker::getBeAttackersByRule(unit(fighter), {rule, count, limit}));
    }

    // Only the rule part of the player's skill is overwritten; its other fields stay. The rule
    // remains set until the next call replaces it.
    Ids aimed(const std::string& rule, int count, int row, int col, int limit = 1) {
        static_cast<gm::FightVo::TargetRule&>(skillOf(1)) = {rule, count, limit};
        return idsOf(
            LocateBeAttackerManual::getBeAttackers(manager().getSideUnitList(SIDE_RIGHT), row, col, skillOf(1)));
    }
};

// A limit of 0 fills the list up to its size by repeating the first target, as in 31, 31, 31;
// "self" is not filled. A count of 0 works as 1. "col_1324" walks the columns in that order, one
// target from each here, while "col_limit_" stays within the first column that has anyone: 4 is
// empty, so "col_limit_4123" ends with 31. Fighter 22 finds row 2 empty and gets row 1.
TEST_F(Targets, FollowTheirRules) {
    EXPECT_EQ(by("col_1324", 2), (Ids{31, 13}));
    EXPECT_EQ(by("col_1234", 0), (Ids{31}));
    EXPECT_EQ(by("col_limit_4123", 3), (Ids{31}));
    EXPECT_EQ(by("col_limit_1234", 3, 0), (Ids{31, 31, 31}));
    EXPECT_THAT(by("col_limit_2134", 9), UnorderedElementsAre(12, 22, 32));
    EXPECT_EQ(by("cross", 1), (Ids{31, 32}));
    EXPECT_EQ(by("cross", 1, 0), (Ids{31, 32, 31, 31, 31}));
    EXPECT_EQ(by("row_same", 3), (Ids{12, 13}));
    EXPECT_EQ(by("row_same", 3, 1, 22), (Ids{1, 2}));
    EXPECT_THAT(by("random_enemy", 9), UnorderedElementsAre(12, 13, 22, 31, 32));
    EXPECT_EQ(by("random_self", 3).back(), 1);
    EXPECT_THAT(by("random_self", 2), UnorderedElementsAre(2, 3)) << "the fighter is the first to be left out";
    EXPECT_EQ(by("hp_per_low", 2), (Ids{3, 2}));
    EXPECT_EQ(by("hp_low_enemy", 2), (Ids{13, 22}));
    EXPECT_EQ(by("self", 3, 0, 21), (Ids{21}));
    EXPECT_EQ(by("other", 9), (Ids{2}));  // Nobody has stood in row 2, which ends the walk.
    EXPECT_THAT(by("col_123", 1), IsEmpty());

    std::set<std::size_t> sizes;
    // A negative count is drawn anew at each call: -3 gives one to three targets.
    for (int i = 0; i < 50; ++i) sizes.insert(by("random_enemy", -3).size());
    EXPECT_THAT(sizes, ElementsAre(1, 2, 3));
}

TEST_F(Targets, DrawACountOnlyWhereThereIsSomeoneToCount) {
    for (const int id : {12, 13, 22, 31, 32}) unit(id).vo().setCurHp(0);
    const auto drawsOf = [&](const std::string& rule) {
        // The copy keeps the generator's state from before the call. If both then give the same
        // next number, nothing was drawn in between; one draw more or less would shift all the
        // numbers that follow.
        const pf::Random before = random;
        EXPECT_THAT(by(rule, -3), IsEmpty()) << rule;
        return random.next() != pf::Random(before).next();
    };
    EXPECT_FALSE(drawsOf("row_same"));
    EXPECT_TRUE(drawsOf("col_1234")) << "a column rule always counts";
}

// The aimed unit comes first, then the rest by the rule. A dead unit (2,1) or an empty slot (1,1)
// gives nobody, even though 31 lives in that column. Only "cross" works from the empty slot (2,3),
// through the neighbours 13 and 22, and fills up to five with the first. A rule that picks by hp
// cannot be aimed.
TEST_F(Targets, GatherAroundTheUnitThatIsAimedAt) {
    EXPECT_EQ(aimed("col_1234", 3, 3, 2), (Ids{32, 12, 22}));
    EXPECT_EQ(aimed("row_same", 3, 1, 3), (Ids{13, 12}));
    EXPECT_EQ(aimed("random_enemy", 3, 2, 2), (Ids{22}));
    EXPECT_EQ(aimed("cross", 1, 2, 2), (Ids{22, 12, 32}));
    EXPECT_EQ(aimed("cross", 1, 2, 3, 0), (Ids{13, 22, 13, 13, 13}));
    EXPECT_THAT(aimed("col_1234", 1, 2, 1), IsEmpty());
    EXPECT_THAT(aimed("col_1234", 3, 1, 1), IsEmpty());
    EXPECT_THAT(aimed("hp_low_enemy", 1, 2, 2), IsEmpty());
}

}  // namespace
}  // namespace test
