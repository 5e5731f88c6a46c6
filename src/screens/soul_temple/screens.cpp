// Fills the routes of the soul temple's screens.
#include "model/core/screen_registry.h"
#include "model/soul_temple/soul_temple_routes.h"
#include "screens/soul_temple/soul_temple_next_view.h"
#include "screens/soul_temple/soul_temple_sweeping_view.h"
#include "screens/soul_temple/soul_temple_view.h"

namespace gm {

void registerSoulTempleScreens() {
    screens().add<SoulTempleView>(SOUL_TEMPLE_VIEW);
    screens().add<SoulTempleNextView>(SOUL_TEMPLE_NEXT_VIEW);
    screens().add<SoulTempleSweepingView>(SOUL_TEMPLE_SWEEPING_VIEW);
}

}  // namespace gm
