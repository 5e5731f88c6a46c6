/*
 * Opens the totem chooser while slot 1 is already set with totem 1 and checks the three outcomes
 * of choosing a type: it is handed back at once, a clashing slot is cleared first, or the set type
 * is offered for removal. The selector writes accepted types to chosen, and what goes to the
 * server is read from the sent messages.
 */
#include "screens/totem/totem_list.h"
#include "model/totem/totem_data_proxy.h"
#include "model/totem/totem_routes.h"
#include "protocol/p34.pb.h"
#include "support/app/town_test.h"
#include "tables/t_totem_type_table.h"

namespace gm {
namespace {

using namespace testing;
using Totem::TOTEM_STATE;

/// Slot 1 holds the level-1 totem of type 1 (beast race, elements 11, 3 and 4); type 2 is its rare counterpart.
struct TotemChoice : test::TownTest {
    void open(int editedTotem) {
        TOTEM_LIST.open({.selectedTotemId = editedTotem,
                         .inlayedList = {{1,
                                          {.pos = 1,
                                           .state = TOTEM_STATE::ACTIVED,
                                           .totem_id = 1,
                                           .material_list = {{1, 500001}, {2, 0}, {3, 500013}}}}},
                         .selector = [this](const tables::TotemType& type) { chosen.push_back(type.id); }});
        step(1);
        tap("兽族");
        step(1);
    }

    std::vector<int> chosen;
};

TEST_F(TotemChoice, TheRareCounterpartReplacesTheEditedTotemInPlace) {
    open(1);
    tap("type_2");
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_FALSE(TOTEM_LIST.isOpen());
}

TEST_F(TotemChoice, AClashingTypeOffersToClearItsSlotFirst) {
    // Totem 0 matches no set totem, so type 2 is not a swap within slot 1 but a clash with it.
    open(0);
    tap("type_2");
    step(0.1);
    EXPECT_TRUE(showsText("你已镶嵌同类型的狂怒图腾，继续操作将卸下该图腾，确认继续吗？"));
    answerBox(1);
    EXPECT_TRUE(chosen.empty());
    // Only filled positions are cleared: 1 and 3 hold elements, 2 holds 0 and sends nothing.
    EXPECT_THAT(sentTexts<p34::cs_34002>(), ElementsAre("pos: 1 m_pos: 1", "pos: 1 m_pos: 3"));
    EXPECT_THAT(sentTexts<p34::cs_34004>(), ElementsAre("pos: 1 totem_id: 0"));
    EXPECT_FALSE(TOTEM_LIST.isOpen());
}

TEST_F(TotemChoice, ChoosingTheSetTypeAgainAsksToTakeItOff) {
    open(1);
    EXPECT_TRUE(showsText("已激活"));
    tap("type_1");
    step(0.1);
    EXPECT_TRUE(showsText("你已激活该图腾，继续操作将卸下该图腾，确认继续吗？"));
    // Answer 2 declines, so the window stays and the slot keeps its totem.
    answerBox(2);
    EXPECT_TRUE(TOTEM_LIST.isOpen());
    EXPECT_TRUE(sentTexts<p34::cs_34004>().empty());
}

}  // namespace
}  // namespace gm
