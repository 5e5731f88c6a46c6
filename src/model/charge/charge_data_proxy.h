// The recharge offers, and the month cards that the player owns.
#pragma once

#include <map>

#include "framework/data_proxy.h"
#include "model/charge/charge_command.h"

namespace tables {
struct ChargeDiamond;
}

namespace gm::Charge {

namespace CHARGE_TYPE {
inline constexpr int DEFAULT = 1;
inline constexpr int MONTH_CARD = 2;
}  // namespace CHARGE_TYPE

/// A month card may be bought again once it has at most this many days left.
inline constexpr int DURATION_LIMIT = 3;

struct ChargeVo {
    /// Days left by card type.
    fw::Property<std::map<int, int>> monthCardDuration;

    /// -1 for a card that the player never bought.
    int daysLeft(int cardType) const;
};

class ChargeDataProxy : public fw::DataProxy {
public:
    ChargeDataProxy();

    ChargeCommand& net() const { return fw::globalCommand<ChargeCommand>(); }
    void sendData() const { net().send14120(); }

    /// In display order.
    std::vector<const tables::ChargeDiamond*> getChargeList() const;

    ChargeVo chargeVo;
};

}  // namespace gm::Charge
