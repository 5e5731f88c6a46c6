#include "gallery/entry.h"
#include "model/gift/gift_routes.h"

namespace gm {

GALLERY(USE_GIFT_VIEW) {
    USE_GIFT_VIEW.open({.templateId = 800017, .amount = 3});
}

}  // namespace gm
