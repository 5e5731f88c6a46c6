/*
 * Turns the server's marriage messages into changes of the record in MarryDataProxy, and the
 * player's choices into requests. A divorce step that succeeds does not touch the record itself:
 * it calls send38000, and handle38000 then writes the answer over the old values. Proposals arrive
 * both with that record and by a push of their own, and both ways go through queueProposals.
 * Replies to proposals carry only a result here, so they are matched to their requests by order,
 * through the queue that send38003 fills and onAnswer38003 empties.
 */
#include "model/marry/marry_command.h"

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/texts.h"
#include "model/marry/marry_data_proxy.h"
#include "platform/base/log.h"
#include "protocol/p38.pb.h"

namespace gm::Marry {
namespace {

constexpr int WEDDING = 1;

MarryDataProxy& marriage() {
    return fw::getDataProxy<MarryDataProxy>();
}

// One rule with the friend cards and the hero view: an id names somebody unless both halves are 0, since most ids
// have a high half of 0.
std::optional<Id64> somebody(const p28::MInt64& wire) {
    // A high half of 0 with a low half of 5 is a player; 0 and 0 becomes nullopt, so callers can
    // test the optional instead of the id.
    const Id64 id = Id64::from(wire);
    return id.isZero() ? std::nullopt : std::optional(id);
}

/// Every marriage message but the wedding's celebration is written whole to the log as it arrives.
void logMessage(const google::protobuf::Message& message) {
    pf::log("marry", message.ShortDebugString());
}

/// Shows a refusal's text; true on success.
bool succeeded(int result) {
    if (result != 0) Util::toastResult(MarryDataProxy::TEXTS, result);
    return result == 0;
}

void queueProposals(const google::protobuf::RepeatedPtrField<p28::req_marriage>& proposals) {
    for (const auto& wire : proposals) {
        marriage().pushMarryRequest({Id64::from(wire.friend_id()), wire.friend_name(), wire.ring_templateid(),
                                     wire.date(), wire.txt(), wire.voiceid(), wire.voicelen()});
    }
    // Sorted once the whole batch is in, since pushMarryRequest appends at the end while the
    // answer view is opened with the front, which has to be the oldest.
    marriage().marryVo.sortRequestList();
}

void handle38000(const p28::sc_38000& answer) {
    logMessage(answer);
    const auto state = static_cast<MarryState>(answer.marriage_state());
    // Tested before anything is written, so a state outside 1 to 3 leaves the old record whole and
    // queues none of the message's proposals.
    if (state < MarryState::SINGLE || state > MarryState::DIVORCING)
        return pf::log("marry", "unknown marriage state " + std::to_string(answer.marriage_state()));
    MarryVo& record = marriage().marryVo;
    record.marryState = state;
    record.marryDate = answer.marriage_date();
    record.divorceDate = answer.divorce_date();
    record.coupleId = somebody(answer.couple_id());
    record.coupleName = answer.couple_name();
    record.reqDivorceId = somebody(answer.req_divorce_id());
    // Has to follow the new marryState: pushMarryRequest drops everything unless the state is
    // SINGLE, so under the old state a player just divorced would lose the proposals that came
    // with this record.
    queueProposals(answer.reqlist());
    if (record.coupleId) sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_DETAIL_INFO, {.user_id = *record.coupleId});
}

void handle38002(const p28::sc_38002& push) {
    logMessage(push);
    queueProposals(push.req());
    // Opens the answer view for a pushed proposal; handle38000 queues those of the record without
    // opening it.
    marriage().popMarryResponseView();
}

// After a divorce's step or an outcome the record is asked for at once, so that the console and the divorce view see
// the change without being opened again.
void handle38004(const p28::sc_38004& answer) {
    logMessage(answer);
    if (!succeeded(answer.result())) return;
    if (static_cast<DIVORCE_TYPE>(answer.type()) == DIVORCE_TYPE::APPLY) prompts().toast("您已发起离婚申请！");
    marriage().net().send38000();
}

void handle38005(const p28::sc_38005& answer) {
    logMessage(answer);
    if (!succeeded(answer.result())) return;
    if (!answer.agree()) prompts().toast("拒绝成功！我们将通知对方您的意愿");
    marriage().net().send38000();
}

void handle38006(const p28::sc_38006& answer) {
    logMessage(answer);
    if (!succeeded(answer.result())) return;
    prompts().toast("您已撤销离婚申请！");
    marriage().net().send38000();
}

void handle38008(const p28::sc_38008& push) {
    logMessage(push);
    // Nothing is written to the record here. The new state comes with the answer to this request,
    // which a wedding and a divorce both need, so it is sent before they part.
    marriage().net().send38000();
    if (push.type() != WEDDING)
        return prompts().toast(formatText("您已成功与%s解除夫妻关系，恢复单身！", {push.friend_name()}));
    prompts().toast(formatText("恭喜！%s已与你成为夫妻，成功获得结婚戒指！", {push.friend_name()}));
    marriage().wedded.notify();
}

}  // namespace

MarryCommand::MarryCommand() : Command("Marry.MarryCommand") {}

void MarryCommand::initialize() {
    addProtocolHandler(&handle38000);
    addProtocolHandler([](const p28::sc_38001& answer) {
        logMessage(answer);
        // Called for its toast alone; a proposal that was sent successfully changes nothing in the
        // record.
        succeeded(answer.result());
    });
    addProtocolHandler(&handle38002);
    addProtocolHandler([this](const p28::sc_38003& answer) {
        logMessage(answer);
        onAnswer38003(answer.result());
    });
    addProtocolHandler(&handle38004);
    addProtocolHandler(&handle38005);
    addProtocolHandler(&handle38006);
    addProtocolHandler(&handle38008);
    addProtocolHandler<p28::sc_38009>([] { marriage().weddingCelebrated.notify(); });
}

void MarryCommand::send38000() const {
    send(p28::cs_38000());
}

void MarryCommand::send38001(Id64 friendId, int ringId, const std::string& txt,
                             const std::optional<SpokenDeclaration>& voice) const {
    p28::cs_38001 request;
    friendId.writeTo(*request.mutable_friend_id());
    request.set_ring_templateid(ringId);
    request.set_txt(txt);
    // Without a recording the three voice fields stay unset.
    if (voice) {
        request.set_voiceid(voice->voiceId);
        request.set_voicelen(voice->voiceLen);
        request.set_voicebin(voice->voiceBin);
    }
    send(request);
}

void MarryCommand::send38003(bool agree, Id64 friendId, RefuseReason refuseReason) const {
    p28::cs_38003 request;
    request.set_agree(agree);
    friendId.writeTo(*request.mutable_friend_id());
    request.set_refuse_reason(static_cast<int>(refuseReason));
    // Each request adds one entry, the player's own replies too, since a missing entry would shift
    // every later answer onto the wrong request.
    _answersAwaited.push_back(refuseReason == RefuseReason::BLOCKED);
    send(request);
}

void MarryCommand::onAnswer38003(int result) {
    // A refusal of a blocked player followed by the player's own yes leaves true, false in the
    // queue: the first answer takes true and is dropped, the second takes false and reaches
    // responseRet. An answer that finds the queue empty counts as the player's own.
    const bool automatic = !_answersAwaited.empty() && _answersAwaited.front();
    if (!_answersAwaited.empty()) _answersAwaited.pop_front();
    if (!automatic) marriage().responseRet.notify(result);
}

void MarryCommand::send38004(DIVORCE_TYPE divorceType) const {
    p28::cs_38004 request;
    request.set_type(static_cast<int>(divorceType));
    send(request);
}

void MarryCommand::send38005(bool agree) const {
    p28::cs_38005 request;
    request.set_agree(agree);
    send(request);
}

void MarryCommand::send38006() const {
    send(p28::cs_38006());
}

void MarryCommand::send38007(Id64 userid, int voiceId) const {
    p28::cs_38007 request;
    userid.writeTo(*request.mutable_user_id());
    request.set_voiceid(voiceId);
    send(request);
}

}  // namespace gm::Marry
