#include "app/town/hud/equip_offers.h"

#include <algorithm>

#include "framework/view.h"
#include "model/pack/pack_data_proxy.h"

namespace gm::Main {
namespace {

bool isPermanent(const std::shared_ptr<fw::View>& view) {
    return view->name() == fw::MAIN_VIEW_NAME || view->name() == fw::SCENE_VIEW_NAME;
}

}  // namespace

void EquipOffers::initialize() {
    every(1, &EquipOffers::offerNext);
}

void EquipOffers::offerNext() {
    if (!_root->isShown() || !std::ranges::all_of(fw::openViews(), isPermanent)) return;
    auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    while (!bag.newEquipList.empty()) {
        // It may have been sold or put on since.
        const auto piece = bag.getItemById(bag.newEquipList.front().id);
        bag.newEquipList.pop_front();
        if (piece && bag.showGetEquipView(*piece)) return;
    }
}

}  // namespace gm::Main
