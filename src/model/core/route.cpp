/*
 * Connects view names to the screen registry for opening, and to the current game state for
 * finding and closing.
 */
#include "model/core/route.h"

#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/screen_registry.h"

namespace gm {

bool openView(std::string_view viewName, const ViewOptions& options) {
    // The options are wrapped in a `std::any` as `ViewOptions`, the type by which
    // `Route::argumentsFrom` tells loose options from typed arguments.
    return screens().open(viewName, options);
}

fw::View* findView(std::string_view viewName) {
    return Util::getViewByName(viewName);
}

void closeView(std::string_view viewName) {
    if (fw::View* view = findView(viewName)) Util::getCurrentState()->removeView(*view);
}

bool detail::openRoute(std::string_view viewName, const std::any& arguments) {
    return screens().open(viewName, arguments);
}

}  // namespace gm
