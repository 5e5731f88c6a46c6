/*
 * Fills a stone record from its item row, its gemstone row and the recipe that uses it up.
 */
#include "model/compound/stone_vo.h"

#include "tables/t_comp_table.h"
#include "tables/t_gemstone_template_table.h"
#include "tables/t_item_template_table.h"

namespace gm {

StoneVo::StoneVo(int templateId, std::optional<Id64> itemId) {
    const auto* item = tables::find(&tables::ItemTemplate::template_id, templateId);
    const auto* stone = tables::find(&tables::GemstoneTemplate::template_id, templateId);
    // Tested before any field is written, so a set tempId proves that both rows exist.
    if (!item || !stone) return;
    id = itemId;
    tempId = templateId;
    name = item->name;
    icon = item->icon;
    type = item->category_id;
    quality = item->quality;
    subType = proType = stone->type;
    stoneLvl = stone->level;
    property = stone->property;
    proDesc = stone->pro_desc;

    const auto* recipe = tables::find(&tables::Comp::src_id, templateId);
    // Without a recipe needCount stays 1, which makes the merge plan's need 1 - 1 = 0.
    if (!recipe) return;
    targetId = recipe->id;
    needCount = recipe->src_cnt;
    if (!recipe->cost.empty()) compCost = recipe->cost.front().amount;
}

}  // namespace gm
