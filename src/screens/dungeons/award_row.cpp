/*
 * Places item icons at a fixed pitch and reads a drop's certain items from the drop table.
 */
#include "screens/dungeons/award_row.h"

#include "tables/t_drop_template_table.h"
#include "ui/icons/item_icon.h"

namespace gm::Dungeons {

void addAwardRow(pf::Node& holder, const Items& items, double pitch) {
    // Positions are icon centres: with a pitch of 86 they fall at 39, 125, 211.
    double x = AWARD_ICON_SIZE / 2;
    for (const Item& item : items) {
        const auto icon = holder.add<Util::UIItemIcon>();
        icon->setItemId(item.tid);
        icon->setCount(item.count);
        icon->setHasTip(true);
        icon->setScale(AWARD_ICON_SIZE / Util::UIItemIcon::getContentSize().width);
        icon->setPosition(x, holder.height() / 2);
        x += pitch;
    }
}

std::optional<Items> certainDropOf(int dropId) {
    const auto* drop = tables::find(&tables::DropTemplate::id, dropId);
    // A missing drop gives nullopt, while a drop without certain items gives an empty list.
    if (!drop) return std::nullopt;
    Items items;
    for (const auto& entry : drop->certain_drop) items.push_back({entry.template_id, entry.count});
    return items;
}

}  // namespace gm::Dungeons
