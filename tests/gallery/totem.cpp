#include <fmt/core.h>

#include "gallery/entry.h"
#include "model/pack/item_vo.h"
#include "model/totem/totem_routes.h"
#include "protocol/p14.pb.h"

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

// The bag holds the three elements of the human race's 锋芒图腾, so its row offers to activate it.
GALLERY(TOTEM_LIST, "activatable") {
    std::string elements;
    for (const auto& [itemId, templateId] : {std::pair{990001, 500011}, {990002, 500061}, {990003, 500071}}) {
        elements += fmt::format(
            "item_lists {{ id {{ low: {} }} template_id: {} amount: 1 bag_type: 1 is_exist: 1 "
            "quality: 1 }}",
            itemId, templateId);
    }
    push<p14::sc_14000>(elements);
    step(4);  // the gains' floating texts go first
    TOTEM_LIST.open({.selectedTotemId = 1,
                     .inlayedList = {{1, {.pos = 1, .state = Totem::TOTEM_STATE::ACTIVED, .totem_id = 1}}},
                     .selector = [](const tables::TotemType&) {}});
    settleSeconds = 2;  // the status pulses: at its brightest
}

}  // namespace gm
