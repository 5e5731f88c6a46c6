// Fills the route of the level race's screen.
#include "model/core/screen_registry.h"
#include "model/level_pk/level_pk_routes.h"
#include "screens/level_pk/level_pk_view.h"

namespace gm {

void registerLevelPkScreens() {
    screens().add<LevelPKView>(LEVEL_PK_VIEW);
}

}  // namespace gm
