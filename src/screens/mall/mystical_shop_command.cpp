/*
 * Relays the mystical shop's three exchanges: a view event becomes a request, and its answer goes
 * back as a state event. The handlers pass answers on whatever their result code, so judging it is
 * left to the receiver. Only the first answer does more, as it can set off a refresh by itself.
 */
#include "screens/mall/mystical_shop_command.h"

#include <algorithm>

#include "model/mall/mall_events.h"
#include "protocol/p36.pb.h"

namespace gm::Mall {
namespace {

constexpr int REFRESH_WHEN_SOLD_OUT = 1;

}  // namespace

void MysticalShopCommand::initialize() {
    Command::initialize();
    addEventHandler(MALL_EVENT.MYSTICAL_VIEW_INIT, &MysticalShopCommand::onViewInit);
    addEventHandler(MALL_EVENT.MYSTICAL_VIEW_REFRESH, &MysticalShopCommand::onViewRefresh);
    addEventHandler(MALL_EVENT.MYSTICAL_ITEM_BUY, &MysticalShopCommand::onItemBuy);
    addProtocolHandler(&MysticalShopCommand::onProto36200);
    addProtocolHandler(&MysticalShopCommand::onProto36201);
    addProtocolHandler(&MysticalShopCommand::onProto36202);
}

void MysticalShopCommand::onViewInit() {
    send(p36::cs_36200());
}

void MysticalShopCommand::onViewRefresh(int refreshType) {
    p36::cs_36201 request;
    request.set_refresh_type(refreshType);
    send(request);
}

void MysticalShopCommand::onItemBuy(int goodsId) {
    p36::cs_36202 request;
    request.set_bt_item_id(goodsId);
    send(request);
}

void MysticalShopCommand::onProto36200(const p36::sc_36200& answer) {
    sendStateEvent(MALL_EVENT.MYSTICAL_VIEW_INIT_RESULTE, answer);
    // Flag 0 means still for sale. One such offer is enough to prevent the refresh; an answer
    // without any items also leads to one, since any_of is false on an empty range. The event goes
    // out first, so the view has handled the old offers before new ones are requested.
    const bool forSale = std::ranges::any_of(answer.items(), [](const p36::bm_item& item) { return item.flag() == 0; });
    if (!forSale) onViewRefresh(REFRESH_WHEN_SOLD_OUT);
}

void MysticalShopCommand::onProto36201(const p36::sc_36201& answer) {
    sendStateEvent(MALL_EVENT.MYSTICAL_VIEW_REFRESH_RESULTE, answer);
}

void MysticalShopCommand::onProto36202(const p36::sc_36202& answer) {
    sendStateEvent(MALL_EVENT.MYSTICAL_ITEM_BUY_RESULTE, answer);
}

}  // namespace gm::Mall
