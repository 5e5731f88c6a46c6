// Fills the routes of the arena's screens.
#include "model/arena/arena_routes.h"
#include "model/core/screen_registry.h"
#include "screens/arena/arena_view.h"

namespace gm {

void registerArenaScreens() {
    screens().add<Arena::ArenaView>(ARENA_VIEW);
}

}  // namespace gm
