#include "gallery/entry.h"
#include "model/hero/hero_routes.h"
#include "screens/hero/contract_popups.h"

namespace gm {

GALLERY(HERO_PREVIEW_PANEL) {
    HERO_PREVIEW_PANEL.open();
}

GALLERY(HERO_PREVIEW_PANEL, "race") {
    HERO_PREVIEW_PANEL.open({.race = 2});
}

GALLERY(HERO_INFO_PANEL) {
    HERO_INFO_PANEL.open({.templateId = 601005, .quality = 3});
}

GALLERY(HERO_INFO_PANEL, "contracts") {
    HERO_INFO_PANEL.open({.templateId = 601005, .quality = 3});
    step(1);
    tap("contactBtn");
}

GALLERY(HERO_INFO_PANEL, "growth") {
    HERO_INFO_PANEL.open({.templateId = 602004, .quality = 1});
    step(1);
    tap("detailBtn");
}

GALLERY(GET_HERO_VIEW) {
    GET_HERO_VIEW.open({.templateId = 601005, .quality = 4, .star = 2});
}

GALLERY(HERO_DRAW_VIEW) {
    HERO_DRAW_VIEW.open({.templateId = 601005});
}

GALLERY(ALL_HERO_VIEW) {
    ALL_HERO_VIEW.open({.star = 3});
}

GALLERY(CONTRACT_DETAIL_VIEW) {
    CONTRACT_DETAIL_VIEW.open({.contract = findContract(1, 601002)});
}

GALLERY(CONTRACT_GOTO_VIEW) {
    CONTRACT_GOTO_VIEW.open({.contract = findContract(1, 601004)});
}

}  // namespace gm
