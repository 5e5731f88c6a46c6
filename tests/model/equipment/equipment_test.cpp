/*
 * Feeds the equipment proxy with bag items and server answers and checks what it derives from
 * them: who wears what, how many pieces of a suit are on, and whether an item can be upgraded.
 * What other players wear comes in by a separate call and is kept apart from the bag. The command
 * is covered through global events, which become requests, and through the answers, which become
 * events or toasts.
 */
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/equipment/equipment_command.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_events.h"
#include "model/hero/hero_info_events.h"
#include "protocol/p14.pb.h"
#include "support/model/bag_test.h"

namespace gm::Equipment {
namespace {

using namespace testing;

constexpr int SWORD = 101002, ARMOUR = 102002, HELMET = 103002, SUIT = 901001, GEM_OF_LEVEL_6 = 400006;
// Text added to a pushed item to say where it is worn. The player's own pieces carry no owner and
// are looked up by an empty id, a hero's by the hero's id.
constexpr char ON_PLAYER[] = "bag_type: 10";
constexpr char ON_HERO[] = "bag_type: 11 owner { high: 0 low: 9 }";

struct Equipments : test::BagTest {
    Equipments() { fw::globalCommand<EquipmentCommand>(); }

    EquipmentDataProxy& equipment = fw::getDataProxy<EquipmentDataProxy>();
};

TEST_F(Equipments, KeepsWhatEachOneWears) {
    pushItems({{1, SWORD, 1, ON_PLAYER}, {2, SUIT, 1, ON_PLAYER}, {3, ARMOUR, 1, ON_HERO}});
    // The key is not the item id: the armour is item 3 and is found under 2 below. The suit is
    // missing from this map although it is worn by the player too; it is reached through the
    // feature links.
    EXPECT_THAT(equipment.getEquipmentsByHeroId({}), ElementsAre(Pair(1, Pointee(Field(&Pack::ItemVO::fight, 140)))));
    EXPECT_THAT(equipment.getEquipmentsByHeroId({0, 9}), ElementsAre(Key(2)));
    EXPECT_EQ(featureLinks().wornSuit(), SUIT);
    EXPECT_EQ(featureLinks().wornRing(), std::nullopt);
    EXPECT_TRUE(equipment.checkOwnFashion(SUIT));

    // The removal names no owner, so the hero's entry has to be found without one.
    pushItems({{3, ARMOUR, 1, "bag_type: 11 is_exist: 0"}});
    EXPECT_THAT(equipment.getEquipmentsByHeroId({0, 9}), IsEmpty());
}

TEST_F(Equipments, CountsSuitPiecesByWearer) {
    pushItems({{1, SWORD, 1, ON_PLAYER}, {2, ARMOUR, 1, ON_PLAYER}, {3, HELMET, 1, ON_PLAYER}, {4, SWORD, 1, ON_HERO}});
    // The player wears three pieces and the last argument adds one, which makes 4. The hero's
    // sword has another wearer and does not count.
    const auto [suit, count] = equipment.getSuitActivated(Id64{}, SWORD, 4, 1);
    EXPECT_EQ(count, 4);
    const auto active = [](bool is) { return Field(&SuitInfo::Bonus::activated, is); };
    // Four pieces activate the first two bonuses, so the third needs more than four.
    EXPECT_THAT(suit.value().suitInfo, ElementsAre(active(true), active(true), active(false)));
    EXPECT_EQ(suit->suitInfo[0].suitAttrs.at("hp").description, "生命+120");
    // An amount marked with * is in ten-thousandths and is shown as a percentage: 250 / 10000 is
    // 2.5%.
    EXPECT_EQ(describeAttributes({{"hp", {"*", 250}}}).at("hp").description, "生命+2.5%");

    equipment.pushOthersEquipping({}, test::message<p14::sc_14000>("item_lists { template_id: 101002 }").item_lists());
    // The final true counts the pieces pushed for others instead of the player's own, so the
    // result is 1 and not 3, although both are stored under the empty id.
    EXPECT_EQ(equipment.getSuitActivated(Id64{}, SWORD, 4, 0, true).count, 1);
    EXPECT_FALSE(equipment.getSuitActivated(Id64{}, 77, 4).suit);
}

TEST_F(Equipments, UpgradesOnlyWithMaterialsAndLevels) {
    Pack::ItemVO sword{
        .templateId = SWORD, .bagType = Pack::BAG_TYPE::WORN_BY_HERO, .quality = 4, .strengthenLevel = 20};
    EXPECT_THAT(equipment.checkAttr(SWORD, 4, 20),
                ElementsAre(FieldsAre("attack_ad", 700), FieldsAre("attack_ap", 700)));
    pushItems({{1, 301001, 1}, {2, 321101, 99}});
    // 99 of material 321101 are one too few. The single one pushed next is a separate item, so the
    // check must add up stacks to reach 100.
    EXPECT_FALSE(equipment.canUpgrade(sword));
    pushItems({{3, 321101, 1}});
    EXPECT_TRUE(equipment.canUpgrade(sword)) << "an unknown wearer has no level to meet";

    // With the same materials, a known wearer turns the answer round, because now the hero's level
    // is compared as well.
    sword.owner = addHero(9, 601001)->id;
    EXPECT_FALSE(equipment.canUpgrade(sword));
    // The new value has no owner, so no hero's level is involved; the refusal comes from
    // strengthening level 19, where 20 passed above.
    sword = {.templateId = SWORD, .quality = 4, .strengthenLevel = 19};
    EXPECT_FALSE(equipment.canUpgrade(sword));
    sword.quality = 5;
    // The two checks answer separately: at quality 5 the item itself qualifies, but the materials
    // in the bag do not suffice.
    EXPECT_TRUE(equipment.checkUpgrade(sword));
    EXPECT_FALSE(equipment.checkUpgradeItems(sword));
}

TEST_F(Equipments, RefiningStrengthensGems) {
    // Taken before the refine message, since the same call gives a higher value after it.
    const int plain = equipment.getEquipFighting(SWORD, 4, 0, {{1, GEM_OF_LEVEL_6}});
    push<p14::sc_14032>("refine_level: 1 refine_exp: 3");
    EXPECT_EQ(equipment.getCrystalValueByTemplateId(GEM_OF_LEVEL_6), 20);
    // 140 is the bare sword, so plain - 140 is the gem's share. Refining raises that share alone
    // by the 20 percent read above, and the tolerance leaves room for rounding.
    EXPECT_NEAR(equipment.getEquipFighting(SWORD, 4, 0, {{1, GEM_OF_LEVEL_6}}), 140 + (plain - 140) * 1.2, 1.1);
}

TEST_F(Equipments, AsksAgainWhileABeginnerHasFewTries) {
    push<p14::sc_14027>("cur_times: 10");
    step(59);
    // A repeated answer must not restart the running minute: the request is out at 61 seconds,
    // where a restarted timer would have waited until 119.
    push<p14::sc_14027>("cur_times: 10");
    EXPECT_THAT(sentIds(), IsEmpty());
    step(2);
    EXPECT_THAT(sentIds(), ElementsAre(14027));
    EXPECT_THAT(events(EQUIPMENT_EVENT.UPDATE_STRENGTH_TIMES), ElementsAre(10, 10));

    push<p14::sc_14027>("cur_times: 9");
    // Ten tries or fewer keep the asking going, and 11 ends it, even right after a 9: two more
    // minutes pass without a request.
    push<p14::sc_14027>("cur_times: 11");
    step(121);
    EXPECT_THAT(sentIds(), SizeIs(1));
    EXPECT_TRUE(equipment.equipIconShowFlag());

    // At level 35 the player is no longer a beginner, so even 5 tries start no timer.
    player().level = 35;
    push<p14::sc_14027>("cur_times: 5");
    step(700);
    EXPECT_THAT(sentIds(), SizeIs(1));
    EXPECT_FALSE(equipment.equipIconShowFlag());
}

TEST_F(Equipments, KeepsWhatAnotherPlayersHeroesWearUntilCleaned) {
    const auto worn = [](const char* text) { return test::message<p14::sc_14000>(text).item_lists(); };
    // The item text has no owner; the id passed beside it becomes the owner. The lookups below go
    // by item id, and the second call adds to the first instead of replacing it.
    equipment.pushOthersEquipping({0, 7}, worn("item_lists { id { low: 1 } template_id: 101002 }"));
    equipment.pushOthersEquipping({0, 8}, worn("item_lists { id { low: 2 } template_id: 102002 }"));
    ASSERT_TRUE(equipment.getOthersEquipping({0, 1}));
    EXPECT_EQ(equipment.getOthersEquipping({0, 1})->owner, (Id64{0, 7}));
    EXPECT_EQ(equipment.getOthersEquipping({0, 2})->templateId, ARMOUR);

    equipment.cleanOthersEquipping();
    EXPECT_FALSE(equipment.getOthersEquipping({0, 1}));
    EXPECT_FALSE(equipment.getOthersEquipping({0, 2}));
}

TEST_F(Equipments, PutsOnAndTakesOff) {
    // The arguments are target type, target id and item id, in the order in which the request
    // below carries them.
    sendGlobalEvent(GLOBAL_EVENT.PUT_ON_EQUIPMENT, {2, {0, 9}, {0, 1}});
    sendGlobalEvent(GLOBAL_EVENT.PUT_OFF_EQUIPMENT, {0, 1});
    sendGlobalEvent(GLOBAL_EVENT.PUT_ON_FASHION, {0, 2});
    sendGlobalEvent(GLOBAL_EVENT.PUT_OFF_FASHION, {0, 2});
    EXPECT_THAT(sentIds(), ElementsAre(14020, 14021, 14028, 14029));
    EXPECT_THAT(sentTexts<p14::cs_14020>(),
                ElementsAre("target_type: 2 target_id { high: 0 low: 9 } item_id { high: 0 low: 1 }"));

    push<p14::sc_14020>("result: 1");
    push<p14::sc_14028>("result: 9");
    push<p14::sc_14021>("result: 2");
    push<p14::sc_14021>("result: 4");
    push<p14::sc_14029>("result: 3");
    // Answers for equipment and for fashion share this event, and the result code goes through
    // unchanged, even the 9.
    EXPECT_THAT(events(HERO_INFO_EVENT.PUT_ON_EQUIPMENT_RESULT), ElementsAre(1, 9));
    EXPECT_THAT(shown.toasts, ElementsAre("背包已满，请先清理背包！", "装备不存在"));
}

}  // namespace
}  // namespace gm::Equipment
