// Fills the routes of the settings screen and the encyclopedia.
#include "model/core/screen_registry.h"
#include "screens/system_option/game_helper_panel.h"
#include "screens/system_option/system_option_view.h"

namespace gm {

void registerSystemOptionScreens() {
    screens().add<SystemOption::SystemOptionView>(SYSTEM_OPTION_VIEW);
    screens().add<GameHelperPanel>(GAME_HELPER_PANEL);
}

}  // namespace gm
