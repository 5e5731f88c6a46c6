// Fills the route of the recharge screen.
#include "model/charge/charge_routes.h"
#include "model/core/screen_registry.h"
#include "screens/charge/charge_view.h"

namespace gm {

void registerChargeScreens() {
    screens().add<Charge::ChargeView>(CHARGE_VIEW);
}

}  // namespace gm
