/*
 * Asks for the month cards' days left, stores the answer in the charge proxy, and finds the texts
 * of gift code refusals.
 */
#include "model/charge/charge_command.h"

#include "model/charge/charge_data_proxy.h"
#include "model/core/texts.h"
#include "protocol/p14.pb.h"

namespace gm::Charge {
namespace {

void handle14120(const p14::sc_14120& answer) {
    auto& durations = fw::getDataProxy<ChargeDataProxy>().chargeVo.monthCardDuration;
    // Set type by type, so a card missing from this answer keeps the days it had. One `notify`
    // after the loop covers all the changes.
    for (const auto& card : answer.info()) durations.edit()[card.type()] = card.duration();
    durations.notify();
}

}  // namespace

ChargeCommand::ChargeCommand() : Command("Charge.ChargeCommand") {}

void ChargeCommand::initialize() {
    addProtocolHandler(&handle14120);
}

void ChargeCommand::send14120() const {
    send(p14::cs_14120());
}

std::optional<std::string> ChargeCommand::errorId2Txt(int errorId) {
    constexpr int FIRST_CODE_REFUSAL = 20;
    constexpr int LAST_CODE_REFUSAL = 23;
    // Both ends are included: 20 and 23 are looked up, 19 and 24 give nothing.
    if (errorId < FIRST_CODE_REFUSAL || errorId > LAST_CODE_REFUSAL) return std::nullopt;
    return Util::fileText("txtgift", errorId);
}

}  // namespace gm::Charge
