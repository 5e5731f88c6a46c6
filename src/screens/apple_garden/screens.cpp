// Fills the routes of the apple garden.
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/screen_registry.h"
#include "screens/apple_garden/apple_garden_view.h"
#include "screens/apple_garden/sos_view.h"

namespace gm {

void registerAppleGardenScreens() {
    screens().add<AppleGarden::MainView>(APPLE_GARDEN_VIEW);
    screens().add<AppleGarden::SosView>(APPLE_SOS_VIEW);
}

}  // namespace gm
