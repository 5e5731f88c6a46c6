/*
 * Turns a view's first two numeric options into a contract row, reading 0 for any that is absent.
 */
#include "model/hero/hero_routes.h"

#include "tables/lookup.h"
#include "tables/t_partner_contract_table.h"

namespace gm {

ContractGotoArgs ContractGotoArgs::fromOptions(const ViewOptions& options) {
    return {tables::find(&tables::PartnerContract::id, options.number(1).value_or(0),
                         &tables::PartnerContract::target_id, options.number(2).value_or(0))};
}

}  // namespace gm
