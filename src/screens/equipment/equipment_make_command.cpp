/*
 * Carries the forge's actions to the server and its answers back to the forge. Events with data go
 * to a sendProtocolId method that packs the value into a message, while requests without data are
 * sent straight from lambdas. Answers are passed on as state events with their code or cooldown,
 * apart from the two gem answers that are dropped and the bought-times answer, which has a method
 * because it branches on its code. No request is remembered until its answer, so the class keeps
 * no state of its own.
 */
#include "screens/equipment/equipment_make_command.h"

#include <cmath>

#include <fmt/core.h>

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/equipment/equipment_events.h"
#include "protocol/p14.pb.h"

namespace gm::Equipment {
namespace {

enum StrengthenResult { STRENGTHENED = 1 };
// Zero means success here, whereas success is 1 in StrengthenResult, so the two sets of codes
// cannot be mixed.
enum BuyTimesResult { BOUGHT = 0, TOO_FEW_CRYSTALS = 1, NOT_BOUGHT = 2 };

}  // namespace

EquipmentMakeCommand::EquipmentMakeCommand() : Command("EquipmentMakeCommand") {}

void EquipmentMakeCommand::initialize() {
    addEventHandler(EQUIPMENT_EVENT.STRENGTHEN_EQUIPMENT, &EquipmentMakeCommand::sendProtocolId14022);
    addEventHandler(EQUIPMENT_EVENT.UPGRADE_EQUIPMENT, &EquipmentMakeCommand::sendProtocolId14024);
    addEventHandler(EQUIPMENT_EVENT.ASK_GEMSTONE_INLAY, &EquipmentMakeCommand::sendProtocolId14050);
    addEventHandler(EQUIPMENT_EVENT.ASK_GEMSTONE_UNDOWN, &EquipmentMakeCommand::sendProtocolId14051);
    addEventHandler(EQUIPMENT_EVENT.ASK_EQUIP_GEMSTONE_UP, &EquipmentMakeCommand::sendProtocolId14061);
    addEventHandler(EQUIPMENT_EVENT.RESET_TIMES_REQ, [this] { send(p14::cs_14025()); });
    addEventHandler(EQUIPMENT_EVENT.CD_TIME_REQ, [this] { send(p14::cs_14026()); });
    addEventHandler(EQUIPMENT_EVENT.CRYSTAL_UPGRADE, [this] { send(p14::cs_14033()); });

    addProtocolHandler([](const p14::sc_14022& answer) {
        // A success sends two events in this order: STRENGTHEN_OK, then STRENGTHEN_ERROR with code
        // 1. Any other code sends the second alone, so a listener of STRENGTHEN_ERROR has to
        // expect the success code too.
        if (answer.result() == STRENGTHENED) sendStateEvent(EQUIPMENT_EVENT.STRENGTHEN_OK);
        sendStateEvent(EQUIPMENT_EVENT.STRENGTHEN_ERROR, answer.result());
    });
    // UPGRADE_ERROR carries whatever code came back, success included.
    addProtocolHandler(
        [](const p14::sc_14024& answer) { sendStateEvent(EQUIPMENT_EVENT.UPGRADE_ERROR, answer.result()); });
    addProtocolHandler(&EquipmentMakeCommand::handleProtocolId14025);
    addProtocolHandler(
        [](const p14::sc_14026& answer) { sendStateEvent(EQUIPMENT_EVENT.UPDATE_STRENGTH_CD_TIME, answer.cd_time()); });
    addProtocolHandler(
        [](const p14::sc_14033& answer) { sendStateEvent(EQUIPMENT_EVENT.CRYSTAL_UPGRADE_RESULT, answer.result()); });
    addProtocolHandler(
        [](const p14::sc_14050& answer) { sendStateEvent(EQUIPMENT_EVENT.RES_GEMSTONE_INLAY, answer.result()); });
    // The gems that change come with the bag's pushes, and the tab tells nothing of these answers.
    addProtocolHandler([](const p14::sc_14051&) {});
    addProtocolHandler([](const p14::sc_14061&) {});
}

void EquipmentMakeCommand::sendProtocolId14022(Id64 equipId) {
    p14::cs_14022 request;
    // mutable_equip_id creates the nested message and marks it present, even for an id of zero.
    equipId.writeTo(*request.mutable_equip_id());
    send(request);
}

void EquipmentMakeCommand::sendProtocolId14024(Id64 equipId) {
    p14::cs_14024 request;
    equipId.writeTo(*request.mutable_equip_id());
    send(request);
}

void EquipmentMakeCommand::sendProtocolId14050(const GemInlay& inlay) {
    p14::cs_14050 request;
    inlay.equipId.writeTo(*request.mutable_equip_id());
    inlay.stoneId.writeTo(*request.mutable_stone_id());
    request.set_pos(inlay.pos);
    send(request);
}

void EquipmentMakeCommand::sendProtocolId14051(const GemSlot& slot) {
    p14::cs_14051 request;
    slot.equipId.writeTo(*request.mutable_equip_id());
    request.set_pos(slot.pos);
    send(request);
}

void EquipmentMakeCommand::sendProtocolId14061(const GemLevelUp& levelUp) {
    p14::cs_14061 request;
    levelUp.equipId.writeTo(*request.mutable_equip_id());
    request.set_pos(levelUp.pos);
    // An unset cost counts as an empty list. Entries with a count of zero or less are dropped:
    // counts of 3, 0 and 1 leave two entries in the request.
    for (const StoneCost& entry : levelUp.cost.value_or(std::vector<StoneCost>{})) {
        if (entry.count <= 0) continue;
        auto& cost = *request.add_cost();
        cost.set_template_id(entry.tempId);
        cost.set_cnt(entry.count);
    }
    // Only materials with a count are listed, and without any there is nothing to raise the gem with.
    if (request.cost().empty()) return prompts().toast("材料不足，无法合成");
    send(request);
}

void EquipmentMakeCommand::handleProtocolId14025(const p14::sc_14025& answer) {
    switch (answer.result()) {
        case BOUGHT:
            // Asks for the strengthening times anew, as no figure is kept here to which the bought
            // ones could be added.
            sendGlobalEvent(GLOBAL_EVENT.ASK_EQUIP_STRENGTHEN_TIME);
            prompts().toast(fmt::format("购买成功，获得强化次数{}次", answer.times()));
            break;
        case TOO_FEW_CRYSTALS: prompts().queryRecharge(); break;
        case NOT_BOUGHT: prompts().toast("失败"); break;
        // Any other code passes without a word to the player.
        default: break;
    }
}

}  // namespace gm::Equipment
