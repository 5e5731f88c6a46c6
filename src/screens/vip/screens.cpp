// Fills the route of the VIP screen.
#include "model/core/screen_registry.h"
#include "model/vip/vip_routes.h"
#include "screens/vip/vip_view.h"

namespace gm {

void registerVipScreens() {
    screens().add<Vip::VipView>(VIP_VIEW);
}

}  // namespace gm
