/*
 * Puts itself into the market model as `net` when built, sends the two marriage requests and logs
 * their answers; of all that, the player sees only the toast for a nonzero result.
 */
#include "model/market/market_command.h"

#include "model/core/prompts.h"
#include "model/market/market_data_proxy.h"
#include "platform/base/log.h"
#include "protocol/p38.pb.h"

namespace gm::Market {
namespace {

MarketDataProxy& market() {
    return fw::getDataProxy<MarketDataProxy>();
}

}  // namespace

MarketCommand::MarketCommand() : Command("Market.MarketCommand") {
    market().net = this;
}

void MarketCommand::initialize() {
    Command::initialize();
    addProtocolHandler(&MarketCommand::handle38000);
    addProtocolHandler(&MarketCommand::handle38001);
}

void MarketCommand::finalize() {
    // Another command may have set itself as `net` since this one was built, and its pointer must
    // stay, so only the command's own is cleared.
    if (market().net == this) market().net = nullptr;
    Command::finalize();
}

void MarketCommand::send38000() {
    send(p28::cs_38000());
}

void MarketCommand::send38001(Id64 friendId, int ringId, const std::string&, int, int, const std::string&) {
    p28::cs_38001 request;
    friendId.writeTo(*request.mutable_friend_id());
    request.set_ring_templateid(ringId);
    send(request);
}

void MarketCommand::handle38000(const p28::sc_38000& answer) {
    pf::log("market", answer.ShortDebugString());
}

void MarketCommand::handle38001(const p28::sc_38001& answer) {
    pf::log("market", answer.ShortDebugString());
    // A code that the market's texts lack gives an empty toast.
    if (answer.result() != 0) prompts().toast(MarketDataProxy::langTxt(answer.result()).value_or(""));
}

}  // namespace gm::Market
