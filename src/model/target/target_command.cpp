/*
 * Translates between the growth targets' messages and TargetDataProxy. A full list (32020) goes to
 * updateTargets(), which may start shows, while a single push (32022) goes to updateTarget(),
 * which does not.
 */
#include "model/target/target_command.h"

#include "model/core/prompts.h"
#include "model/target/target_data_proxy.h"
#include "protocol/p32.pb.h"

namespace gm {
namespace {

// The values are positional, so their order must match the fields of TargetState.
TargetState stateOf(const p32::TargetInfo& info) {
    return {info.target_id(), info.status(), info.lvl_status(), info.task_status()};
}

void handle32020(const p32::sc_32020& answer) {
    std::vector<TargetState> states;
    for (const p32::TargetInfo& info : answer.target()) states.push_back(stateOf(info));
    fw::getDataProxy<TargetDataProxy>().updateTargets(states);
}

void handle32021(const p32::sc_32021& answer) {
    // The answer only raises the toast; stored states change through 32020 and 32022.
    if (answer.result() == 0) prompts().toast("领取成功");
}

void handle32022(const p32::sc_32022& push) {
    fw::getDataProxy<TargetDataProxy>().updateTarget(stateOf(push.target()));
}

}  // namespace

TargetCommand::TargetCommand() : Command("TargetCommand") {}

void TargetCommand::initialize() {
    addProtocolHandler(&handle32020);
    addProtocolHandler(&handle32021);
    addProtocolHandler(&handle32022);
}

// The request has no fields, so the bare message number is sent.
void TargetCommand::send32020() {
    sendNoDataCmd(32020);
}

void TargetCommand::send32021(int targetID, int fashionID) {
    p32::cs_32021 request;
    request.set_target_id(targetID);
    request.set_fashion_id(fashionID);
    send(request);
}

}  // namespace gm
