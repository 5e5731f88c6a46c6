/*
 * Pictures the charge view as it opens, with no further set-up.
 */
#include "gallery/entry.h"
#include "model/charge/charge_routes.h"

namespace gm {

GALLERY(CHARGE_VIEW) {
    CHARGE_VIEW.open();
}

}  // namespace gm
