// Summons at the altar, exchanges badges for heroes, and fetches the free summons. Reached by the model's `net()`.
#pragma once

#include "framework/command.h"
#include "model/hotel/summon.h"

namespace gm {

class HotelCommand : public fw::Command {
public:
    HotelCommand();
    void initialize() override;

    void send_17100(const Summon& summon) const;
    /// `exchangeId` is that of a row of the exchange table.
    void send_17200(int exchangeId) const;
    /// Asks for the free summons.
    void send_17102() const;
};

}  // namespace gm
