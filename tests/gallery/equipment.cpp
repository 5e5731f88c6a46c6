/*
 * Brings the equipment screens up for their pictures, by a route with its arguments or by taps on
 * a screen opened first. The main view is taken once for each tabIndex from 1 to 5, and the
 * variant name keeps those pictures in separate files. Entries that tap run game time before it,
 * so the screen has frames in which to come up.
 */
#include "gallery/entry.h"
#include "model/equipment/equipment_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/scroll_view.h"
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

namespace gm {

GALLERY(EQUIP_MAIN_VIEW) {
    EQUIP_MAIN_VIEW.open({.tabIndex = 1});
}

GALLERY(EQUIP_MAIN_VIEW, "strengthen") {
    EQUIP_MAIN_VIEW.open({.tabIndex = 2});
}

GALLERY(EQUIP_MAIN_VIEW, "upgrade") {
    EQUIP_MAIN_VIEW.open({.tabIndex = 3});
}

GALLERY(EQUIP_MAIN_VIEW, "gems") {
    EQUIP_MAIN_VIEW.open({.tabIndex = 4});
}

GALLERY(EQUIP_MAIN_VIEW, "fashion") {
    EQUIP_MAIN_VIEW.open({.tabIndex = 5});
}

GALLERY(GEMSTONE_BAG_VIEW) {
    GEMSTONE_BAG_VIEW.open();
}

/// From an empty slot of the sword, whose other slots hold gems of two families: those families show grey, last.
GALLERY(GEMSTONE_BAG_VIEW, "for_a_slot") {
    EQUIP_MAIN_VIEW.open({.tabIndex = 4});
    step(1);
    tap("StonePos3");
    step(0.5);
    // The grey families come last, so the list is scrolled to its end, after half a second for the
    // bag to open from the tap.
    std::dynamic_pointer_cast<pf::ScrollView>(pilot::findOnScreen("View/ScrollView"))->scrollToPercent(100, 0);
}

GALLERY(UPGRADE_SUIT_VIEW) {
    EQUIP_MAIN_VIEW.open({.tabIndex = 3});
    step(1);
    tap("ImgBg1");
}

GALLERY(UPGRADE_SUIT_VIEW, "single") {
    EQUIP_MAIN_VIEW.open({.tabIndex = 1});
    step(1);
    tap("SuitInfo");
}

}  // namespace gm
