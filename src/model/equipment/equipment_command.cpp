/*
 * Turns orders raised as global events into protocol requests and turns the server's answers into
 * state events, toasts or proxy updates. initialize() joins the two sides, so nothing happens
 * before it has run. The worn items aren't touched here: the put-on and put-off answers carry just
 * a result code, while the strengthen tries and the refine state go into EquipmentDataProxy.
 */
#include "model/equipment/equipment_command.h"

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_events.h"
#include "model/hero/hero_info_events.h"
#include "protocol/p14.pb.h"

namespace gm::Equipment {
namespace {

// Results that put a toast on the screen; any other code passes silently through onPutOff.
enum PutOffResult { BAG_FULL = 2, NO_SUCH_ITEM = 3 };

// Serves equipment and fashion answers alike, since both have a result(). The code is passed on
// whatever its value, so the hearer has to tell success from failure.
template <class Answer>
void onPutOn(const Answer& answer) {
    sendStateEvent(HERO_INFO_EVENT.PUT_ON_EQUIPMENT_RESULT, answer.result());
}

template <class Answer>
void onPutOff(const Answer& answer) {
    if (answer.result() == BAG_FULL) prompts().toast("背包已满，请先清理背包！");
    if (answer.result() == NO_SUCH_ITEM) prompts().toast("装备不存在");
}

}  // namespace

EquipmentCommand::EquipmentCommand() : Command("Equipment.EquipmentCommand") {}

void EquipmentCommand::initialize() {
    addEventHandler(GLOBAL_EVENT.PUT_ON_EQUIPMENT, &EquipmentCommand::sendProtocolId14020);
    addEventHandler(GLOBAL_EVENT.PUT_OFF_EQUIPMENT, &EquipmentCommand::sendProtocolId14021);
    addEventHandler(GLOBAL_EVENT.EQUIPMENT_GET_CRYSTAL_INFO, [this] { send(p14::cs_14032()); });
    // One template serves both fashion requests; it fits any message with an item_id field.
    addEventHandler(GLOBAL_EVENT.PUT_ON_FASHION, &EquipmentCommand::sendFashionRequest<p14::cs_14028>);
    addEventHandler(GLOBAL_EVENT.PUT_OFF_FASHION, &EquipmentCommand::sendFashionRequest<p14::cs_14029>);
    addEventHandler(GLOBAL_EVENT.ASK_EQUIP_STRENGTHEN_TIME, [this] { send(p14::cs_14027()); });

    addProtocolHandler(&onPutOn<p14::sc_14020>);
    addProtocolHandler(&onPutOn<p14::sc_14028>);
    addProtocolHandler(&onPutOff<p14::sc_14021>);
    addProtocolHandler(&onPutOff<p14::sc_14029>);
    addProtocolHandler(&EquipmentCommand::handleProtocolId14027);
    addProtocolHandler(&EquipmentCommand::handleProtocolId14032);
}

void EquipmentCommand::sendProtocolId14020(const PutOnEquipment& order) {
    p14::cs_14020 request;
    request.set_target_type(order.target_type);
    order.target_id.writeTo(*request.mutable_target_id());
    order.item_id.writeTo(*request.mutable_item_id());
    send(request);
}

void EquipmentCommand::sendProtocolId14021(Id64 itemId) {
    p14::cs_14021 request;
    itemId.writeTo(*request.mutable_equip_id());
    send(request);
}

template <class Request>
void EquipmentCommand::sendFashionRequest(Id64 itemId) {
    Request request;
    itemId.writeTo(*request.mutable_item_id());
    send(request);
}

// The property is set before the event goes out, so a hearer that reads the proxy finds the same
// count. The proxy's watcher on it may arm a timer that raises ASK_EQUIP_STRENGTHEN_TIME, which
// leads back to this handler.
void EquipmentCommand::handleProtocolId14027(const p14::sc_14027& answer) {
    fw::getDataProxy<EquipmentDataProxy>().strengthenTime = answer.cur_times();
    sendStateEvent(EQUIPMENT_EVENT.UPDATE_STRENGTH_TIMES, answer.cur_times());
}

void EquipmentCommand::handleProtocolId14032(const p14::sc_14032& answer) {
    fw::getDataProxy<EquipmentDataProxy>().updateCrystal(answer.refine_level(), answer.refine_exp());
    // No screen of this client is that view. The refine level only weighs the gems that the item detail shows, which
    // reads it as it opens, and no screen asks for the record, so none has to hear of a new one.
    if (findView("EquipmentCrystalView")) sendStateEvent(EQUIPMENT_EVENT.CRYSTAL_UPDATE);
}

}  // namespace gm::Equipment
