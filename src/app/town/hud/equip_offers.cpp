/*
 * Once a second, takes new pieces off the bag proxy's list until one is shown, so at most one
 * offer opens per pass.
 */
#include "app/town/hud/equip_offers.h"

#include "app/town/bare_screen.h"
#include "model/pack/pack_data_proxy.h"

namespace gm::Main {

void EquipOffers::initialize() {
    every(1, &EquipOffers::offerNext);
}

void EquipOffers::offerNext() {
    if (!_root->isShown() || !isMainScreenBare()) return;
    auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    while (!bag.newEquipList.empty()) {
        // It may have been sold or put on since.
        const auto piece = bag.getItemById(bag.newEquipList.front().id);
        // Popped before the offer, so a piece that is gone or refused does not block the rest.
        bag.newEquipList.pop_front();
        if (piece && bag.showGetEquipView(*piece)) return;
    }
}

}  // namespace gm::Main
