// Turns the bag screen's requests into messages, and the answers into events. It lives while the bag is open.
#pragma once

#include "framework/command.h"

namespace p14 {
class sc_14012;
class sc_14013;
}  // namespace p14

namespace gm::Pack {

class PackCommand : public fw::Command {
public:
    PackCommand();
    void initialize() override;

private:
    void handleProtocolId14012(const p14::sc_14012& answer);
    void handleProtocolId14013(const p14::sc_14013& answer);
};

}  // namespace gm::Pack
