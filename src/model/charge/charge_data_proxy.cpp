/*
 * Lists the recharge offers from their table and looks up a card's days left.
 */
#include "model/charge/charge_data_proxy.h"

#include "tables/t_charge_diamond_table.h"

namespace gm::Charge {

// `find` adds no entry, so a card with 0 days left stays distinct from one without an entry, which
// gives -1.
int ChargeVo::daysLeft(int cardType) const {
    const auto found = monthCardDuration->find(cardType);
    return found == monthCardDuration->end() ? -1 : found->second;
}

ChargeDataProxy::ChargeDataProxy() : DataProxy("Charge.ChargeDataProxy") {}

std::vector<const tables::ChargeDiamond*> ChargeDataProxy::getChargeList() const {
    return tables::all<tables::ChargeDiamond>();
}

}  // namespace gm::Charge
