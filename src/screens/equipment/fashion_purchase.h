// Buying a fashion of the crystal store, as the forge's fashion tab offers it.
#pragma once

namespace tables {
struct MallItems;
}

namespace gm::Equipment {

/// Refuses with a full bag, asks when the fashion's marriage need does not fit, shows the total price for `count`
/// pieces, and sends the purchase when the crystals suffice, else offers to recharge.
void buyFashion(int count, const tables::MallItems& mallInfo);

}  // namespace gm::Equipment
