// Fills the route of the line-up screen.
#include "model/core/screen_registry.h"
#include "screens/star/star_main_view.h"

namespace gm {

void registerStarScreens() {
    screens().add<Star::StarMainView>(STAR_MAIN_VIEW);
}

}  // namespace gm
