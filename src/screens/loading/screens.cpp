/*
 * Ties the loading screen's class to its route in the screen registry.
 */
#include "model/core/screen_registry.h"
#include "screens/loading/loading_view.h"

namespace gm {

void registerLoadingScreens() {
    screens().add<LoadingView>(LOADING_VIEW);
}

}  // namespace gm
