// Says whether a paid operation costs less right now.
#pragma once

#include <string>

#include "framework/data_proxy.h"

namespace gm {

struct PayLimit {
    double factor = 1;   ///< of the full price
    std::string text{};  ///< appended to the question that confirms the payment

    bool operator==(const PayLimit&) const = default;
};

class PayDataProxy : public fw::DataProxy {
public:
    PayDataProxy();
    void initialize() override;

    PayLimit getVitalityPayLimit() const;
    /// Unlike the others, it says "no discount" with a factor of 0.
    PayLimit getAlchemyPayLimit() const;
    PayLimit getAltarPayLimit(int star) const;
    PayLimit getArenaPayLimit() const;
    PayLimit getEquipStrengthenLimit() const;
    double getDoubleTurnRewardPayLimit() const;

    /// How often the player restored the strengthen counts today.
    int resetEquipStrCount = 0;
};

}  // namespace gm
