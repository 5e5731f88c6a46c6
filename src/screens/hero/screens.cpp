// Fills the routes of the hero screens and their tabs.
#include "model/core/screen_registry.h"
#include "screens/hero/hero_tab_view.h"

namespace gm {

void registerHeroScreens() {}

}  // namespace gm
