// Puts equipment and fashions on and off from any screen, and fetches the strengthen tries and the refine state.
#pragma once

#include "framework/command.h"
#include "protocol/id64.h"

namespace p14 {
class sc_14027;
class sc_14032;
}  // namespace p14

namespace gm {
struct PutOnEquipment;
}

namespace gm::Equipment {

class EquipmentCommand : public fw::Command {
public:
    EquipmentCommand();
    void initialize() override;

private:
    void sendProtocolId14020(const PutOnEquipment& order);
    void sendProtocolId14021(Id64 itemId);
    template <class Request>
    void sendFashionRequest(Id64 itemId);

    void handleProtocolId14027(const p14::sc_14027& answer);
    void handleProtocolId14032(const p14::sc_14032& answer);
};

}  // namespace gm::Equipment
