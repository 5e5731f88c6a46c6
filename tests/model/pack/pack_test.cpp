/*
 * Feeds item lists to the bag and looks at three results: the sorted shelves, the tips that float
 * up over time and the worth of equipment. The first list pushed is the stock and stays silent,
 * which is why tests about gains push an empty one first. After it, a grown amount or a new item
 * is a gain, and gains wait in a queue that step moves on by seconds. Worn equipment uses the same
 * messages with another bag_type and moves to the equipment proxy.
 */
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_routes.h"
#include "model/gift/gift_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/item_info_check.h"
#include "model/pack/pack_events.h"
#include "model/pack/pack_routes.h"
#include "protocol/p14.pb.h"
#include "support/model/bag_test.h"
#include "support/scripted_peer.h"

namespace gm::Pack {
namespace {

using namespace testing;

// Gem ids follow a scheme the tests rely on: GEM + 1 is the next level of the same family, GEM +
// 10 the first level of the next family.
constexpr int SWORD = 101002, BETTER_SWORD = 101003, POTION = 302001, TOKEN = 303006, GEM = 400001, GIFT = 410001,
              RING = 900001, SUIT = 901001;

using Bag = test::BagTest;

std::vector<int> templatesOf(const ItemList& items) {
    std::vector<int> templates;
    for (const ItemPtr& item : items) templates.push_back(item->templateId);
    return templates;
}

TEST_F(Bag, TakesTheFirstListQuietlyAndKeepsItInOrder) {
    pushItems({{1, SWORD}, {2, GEM, 2}, {3, TOKEN}, {4, GEM, 5}});
    // Gives a wrongly queued tip the time to appear, since an immediate check would pass in either
    // case.
    step(2);
    EXPECT_THAT(shown.gains, IsEmpty());
    EXPECT_THAT(bag.newEquipList, IsEmpty());
    EXPECT_THAT(eventNames(), ElementsAre("UPDATE_ITEM", "TEMP_PACK_NOTE"));
    EXPECT_EQ(featureLinks().itemAmount(GEM), 7);

    // Three entries concern gems, and one GEM is left on the list afterwards: an item can be taken
    // away by its is_exist mark, and one meant for another bag is not put on this bag's shelves.
    pushItems({{5, POTION}, {2, GEM, 0, "is_exist: 0"}, {4, GEM, 0, "is_exist: 2"}, {6, GEM, 1, "bag_type: 3"}});
    EXPECT_THAT(templatesOf(bag.getItems()), ElementsAre(TOKEN, GEM, POTION, SWORD));
    EXPECT_THAT(bag.getKeyTableByCategory(ITEM_TYPE::INSTRU), ElementsAre(Id64{0, 3}, Id64{0, 5}));
    EXPECT_THAT(templatesOf(bag.getItemByType(CATEGORY::PROP, SUB_TYPE::EXP_POTION)), ElementsAre(POTION));
    EXPECT_THAT(bag.getItemByType(4), IsEmpty());
}

// A later list is sorted once, after its last item, as if its items had come one by one: stacks of one template
// keep the order in which they came.
TEST_F(Bag, SortsALaterListOnceInTheOrderOfItsArrivals) {
    // Templates run TOKEN, GEM, POTION, SWORD, which is not the order of their numbers. Within the
    // potions, 2 was there first and stays ahead of 11 and 15.
    pushItems({{1, GEM}, {2, POTION}});
    pushItems({{11, POTION}, {12, SWORD}, {13, GEM}, {14, TOKEN}, {15, POTION}});
    std::vector<unsigned> ids;
    for (const ItemPtr& item : bag.getItems()) ids.push_back(item->id.low);
    EXPECT_THAT(ids, ElementsAre(14, 1, 13, 2, 11, 15, 12));
    EXPECT_THAT(bag.getKeyTableByCategory(ITEM_TYPE::INSTRU),
                ElementsAre(Id64{0, 14}, Id64{0, 2}, Id64{0, 11}, Id64{0, 15}));
}

TEST_F(Bag, RefreshesAKnownItemWhole) {
    pushItems({{1, SWORD}});
    // The same id with new details replaces the old ones, including the list of set gems.
    pushItems({{1, SWORD, 1, "quality: 5 strengthen_level: 3 enchase_list { enchase_index: 1 template_id: 400001 }"}});
    const ItemPtr sword = bag.getItemByType(CATEGORY::EQUIPMENT).at(0);
    EXPECT_EQ(sword->quality, 5);
    EXPECT_EQ(sword->strengthenLevel, 3);
    EXPECT_TRUE(bag.judgeItemHasJewel({0, 1}));
}

TEST_F(Bag, AnUnknownItemIsOnNoShelfButStillTakesItsCell) {
    pushItems({{1, 77}, {2, GEM}});
    EXPECT_EQ(bag.getItemsTotal(), 2);
    EXPECT_THAT(bag.getItemByType(CATEGORY::PROP), IsEmpty());
}

TEST_F(Bag, MergesItemGainsButNotCurrencies) {
    // The first amount of 1 is stock. Growing to 4 gains 3 and the new stack 4 more, which makes
    // 7; the fall of item 1 from 4 to 2 is not subtracted.
    pushItems({{1, GEM, 1}});
    pushItems({{1, GEM, 4}});
    pushItems({{2, GEM, 4}, {1, GEM, 2}});
    featureLinks().showGain(RESOURCE::GOLD, 100);
    featureLinks().showGain(RESOURCE::GOLD, 50);
    // Long enough for the first tip and too short for the second. The two sums of gold then follow
    // one by one, not as 150.
    step(0.9);
    EXPECT_THAT(shown.gains, ElementsAre(Pair(GEM, 7)));
    step(3);
    EXPECT_THAT(shown.gains, ElementsAre(Pair(GEM, 7), Pair(RESOURCE::GOLD, 100), Pair(RESOURCE::GOLD, 50)));
}

// A gain merges into its template's tip only while that tip waits; once it has floated, the next gain floats anew.
TEST_F(Bag, MergesGainsOnlyIntoTipsThatStillWait) {
    pushItems({});
    pushItems({{1, GEM, 3}, {2, POTION, 1}});
    step(0.9);
    EXPECT_THAT(shown.gains, ElementsAre(Pair(GEM, 3)));
    // The tip for 3 gems has floated, so gems start a new one with 2, which the later 4 raise to 6
    // without losing its place before the sword. The potion's tip still waits and grows from 1 to
    // 2.
    pushItems({{3, GEM, 2}, {2, POTION, 2}, {4, SWORD, 1}, {5, GEM, 4}});
    step(4);
    EXPECT_THAT(shown.gains, ElementsAre(Pair(GEM, 3), Pair(POTION, 2), Pair(GEM, 6), Pair(SWORD, 1)));
}

TEST_F(Bag, HoldsGainsUntilTheyAreReleased) {
    pushItems({});
    // The pause is set before the gain arrives. The gain is kept in the queue meanwhile and not
    // thrown away.
    bag.setPauseGets(true);
    pushItems({{1, GEM, 3}});
    step(3);
    EXPECT_THAT(shown.gains, IsEmpty());
    bag.setPauseGets(false);
    step(1);
    EXPECT_THAT(shown.gains, ElementsAre(Pair(GEM, 3)));
}

TEST_F(Bag, OffersAGiftEvenToAPlayerWhoSeesNoTips) {
    // At level 1 the tip for the gem is suppressed, but the gift still opens its view and plays
    // the sound.
    player().level = 1;
    pushItems({});
    pushItems({{1, GIFT}, {2, GEM}});
    step(3);
    EXPECT_THAT(opened(USE_GIFT_VIEW), ElementsAre(Field(&GainTip::templateId, GIFT)));
    EXPECT_THAT(shown.gains, IsEmpty());
    EXPECT_THAT(shown.sounds, ElementsAre("effect_item_get"));
}

TEST_F(Bag, MovesEquipmentOnAndOffWithoutATip) {
    auto& equipment = fw::getDataProxy<Equipment::EquipmentDataProxy>();
    pushItems({{1, SWORD}});
    // A bag_type of 10 marks the item as worn: it leaves the bag and is found among the equipment.
    pushItems({{1, SWORD, 1, "bag_type: 10"}});
    EXPECT_EQ(bag.getItemsTotal(), 0);
    EXPECT_TRUE(equipment.findEquipment({0, 1}));

    // The sword comes back to the bag under its old id. That is a move and no gain, so it brings
    // no tip and is not listed as new, unlike sword 2 below.
    pushItems({{1, SWORD}});
    step(2);
    EXPECT_FALSE(equipment.findEquipment({0, 1}));
    EXPECT_THAT(shown.gains, IsEmpty());
    EXPECT_THAT(bag.newEquipList, IsEmpty());

    pushItems({{2, SWORD}});
    step(1);
    EXPECT_THAT(shown.gains, ElementsAre(Pair(SWORD, 1)));
    EXPECT_THAT(bag.newEquipList, SizeIs(1));
}

TEST_F(Bag, OffersNewEquipmentOnlyWhenSomeoneGains) {
    // Item 1 is worn already, so item 2 of the same template improves nobody until a hero with
    // empty slots is deployed. Equipment and fashions are sorted apart, each with the strongest
    // first.
    pushItems({{1, SWORD, 1, "bag_type: 10"}, {2, SWORD}, {3, BETTER_SWORD}, {4, RING}, {5, SUIT}});
    EXPECT_THAT(templatesOf(bag.getEquipsSortOnFight()), ElementsAre(BETTER_SWORD, SWORD));
    EXPECT_THAT(templatesOf(bag.getFashionsSortOnFight()), ElementsAre(SUIT, RING));
    const HeroPtr hero = addHero(9, 601001);
    EXPECT_FALSE(bag.showGetEquipView(*bag.getItemById({0, 2})));

    // A position other than 0 deploys the hero, and the same sword is now worth offering.
    hero->position = 5;
    EXPECT_TRUE(bag.showGetEquipView(*bag.getItemById({0, 2})));
    EXPECT_THAT(opened(GET_EQUIP_TIP_VIEW).at(0).heroEquipInfos,
                ElementsAre(Field(&EquipCandidate::fighting, 140), Field(&EquipCandidate::heroId, hero->id)));
    // Fashions and rings are not worn in the tip's slots, whatever they are worth.
    EXPECT_FALSE(bag.showGetEquipView(*bag.getItemById({0, 4})));
    EXPECT_FALSE(bag.showGetEquipView(*bag.getItemById({0, 5})));
}

TEST_F(Bag, CountsAndPricesItsCells) {
    // Without cell data from the server the bag counts as full.
    EXPECT_TRUE(bag.isPackFull());
    sendGlobalEvent(GLOBAL_EVENT.GET_LEVEL_OPEN_GRIDS);
    EXPECT_THAT(sentIds(), ElementsAre(14011));
    // The bag has 120 cells: 40 open, 5 free to open, number 46 counting down and the remaining 74
    // locked. The price for 110 more is empty because 40 + 110 exceeds 120.
    push<p14::sc_14011>("total_num: 40 free_open_num: 5 yb_open_num: 3");
    EXPECT_FALSE(bag.isPackFull());
    EXPECT_EQ(bag.getGridInfo().stateOf(46), GridState::GRID_STATE_COUNTDOWN);
    EXPECT_EQ(bag.getLockedGrid(), 74);
    EXPECT_EQ(bag.priceOfCells(5), 50);
    EXPECT_EQ(bag.priceOfCells(110), std::nullopt);

    PACK_GRID_VIEW.open();
    // With 115 open there is room for 5, so the 9 free cells are cut to that and nothing is left
    // to count down or lock. The update event is raised once for the two pushes; the view was open
    // for the second alone.
    push<p14::sc_14011>("total_num: 115 free_open_num: 9");
    EXPECT_EQ(bag.getActivityGrid(), 5);
    EXPECT_EQ(bag.getCountDownGrid() + bag.getLockedGrid(), 0);
    EXPECT_EQ(eventCount(PACK_EVENT.UPDATE_GRID_INFO), 1);
}

TEST_F(Bag, TakesTenItemsForASale) {
    for (unsigned low = 1; low <= 10; ++low) EXPECT_TRUE(bag.addSaleItem({0, low}));
    // Ten is the limit for one sale, and taking an item out makes room for another.
    EXPECT_FALSE(bag.addSaleItem({0, 11}));
    bag.subSaleItem({0, 3});
    EXPECT_FALSE(bag.isItemForSale({0, 3}));
    EXPECT_TRUE(bag.addSaleItem({0, 11}));
}

TEST_F(Bag, ShowsAnotherPlayersRing) {
    // The third id is the item asked for; the second returns as the owner in the answer and
    // becomes the wearer shown.
    sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_EQUIPS, {{0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(lastSent<p14::cs_14070>().item_id().low(), 3u);
    // The time is 10:00 UTC on 8 March 2015, so the day printed stays the same in time zones from
    // UTC-10 to UTC+13.
    push<p14::sc_14070>(R"(item_info { template_id: 900001 owner { high: 0 low: 2 }
                           marriage_info { name1: "甲" name2: "乙" marr_time: 1425808800 } })");
    const ItemInfoArgs shownItem = opened(ITEM_INFO_VIEW).at(0);
    EXPECT_EQ(shownItem.wearer, (Id64{0, 2}));
    EXPECT_THAT(ItemInfoCheck::checkInstruInfo(RING, &*shownItem.item).list.describe,
                StartsWith("甲和乙于2015-03-08永结同心"));
    EXPECT_EQ(ItemInfoCheck::checkInstruInfo(RING).list.describe, CheckItem::checkDescribe(RING));
}

TEST_F(Bag, KeepsAMarriageRecordWhateverItHolds) {
    const auto record = [](const std::string& text) {
        return ItemVO::from(test::message<p14::item_detail_info>(text)).marryInfo;
    };
    EXPECT_FALSE(record("template_id: 900001"));
    const auto kept = record(R"(template_id: 900001 marriage_info { name1: "甲" name2: "乙" })");
    // The assertion guards the access below, which would read an empty optional.
    ASSERT_TRUE(kept) << "a record without its time is still the ring's";
    EXPECT_EQ(kept->member2.name, "乙");
}

TEST_F(Bag, RatesAndPricesEquipment) {
    ItemVO sword{.templateId = SWORD, .quality = 4, .strengthenLevel = 5};
    EXPECT_EQ(ItemInfoCheck::checkEquipInfo(SWORD).titleLabel3, 140);
    EXPECT_EQ(ItemInfoCheck::checkEquipInfo(SWORD, &sword).titleLabel3, 163);
    // The gem adds 40 / 3 = 13.3. Rounded by itself it would give 163 + 13 = 176; 177 appears
    // because the fractions are added first.
    sword.enchaseList = {{1, GEM}};
    EXPECT_EQ(ItemInfoCheck::checkEquipInfo(SWORD, &sword).titleLabel3, 177) << "rounded once, not part by part";
    sword.strengthenLevel = 2;
    EXPECT_EQ(CheckItem::checkRealPrice(sword), *CheckItem::checkPrice(SWORD) + 24) << "0.8 of 9 + 21";
}

TEST_F(Bag, CountsAnAttributeUnderItsLongNameAndItsShortCode) {
    struct Case {
        int gem;
        double power;
    };
    // The first level of each gem family: attack, crit, re_block, pdef, mdef, hp, re_crit, block.
    for (const auto& [gem, power] : std::vector<Case>{{GEM, 40 / 3.0},
                                                      {GEM + 10, 284 / 7.0},
                                                      {GEM + 20, 284 / 7.0},
                                                      {GEM + 30, 48 / 6.0},
                                                      {GEM + 40, 48 / 6.0},
                                                      {GEM + 50, 120 / 9.0},
                                                      {GEM + 60, 284 / 7.0},
                                                      {GEM + 70, 284 / 7.0}})
        EXPECT_NEAR(ItemInfoCheck::calculateJewelFighting(gem), power, 1e-9) << gem;

    using Attributes = Equipment::AttributeMap;
    // Growth is multiplied by the strengthen level 6 and divided by the attribute's weight: 6 * 6
    // / 6 = 6 for pdef and 7 * 6 / 7 = 6 for critical. It counts when the base has the same
    // attribute under either name, so a piece with magic defence alone gains nothing from it.
    const Attributes growth{{"pdef", {"+", 6}}, {"critical", {"+", 7}}};
    struct Piece {
        Attributes base;
        int power;
    };
    // Each base value is chosen to be worth 10: 60 / 6, 70 / 7 or 30 / 3. The last row lists names
    // that add no power to equipment.
    for (const auto& [base, power] : std::vector<Piece>{
             {{{"physical_defence", {"+", 60}}}, 10 + 6},
             {{{"pdef", {"+", 60}}}, 10 + 6},
             {{{"magical_defence", {"+", 60}}, {"mdef", {"+", 60}}}, 20},
             {{{"crit", {"+", 70}}, {"re_crit", {"+", 70}}, {"re_block", {"+", 70}}, {"reduce_block", {"+", 70}}},
              40 + 6},
             {{{"critical", {"+", 70}}, {"block", {"+", 70}}}, 20 + 6},
             {{{"attack_ad", {"+", 30}}, {"patk", {"+", 30}}}, 20},
             {{{"attack", {"+", 30}}, {"attack_ap", {"+", 30}}, {"matk", {"+", 30}}, {"speed", {"+", 30}}}, 0}})
        EXPECT_EQ(ItemInfoCheck::calculateEquipFighting(&base, &growth, 6, {}), power) << base.front().name;
}

TEST_F(Bag, KnowsWhenGemsSufficeForAnUpgrade) {
    // Nine gems of a higher level do not help. Another gem of the first level does, so lower gems
    // count towards the upgrade.
    pushItems({{1, GEM + 1, 1}, {2, GEM + 3, 9}, {3, GEM, 1}});
    EXPECT_FALSE(CheckItem::checkEquipStoneUp(GEM + 2));
    pushItems({{4, GEM, 1}});
    EXPECT_TRUE(CheckItem::checkEquipStoneUp(GEM + 2));
    EXPECT_FALSE(bag.itemCanCompound(GEM));
    // Three gems of one template make a compound, counted across stacks: here they lie in items 3,
    // 4 and 5.
    pushItems({{5, GEM, 1}});
    EXPECT_TRUE(bag.itemCanCompound(GEM));
}

}  // namespace
}  // namespace gm::Pack
