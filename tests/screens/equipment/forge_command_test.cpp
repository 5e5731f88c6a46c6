/*
 * Checks the forge's commands with no window open: state events go in and requests come out, then
 * pushed answers come back as events or toasts. The equipment command is registered globally,
 * while the make command is added to the current state, from which one test removes it to see the
 * listening stop.
 */
#include "framework/game/state.h"
#include "model/equipment/equipment_command.h"
#include "model/equipment/equipment_events.h"
#include "protocol/p14.pb.h"
#include "screens/equipment/equipment_make_command.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;

struct ForgeCommand : test::BagScreens {
    ForgeCommand() {
        fw::globalCommand<Equipment::EquipmentCommand>();
        fw::currentState().addCommand(std::make_shared<Equipment::EquipmentMakeCommand>());
    }
};

TEST_F(ForgeCommand, SendsTheTabsRequests) {
    sendStateEvent(EQUIPMENT_EVENT.STRENGTHEN_EQUIPMENT, Id64{0, 5});
    sendStateEvent(EQUIPMENT_EVENT.UPGRADE_EQUIPMENT, Id64{0, 5});
    sendStateEvent(EQUIPMENT_EVENT.ASK_GEMSTONE_INLAY, {.equipId = {0, 5}, .stoneId = {0, 8}, .pos = 2});
    sendStateEvent(EQUIPMENT_EVENT.ASK_GEMSTONE_UNDOWN, {.equipId = {0, 5}, .pos = 2});
    // Stones with a count of 0 are left out of the request: of the three entries here, 400001 with
    // 9 and 400003 with 1 are sent.
    sendStateEvent(
        EQUIPMENT_EVENT.ASK_EQUIP_GEMSTONE_UP,
        {.equipId = {0, 5}, .pos = 2, .cost = std::vector<StoneCost>{{400001, 9}, {400002, 0}, {400003, 1}}});
    // This request has no cost list, and the next has one whose single entry counts 0. Both leave
    // nothing to pay with, so each ends in a toast and sends no cs_14061.
    sendStateEvent(EQUIPMENT_EVENT.ASK_EQUIP_GEMSTONE_UP, {.equipId = {0, 5}, .pos = 3});
    sendStateEvent(EQUIPMENT_EVENT.ASK_EQUIP_GEMSTONE_UP,
                   {.equipId = {0, 5}, .pos = 4, .cost = std::vector<StoneCost>{{400001, 0}}});
    EXPECT_THAT(sentTexts<p14::cs_14022>(), ElementsAre("equip_id { high: 0 low: 5 }"));
    EXPECT_THAT(sentTexts<p14::cs_14024>(), ElementsAre("equip_id { high: 0 low: 5 }"));
    EXPECT_THAT(sentTexts<p14::cs_14050>(),
                ElementsAre("equip_id { high: 0 low: 5 } stone_id { high: 0 low: 8 } pos: 2"));
    EXPECT_THAT(sentTexts<p14::cs_14051>(), ElementsAre("equip_id { high: 0 low: 5 } pos: 2"));
    EXPECT_THAT(sentTexts<p14::cs_14061>(),
                ElementsAre("equip_id { high: 0 low: 5 } pos: 2 cost { template_id: 400001 cnt: 9 } "
                            "cost { template_id: 400003 cnt: 1 }"));
    EXPECT_THAT(shown.takeToasts(), ElementsAre("材料不足，无法合成", "材料不足，无法合成"));
}

TEST_F(ForgeCommand, TurnsAnswersIntoEventsAndRefusalsIntoTexts) {
    push<p14::sc_14022>("result: 1");
    push<p14::sc_14022>("result: 4");
    EXPECT_THAT(eventNames(), IsSupersetOf({"STRENGTHEN_OK", "STRENGTHEN_ERROR"}));
    // Both answers raise STRENGTHEN_ERROR with their code as the value, yet STRENGTHEN_OK also
    // comes once. A listener must therefore read the code and not take STRENGTHEN_ERROR alone for
    // a failure.
    EXPECT_THAT(events(EQUIPMENT_EVENT.STRENGTHEN_ERROR), ElementsAre(1, 4));
    EXPECT_EQ(eventCount(EQUIPMENT_EVENT.STRENGTHEN_OK), 1);

    push<p14::sc_14024>("result: 1");
    push<p14::sc_14050>("result: 7");
    EXPECT_THAT(events(EQUIPMENT_EVENT.UPGRADE_ERROR), ElementsAre(1));
    EXPECT_EQ(eventCount(EQUIPMENT_EVENT.UPGRADE_OK), 0);
    EXPECT_THAT(events(EQUIPMENT_EVENT.RES_GEMSTONE_INLAY), ElementsAre(7));

    for (const char* answer : {"result: 0", "result: 2", "result: 3"}) push<p14::sc_14051>(answer);
    for (const char* answer : {"result: 0", "result: 1"}) push<p14::sc_14061>(answer);
    push<p14::sc_14025>("result: 0 times: 5");
    // Toasts are taken once, after the gem answers and the purchase together, so a text from any
    // gem answer would turn up in this list and fail the check.
    EXPECT_THAT(shown.takeToasts(), ElementsAre("购买成功，获得强化次数5次")) << "gem answers show nothing";
    EXPECT_THAT(sentIds(), Contains(14027));
}

TEST_F(ForgeCommand, HearsNothingOnceRemoved) {
    fw::currentState().removeCommand("EquipmentMakeCommand");
    push<p14::sc_14022>("result: 1");
    // Result 1 raises this event while the command is in place, as the test before shows, so a
    // count of 0 means that the listener is gone. The global command is still registered and does
    // not raise it.
    EXPECT_EQ(eventCount(EQUIPMENT_EVENT.STRENGTHEN_ERROR), 0);
}

}  // namespace
}  // namespace gm
