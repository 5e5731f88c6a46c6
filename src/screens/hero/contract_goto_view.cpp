/*
 * Shows the hero a contract needs and leads on to the hero list or the hotel, depending on whether
 * the args carry a hero id.
 */
#include "screens/hero/contract_goto_view.h"

#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/hero/hero_events.h"
#include "model/hotel/hotel_routes.h"
#include "platform/widgets/image.h"
#include "screens/hero/contract_rows.h"

namespace gm {

ContractGotoView::ContractGotoView(const ContractGotoArgs& args)
    : View(std::string(CONTRACT_GOTO_VIEW.name)), _args(args) {}

void ContractGotoView::initialize() {
    const auto* contract = _args.contract;
    if (!contract) return closeView();
    loadLayout("ui/new_hero_contract_goto_panel.json");
    showContractTarget(*this, *contract, "frame/headBg");
    // With a hero id the button keeps the picture from the layout.
    if (!_args.heroId) child<pf::Image>("frame/ButtonGo/goImg")->setPicture("qianwanghuoqvzi.png");
    onTap("frame/ButtonGo", &ContractGotoView::go);
}

void ContractGotoView::go() {
    if (!_args.heroId) {
        if (Util::isSystemOpened(HOTEL_SYSTEM)) {
            HOTEL_MAIN_VIEW.open();
        } else {
            // A locked hotel answers with its opening tip, and the popup closes all the same.
            prompts().toast(Util::getSystemOpenTip(HOTEL_SYSTEM).value_or(""));
        }
    } else {
        fw::sendStateEvent(HEROS_EVENT.CLOSE_MAIN_PANEL);
        HERO_LIST_VIEW.open({.race = 0});
    }
    closeView();
}

}  // namespace gm
