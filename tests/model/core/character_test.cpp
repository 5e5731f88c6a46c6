/*
 * Questions the player record, the character proxy and the helpers in Util about rules that depend
 * on the player's state. The tests set level, items, map or currency directly or by signing in,
 * replace featureLinks callbacks to stand for other features, and then read the answer, the toasts
 * or the request sent. Two small tests at the end cover split 64 bit ids and the circular queue
 * and need no player.
 */
#include "model/core/character_data_proxy.h"
#include "model/core/circle_queue.h"
#include "model/core/drop_list.h"
#include "model/core/feature_links.h"
#include "model/core/model_paths.h"
#include "model/core/spending.h"
#include "model/core/util.h"
#include "protocol/p11.pb.h"
#include "protocol/p14.pb.h"
#include "support/model/model_test.h"
#include "tables/t_duplicate_exp_table.h"

namespace gm {
namespace {

using namespace testing;
using Character::Evolution;

class Player : public test::ModelTest {
public:
    Character::CharacterDataProxy& proxy = fw::getDataProxy<Character::CharacterDataProxy>();
};

std::vector<unsigned> idsOf(const HeroList& heroes) {
    std::vector<unsigned> ids;
    for (const HeroPtr& hero : heroes) ids.push_back(hero->id.low);
    return ids;
}

TEST_F(Player, FormationsPlaceThePlayerAndHeroesByTheirIds) {
    const HeroPtr hero = addHero(7, 601001);
    const FormationPlace formation[] = {{{0, 7}, 4}, {{}, 6}};
    for (const HeroPtr& each : player().getHerosList()) each->setStarMapPosition(formation, 2);
    player().setStarMapPosition(formation);
    player().setStarMapPosition({}, 3);
    // Formation numbers count from 1, so formation 2 fills the second slot.
    EXPECT_THAT(hero->racePosition, ElementsAre(0, 4, 0, 0, 0));
    // The first entry of the list has an empty id but does not take place 6 from the formation;
    // that place goes to the player record.
    EXPECT_EQ(player().getHerosList().front()->positionIn(2), 0);
    EXPECT_EQ(player().position, 6);
    // An empty formation clears only the slot it is given for, here the third.
    EXPECT_THAT(player().racePosition, ElementsAre(5, 5, 0, 5, 5));
    EXPECT_EQ(player().getStarMapLimit(), 3);
}

TEST_F(Player, HeroesSortPlacedFirstAndOnlyFreeOnesMayBePlaced) {
    addHero(1, 601002)->racePosition[0] = 2;
    addHero(2, 601001)->racePosition[0] = 5;
    addHero(3, 601003, "star: 2 contract_owner { low: 9 }");
    addHero(4, 601002)->position = 1;
    // Hero 4 is placed, 3 has a contract owner and 1 has the same template as the placed 4, which
    // leaves 2.
    EXPECT_THAT(idsOf(player().getUpFightHeros()), ElementsAre(2));
    proxy.sortUserHeros();
    // Placed heroes come first, then the higher star, then the lower template id. With argument 1
    // the places of formation 1 count instead, so 2 and 1 move ahead and 4, placed only in the
    // main one, goes last. The entry with id 0 leads both orders.
    EXPECT_THAT(idsOf(player().getHerosList()), ElementsAre(0, 4, 3, 2, 1));
    proxy.sortUserHeros(1);
    EXPECT_THAT(idsOf(player().getHerosList()), ElementsAre(0, 2, 1, 3, 4));

    player().heroLimit = 5;
    // Four heroes were added, so a limit of 5 leaves room and 4 is full; the entry with id 0 takes
    // no slot.
    EXPECT_FALSE(proxy.isHerosFull());
    player().heroLimit = 4;
    EXPECT_TRUE(proxy.isHerosFull());
}

TEST_F(Player, EvolutionNeedsTheFeatureTheLevelAndTheMaterials) {
    int owned = 50;
    featureLinks().itemAmount = [&](int templateId) { return templateId == 317001 ? owned : 0; };
    signIn("lev: 40 quality: 4");
    EXPECT_THAT(proxy.isCharacterCanEvolute(), FieldsAre(false, Evolution::Kind::NONE));
    openSystems({SYSTEM_ID::EVOLUTION});
    EXPECT_THAT(proxy.isCharacterCanEvolute(), FieldsAre(true, Evolution::Kind::STAR_UP));
    owned = 49;
    // One item short of 50, the kind is still reported, so a caller can tell missing materials
    // from a closed feature, which gives NONE.
    EXPECT_THAT(proxy.isCharacterCanEvolute(), FieldsAre(false, Evolution::Kind::STAR_UP));
    player().level = 39;
    EXPECT_FALSE(proxy.isCharacterReachEvoluteLevel());
}

TEST_F(Player, EvolutionGainsIncludeTheSkillBarsPower) {
    // At level 10: attack 10 * 5 + 183, hp 10 * 13.4 + 490, each defence 10 * 2.7 + 98.
    EXPECT_THAT(proxy.getAttributeUpByEvolute(1, 2), FieldsAre(233, 624, 189, 6, 125, 125));
    player().skillbar = {0, 10000101};  // patk * 0.06 + 20
    // The empty slot 0 adds nothing. The skill gives 18 from attack plus its flat 20.
    EXPECT_EQ(proxy.getEquipSKillEstimate(), 38);
    // Only the part that grows with attack is gained: 233 * 0.06 = 13.98, rounded to 14. The flat
    // 20 is there before and after.
    EXPECT_EQ(proxy.getAttributeUpByEvolute(1, 2).estimate, 189 + 14);
}

TEST_F(Player, SkillsNeedPointsLevelAndPrerequisites) {
    openSystems({SYSTEM_ID::SKILL});
    EXPECT_FALSE(proxy.isCharacterSkillCanLevelUp(10000201));
    // 10000101 is what 10000201 requires, so holding it turns the answer around.
    player().skills = {10000101};
    EXPECT_TRUE(proxy.isCharacterSkillCanLevelUp(10000201));
    EXPECT_FALSE(proxy.hasHeroNote());
    player().skillpoint = 99;
    EXPECT_THAT(proxy.isCharacterHasCanLevelUpSkill(), Optional(FieldsAre(100001, 10000101)));
    // 10000103 is refused while only 10000101 is held, even with 99 points.
    EXPECT_FALSE(proxy.isCharacterSkillCanLevelUp(10000103));
    EXPECT_THAT(proxy.getUnOpenSkillList(), ElementsAre(10000201, 10000301, 10000401, 10000501, 10000601));
    player().skills = {99999901, 10000101};
    EXPECT_THROW(proxy.isCharacterHasCanLevelUpSkill(), pf::Error) << "a skill the table lacks is a fault of the data";
}

TEST_F(Player, AMapMoveNeedsItsLevelAndItsStage) {
    world().mapId = 710001;
    player().level = 40;
    featureLinks().chapterNameOfStage = [](int) { return "海滩"; };
    EXPECT_FALSE(proxy.transferMap(710001));
    EXPECT_FALSE(proxy.transferMap(710002));
    EXPECT_THAT(shown.toasts, ElementsAre("你已在晨风镇", "通关战役海滩开启碧波港！"));
    featureLinks().isStagePassed = [](int) { return true; };
    // The stage is passed now, so only the level is in the way: 80 is needed and the player has
    // 40.
    EXPECT_THAT(proxy.checkMapCanIn(710003), FieldsAre(false, "海滩", 80));
    EXPECT_TRUE(proxy.transferMap(710002));
    // The two refused moves sent nothing.
    EXPECT_THAT(sentTexts<p11::cs_11013>(), ElementsAre("map_id: 710002 x: 1727"));
}

TEST_F(Player, AStagesExperienceTakesTheWorldLevelBonus) {
    player().level = 10;
    const std::int64_t exp = tables::get(&tables::DuplicateExp::level, 10).exp;
    EXPECT_EQ(proxy.getStageFightExp(), exp);
    player().worldExpScale = 50;
    // A bonus of 50 percent is half as much again. Level 0 has no row in the table and gives no
    // value instead of 0.
    EXPECT_EQ(proxy.getStageFightExp(), exp * 3 / 2);
    player().level = 0;
    EXPECT_EQ(proxy.getStageFightExp(), std::nullopt);
}

TEST_F(Player, ChoicesAreRememberedPerPlayer) {
    proxy.setOtherCharacterVisible(false);
    player().setContractHeroNoShow(true);
    // Signing in as another user brings the defaults back; the second sign-in returns to the first
    // user and finds both choices again.
    signIn("user_id { low: 5 }");
    EXPECT_TRUE(proxy.getOtherCharacterVisible());
    EXPECT_FALSE(player().contractHeroNoShow());
    signIn();
    EXPECT_FALSE(proxy.getOtherCharacterVisible());
    EXPECT_TRUE(player().contractHeroNoShow());
}

TEST_F(Player, AnotherPlayerGetsAModelAndWanderTimes) {
    CharacterVO other;
    other.setOtherPlayerData(test::message<p11::MapUser>("user_id { low: 9 } sex: 2 career: 4 starlv: 0"));
    EXPECT_EQ(other.getCharacterArmatureName(), "811700");
    // Star level 0 names the same model whether it came with the message or was set directly,
    // while career 0 has none.
    other.starLevel = 0;
    EXPECT_EQ(other.getCharacterArmatureName(), "811700");
    other.career = 0;
    EXPECT_EQ(other.getCharacterArmatureName(), std::nullopt);
    EXPECT_THAT(other.nextMoveTime - Util::getDeviceTime(), AllOf(Ge(1), Le(10)));
    EXPECT_EQ(Util::getCharacterModel(4, 1, Util::ModelType::TOWN)->path,
              "character/811600/811600_b/811600_b.ExportJson");
    // There is no model for star level 99, and the missing result has to be checked before its
    // path is used.
    EXPECT_FALSE(Util::getCharacterModel(4, 1, Util::ModelType::BATTLE, 99));
}

TEST_F(Player, RunningShortOfGoldOffersThePack) {
    signIn("tradegold { low: 50 } bind_dm: 60 diamond: 39");
    // Trade gold makes up for missing gold: 1000 and 50 cover 1050 exactly, and 1051 is one too
    // many. Without the second argument the shortage opens no box.
    EXPECT_TRUE(Util::useGold(1050));
    EXPECT_FALSE(Util::useGold(1051));
    EXPECT_FALSE(shown.box);
    EXPECT_FALSE(Util::useGold(1051, true));
    EXPECT_THAT(shown.boxText(), HasSubstr("限购次数已用完"));
    shown.answer();

    player().goldBagBuyTimes = 1;
    Util::useGold(1051, true);
    // The first answer accepts the pack, the second the offer to recharge, because 60 + 39 = 99
    // crystals do not pay for it. With 40 in place of 39 the 100 are enough.
    shown.answer();
    shown.answer();
    EXPECT_THAT(takeOpenings(), ElementsAre("Charge.ChargeView"));

    player().rechargingDiamond = 40;
    Util::useGold(1051, true);
    shown.answer();
    Util::useTradeGold(51, true);
    shown.answer();
    // The two shortages together lead to a single purchase request.
    EXPECT_THAT(sentTexts<p14::cs_14041>(), ElementsAre("mall_item_id: 420001 buy_num: 1"));
}

TEST_F(Player, DropPreviewsMergeByItemAndBinding) {
    writeFile("res/tables/t_drop_template_table.tsv",
              "id\tmin_lv\tmax_lv\tcareer\tcertain_drop\textra_client_display\n"
              "5\t1\t10\t4\t[[7,1,1],[8,6,0]]\t[[7,2,3,1],[8,1,1,1],[7,1,1,1]]\n");
    using Util::DropItem;
    EXPECT_THAT(Util::getCombinedDropItemList(5),
                Optional(ElementsAre(DropItem{7, 4, 5, true}, DropItem{8, 6, 6, false}, DropItem{8, 1, 1, true})));
    // Level 11 lies above the row's range, career 1 is not its career 4, and id 6 has no row.
    EXPECT_FALSE(Util::getCombinedDropItemList(5, 11));
    EXPECT_FALSE(Util::getCombinedDropItemList(5, 10, 1));
    EXPECT_FALSE(Util::getCombinedDropItemList(6));
}

TEST(Ids, AreReadFromTheFirstTwoRunsOfDigits) {
    // Other characters only separate the runs, so the minus sign is lost and the third run is
    // ignored. One run alone, or one too large for 32 bits, throws.
    EXPECT_EQ(Util::strToInt64("x012_-34_56"), (Id64{12, 34}));
    EXPECT_THROW(Util::strToInt64("12_"), pf::Error);
    EXPECT_THROW(Util::strToInt64("1_99999999999"), pf::Error);
    EXPECT_EQ(Util::intToInt64(4294967296), (Id64{1, 0}));
    // All 64 bits of -1 are set, so both words read 4294967295, and joining them gives -1 again.
    EXPECT_EQ(Util::int64ToStr(Util::intToInt64(-1)), "4294967295_4294967295");
    EXPECT_EQ(Util::int64ToInt(Util::intToInt64(-1)), -1);
}

TEST(CircleQueue, WrapsOneEntryAfterItsCapacity) {
    DataStructure::CircleQueue<int> queue(3);
    EXPECT_TRUE(queue.isEmpty());
    // More values than the capacity are accepted without an error, whereas a capacity of 0 is
    // refused at construction.
    for (int i = 0; i < 8; ++i) queue.pushback(i);
    EXPECT_THAT(std::tuple(queue.getStart(), queue.getEnd(), queue.isEmpty()), FieldsAre(6, 0, false));
    EXPECT_THROW(DataStructure::CircleQueue<int>(0), pf::Error);
}

}  // namespace
}  // namespace gm
