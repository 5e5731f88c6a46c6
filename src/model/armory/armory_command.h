// Claims the hero board's free heroes, and hears which ones are claimed. Reached by the model's `net()`.
#pragma once

#include "framework/command.h"

namespace gm {

class ArmoryCommand : public fw::Command {
public:
    ArmoryCommand();
    void initialize() override;

    /// `giveIndex` is the `index` of a row of the give table.
    void send39001(int giveIndex) const;
};

}  // namespace gm
