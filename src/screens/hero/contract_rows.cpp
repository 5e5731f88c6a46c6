/*
 * Looks up a contract by its owner and target, and paints the target's name, quality and head into
 * a popup whose layout is already loaded.
 */
#include "screens/hero/contract_rows.h"

#include "framework/view.h"
#include "model/core/context.h"
#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/label.h"
#include "tables/t_partner_contract_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm {

// Both ids are matched, as the owner's id alone can fit several rows.
const tables::PartnerContract* findContract(int ownerTemplateId, int targetTemplateId) {
    return tables::find(&tables::PartnerContract::id, ownerTemplateId, &tables::PartnerContract::target_id,
                        targetTemplateId);
}

void showContractTarget(const fw::View& view, const tables::PartnerContract& contract, std::string_view headPath) {
    view.child<pf::Label>("frame/LabelName")
        ->setText(fw::getDataProxy<Hero::HeroDataProxy>().getHeroNameByTemplateId(contract.target_id));
    const auto quality = view.child<pf::Label>("frame/LabelQuality");
    quality->setText(Context::getQualityName(contract.target_quality));
    quality->setTextColor(Common::UIStyle::qualityColor(contract.target_quality));
    // The head gets the quality and star the contract asks for, not those of a hero the player
    // has.
    const auto head = Util::addCentred<Util::UIHeroIcon>(*view.child(headPath), contract.target_id);
    head->setQuality(contract.target_quality);
    head->setStar(contract.target_star);
}

}  // namespace gm
