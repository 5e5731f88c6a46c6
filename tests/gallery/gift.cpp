/*
 * Opens the gift screens, where giftType picks the page of the one view and the variant name keeps
 * each page's picture apart.
 */
#include "gallery/entry.h"
#include "model/gift/gift_routes.h"
#include "model/vip/vip_data_proxy.h"

namespace gm {

GALLERY(USE_GIFT_VIEW) {
    USE_GIFT_VIEW.open({.templateId = 800017, .amount = 3});
}

GALLERY(GIFT_VIEW) {
    GIFT_VIEW.open();
}

GALLERY(GIFT_VIEW, "level") {
    GIFT_VIEW.open({.giftType = 8});
}

GALLERY(GIFT_VIEW, "first_recharge") {
    GIFT_VIEW.open({.giftType = 3});
}

GALLERY(GIFT_VIEW, "spending") {
    GIFT_VIEW.open({.giftType = 4});
}

GALLERY(GIFT_VIEW, "daily_recharge") {
    GIFT_VIEW.open({.giftType = 6});
}

GALLERY(GIFT_VIEW, "code") {
    GIFT_VIEW.open({.giftType = 1});
}

GALLERY(VIP_GIFT_VIEW) {
    VIP_GIFT_VIEW.open();
    step(1);
    // The list changes a second after opening, so it reaches a view already up, before the picture
    // is taken.
    fw::getDataProxy<Vip::VipDataProxy>().updateHasGetVipGiftList({1, 2, 12});
}

}  // namespace gm
