// The dungeons command's burning crusade and store exchanges.
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/dungeons/dungeons_command.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "protocol/p16.pb.h"
#include "protocol/p28.pb.h"

namespace gm::Dungeons {
namespace {

using BurningCrusadeConst::STATE_EVENT;

// The purchase answer handles this code apart from the other refusals, with an event in place of a
// toast.
constexpr int TOO_FEW_CRYSTALS = 8;

}  // namespace

// Turns the screens' events into requests and routes the answers. The info answer and a successful
// purchase end in the same update event, so a screen needs one listener to refresh after either.
void DungeonsCommand::addCrusadeHandlers() {
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_BURNING_CRUSADE_INFO, [this] { send(p28::cs_28000()); });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_CHALLENGE_BURNING_CRUSADE, [this](int copyId) {
        p28::cs_28001 request;
        request.set_id(copyId);
        send(request);
    });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_BUY_CHALLENGE_TIMES, [this](int count) {
        p28::cs_28002 request;
        request.set_buy_times(count);
        send(request);
    });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_AUTO_BATTLE, &DungeonsCommand::sendForStage<p28::cs_28005>);

    addProtocolHandler([this](const p28::sc_28000& answer) {
        // The proxy is written before the event goes out, so that listeners read the new values.
        _proxy.updateBurningCrusade(answer);
        sendStateEvent(STATE_EVENT.UPDATE_BURNINGCRUSADE_INFO);
    });
    // The code is passed on unchecked: 0 has no entry in the table and so shows nothing.
    addProtocolHandler([](const p28::sc_28001& answer) { showCrusadeError(answer.ret()); });
    addProtocolHandler(&DungeonsCommand::onProto28002);
    addProtocolHandler([](const p28::sc_28005& answer) { showCrusadeError(answer.ret()); });
}

// The store answers are not interpreted here. The crusade store's listeners get just the result
// code, the campaign store's get the whole message.
void DungeonsCommand::addStoreHandlers() {
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_BURNING_CRUSADE_EXCHANGE, [this](const CrusadeExchange& exchange) {
        p28::cs_28004 request;
        request.set_type(exchange.type);
        request.set_item_template_id(exchange.templateId);
        request.set_amount(exchange.amount);
        send(request);
    });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_HUNTERSHALL_EXCHANGE, [this](const CampaignExchange& exchange) {
        p16::cs_16016 request;
        request.set_stage(exchange.stage);
        request.set_id(exchange.templateId);
        request.set_count(exchange.amount);
        send(request);
    });

    addProtocolHandler(
        [](const p28::sc_28004& answer) { sendStateEvent(STATE_EVENT.SELL_BATCH_RESPONSE, answer.ret()); });
    addProtocolHandler(
        [](const p16::sc_16016& answer) { sendStateEvent(HuntersHallConst::STATE_EVENT.SELL_BATCH_RESPONSE, answer); });
}

// The order of the checks matters. Code 8 must be caught before the general refusal, or it would
// show the table's toast and send no event. Any other code but 0 shows its text and stops, so the
// proxy changes on success alone.
void DungeonsCommand::onProto28002(const p28::sc_28002& answer) {
    if (answer.ret() == TOO_FEW_CRYSTALS) return sendStateEvent(STATE_EVENT.DIAMOND_NOT_ENOUGH);
    if (answer.ret() != 0) return showCrusadeError(answer.ret());
    prompts().toast("购买成功，获得挑战次数1次");
    _proxy.updateBurningCrusadeTimes(answer);
    sendStateEvent(STATE_EVENT.UPDATE_BURNINGCRUSADE_INFO);
}

// Shared by the challenge, automatic battle and purchase answers. Codes without an entry, such as
// 0 and 3, stay silent. Code 8 is listed for the first two, since the purchase answer never brings
// it here.
void DungeonsCommand::showCrusadeError(int ret) {
    static constexpr Refusal REFUSALS[] = {
        {1, "次数不足"},
        {2, "等级不足"},
        {4, "开启战斗失败"},
        {5, "没有该副本"},
        {6, "冷却结束后才可再次挑战"},
        {7, "网络延迟，请稍候"},
        {8, "水晶不足"},
        {9, "你今日的购买次数已用完，提升VIP等级获得更多购买次数"},
        {10, "通关波数不足"},
        {11, "vip等级不足"},
        {12, "该副本尚未开启"},
        {13, "前置副本条件未通过"},
    };
    showRefusal(REFUSALS, ret);
}

}  // namespace gm::Dungeons
