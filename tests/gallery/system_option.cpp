/*
 * Opens the options view on its default or a chosen tab, and the game helper as it stands, after a
 * tap, or after a search.
 */
#include "gallery/entry.h"
#include "model/system_option/system_option_routes.h"

namespace gm {

GALLERY(SYSTEM_OPTION_VIEW) {
    SYSTEM_OPTION_VIEW.open();
}

GALLERY(SYSTEM_OPTION_VIEW, "update_log") {
    SYSTEM_OPTION_VIEW.open({.tabIndex = SystemOptionArgs::LOG});
}

GALLERY(SYSTEM_OPTION_VIEW, "reminders") {
    SYSTEM_OPTION_VIEW.open({.tabIndex = SystemOptionArgs::NOTICE});
}

GALLERY(GAME_HELPER_PANEL) {
    GAME_HELPER_PANEL.open();
}

GALLERY(GAME_HELPER_PANEL, "resources") {
    GAME_HELPER_PANEL.open();
    tap("资源");
}

GALLERY(GAME_HELPER_PANEL, "search_result") {
    GAME_HELPER_PANEL.open();
    // Tapping the box first gives the typing its target.
    tap("editBox");
    pilot::type("图腾");
    tap("搜索");
}

}  // namespace gm
