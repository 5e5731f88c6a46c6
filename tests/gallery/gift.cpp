#include "gallery/entry.h"
#include "model/gift/gift_routes.h"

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

GALLERY(GIFT_VIEW, "code") {
    GIFT_VIEW.open({.giftType = 1});
}

}  // namespace gm
