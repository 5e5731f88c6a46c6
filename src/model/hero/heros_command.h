// Keeps the roster, the protagonist's skills and the training results in step with the server.
#pragma once

#include "framework/command.h"
#include "protocol/id64.h"

namespace p17 {
class sc_17000;
class sc_17017;
}  // namespace p17

namespace p20 {
class sc_12100;
}

namespace gm::Heros {

class HerosCommand : public fw::Command {
public:
    HerosCommand();
    void initialize() override;

private:
    void onGetOtherUserHeroInfo(Id64 friendId);
    void handleProtocolId17000(const p17::sc_17000& push);
    void handleProtocolId17017(const p17::sc_17017& push);
    void handleProtocolId12100(const p20::sc_12100& answer);

    bool _firstUpdate = true;
};

/// Tells the current state whether the hero button shows its red dot.
void sendHeroNote();

}  // namespace gm::Heros
