// Keeps the bag and the worn equipment in step with the server, and shows other players' items.
#pragma once

#include "framework/command.h"

namespace p14 {
class item_detail_info;
class sc_14000;
class sc_14011;
class sc_14070;
}  // namespace p14

namespace gm {
struct FriendEquip;
}

namespace gm::Pack {

class PackGlobalCommand : public fw::Command {
public:
    PackGlobalCommand();
    void initialize() override;

private:
    void onGetFriendEquips(const FriendEquip& wanted);
    void handleProtocolId14000(const p14::sc_14000& push);
    void handleProtocolId14011(const p14::sc_14011& cells);
    void handleProtocolId14070(const p14::sc_14070& answer);
};

}  // namespace gm::Pack
