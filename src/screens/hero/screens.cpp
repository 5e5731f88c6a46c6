// Fills the routes of the hero screens and their tabs.
#include "model/core/screen_registry.h"
#include "screens/hero/growth_screens.h"
#include "screens/hero/hero_list_view.h"
#include "screens/hero/hero_main_panel.h"
#include "screens/hero/hero_tab_view.h"
#include "screens/hero/hero_views.h"

namespace gm {

void registerHeroScreens() {
    screens().add<Hero::ListView>(HERO_LIST_VIEW);
    screens().add<Hero::HeroMainPanel>(HERO_MAIN_PANEL);
    registerHeroViewScreens();
    registerHeroGrowthScreens();
}

}  // namespace gm
