#include "gallery/entry.h"
#include "model/pack/item_vo.h"
#include "model/totem/totem_routes.h"

namespace gm {

GALLERY(TOTEM_MATERIAL_LIST) {
    Pack::ItemList items;
    for (const auto& [templateId, amount, quality] :
         {std::tuple{500001, 12, 1}, {500002, 3, 2}, {500003, 1, 3}, {500006, 5, 1}, {500004, 2, 4}}) {
        auto item = std::make_shared<Pack::ItemVO>();
        item->templateId = templateId;
        item->amount = amount;
        item->quality = quality;
        items.push_back(item);
    }
    TOTEM_MATERIAL_LIST.open({.materialList = items, .raceOrCommon = 1});
}

GALLERY(TOTEM_LIST) {
    TOTEM_LIST.open({.selectedTotemId = 1,
                     .inlayedList = {{1, {.pos = 1, .state = Totem::TOTEM_STATE::ACTIVED, .totem_id = 1}}},
                     .selector = [](const tables::TotemType&) {}});
    settleSeconds = 1.5;
}

}  // namespace gm
