/*
 * Tries the buffs one by one on a battle that stands still: how long they last, what they change,
 * when they fire and what they log. Most tests put a buff on a unit, then strike, kill or open a
 * new round by hand and read the attributes, hp or log details. Harmless marker buffs stand in
 * where only the firing matters. The last test lets a wave run by itself, to check the order in
 * which its start is logged.
 */
#include "battle/rules/buff_trigger.h"
#include "battle/timeline/script.h"
#include "rules_fixture.h"

namespace test {
namespace {

using namespace gm::FightBuffer;
using testing::ElementsAre;
using testing::IsEmpty;

class Buffs : public RulesTest {
protected:
    Buffs() { standSmall(); }

    // A damage bonus of 0 changes no figure, so the marker shows only in the log. It goes either
    // to the attacker's side or to the attacked, never to both.
    gm::BuffVoPtr marker(std::string_view trigger, bool onAttacked = false) {
        const auto buff = buffVo("race_damage", R"([0,"v",0,1])");
        buff->triggerType = trigger;
        buff->enableToBeAttacker = onAttacked;
        buff->enableToFighter = !onAttacked;
        return buff;
    }

    // Both lists share one skill object, so a change through the returned reference shows in each.
    // It is appended, which leaves the active skill at the front, where skillOf() and calculate()
    // take it.
    gm::FightVo::FightUnitSkillVo& addPassive(int id, const gm::BuffVoPtr& buff, const std::string& rule = {}) {
        const auto skill = std::make_shared<gm::FightVo::FightUnitSkillVo>();
        skill->isPassive = true;
        skill->choiceFun = rule;
        skill->targetCount = skill->targetCountLimit = 1;
        skill->buffList = {buff};
        unit(id).vo().skillList.push_back(skill);
        unit(id).vo().passiveSkillList.push_back(skill);
        return *skill;
    }
};

TEST_F(Buffs, RunDownWithTheirOwnerAndPassToTheEffectorWhenItDies) {
    const auto own = put(11, "crit");
    // The caster 2 owns the stun and 11 bears it, so the list of 11 holds it and 2 stays free.
    const auto stun = cast(2, 11, buffVo("dizz"));
    EXPECT_THAT(unit(11).buffList(), ElementsAre(stun, own));
    EXPECT_FALSE(unit(2).inDizz());
    EXPECT_FALSE(stun->effectPlayed());
    strike(1, {11});
    EXPECT_TRUE(stun->effectPlayed());

    nextRound();
    EXPECT_EQ(stun->lastRound(), 1);
    // With its owner dead, the stun still holds 11 and its rounds go on running: the second new
    // round ends it, along with the crit.
    unit(2).vo().setCurHp(0);
    EXPECT_TRUE(unit(11).inDizz());
    nextRound();
    EXPECT_THAT(unit(11).buffList(), IsEmpty());
}

// The buff names its own template as the one to replace. What counts is the bearer, not the
// caster: the one 2 casts on 1 ends the one 1 had put there, while the one 1 cast on 2 stays.
TEST_F(Buffs, ReplaceTheirFamilyOnlyOnTheSameUnit) {
    const auto vo = buffVo("crit");
    vo->replaceIds = {vo->templateId};
    const auto onOther = cast(1, 2, vo);
    const auto old = cast(1, 1, vo);
    const auto fresh = cast(2, 1, vo);
    EXPECT_TRUE(old->hasFinal());
    EXPECT_FALSE(onOther->hasFinal() || fresh->hasFinal());
}

// An unknown kind gives no buff at all, while a known kind with unusable values gives one that has
// already ended. Callers have to expect both.
TEST_F(Buffs, AFaultyRowIsReportedAndLeavesNothing) {
    EXPECT_EQ(put(1, "glitter"), nullptr);
    expectReport("无法识别的buff类型");
    EXPECT_TRUE(put(1, "attr", "[]")->hasFinal());
    expectReport("buff 2");
    EXPECT_THAT(unit(1).buffList(), IsEmpty());
}

// The raise is 0.3 of the caster's matk: 205 gives 61.5, and 100 becomes 162. The new round does
// not add it again, and the second takes it back, while fury and hp keep what was done to them.
TEST_F(Buffs, AttributesComeBackButHpAndFuryDoNot) {
    attrOf(2).matk = 205;
    const auto raise = cast(2, 1, buffVo("attr", R"(["%%","matk","patk",0.3,1])"));
    EXPECT_FALSE(raise->effectPlayed()) << "it shows again at each application";
    put(1, "attr", R"(["v","curFury","curFury",6])");
    cast(2, 11, buffVo("attr", R"(["%","maxHp","curHp",-1,1])"));
    EXPECT_EQ(attrOf(1).patk, 162);
    EXPECT_EQ(hpOf(11), 950);  // half of the caster's attack at most

    nextRound();
    EXPECT_EQ(attrOf(1).patk, 162);
    nextRound();
    EXPECT_EQ(attrOf(1).patk, 100);
    EXPECT_EQ(unit(1).vo().curFury(), 12);

    put(11, "multiple");
    put(11, "attr", R"(["v","curHp","curHp",-400,1])");
    // The multiple buff doubles the flat loss, 950 - 800 = 150, and the cap on the percentage
    // above does not hold it. The next loss stops at 0, and the 400 that follow do not raise the
    // dead.
    EXPECT_EQ(hpOf(11), 150);
    put(11, "attr", R"(["v","curHp","curHp",-400,1])");
    put(11, "attr", R"(["v","curHp","curHp",400,1])");
    EXPECT_EQ(hpOf(11), 0);
}

// A missing pop-up must not stop the change itself: order still goes from 100 to 105. The second
// row, with its last value 0, has to leave the console silent.
TEST_F(Buffs, AnAttributeWithoutAPopUpChangesQuietlyAndWarnsTheDeveloper) {
    testing::internal::CaptureStderr();
    put(2, "attr", R"(["v","order","order",5,1])");
    put(2, "attr", R"(["v","matk","matk",5,1,0])");
    const auto console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(attrOf(2).order, 105);
    EXPECT_THAT(console, testing::HasSubstr("has no pop-up for order"));
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("matk")));
}

TEST_F(Buffs, DeathsFeedCollectorsAndAvengersUpToTheirCount) {
    put(1, "collect_soul", R"(["v","patk","patk",10,1])");
    put(1, "death_angry", R"(["v","pdef","pdef",7,5])");
    // Two enemies and a comrade die. The collector may count one death and gains 10 once. The
    // avenger could count five but gains 7 only for the comrade; all three deaths would have made
    // 21.
    for (const int id : {11, 12, 2}) unit(id).vo().setCurHp(0);
    EXPECT_EQ(attrOf(1).patk, 110);
    EXPECT_EQ(attrOf(1).pdef, 7);
    nextRound();
    nextRound();
    // Attack is back at 100 and defence at 0: both gains end with their buffs.
    EXPECT_EQ(attrOf(1).patk + attrOf(1).pdef, 100);
}

TEST_F(Buffs, AngerAndRestraintRaiseAnAttributeForGood) {
    put(2, "angry", R"(["%",10,"patk","v",100])");
    // Each 10 percent of the hp lost, here 100, adds 100 attack. The losses make 189, which is one
    // step; if the heal counted as well, 239 would make two.
    for (const int change : {-94, 50, -95}) unit(2).vo().changeHp(change);
    EXPECT_EQ(attrOf(2).patk, 200);

    unit(11).vo().race = 3;
    const auto restraint = put(1, "restraint", R"([3,"patk","%",1.5])");
    // Target 11 is listed twice but raises the attack once, from 100 to 150. Two rounds later this
    // gain and the one from anger are still there.
    strike(1, {11, 11, 12});
    EXPECT_FALSE(restraint->effectPlayed());
    nextRound();
    nextRound();
    EXPECT_EQ(attrOf(1).patk, 150);
    EXPECT_EQ(attrOf(2).patk, 200);
}

// isAddBuff decides what is a harm, not the kind. The cleanse on 1 ends the harm it bears and also
// the one it cast on 12, but leaves the benefit for the dispel.
TEST_F(Buffs, ACleanseEndsHarmsEvenThoseCastOnOthersAndADispelEndsBenefits) {
    const auto harm = buffVo("slience");
    harm->isAddBuff = false;
    const auto suffered = cast(11, 1, harm);
    const auto inflicted = cast(1, 12, harm);
    const auto benefit = put(1, "crit");
    put(1, "clean");
    EXPECT_TRUE(suffered->hasFinal() && inflicted->hasFinal());
    EXPECT_FALSE(benefit->hasFinal());
    put(1, "disperse");
    EXPECT_TRUE(benefit->hasFinal());
}

TEST_F(Buffs, ImmunityRefusesAStunAndMarksTheHit) {
    const auto stun = buffVo("dizz");
    // The stun is turned towards the attacked, or the attacker itself would bear it. strike()
    // returns the result of the first target, so the mark read is that of the immune 11.
    stun->enableToFighter = false;
    stun->enableToBeAttacker = true;
    skillOf(1).buffList = {stun};
    put(11, "dizz_lmm");
    EXPECT_TRUE(strike(1, {11, 12}).dizzmm);
    EXPECT_FALSE(unit(11).inDizz());
    EXPECT_TRUE(unit(12).inDizz());
}

TEST_F(Buffs, ARevivalComesLateAndOtherwiseHealsTheWeakest) {
    unit(2).vo().setCurHp(0);
    unit(1).vo().setCurHp(900);
    // Both values are shares of the owner's attack of 100: the fallen comes back with 50 hp, and a
    // later round without a dead comrade heals 20. The heal goes to 2 with 50 hp rather than to 1
    // with 900.
    put(1, "relive", "[0.5,0.2]");
    nextRound();
    step(1);
    EXPECT_FALSE(unit(2).visible());
    step(0.2);
    EXPECT_EQ(hpOf(2), 50);
    EXPECT_TRUE(unit(2).visible());
    EXPECT_EQ(unit(2).vo().curRound(), battle().curRound());

    nextRound();
    EXPECT_EQ(hpOf(2), 70);
    EXPECT_EQ(hpOf(1), 900);
}

// Each entry reads id, line and column. The one at 1, 1 ends unit 12, which stood there. The
// unknown 999 is reported and skipped without using up a unit id, so the next one still gets
// 100002.
TEST_F(Buffs, ASummonTakesItsSlotHiddenAndKeepsTheTurn) {
    const auto displaced = held(12);
    // Four have acted, so the last fighter is 11, the fourth in the order. Removing 12 from before
    // it shifts the list, and the index has to follow or it would point at another unit.
    battle().lastFighterIndex = 4;
    ASSERT_THAT(idsOf(manager().actingOrder()), ElementsAre(1, 2, 12, 11));
    put(11, "summon", R"(["110001_2_3","999_1_2","110002_1_1"])");
    expectReport("999");

    EXPECT_TRUE(displaced->hasFinal());
    EXPECT_EQ(manager().getUnitByPos(SIDE_RIGHT, 2, 3)->vo().id, 100001);
    EXPECT_EQ(manager().getUnitByPos(SIDE_RIGHT, 1, 1)->vo().id, 100002);
    EXPECT_FALSE(unit(100001).visible());
    EXPECT_EQ(manager().plugUnitList().lastFighter(), held(11));
}

// The node reads its units from the row's values and applies nothing else of the row. One that
// names no units is therefore reported, and its fury is not given either.
TEST_F(Buffs, TheSummonNodeSummonsWhateverKindItsRowNames) {
    const auto playSummon = [](int buffId) {
        const auto handle = gm::FightData::FightHandle::create();
        handle->effectNode = gm::Script::summon(buffId);
        handle->execute();
    };
    playSummon(210001);
    EXPECT_EQ(manager().getUnitByPos(SIDE_LEFT, 1, 3)->vo().id, 100001);

    const double fury = unit(1).vo().curFury();
    playSummon(110001);  // a row of fury, whose values name no units
    expectReport("summon 110001");
    EXPECT_EQ(unit(1).vo().curFury(), fury);
    EXPECT_THAT(lastDetails(), IsEmpty());
}

// The bearer is the monster 11, yet the buff lands on the skill of the player 1. That skill starts
// without buffs, so the one found must be the lent one; ending the transform takes it away again.
TEST_F(Buffs, ATransformLendsItsBuffToThePlayerWhileItLasts) {
    const auto lending = put(11, "transform", "[200101]");
    ASSERT_EQ(skillOf(1).buffList.size(), 1u);
    EXPECT_EQ(skillOf(1).buffList[0]->type, "dizz");
    lending->finalize();
    EXPECT_THAT(skillOf(1).buffList, IsEmpty());
}

// Buffs are numbered from 1 in the order they are made here. Number 4 never shows, as it requires
// a skill 123 that was not used. Number 8, tied to the crit, shows both before and after the hit.
// The crit kills 11, which has 100 hp, and its dying buffs follow: 6 goes to the weakest enemy, 7
// to both. calculate() alone logs all this; no hit has landed yet.
TEST_F(Buffs, AnAttackLogsItsPassesInOrder) {
    skillOf(1).buffList = {marker("begin_fight_rate"), marker("begin_fight_rate", true)};
    addPassive(1, marker("begin_fight_rate", true), "other");
    addPassive(1, marker("begin_fight_rate")).reqSkill = {123};
    addPassive(11, marker("be_attack_rate", true));
    addPassive(11, marker("on_die"), "hp_low_enemy");
    unit(11).vo().initBuffList = {marker("on_die")};
    const auto onCrit = marker("begin_fight_rate");
    onCrit->triggerCondState = "crit";
    addPassive(1, onCrit);
    put(1, "crit");
    unit(11).vo().setCurHp(100);
    unit(1).vo().setCurHp(1);

    calculate(1, {11});
    auto lines = lastDetails();
    EXPECT_THAT(lines, ElementsAre("action: 1 id: 1 para1: 10000101", "action: 3 id: 1 para1: 1 para2: 1",
                                   "action: 3 id: 1 para1: 8 para2: 1", "action: 3 id: 1 para1: 3 para2: 2",
                                   "action: 4 id: 1 para1: 2 para2: 11", "action: 4 id: 11 para1: 5 para2: 11",
                                   testing::StartsWith("action: 2 id: 11"), "action: 3 id: 1 para1: 8 para2: 1",
                                   "action: 5 id: 1 para1: 6 para2: 1", "action: 5 id: 2 para1: 7 para2: 2",
                                   "action: 5 id: 1 para1: 7 para2: 1"));
}

// A count trigger packs two figures into one: 10000.04 is a chance of 10000 and four targets. The
// use holds unit 11 four times, so .04 passes and .05 does not. The hp bound is inclusive: 500 of
// 1000 meets 0.5.
TEST_F(Buffs, TriggersHeedCountRaceChanceAndHp) {
    const auto fires = [&](std::string_view trigger, double condition, int race = 0) {
        const auto buff = marker(trigger);
        buff->triggerCond = condition;
        buff->race = race;
        const gm::FightData::SkillUse use{held(1), gm::Units(4, held(11))};
        return BufferTrigger::checkEnabled(*buff, std::array{trigger}, unit(1), &use);
    };
    EXPECT_TRUE(fires("begin_fight_count", 10000.04));
    EXPECT_FALSE(fires("begin_fight_count", 10000.05));
    EXPECT_FALSE(fires("begin_fight_rate", 0));
    EXPECT_TRUE(fires("begin_fight_rate", 10000, 9));
    EXPECT_FALSE(fires("begin_fight_rate", 10000, 2));
    EXPECT_FALSE(fires("begin_fight_hp", 0.5));
    unit(1).vo().setCurHp(500);
    EXPECT_TRUE(fires("begin_fight_hp", 0.5));
}

// In the first round only the unit's initial buff fires. The passive waits for the second, where
// the initial one is not repeated and another call adds nothing.
TEST_F(Buffs, EnteringFiresOnceAndPassivesOnlyAfterTheFirstRound) {
    unit(2).vo().initBuffList = {marker("enter_scene")};
    addPassive(2, marker("enter_scene"), "self");
    BuffManager::enterScene(unit(2));
    EXPECT_THAT(lastDetails(), ElementsAre("action: 5 id: 2 para1: 1 para2: 2"));
    nextRound();
    BuffManager::enterScene(unit(2));
    BuffManager::enterScene(unit(2));
    EXPECT_THAT(lastDetails(), ElementsAre("action: 5 id: 2 para1: 2 para2: 2"));
}

using WaveStart = RulesTest;

// Uses enter() and not stand(), whose lock and opened round would get in the way of a wave that
// runs by itself. The first action of each round holds its opening buffs: 1 and 2 in the first
// round, only 2 in the next. The first attack is an action of its own.
TEST_F(WaveStart, LogsTheEnteringBuffsThenTheRoundsBuffsThenTheFirstAttack) {
    enter({ownPlayer(), hero(2, 1, 1), monster(11, 2, 1)});
    const auto entering = buffVo("crit");
    entering->triggerType = BUFF_TRIGGER_TYPE_ENTER_SCENE;
    const auto eachRound = buffVo("crit");
    eachRound->triggerType = BUFF_TRIGGER_TYPE_CHANGE_ROUND;
    unit(2).vo().initBuffList = {entering, eachRound};

    const auto result = fightWave();
    ASSERT_GE(result.round_info_size(), 2);
    // The hero's, among the player's own round buffs.
    const auto opening = [&](int round) {
        std::vector<std::string> lines;
        for (const auto& detail : result.round_info(round).action_list(0).detail_list()) {
            if (detail.id() == 2) lines.push_back(detail.ShortDebugString());
        }
        return lines;
    };
    EXPECT_EQ(result.round_info(0).action_list(0).detail_list(0).para1(), entering->id);
    EXPECT_THAT(opening(0), ElementsAre("action: 5 id: 2 para1: 1 para2: 2", "action: 5 id: 2 para1: 2 para2: 2"));
    EXPECT_EQ(result.round_info(0).action_list(1).detail_list(0).action(), LOG_ACTION_USESKILL);
    EXPECT_THAT(opening(1), ElementsAre("action: 5 id: 2 para1: 2 para2: 2"));
}

}  // namespace
}  // namespace test
