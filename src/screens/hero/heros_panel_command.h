// Turns the hero screen's growth and contract requests into messages, and the answers into state events. It lives
// while the hero screen is open; it validates, queues and remembers nothing.
#pragma once

#include "framework/command.h"

namespace p17 {
class sc_17006;
class sc_17007;
class sc_17011;
class sc_17024;
class sc_17025;
}  // namespace p17

namespace p20 {
class sc_12101;
class sc_12200;
class sc_12201;
}  // namespace p20

namespace gm {

class HerosPanelCommand : public fw::Command {
public:
    static constexpr char NAME[] = "HerosPanelCommand";

    HerosPanelCommand();
    void initialize() override;

private:
    void handleProtocolId17006(const p17::sc_17006& answer);
    void handleProtocolId17007(const p17::sc_17007& answer);
    void handleProtocolId17011(const p17::sc_17011& answer);
    void handleProtocolId17025(const p17::sc_17025& answer);
    void handleProtocolId17024(const p17::sc_17024& answer);
    void handleProtocolId12200(const p20::sc_12200& answer);
    void handleProtocolId12201(const p20::sc_12201& answer);
    void handleProtocolId12101(const p20::sc_12101& answer);
};

}  // namespace gm
