// Fetches the days that the player's month cards have left.
#pragma once

#include <optional>

#include "framework/command.h"

namespace gm::Charge {

class ChargeCommand : public fw::Command {
public:
    ChargeCommand();
    void initialize() override;

    void send14120() const;

    /// The text of a gift code's refusal; nothing for any other code.
    static std::optional<std::string> errorId2Txt(int errorId);
};

}  // namespace gm::Charge
