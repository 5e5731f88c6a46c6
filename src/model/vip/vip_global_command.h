// Applies the server's push of the VIP standing.
#pragma once

#include "framework/command.h"

namespace gm::Vip {

class VipGlobalCommand : public fw::Command {
public:
    VipGlobalCommand();
    void initialize() override;
};

}  // namespace gm::Vip
