/*
 * Checks what raising a gemstone costs and which messages carry the request and its result. The
 * first three tests fill a simulated bag through pushItems and question the shared compound proxy,
 * which answers from the stones held at that moment. The last one follows the traffic instead:
 * commands become sent messages, and pushed answers come back out as events.
 */
#include "model/compound/compound_data_proxy.h"
#include "model/compound/compound_events.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "support/model/bag_test.h"

namespace gm {
namespace {

using namespace testing;

constexpr int OTHER_GEM = 400031;

constexpr int gem(int level) {
    return 400000 + level;
}

struct Compounding : test::BagTest {
    Compound::DataProxy& compound = fw::getDataProxy<Compound::DataProxy>();
};

// Three stones make one of the next level and the gem being raised is one of the three, so two
// more of its level are needed. In the first case 9 of the 17 level 1 stones make one level 3
// stone, which joins the one held. The counts start at the lowest level spent, and a level passed
// over keeps its 0.
TEST_F(Compounding, SpendsTheLowestStonesFirst) {
    struct Case {
        int level;
        std::array<int, 4> held;
        std::vector<int> taken;
    };
    const Case cases[] = {{3, {17, 0, 1, 0}, {9, 0, 1}}, {2, {5, 2, 0, 0}, {3, 1}}, {4, {0, 12, 0, 1}, {9, 0, 1}},
                          {2, {2, 2, 0, 0}, {2}},        {1, {2, 0, 0, 0}, {2}},    {2, {2, 1, 9, 9}, {}}};
    for (const auto& [level, held, taken] : cases) {
        pushItems({{1, gem(1), held[0]},
                   {2, gem(2), held[1]},
                   {3, gem(3), held[2]},
                   {4, gem(4), held[3]},
                   {5, OTHER_GEM, 99}});
        std::vector<int> counts;
        // An unaffordable upgrade has no cost list, so it counts as the empty list that the last
        // case expects.
        for (const StoneCost& cost : compound.getUpLvlCost(gem(level)).value_or(std::vector<StoneCost>()))
            counts.push_back(cost.count);
        EXPECT_EQ(counts, taken) << "level " << level;
        EXPECT_EQ(compound.canLvlUp(gem(level)), !taken.empty());
    }
    EXPECT_FALSE(compound.canLvlUp(0));
}

TEST_F(Compounding, TheHighestLevelCostsNothingButNeedsAStoneOfItsKind) {
    constexpr int TOP = gem(10);
    pushItems({{1, OTHER_GEM, 5}});
    EXPECT_FALSE(compound.canLvlUp(TOP));
    EXPECT_THAT(compound.getUpLvlCost(TOP), Optional(ElementsAre(StoneCost{0, 0})));
    pushItems({{2, gem(3), 1}});
    EXPECT_TRUE(compound.canLvlUp(TOP));
    pushItems({{3, gem(1), 2}});
    EXPECT_THAT(compound.getUpLvlCost(TOP), Optional(ElementsAre(StoneCost{gem(1), 0})));
}

TEST_F(Compounding, ListsEachGemOnce) {
    compound.setSelectIdx(1);
    // Index 1 is asked for before any stone is listed, so the selection stays at 0.
    EXPECT_EQ(compound.selectIdx().get(), 0);
    pushItems({{1, OTHER_GEM}, {2, gem(1), 2}, {3, gem(1), 4}});
    compound.refreshGemstoneList();
    ASSERT_THAT(compound.stoneList(), SizeIs(2));
    EXPECT_EQ(compound.stoneList()[0].count, 6);
    EXPECT_EQ(compound.stoneList()[0].targetId, gem(2));
    EXPECT_THAT(compound.getUpLvlCost(gem(2)), Optional(ElementsAre(StoneCost{gem(1), 6})));
    EXPECT_THAT(compound.judgeStoneComp(gem(10), 99), FieldsAre(false, true));
}

TEST_F(Compounding, CarriesRequestsAndAnswers) {
    compound.command().send14060(gem(2), 0);
    compound.command().send14060(gem(2), 3);
    compound.command().send17021(601001, 2, true);
    // The request for 0 pieces is dropped; only the one for 3 goes out.
    EXPECT_THAT(sentTexts<p14::cs_14060>(), ElementsAre("tar_item_id: 400002 cnt: 3"));
    EXPECT_THAT(sentTexts<p17::cs_17021>(), ElementsAre("template_id: 601001 quality: 2 is_use_adv: true"));
    push<p14::sc_14060>("result: 2");
    push<p17::sc_17021>("result: 0 template_id: 601001 quality: 2");
    EXPECT_THAT(events(COMPOUND_EVENT.RES_COMPOUND_GEMSTONE), ElementsAre(2));
    EXPECT_THAT(events(COMPOUND_EVENT.RESPONSE_COMPOUND_HERO), ElementsAre(FieldsAre(0, 601001, 2)));
}

}  // namespace
}  // namespace gm
