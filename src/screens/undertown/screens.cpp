// Fills the routes of the two team dungeons.
#include "model/core/screen_registry.h"
#include "model/undertown/undertown_routes.h"
#include "model/union/union_routes.h"
#include "screens/undertown/undertown_view.h"
#include "screens/undertown/union_duplicate.h"

namespace gm {

void registerUndertownScreens() {
    screens().add<Undertown::UndertownView>(UNDERTOWN_VIEW);
    screens().add<Union::UnionDuplicate>(UNION_DUPLICATE);
}

}  // namespace gm
