/*
 * Pictures one view at viplv 0 and viplv 10, pushing the values before it opens.
 */
#include "gallery/entry.h"
#include "model/vip/vip_routes.h"
#include "protocol/p12.pb.h"

namespace gm {

GALLERY(VIP_VIEW) {
    push<p20::sc_12005>("viplv: 0 accCash: 50");
    VIP_VIEW.open();
}

GALLERY(VIP_VIEW, "top") {
    push<p20::sc_12005>("viplv: 10 accCash: 120000");
    VIP_VIEW.open();
}

}  // namespace gm
