/*
 * Finds the drop by its id and puts an icon with item, count and tip into one named cell per
 * certain entry, stopping at the display limit or at the end of the entries.
 */
#include "screens/arena/band_rewards.h"

#include <string>

#include "framework/error.h"
#include "tables/t_drop_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Arena {
namespace {

constexpr int REWARDS_SHOWN = 2;

}  // namespace

std::vector<std::shared_ptr<Util::UIItemIcon>> addBandRewards(int dropId, pf::Node& cells) {
    std::vector<std::shared_ptr<Util::UIItemIcon>> icons;
    const auto* drop = tables::find(&tables::DropTemplate::id, dropId);
    if (!drop) return icons;
    for (int index = 0; index < REWARDS_SHOWN && index < std::ssize(drop->certain_drop); ++index) {
        const auto& entry = drop->certain_drop[index];
        const auto cell = cells.childByName("reward" + std::to_string(index + 1));
        // Entries count from 0 and cells from 1, so entry 0 goes into "reward1". A panel without
        // the needed cell throws instead of dropping a reward silently.
        if (!cell) throw fw::Error("no reward cell " + std::to_string(index + 1) + " for a band's rewards");
        auto icon = Util::addCentred<Util::UIItemIcon>(*cell);
        icon->setItemId(entry.template_id);
        icon->setCount(entry.count);
        icon->setHasTip(true);
        icons.push_back(std::move(icon));
    }
    return icons;
}

}  // namespace gm::Arena
