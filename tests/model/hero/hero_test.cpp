/*
 * Drives the hero roster by pushing protocol messages written as text, then checks the answers of
 * one HeroDataProxy, the events raised and what the player was shown. The pointer that addHero
 * returns leads to the roster's own hero, so a field changed through it alters the proxy's next
 * answer, and many tests walk through several states that way. In calls that take an index, 2 is
 * the first hero added. A hero id whose low half is 0 stands for the player, who shares lists with
 * the heroes but cannot be looked up as one.
 */
#include <fmt/format.h>

#include "model/core/global_events.h"
#include "model/dungeons/dungeons_events.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "model/hero/heros_command.h"
#include "model/star/star_map_data_proxy.h"
#include "protocol/p12.pb.h"
#include "protocol/p17.pb.h"
#include "support/model/bag_test.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int RUZ = 601001, GREY = 601002, EVOLUTION_STONE = 317001, POTION = 302001;

struct Heroes : test::BagTest {
    // The result is discarded: the call is made for its effect, so that the command is in place
    // before a test pushes a message or sends an event.
    Heroes() { fw::globalCommand<Heros::HerosCommand>(); }

    // Builds one roster entry in protobuf text form. The doubled braces are fmt's escape for
    // literal ones. An entry with owned false takes its hero off the roster, so entry(1, 0, false)
    // removes hero 1. Entries can be joined with + because info is a repeated field.
    static std::string entry(int lowId, int estimate, bool owned = true, int templateId = RUZ) {
        return fmt::format("info {{ id {{ high: 0 low: {} }} template_id: {} estimate: {} is_in_team: {} }}", lowId,
                           templateId, estimate, owned);
    }

    // Keeps the order of the list, so a comparison with ElementsAre checks sorting as well as
    // membership.
    static std::vector<unsigned> idsOf(const HeroList& list) {
        std::vector<unsigned> ids;
        for (const HeroPtr& hero : list) ids.push_back(hero->id.low);
        return ids;
    }

    HeroDataProxy& heroes = fw::getDataProxy<HeroDataProxy>();
};

TEST_F(Heroes, FollowsTheRosterPushes) {
    fw::getDataProxy<Star::StarMapDataProxy>().setStarMapVO({{{0, 2}, 5}});
    sendGlobalEvent(HEROS_EVENT.INITIALIZE);
    EXPECT_THAT(sentIds(), ElementsAre(17004));
    push<p17::sc_17000>(entry(1, 100) + entry(2, 200) + entry(3, 300));
    EXPECT_EQ(player().teamEstimate(), 1200);

    // Hero 2 rises from 200 to 250, which lifts the team from 1200 to 1250. The entry for id 0 has
    // owned false, yet the player stays in the list below.
    push<p17::sc_17000>(entry(2, 250) + entry(0, 0, false));
    push<p17::sc_17000>(entry(4, 1) + entry(1, 0, false));
    EXPECT_THAT(idsOf(heroes.getUserHeroList()), ElementsAre(0, 2, 3, 4));
    // One event for each push: 1 when heroes were added, 0 when known ones were refreshed, 2 when
    // one push both added hero 4 and removed hero 1.
    EXPECT_THAT(events(GLOBAL_EVENT.HEROS_UPDATE_INFO), ElementsAre(1, 0, 2));
    // The gain of 50 is the one change shown. Neither the first list nor the push that removed a
    // hero announces a new power.
    EXPECT_THAT(shown.powerChanges, ElementsAre(Pair(1250, 50)));

    // No hero has template 77, so the entry is dropped instead of being stored half filled.
    push<p17::sc_17000>(entry(5, 1, true, 77));
    EXPECT_FALSE(heroes.getHeroById({0, 5}));
}

TEST_F(Heroes, StoresSkillsAndTrainingAndPassesOnAFriendsHeroes) {
    // The bar keeps its empty slot as a 0, since the position of a skill on the bar matters. The
    // learned list and the bar come in one message and raise each event once.
    push<p17::sc_17017>("skill_list { skill_id: 7 } skill_bar { skill_id: 0 } skill_bar { skill_id: 7 }");
    EXPECT_THAT(player().skillbar, ElementsAre(0, 7));
    EXPECT_THAT(eventNames(), ElementsAre("CHARACTER_SKILL_UPDATE", "HERO_NOTE"));

    const HeroPtr hero = addHero(1, RUZ);
    // The id picks who keeps the result: low 0 the player, low 1 the hero. Code 6 is a refusal, so
    // its 9 hit points must not replace the 8 already stored, and hero 2 does not exist. All four
    // answers still raise the respond event.
    push<p20::sc_12100>("ret: 0 id { high: 0 low: 0 } result { hp: 5 }");
    push<p20::sc_12100>("ret: 0 id { high: 0 low: 1 } result { hp: 8 }");
    push<p20::sc_12100>("ret: 6 id { high: 0 low: 1 } result { hp: 9 }");
    push<p20::sc_12100>("ret: 0 id { high: 0 low: 2 }");
    EXPECT_EQ(player().trainResult.hp, 5);
    EXPECT_EQ(hero->trainResult.hp, 8);
    EXPECT_THAT(shown.toasts, ElementsAre("培养失败"));
    EXPECT_EQ(eventCount(HEROS_EVENT.HEROS_TRAIN_RESPOND), 4);

    sendGlobalEvent(HEROS_EVENT.GET_OTHER_USER_HERO_INFO, {1, 2});
    EXPECT_THAT(sentTexts<p17::cs_17022>(), ElementsAre("friend_id { high: 1 low: 2 }"));
    push<p17::sc_17022>("fpinfo { lv: 3 }");
    EXPECT_EQ(eventCount(BurningCrusadeConst::STATE_EVENT.UPDATE_PARTNER_HEROS), 1);
}

TEST_F(Heroes, ListsHideBoundHeroesOnRequest) {
    addHero(1, RUZ, "contract_owner { high: 0 low: 1 }");
    addHero(2, GREY, "lv: 9");
    player().setContractHeroNoShow(true);
    // Hiding takes both the player's setting and the argument true. The race list below has no
    // such argument and still returns the bound hero 1.
    EXPECT_THAT(idsOf(heroes.getUserHeroList(true)), ElementsAre(0, 2));
    EXPECT_THAT(idsOf(heroes.getHeroListByRace(1)), ElementsAre(1, 2));
    const auto fighters = heroes.getFighterListByRace(2);
    // The level is changed after the list was fetched, so the fighter has to read it from the
    // player at the time of the question and not hold a copy.
    player().level = 33;
    EXPECT_THAT(fighters, ElementsAre(Property(&Fighter::level, 33)));
    EXPECT_FALSE(heroes.getHeroById({}));
    EXPECT_EQ(heroes.checkHeroExitByTemplateId(GREY), 2);
}

TEST_F(Heroes, DescribesSpeed) {
    // Each upper bound belongs to its own band: 100 is still the slowest and 101 the next, 500 is
    // still below the top band and 501 in it. A negative speed falls into the slowest band, and
    // the text shows the value as given.
    const std::pair<int, const char*> cases[] = {{0, "很慢(0)"},     {100, "很慢(100)"}, {101, "慢(101)"},
                                                 {250, "一般(250)"}, {500, "很快(500)"}, {10000, "极快(10000)"},
                                                 {-99, "很慢(-99)"}, {501, "极快(501)"}};
    for (const auto& [speed, text] : cases) EXPECT_EQ(heroes.getHeroSpeedDescribeByValue(speed), text);
}

TEST_F(Heroes, PreviewsExperienceUpToTheCap) {
    const HeroPtr hero = addHero(1, RUZ, "lv: 18 exp: 1");
    // The experience still needed to reach the cap, level 20 here. One point less leaves the hero
    // at 19 with a bar one point short of full; nine times as much stops at 20 with the bar full,
    // and the surplus is lost.
    const auto missing = heroes.getHeroExpToAddByIndex(2).value();
    const ExpPreview almost = heroes.getExpAttributeByIndexWithSomeExp(2, missing - 1).value();
    EXPECT_EQ(almost.level, 19);
    EXPECT_EQ(almost.exp, almost.total - 1);
    EXPECT_THAT(heroes.getExpAttributeByIndexWithSomeExp(2, missing * 9),
                Optional(FieldsAre(almost.total, almost.total, 1, 20)));

    EXPECT_FALSE(heroes.canHeroLevelUp(hero->id));
    pushItems({{1, POTION}});
    EXPECT_TRUE(heroes.canHeroLevelUp(hero->id));
    // The potion is still in the bag, so it is the level cap that now refuses.
    hero->level = 20;
    EXPECT_FALSE(heroes.canHeroLevelUp(hero->id));
    hero->level = 22;
    hero->exp = 5;
    // The hero already has 5, so 10 more make 15 at an unchanged level 22.
    const ExpPreview beyond = heroes.getExpAttributeByIndexWithSomeExp(2, 10).value();
    EXPECT_THAT(beyond, FieldsAre(15, Gt(15), Lt(1), 22)) << "above its cap a hero fills the bar of its next level";
    // Quality 5 has no next step, hence no limit to preview.
    hero->quality = 5;
    EXPECT_EQ(heroes.getHeroLevelLimitByIndexWithQualityUp(2), std::nullopt);
}

TEST_F(Heroes, EvolvesWithItemsAndAFreeMaterialHero) {
    const HeroPtr hero = addHero(1, RUZ, "lv: 50 quality: 4");
    const HeroPtr material = addHero(2, GREY, "quality: 4");
    pushItems({{1, EVOLUTION_STONE, 50}});
    EXPECT_FALSE(heroes.isSomeHeroCanEvolute()) << "the feature is closed";
    openSystems({SYSTEM_ID::EVOLUTION});
    // An empty roster push changes no hero but makes the command judge the notes again, now that
    // the feature is open.
    push<p17::sc_17000>();
    EXPECT_TRUE(heroes.isHeroCanEvolute(2));
    EXPECT_TRUE(events(HEROS_EVENT.HERO_NOTE).back());

    // The one possible material is deployed, so evolving fails although the stones suffice.
    // Setting the position back to 0 frees it, which leaves the stones as the sole cause of the
    // next refusal.
    material->position = 3;
    EXPECT_FALSE(heroes.isHeroCanEvolute(2));
    material->position = 0;
    // The same item id replaces its amount, so the bag holds 49 stones and not 99: one too few.
    // Reaching the level is judged apart from the items.
    pushItems({{1, EVOLUTION_STONE, 49}});
    EXPECT_FALSE(heroes.isHeroCanEvolute(2));
    EXPECT_TRUE(heroes.isHeroReachEvoluteLevel(2));

    // Equal numbers mean that nothing was gained and open no view. The step from 1 to 2 opens it
    // once.
    heroes.showNewSkillAfterEvolute(hero->id, 1, 1);
    heroes.showNewSkillAfterEvolute(hero->id, 1, 2);
    EXPECT_THAT(opened(NEW_CHARACTER_SKILL_VIEW), ElementsAre(FieldsAre(20010201, RUZ)));
}

TEST_F(Heroes, TakesAsMaterialOnlyAFreeHeroOfTheGradeAndLevel) {
    const HeroPtr hero = addHero(1, RUZ, "lv: 30 quality: 4");
    const HeroPtr bound = addHero(2, GREY, "lv: 5 quality: 4 contract_owner { high: 0 low: 9 }");
    const HeroPtr free = addHero(3, GREY, "lv: 5 quality: 4");
    addHero(4, RUZ, "lv: 4 quality: 4");
    addHero(5, GREY, "lv: 9 quality: 5");
    // Fixes the first two arguments at 1 and 4, which rules out hero 5 with its quality of 5. A
    // template of 0 admits every template and a level of 0 every level; results run from the
    // lowest level up.
    const auto materials = [&](Id64 evolving, int templateId, int level) {
        return idsOf(heroes.getHeroMaterialList(1, 4, evolving, templateId, level));
    };
    EXPECT_THAT(materials(hero->id, 0, 5), ElementsAre(3, 2)) << "at one level the unbound go first";
    EXPECT_THAT(materials(hero->id, 0, 0), ElementsAre(4, 3, 2));
    EXPECT_THAT(materials(hero->id, GREY, 0), ElementsAre(3, 2));
    EXPECT_THAT(materials(free->id, 0, 0), ElementsAre(4, 2, 1)) << "only the evolving hero itself is left out";
    free->position = 1;
    // Being bound to an owner did not exclude hero 2 above, but holding a contract of its own
    // does.
    bound->contractList = {hero->id};
    EXPECT_THAT(materials(hero->id, 0, 0), ElementsAre(4)) << "nor deployed heroes, nor those who hold contracts";
    EXPECT_EQ(heroes.getHeroNameByTemplateId(77), "英雄");
}

// The attribute gains from level 5 to 15 are worth 55.4 in fighting power, which appears as the
// fourth number, 55. A target level equal to the present one gives no preview at all.
TEST_F(Heroes, PreviewsGains) {
    const HeroPtr hero = addHero(1, RUZ, "lv: 5");
    EXPECT_EQ(heroes.getHeroAttributeUpByLevelUp(2, 5), std::nullopt);
    // 56/3 + 150/9 + 30/6 + 27/6 + 180/17
    EXPECT_EQ(heroes.getHeroAttributeUpByLevelUp(2, 15), (AttributeGains{56, 20, 150, 55, 30, 27, 0}));
    hero->level = 1;
    // Its attack is 6 at level 1 (5.6 rounded) and 11 at level 2 (11.2): it gains 5, not 5.6 rounded.
    EXPECT_EQ(heroes.getHeroAttributeUpByLevelUp(2, 2).value().patk, 5);
    hero->level = 5;
    EXPECT_GE(heroes.getHeroAttributeUpByEvolute(2, 2, 1).value().patk, 19);
    EXPECT_EQ(heroes.getHeroAttributeUpByEvolute(2, 6, 1), std::nullopt);
    EXPECT_EQ(heroes.getTemplateHeroFight(RUZ), 133 + 30) << "its attributes and its one skill";
    // One skill without a table row voids the whole preview: the same call returned gains above.
    hero->skills = {{77, 0}};
    EXPECT_EQ(heroes.getHeroAttributeUpByLevelUp(2, 15), std::nullopt);
}

TEST_F(Heroes, PricesSkillsAndSouls) {
    // The last two digits of a skill id are its level. The first skill is at level 10 and cannot
    // rise, so the price of 1750 belongs to the one at level 3.
    const HeroPtr hero =
        addHero(1, RUZ, "skill { skill_id: 20010210 } skill { skill_id: 20010103 } train_attr { hp: 45 attack: 15 }");
    EXPECT_EQ(heroes.getHeroActiveSkillsByIndex(2).at(0).skill_id, 20010103);
    EXPECT_EQ(heroes.getHeroAllDisactiveSkillsByIndex(2).at(0), 20010401);
    player().setSoul(1749);
    EXPECT_FALSE(heroes.canHeroUpgradeSkill(hero->id));
    player().setSoul(1750);
    EXPECT_TRUE(heroes.canHeroUpgradeSkill(hero->id));

    EXPECT_EQ(heroes.getHeroSoul(1, 4, 50), 1105);
    EXPECT_EQ(heroes.getHeroSoul(1, 1, 1, {{20010103}}), 100 + 250 + 700);
    EXPECT_EQ(heroes.getHeroEssenceById(hero->id), 3);
    // The state tells whether the partner skill is owned. Family 200103 pairs with 200102, which
    // the hero has; the reverse question finds no 200103.
    EXPECT_THAT(heroes.getPalCombineSkillState(20010301), FieldsAre(COMBINE_STATE::ACTIVE, 200102));
    EXPECT_THAT(heroes.getPalCombineSkillState(20010205), FieldsAre(COMBINE_STATE::DISACTIVE, 200103));
}

TEST_F(Heroes, RaiseSkillsUpToLevelTenAndCountTheLowestOfFive) {
    const HeroPtr hero = addHero(1, RUZ,
                                 "skill { skill_id: 20010103 } skill { skill_id: 20010204 } "
                                 "skill { skill_id: 20010305 } skill { skill_id: 20010406 }");
    EXPECT_EQ(heroes.getHeroMinSkillLevel(hero->id), 0) << "four skills";
    hero->skills.push_back({20010507, 0});
    EXPECT_EQ(heroes.getHeroMinSkillLevel(hero->id), 3);

    player().setSoul(1000000);
    EXPECT_TRUE(heroes.isHeroSkillCanLevelup(2, 20010109));
    EXPECT_FALSE(heroes.isHeroSkillCanLevelup(2, 20010110)) << "the top level";
    player().setSoul(0);
    EXPECT_FALSE(heroes.isHeroSkillCanLevelup(2, 20010109));
    hero->star = 5;
    EXPECT_TRUE(heroes.isHeroSkillCanLevelup(2, 20010109)) << "five stars raise their skills for nothing";
}

// Hero 2 is free but too weak, and it hides the two fit heroes behind it until it is deployed.
TEST_F(Heroes, JudgesOnlyTheFirstFreeHeroForAContract) {
    const HeroPtr owner = addHero(1, RUZ);
    const HeroPtr weak = addHero(2, GREY);
    const HeroPtr fit = addHero(3, GREY, "quality: 3 estimate: 5");
    const HeroPtr strong = addHero(4, GREY, "star: 2 estimate: 9");
    EXPECT_FALSE(heroes.canHeroContract(owner->id));
    weak->position = 1;
    EXPECT_TRUE(heroes.canHeroContract(owner->id));
    EXPECT_THAT(idsOf(heroes.getHeroListByCondiction(owner->id, GREY, 1, 3)), ElementsAre(4, 3));

    // A contract is recorded on both sides, so the test sets both. The contracted hero then leads
    // the list, ahead of hero 4 with its higher estimate.
    owner->contractList = {fit->id};
    fit->contractOwner = owner->id;
    EXPECT_FALSE(heroes.canHeroContract(owner->id));
    EXPECT_THAT(idsOf(heroes.getHeroListByCondiction(owner->id, GREY, 1, 3)), ElementsAre(3, 4));
    player().contractList = {strong->id};
    EXPECT_EQ(heroes.isContractActivate(PLAYER_INDEX, GREY), strong);
}

}  // namespace
}  // namespace gm::Hero
