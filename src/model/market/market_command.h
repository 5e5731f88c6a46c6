// The market's requests: the marriage record and a proposal, the same messages as the marriage command's. It only
// reports a refused proposal, with the market's own texts, so it lives only with the market screen: beside a second
// listener every refusal would be told twice.
#pragma once

#include <string>

#include "framework/command.h"
#include "protocol/id64.h"

namespace p28 {
class sc_38000;
class sc_38001;
}  // namespace p28

namespace gm::Market {

class MarketCommand : public fw::Command {
public:
    MarketCommand();
    void initialize() override;
    void finalize() override;

    void send38000();
    /// The declaration and the recording are taken and not sent.
    void send38001(Id64 friendId, int ringId, const std::string& txt = {}, int voiceId = 0, int voiceLen = 0,
                   const std::string& voiceBin = {});

private:
    void handle38000(const p28::sc_38000& answer);
    void handle38001(const p28::sc_38001& answer);
};

}  // namespace gm::Market
