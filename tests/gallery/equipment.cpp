#include "gallery/entry.h"
#include "model/equipment/equipment_routes.h"
#include "tables/t_item_template_table.h"

namespace gm {

GALLERY(GET_EQUIP_TIP_VIEW) {
    constexpr int SWORD = 101004;
    GET_EQUIP_TIP_VIEW.open({.equipId = {0, 999},
                             .equipTempInfo = tables::find(&tables::ItemTemplate::template_id, SWORD),
                             .heroEquipInfos = {{.heroId = {}, .heroType = 1, .heroName = "demo", .fighting = 0}},
                             .equipType = 1,
                             .equipFighting = 300});
}

}  // namespace gm
