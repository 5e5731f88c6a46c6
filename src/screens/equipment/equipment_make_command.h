// Turns the forge tabs' requests into messages, and the answers into forge events. It lives while the forge is open.
#pragma once

#include "framework/command.h"
#include "protocol/id64.h"

namespace p14 {
class sc_14025;
}  // namespace p14

namespace gm {
struct GemInlay;
struct GemLevelUp;
struct GemSlot;
}  // namespace gm

namespace gm::Equipment {

class EquipmentMakeCommand : public fw::Command {
public:
    EquipmentMakeCommand();
    void initialize() override;

private:
    void sendProtocolId14022(Id64 equipId);
    void sendProtocolId14024(Id64 equipId);
    void sendProtocolId14050(const GemInlay& inlay);
    void sendProtocolId14051(const GemSlot& slot);
    void sendProtocolId14061(const GemLevelUp& levelUp);

    void handleProtocolId14025(const p14::sc_14025& answer);
};

}  // namespace gm::Equipment
