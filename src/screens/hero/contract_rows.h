// What the contract screens share: the row of one contract, and its target shown in a popup.
#pragma once

#include <string_view>

namespace tables {
struct PartnerContract;
}

namespace fw {
class View;
}

namespace gm {

/// The contract row, or null when the table has none.
const tables::PartnerContract* findContract(int ownerTemplateId, int targetTemplateId);

/// Fills "LabelName", "LabelQuality" and the head holder of a popup with the contract's target.
void showContractTarget(const fw::View& view, const tables::PartnerContract& contract, std::string_view headPath);

}  // namespace gm
