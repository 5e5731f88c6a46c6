/*
 * Carries the guild beast's messages: 36100 refills the shared record in the proxy and announces
 * it, while the answers to fostering and hiring only toast or signal and leave the record's values
 * alone.
 */
#include "model/union/union_beast_command.h"

#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/union/union_data_proxy.h"
#include "protocol/p36.pb.h"

namespace gm::Union {
namespace {

constexpr char TEXTS[] = "txtunionbeast";
constexpr int FOSTERED_TEXT = 108;

void handle36101(const p36::sc_36101& answer) {
    // The refusal code doubles as the line number in the text file, so each code needs its line
    // there.
    if (answer.result() != 0) return prompts().toast(Util::fileText(TEXTS, answer.result()));
    prompts().toast(Util::fileText(TEXTS, FOSTERED_TEXT, {UnionBeastVo::getFosterAddExp(answer.type())}));
}

}  // namespace

UnionBeastCommand::UnionBeastCommand(UnionDataProxy& proxy)
    : Command("Union.UnionBeastCommand"), _beast(proxy.unionBeastVo) {}

void UnionBeastCommand::initialize() {
    addProtocolHandler(&UnionBeastCommand::handle36100);
    addProtocolHandler(&handle36101);
    addProtocolHandler(&UnionBeastCommand::handle36102);
}

void UnionBeastCommand::send36101(int type) {
    p36::cs_36101 request;
    request.set_type(type);
    send(request);
}

void UnionBeastCommand::handle36100(const p36::sc_36100& answer) {
    _beast.fosterCount = answer.foster_count();
    _beast.lastFosterStamp = answer.last_foster_stamp();
    _beast.lastHireStamp = answer.last_hire_stamp();
    _beast.lv = answer.lv();
    _beast.exp = answer.exp();
    _beast.contribute = answer.contribute();
    // The fields are plain values, so listeners learn of them only here, once all six are set and
    // agree with each other.
    _beast.beastInfoUpdate.notify();
}

void UnionBeastCommand::handle36102(const p36::sc_36102& answer) {
    if (answer.result() != 0) return prompts().toast(Util::fileText(TEXTS, answer.result()));
    _beast.hireSucc.notify();
}

}  // namespace gm::Union
