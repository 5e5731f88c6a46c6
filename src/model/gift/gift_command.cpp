/*
 * Sends the requests for gifts and sign-in, and writes the server's answers into the gift model.
 * Answers that carry state replace what the model holds and then raise a signal, on which the
 * screens can read it again. A successful claim of a code, consume or daily recharge gift does not
 * mark the gift here; it asks for the state anew, so that the server's list stays the only source.
 * For the other claims a refusal is shown, and the new state has to arrive by its own message.
 */
#include "model/gift/gift_command.h"

#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/gift/gift_data_proxy.h"
#include "model/gift/gift_events.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p40.pb.h"

namespace gm::Gift {
namespace {

constexpr int SIGNIN_LACKS_CRYSTALS = 13;

GiftDataProxy& gifts() {
    return fw::getDataProxy<GiftDataProxy>();
}

/// Shows a refusal's text; true on success.
bool claimed(int result) {
    // The result code is also the number of the text: 0 is success, and 5 would show text 5 of
    // txtgift.
    if (result != 0) prompts().toast(Util::fileText("txtgift", result));
    return result == 0;
}

void handle14100(const p14::sc_14100& answer) {
    // The answer replaces the whole list, so it has to name every claimed gift; an empty one
    // clears the list.
    gifts().giftVo.gotGiftList.assign(answer.type().begin(), answer.type().end());
    gifts().giftAvailableChanged.notify();
}

void handle14101(const p14::sc_14101& answer) {
    if (!claimed(answer.result())) return;
    // At this point gotGiftList still lacks the new gift; it comes with the answer to the request
    // below.
    sendStateEvent(GIFT_EVENT.GET_GIFT_SUCESS);
    gifts().net().send14100();
}

void handle14110(const p14::sc_14110& answer) {
    GiftVo& record = gifts().giftVo;
    record.gotConsumeList.assign(answer.type().begin(), answer.type().end());
    record.consumeDm = answer.dm();
    record.consumeBindDm = answer.bind_dm();
    // Comes after the list and both totals are stored, because the notice compares them with each
    // other.
    gifts().giftAvailableChanged.notify();
}

void handle14111(const p14::sc_14111& answer) {
    if (claimed(answer.result())) gifts().net().send14110();
}

void handle14112(const p14::sc_14112& answer) {
    // The cast relies on the order of the enumerators matching the server's numbers: 0 UN_GOT, 1
    // AVAILABLE, 2 GOT. The setter raises giftAvailableChanged itself when the state differs.
    gifts().setFirstRechargeState(static_cast<FIRST_CHARGE_GIFT_STATE>(answer.state()));
    gifts().firstRechargeValue = answer.charge();
}

void handle40001(const p40::sc_40001& answer) {
    GiftVo& record = gifts().giftVo;
    record.gotDailyChargeList.assign(answer.type().begin(), answer.type().end());
    record.dailyChargeDm = answer.dm();
    gifts().giftAvailableChanged.notify();
}

void handle40002(const p40::sc_40002& answer) {
    if (claimed(static_cast<int>(answer.result()))) gifts().net().send40001();
}

void handle12300(const p20::sc_12300& answer) {
    // This ends in levelGiftListUpdated, not in giftAvailableChanged as the other lists do.
    gifts().updateLevelGiftList({answer.gifts().begin(), answer.gifts().end()});
}

void handle30020(const p30::sc_30020& answer) {
    // The values are matched to SigninState by position, so their order must follow its fields.
    gifts().updateSignin({answer.day(), answer.is_sign_today(), answer.month(), answer.sign_days()});
}

void handle30021(const p30::sc_30021& answer) {
    // Tested before the general refusal, which would otherwise show a plain text instead of the
    // offer to recharge. The same code on a sign-in for today does get the plain text.
    if (static_cast<SignType>(answer.type()) == SignType::MISSED_DAY && answer.result() == SIGNIN_LACKS_CRYSTALS)
        return prompts().queryRecharge();
    // Sign-in texts come from txtactivity, so claimed, which reads txtgift, cannot be used here.
    if (answer.result() != 0) return prompts().toast(Util::fileText("txtactivity", answer.result()));
    if (answer.is_double() == 1) gifts().signinDoubled.notify();
}

// For requests whose only field to fill is the type. It stands outside the class, hence fw::send
// instead of the command's own send.
template <class Request>
void sendWithType(int type) {
    Request request;
    request.set_type(type);
    fw::send(request);
}

}  // namespace

GiftCommand::GiftCommand() : Command("Gift.GiftCommand") {}

void GiftCommand::initialize() {
    addProtocolHandler(&handle14100);
    addProtocolHandler(&handle14101);
    addProtocolHandler(&handle14110);
    addProtocolHandler(&handle14111);
    addProtocolHandler(&handle14112);
    // Only the refusal text matters here, so the returned value is dropped; success changes
    // nothing in the model by itself.
    addProtocolHandler([](const p14::sc_14113& answer) { claimed(answer.result()); });
    addProtocolHandler(&handle40001);
    addProtocolHandler(&handle40002);
    addProtocolHandler(&handle12300);
    addProtocolHandler([](const p20::sc_12301& answer) { claimed(answer.ret()); });
    addProtocolHandler(&handle30020);
    addProtocolHandler(&handle30021);
    addProtocolHandler([](const p20::sc_12006& answer) {
        if (claimed(answer.ret())) prompts().toast("领取成功");
    });
}

void GiftCommand::send12006(int id) const {
    p20::cs_12006 request;
    request.set_id(id);
    send(request);
}

void GiftCommand::send14101(const std::string& key) const {
    p14::cs_14101 request;
    request.set_key(key);
    send(request);
}

void GiftCommand::send14111(int type) const {
    sendWithType<p14::cs_14111>(type);
}

void GiftCommand::send40002(int type) const {
    sendWithType<p40::cs_40002>(type);
}

void GiftCommand::send12301(int giftId) const {
    p20::cs_12301 request;
    request.set_gift_id(giftId);
    send(request);
}

void GiftCommand::send30021(SignType signType) const {
    // The enumerators' values, 1 and 2, go to the server as they are, and handle30021 turns the
    // echoed type back into a SignType.
    sendWithType<p30::cs_30021>(static_cast<int>(signType));
}

}  // namespace gm::Gift
