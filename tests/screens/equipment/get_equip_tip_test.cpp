/*
 * Tests the tip that offers a piece of equipment to one of several candidates. One test asks only
 * whom it picks from the list; the others follow the wear request with its answers and the
 * closing. An open tip holds one task script pause on the guide, which must be given back when the
 * tip closes or another replaces it.
 */
#include "model/core/guide_pauses.h"
#include "model/equipment/equipment_command.h"
#include "model/equipment/equipment_routes.h"
#include "protocol/p14.pb.h"
#include "screens/equipment/get_equip_tip_view.h"
#include "screens/pack/bag_screens.h"
#include "tables/t_item_template_table.h"

namespace gm {
namespace {

using namespace testing;
using Equipment::GetEquipTipView;

constexpr int WEAPON = 1;
constexpr int CLOTHES = 2;
constexpr int ATTACK = 1;
constexpr int DEFENCE = 2;

struct GetEquipTip : test::BagScreens {
    GetEquipTip() { fw::globalCommand<Equipment::EquipmentCommand>(); }

    // A fighting value of 0 stands for an empty slot, and the id 0 for the player himself.
    static EquipCandidate candidate(unsigned id, int style, int fighting) {
        return {.heroId = {0, id}, .heroType = style, .heroName = "英雄", .fighting = fighting};
    }

    void open(std::vector<EquipCandidate> candidates, int slot, int power) {
        GET_EQUIP_TIP_VIEW.open({.equipId = {0, 7},
                                 .equipTempInfo = tables::find(&tables::ItemTemplate::template_id, SWORD),
                                 .heroEquipInfos = std::move(candidates),
                                 .equipType = slot,
                                 .equipFighting = power});
        step(0.5);
    }

    // Reads the choice from the open view, so it may be called only while the tip is open.
    Id64 chosen() const { return GET_EQUIP_TIP_VIEW.find<GetEquipTipView>()->getFitHeroId().heroId; }
};

TEST_F(GetEquipTip, ChoosesAnEmptySlotThenTheWeakerPieceOfOneWhoFits) {
    struct Case {
        const char* why;
        std::vector<EquipCandidate> candidates;
        int slot;
        int power;
        unsigned expected;
    };
    // An empty slot comes first, and among several empty ones the hero whose style fits. With none
    // empty, the lowest power among those who fit is replaced. For the weapon with 500, 300 and
    // 100, the defender's 100 is passed over and attacker 2 with 300 gets it.
    const Case cases[] = {
        {"an empty defence slot goes to an empty defender",
         {candidate(0, 1, 0), candidate(2, DEFENCE, 90), candidate(3, DEFENCE, 0)},
         CLOTHES,
         300,
         3},
        {"a weaker attacker's weapon is replaced, not the defender's",
         {candidate(0, 1, 500), candidate(2, ATTACK, 300), candidate(3, DEFENCE, 100)},
         WEAPON,
         600,
         2},
        {"an empty slot wins whatever the fit", {candidate(0, 1, 500), candidate(2, DEFENCE, 0)}, WEAPON, 300, 2},
        // The new piece's power does not count: the player fits, and a hero who does not fit never takes his place.
        {"the player who fits keeps it from one who does not",
         {candidate(0, 1, 500), candidate(2, DEFENCE, 100)},
         WEAPON,
         300,
         0},
        {"the player keeps a slot no one else would gain in",
         {candidate(0, 1, 100), candidate(2, ATTACK, 400), candidate(3, DEFENCE, 500)},
         WEAPON,
         300,
         0},
    };
    for (const Case& each : cases) {
        open(each.candidates, each.slot, each.power);
        EXPECT_EQ(chosen(), (Id64{0, each.expected})) << each.why;
    }
}

TEST_F(GetEquipTip, PutsOnAndClosesWhenTheServerAccepts) {
    // The pause count is shared, so it is compared with its value before the tip and not with 0.
    const int pausesBefore = guidePauses().taskScriptCount();
    open({candidate(0, 1, 500), candidate(2, ATTACK, 0)}, WEAPON, 300);
    EXPECT_TRUE(showsText("精铁长剑"));
    EXPECT_EQ(guidePauses().taskScriptCount(), pausesBefore + 1);
    tap("EquipBtn");
    // Hero 2 has the empty slot and is chosen, so the request names him, with item 7 from open().
    EXPECT_THAT(sentTexts<p14::cs_14020>(),
                ElementsAre("target_type: 2 target_id { high: 0 low: 2 } item_id { high: 0 low: 7 }"));
    // A refusal leaves the tip open, so the answer that follows still reaches it; result 1 closes
    // it.
    push<p14::sc_14020>("result: 9");
    EXPECT_TRUE(GET_EQUIP_TIP_VIEW.isOpen());
    push<p14::sc_14020>("result: 1");
    EXPECT_FALSE(GET_EQUIP_TIP_VIEW.isOpen());
    EXPECT_THAT(shown.takeToasts(), ElementsAre("该装备需为单身状态才可穿戴", "穿戴成功"));
    step();
    EXPECT_EQ(guidePauses().taskScriptCount(), pausesBefore);
}

TEST_F(GetEquipTip, ASecondTipReplacesTheFirstAndTheCloseButtonSendsNothing) {
    const int pausesBefore = guidePauses().taskScriptCount();
    open({candidate(0, 1, 0)}, WEAPON, 300);
    // The second tip must give back the pause of the first. If it did not, the single close below
    // would leave the count one too high.
    open({candidate(0, 1, 0)}, WEAPON, 300);
    tap("CloseBtn");
    step();
    EXPECT_FALSE(GET_EQUIP_TIP_VIEW.isOpen());
    EXPECT_EQ(guidePauses().taskScriptCount(), pausesBefore);
    EXPECT_THAT(sentTexts<p14::cs_14020>(), IsEmpty());
}

}  // namespace
}  // namespace gm
