/*
 * Fills a popup with one contract's target hero, effect text and story, leaving the hero part to
 * the shared showContractTarget.
 */
#include "screens/hero/contract_detail_view.h"

#include "platform/widgets/label.h"
#include "screens/hero/contract_rows.h"
#include "tables/t_partner_contract_table.h"

namespace gm {

ContractDetailView::ContractDetailView(const ContractDetailArgs& args)
    : View(std::string(CONTRACT_DETAIL_VIEW.name)), _args(args) {}

void ContractDetailView::initialize() {
    const auto* contract = _args.contract;
    // Without a contract the popup closes before its layout is loaded, as everything below reads
    // the row.
    if (!contract) return closeView();
    loadLayout("ui/new_hero_contract_detail_panel.json");
    showContractTarget(*this, *contract, "frame/headbg");
    child<pf::Label>("frame/LabelDetail")->setText(contract->effect_detail);
    child<pf::Label>("frame/LabelBackground")->setText(contract->background);
    // Any tap, on the popup or beside it, closes it.
    onTap("PanelGray", &ContractDetailView::closeView);
    onTap("frame", &ContractDetailView::closeView);
}

}  // namespace gm
