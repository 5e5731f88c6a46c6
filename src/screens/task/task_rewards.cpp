#include "screens/task/task_rewards.h"

#include "tables/t_drop_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/ui_factory.h"

namespace gm::Task {

double showRewards(pf::Node& holder, int dropId, double x, int color, bool withTips) {
    holder.removeAllChildren();
    const auto* drop = tables::find(&tables::DropTemplate::id, dropId);
    if (!drop) return 0;
    double end = 0;
    for (const auto& reward : drop->extra_client_display) {
        const auto icon = holder.add<Util::UIItemIcon>();
        icon->setItemId(reward.template_id);
        icon->setHasTip(withTips);
        icon->setScale(0.5);
        // Centred at (x, 23) rather than standing there by its lower left corner: so placed, a half-size icon would
        // rise into the line above the rewards and cover its own amount; the amount and the step of 39 fit the centre.
        icon->setPosition(x, 23);

        const auto amount = UiFactory::createUiText("X" + std::to_string(reward.least), 18, color);
        amount->setAnchor({0, 0});
        amount->setPosition(x + 25, 10);
        holder.addChild(amount);
        end = amount->x() + amount->width();
        x += 39 + amount->width() + 20;
    }
    return end;
}

}  // namespace gm::Task
