/*
 * Turns state events from the views into protocol requests, and passes the 14040 answer on as a
 * state event. Nothing is kept between calls: each request is built from the event's payload
 * alone. All of this depends on initialize, which registers the handlers.
 */
#include "screens/mall/mall_command.h"

#include "model/mall/mall_events.h"
#include "protocol/p14.pb.h"

namespace gm::Mall {

MallCommand::MallCommand() : Command(NAME) {}

void MallCommand::initialize() {
    addEventHandler(MALL_EVENT.VIEW_INIT, &MallCommand::onViewInit);
    addEventHandler(MALL_EVENT.VIEW_BUY, &MallCommand::onViewBuy);
    addEventHandler(MALL_EVENT.VIEW_GM_BUY, &MallCommand::onViewGmBuy);
    addProtocolHandler(&MallCommand::onProto14040);
}

void MallCommand::onViewInit() {
    send(p14::cs_14040());
}

void MallCommand::onViewBuy(const MallPurchase& purchase) {
    p14::cs_14041 request;
    request.set_mall_item_id(purchase.mallItemID);
    request.set_buy_num(purchase.buyNum);
    send(request);
}

// The server does not answer a grant.
void MallCommand::onViewGmBuy(const GmGrant& grant) {
    p14::cs_14099 request;
    request.set_template_id(grant.template_id);
    request.set_num(grant.num);
    send(request);
}

void MallCommand::onProto14040(const p14::sc_14040& answer) {
    sendStateEvent(MALL_EVENT.COMMAND_RETRIEVE_ITEM_LIST, answer);
}

}  // namespace gm::Mall
