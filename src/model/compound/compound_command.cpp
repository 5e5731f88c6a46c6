/*
 * Sends the two compounding requests and turns the server's answers into state events. Nothing is
 * kept between a request and its answer, so the outcome reaches a screen only through
 * COMPOUND_EVENT.
 */
#include "model/compound/compound_command.h"

#include "model/compound/compound_events.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"

namespace gm::Compound {
namespace {

void handle17021(const p17::sc_17021& answer) {
    sendStateEvent(COMPOUND_EVENT.RESPONSE_COMPOUND_HERO, {answer.result(), answer.template_id(), answer.quality()});
}

void handle14060(const p14::sc_14060& answer) {
    // Only the result is passed on, so a listener that needs the item must remember what it asked
    // for.
    sendStateEvent(COMPOUND_EVENT.RES_COMPOUND_GEMSTONE, answer.result());
}

}  // namespace

Command::Command() : fw::Command("Compound.Command") {}

void Command::initialize() {
    addProtocolHandler(&handle17021);
    addProtocolHandler(&handle14060);
}

void Command::send17021(int templateId, int quality, bool useAdv) const {
    p17::cs_17021 request;
    request.set_template_id(templateId);
    request.set_quality(quality);
    request.set_is_use_adv(useAdv);
    send(request);
}

void Command::send14060(int itemTempId, int itemCount) const {
    if (itemCount < 1) return;
    p14::cs_14060 request;
    request.set_tar_item_id(itemTempId);
    request.set_cnt(itemCount);
    send(request);
}

}  // namespace gm::Compound
