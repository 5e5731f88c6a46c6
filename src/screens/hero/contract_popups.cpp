/*
 * Holds two popups about one contract and the helpers they are built on. Each popup closes at once
 * without a contract; otherwise it loads its layout, lets showContractTarget fill in the hero, and
 * adds its own texts or button. The detail popup only shows, while the goto popup leads on to the
 * hero list or the hotel.
 */
#include "screens/hero/contract_popups.h"

#include "model/core/context.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hotel/hotel_routes.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_partner_contract_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm {

// Both ids are needed to name a row, since one owner can have contracts with several targets.
const tables::PartnerContract* findContract(int ownerTemplateId, int targetTemplateId) {
    return tables::find(&tables::PartnerContract::id, ownerTemplateId, &tables::PartnerContract::target_id,
                        targetTemplateId);
}

// The view must have its layout loaded, as the labels are looked up by path. The head's path is a
// parameter because the layouts spell it differently: "frame/headbg" and "frame/headBg".
void showContractTarget(const fw::View& view, const tables::PartnerContract& contract, std::string_view headPath) {
    view.child<pf::Label>("frame/LabelName")
        ->setText(fw::getDataProxy<Hero::HeroDataProxy>().getHeroNameByTemplateId(contract.target_id));
    const auto quality = view.child<pf::Label>("frame/LabelQuality");
    quality->setText(Context::getQualityName(contract.target_quality));
    quality->setTextColor(Common::UIStyle::qualityColor(contract.target_quality));
    const auto head = Util::addCentred<Util::UIHeroIcon>(*view.child(headPath), contract.target_id);
    head->setQuality(contract.target_quality);
    head->setStar(contract.target_star);
}

ContractDetailView::ContractDetailView(const ContractDetailArgs& args)
    : View(std::string(CONTRACT_DETAIL_VIEW.name)), _args(args) {}

void ContractDetailView::initialize() {
    const auto* contract = _args.contract;
    if (!contract) return closeView();
    loadLayout("ui/new_hero_contract_detail_panel.json");
    showContractTarget(*this, *contract, "frame/headbg");
    child<pf::Label>("frame/LabelDetail")->setText(contract->effect_detail);
    child<pf::Label>("frame/LabelBackground")->setText(contract->background);
    // Any tap, on the popup or beside it, closes it.
    onTap("PanelGray", &ContractDetailView::closeView);
    onTap("frame", &ContractDetailView::closeView);
}

ContractGotoView::ContractGotoView(const ContractGotoArgs& args)
    : View(std::string(CONTRACT_GOTO_VIEW.name)), _args(args) {}

void ContractGotoView::initialize() {
    const auto* contract = _args.contract;
    if (!contract) return closeView();
    loadLayout("ui/new_hero_contract_goto_panel.json");
    showContractTarget(*this, *contract, "frame/headBg");
    // No hero id means there is no hero to raise, so the button gets another picture, matching the
    // hotel branch in go.
    if (!_args.heroId) child<pf::Image>("frame/ButtonGo/goImg")->setPicture("qianwanghuoqvzi.png");
    onTap("frame/ButtonGo", &ContractGotoView::go);
}

void ContractGotoView::go() {
    if (!_args.heroId) {
        if (Util::isSystemOpened(HOTEL_SYSTEM)) {
            HOTEL_MAIN_VIEW.open();
        } else {
            prompts().toast(Util::getSystemOpenTip(HOTEL_SYSTEM).value_or(""));
        }
    } else {
        // The hero screen is told to close before the hero list is opened, and race 0 is passed to
        // the list.
        fw::sendStateEvent(HEROS_EVENT.CLOSE_MAIN_PANEL);
        HERO_LIST_VIEW.open({.race = 0});
    }
    closeView();
}

}  // namespace gm
