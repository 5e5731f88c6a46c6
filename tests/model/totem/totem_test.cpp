/*
 * Checks the totem slots against a bag with known pieces: what an upgrade would take from each
 * level, what is sent for it, and how server pushes fill, change and drop a slot. The cost worked
 * out by the proxy is handed on to the sender, so the bag has to be filled before either is
 * called.
 */
#include "model/totem/totem_data_proxy.h"
#include "protocol/p34.pb.h"
#include "support/model/bag_test.h"

namespace gm::Totem {
namespace {

using namespace testing;

// Gives the id of the piece of a level: 500001 is level 1.
constexpr int element(int level) {
    return 500000 + level;
}

struct Totems : test::BagTest {
    Totems() { totems.net(); }

    const std::map<int, TotemPos>& slots() const { return totems.totemVo.totemPosList; }

    TotemDataProxy& totems = fw::getDataProxy<TotemDataProxy>();
};

TEST_F(Totems, SpendsOnlyThePiecesThatAnUpgradeUses) {
    struct Case {
        int level;
        std::array<int, 3> held;
        std::map<int, int> taken;
    };
    // An upgrade takes three pieces of its level, and four pieces of one level make one of the
    // next, lowest used first. With 8 and 2 held, 8 make two and one of level 2 completes the
    // three. At level 3, two are held, so the third takes 16 of level 1. Higher levels are not
    // split, so 3, 1 and 9 cannot pay for level 2.
    const Case cases[] = {{2, {8, 2, 0}, {{1, 8}, {2, 1}}},
                          {2, {20, 5, 0}, {{1, 12}}},
                          {2, {3, 3, 0}, {{2, 3}}},
                          {2, {3, 1, 9}, {}},
                          {3, {20, 0, 2}, {{1, 16}, {2, 0}, {3, 2}}}};
    for (const auto& [level, held, taken] : cases) {
        pushItems({{1, element(1), held[0]}, {2, element(2), held[1]}, {3, element(3), held[2]}});
        const UpgradeCost cost = totems.checkCompoundNeedCount(element(level)).value();
        std::map<int, int> counts;
        for (const auto& [costLevel, material] : cost) counts[costLevel] = material.needCount;
        EXPECT_EQ(counts, taken);
    }
    // No cost at all differs from a cost that the bag cannot pay, which is an empty map.
    EXPECT_EQ(totems.checkCompoundNeedCount(element(5)), std::nullopt);

    // The bag still holds the last case, 20 of level 1, hence the 12.
    totems.net().send34003(1, 2, *totems.checkCompoundNeedCount(element(2)));
    EXPECT_THAT(sentTexts<p34::cs_34003>(), ElementsAre("pos: 1 m_pos: 2 cost { material_id: 500001 cnt: 12 }"));

    // Only the levels that give pieces are sent: none of level 2 goes into this one.
    clearSent();
    totems.net().send34003(1, 3, *totems.checkCompoundNeedCount(element(3)));
    EXPECT_THAT(
        sentTexts<p34::cs_34003>(),
        ElementsAre("pos: 1 m_pos: 3 cost { material_id: 500001 cnt: 16 } cost { material_id: 500003 cnt: 2 }"));
}

TEST_F(Totems, FollowsASlotThroughItsLife) {
    int lists = 0;
    const auto watching = totems.totemVo.totemPosList.observe([&] { ++lists; });
    pushItems({{1, element(1), 9}});
    push<p34::sc_34000>("totem_list { pos: 1 state: 1 } totem_list { pos: 2 state: 1 }");
    push<p34::sc_34004>("result: 0 pos: 1 totem_id: 1");
    EXPECT_EQ(totems.updatedTotem->value().operate, Operate::SET_TOTEM);
    EXPECT_EQ(totems.genMockMaterial(slots().at(1).totem_id, 1).material_id, element(1));

    push<p34::sc_34001>("totem { pos: 1 state: 1 totem_id: 1 material_list { pos: 1 material_id: 500001 } }");
    EXPECT_THAT(totems.inlayedMaterialCanCommpound(), IsEmpty());
    push<p34::sc_34003>("totem { pos: 1 state: 2 totem_id: 1 material_list { pos: 1 material_id: 500001 } }");
    // The same material is offered for compounding once its slot has state 2; in state 1 it was
    // not.
    EXPECT_THAT(totems.inlayedMaterialCanCommpound(), ElementsAre(Pair(1, ElementsAre(1))));
    EXPECT_TRUE(totems.compoundedTotem());

    push<p34::sc_34004>("result: 0 pos: 1 totem_id: 0");
    // Totem id 0 takes the totem out but leaves the inlaid material in the slot.
    EXPECT_THAT(slots().at(1).material_list, SizeIs(1));
    // Only the full list push has told this observer; changes to a single slot do not.
    EXPECT_EQ(lists, 1);
    // A full list replaces the old one, so slot 1, which it does not name, is gone.
    push<p34::sc_34000>("totem_list { pos: 2 state: 1 }");
    EXPECT_THAT(slots(), ElementsAre(Key(2)));
}

TEST_F(Totems, StaysAsItWasOnRefusalsAndNonsense) {
    push<p34::sc_34001>("result: 4 totem { pos: 1 }");
    push<p34::sc_34002>("result: 16 totem { pos: 1 }");
    EXPECT_THAT(shown.toasts, ElementsAre("该元素位已经镶嵌了其它元素"));
    // These two carry no result, which reads as 0, yet they name a slot that was not listed and
    // are dropped without a trace.
    push<p34::sc_34002>("totem { pos: 9 }");
    push<p34::sc_34004>("pos: 1 totem_id: 7777");
    EXPECT_THAT(slots(), IsEmpty());
    EXPECT_FALSE(totems.updatedTotem());
}

}  // namespace
}  // namespace gm::Totem
