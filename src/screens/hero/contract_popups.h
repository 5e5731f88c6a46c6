// The two small popups of one contract: its detail, and the way to the hero it needs.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace tables {
struct PartnerContract;
}

namespace gm {

/// The hero a contract binds, with its quality and star, the effect and the story. Any tap closes it.
class ContractDetailView : public fw::View {
public:
    explicit ContractDetailView(const ContractDetailArgs& args);
    void initialize() override;

private:
    ContractDetailArgs _args;
};

/// The hero a contract needs, and a button to raise one (with a hero id) or to summon one (without).
class ContractGotoView : public fw::View {
public:
    static constexpr int HOTEL_SYSTEM = 207;

    explicit ContractGotoView(const ContractGotoArgs& args);
    void initialize() override;

private:
    void go();

    ContractGotoArgs _args;
};

/// The contract row, or null when the table has none.
const tables::PartnerContract* findContract(int ownerTemplateId, int targetTemplateId);

/// Fills "LabelName", "LabelQuality" and the head holder of a popup with the contract's target.
void showContractTarget(const fw::View& view, const tables::PartnerContract& contract, std::string_view headPath);

}  // namespace gm
